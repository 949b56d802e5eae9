// The bus-configuration parameters: station parameters, the module of each cyclic slot
// with its protection switch, and the offline menu of the three slot choices.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A station parameter or protection switch: a labelled local constant with a default.
#define SIGNED_PARAMETER(name, label, size, defaultValue)                                              \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) { \
        VariableBuilder v(*this, context, item);                                                       \
        v.Label(label).Class({12}).Signed(size).Default(defaultValue);                                 \
        return v.Done();                                                                               \
    }
// Works like SIGNED_PARAMETER but declares a string of size octets. Its default is given as text,
// for example "00000000" for the 8-octet reserved field.
#define STRING_PARAMETER(name, label, size, defaultValue)                                              \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) { \
        VariableBuilder v(*this, context, item);                                                       \
        v.Label(label).Class({12}).String(size).Default(defaultValue);                                 \
        return v.Done();                                                                               \
    }

// Each line expands to one member function. The ## paste joins CalcAttributes_ with the name, so
// _VNXGSD_SIFlag yields CalcAttributes__VNXGSD_SIFlag, with a double underscore. None of these
// sets help or handling. The three protection switches default to 0, which leaves every slot's
// module choosable by SlotHandling.
SIGNED_PARAMETER(_VNXGSD_SIFlag, "SIFlag", 1, 140)
SIGNED_PARAMETER(_VNXGSD_SlaveType, "SlaveType", 1, 0)
SIGNED_PARAMETER(_VNXGSD_Max_Diag_Data_Len, "Max_Diag_Data_Len", 1, 69)
SIGNED_PARAMETER(_VNXGSD_Max_Alarm_Len, "Max_Alarm_Len", 1, 63)
SIGNED_PARAMETER(_VNXGSD_Max_Channel_Data_Len, "Max_Channel_Data_Len", 1, 15)
SIGNED_PARAMETER(_VNXGSD_Diag_Upd_Delay, "Diag_Upd_Delay", 1, 0)
SIGNED_PARAMETER(_VNXGSD_Alarm_Mode, "Alarm_Mode", 1, 0)
SIGNED_PARAMETER(_VNXGSD_Add_SI_Flag, "Add_SI_Flag", 1, 0)
SIGNED_PARAMETER(_VNXGSD_C2_Timeout, "C2_Timeout", 2, 100)
STRING_PARAMETER(_VNXGSD_1_6_OctetReserverd, "1_6_OctetReserverd", 8, "00000000")
SIGNED_PARAMETER(_VNXGSD_Prm_Data_Len, "Prm_Data_Len", 2, 10)
SIGNED_PARAMETER(_VNXGSD_ParamFlags, "ParamFlags", 1, 16)
SIGNED_PARAMETER(_VNXGSD_WatchDog1, "WatchDog1", 1, 1)
SIGNED_PARAMETER(_VNXGSD_WatchDog2, "WatchDog2", 1, 1)
SIGNED_PARAMETER(_VNXGSD_minTsdr, "minTsdr", 1, 11)
SIGNED_PARAMETER(_VNXGSD_identNumber, "identNumber", 2, 5420)
SIGNED_PARAMETER(_VNXGSD_groupIdent, "groupIdent", 1, 0)
STRING_PARAMETER(_VNXGSD_userPrm, "userPrm", 6, "000000")
SIGNED_PARAMETER(_VNXGSD_Modular_Station, "Modular_Station", 1, 1)
SIGNED_PARAMETER(_VNXGSD_MaxModule, "MaxModule", 1, 3)
STRING_PARAMETER(_VNXGSD_AddTab, "AddTab", 256, "")
STRING_PARAMETER(_VNXGSD_SlaveUserData, "SlaveUserData", 256, "")
SIGNED_PARAMETER(_VNXGSD_ChannelProtectionSlot01, "Protection 01", 1, 0)
SIGNED_PARAMETER(_VNXGSD_ChannelProtectionSlot02, "Protection 02", 1, 0)
SIGNED_PARAMETER(_VNXGSD_ChannelProtectionSlot03, "Protection 03", 1, 0)

#undef SIGNED_PARAMETER
#undef STRING_PARAMETER

// A slot's module may be chosen only while its protection switch is 0.
namespace {
// Gives conditional handling. When the variable whose ID is captured equals 0, the module gets
// {kWrite, kRead}; otherwise it gets {kRead}. The ID is captured by value, so the lambda does not
// refer to this function's parameter. It returns the same builder.
VariableBuilder& SlotHandling(VariableBuilder& v, std::int32_t protection) {
    return v.HandlingIf([protection](const Conditions& c) { return c.Equal(protection, 0); }, {kWrite, kRead},
                        {kRead});
}
}  // namespace

// Slot 1 has a single choice, value 1, which is also its default, so only its protection switch
// decides whether it can be edited.
CDDObject* CAttributeCalculation::CalcAttributes__VNXGSD_ChannelSetup01(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Main Process Value").Class({12});
    SlotHandling(v, ID__VNXGSD_ChannelProtectionSlot01);
    v.Enumerated(1, 1).Enumerator(1, "Main Process Value", "42840805").Default(1);
    return v.Done();
}

// Slot 2 offers its own module (2) or "Free Place" (4), with default 2. Value 3 is not offered
// here; it belongs to slot 3.
CDDObject* CAttributeCalculation::CalcAttributes__VNXGSD_ChannelSetup02(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("2nd Cyclic Value").Class({12});
    SlotHandling(v, ID__VNXGSD_ChannelProtectionSlot02);
    v.Enumerated(1, 4).Enumerator(2, "2nd Cyclic Value", "42840805").Enumerator(4, "Free Place", "00").Default(2);
    return v.Done();
}

// Slot 3 offers value 3 or "Free Place" (4), with default 3. As in slot 2, each choice carries its
// own string as the third Enumerator argument.
CDDObject* CAttributeCalculation::CalcAttributes__VNXGSD_ChannelSetup03(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Display Value").Class({12});
    SlotHandling(v, ID__VNXGSD_ChannelProtectionSlot03);
    v.Enumerated(1, 4).Enumerator(3, "Display Value", "82840805").Enumerator(4, "Free Place", "00").Default(3);
    return v.Done();
}

// An offline-only menu listing the three slot modules in slot order. The protection switches and
// station parameters are not among its entries.
CDDObject* CAttributeCalculation::CalcAttributes__VNXGSD_channel_module_setup(CalculationContext context,
                                                                            CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label("Channel Module Setup")
        .Access(kOffline)
        .Entries({ID__VNXGSD_ChannelSetup01, ID__VNXGSD_ChannelSetup02, ID__VNXGSD_ChannelSetup03});
    return m.Done();
}
