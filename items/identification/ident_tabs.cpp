// The identification tab with its operation-unit and device sub-tabs, and the numeric
// software revision: the revision string read as six single characters and a rest, and the
// method that turns the digits among characters 1 to 5 into a number (01.04.00 gives 104).
#include <algorithm>
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/identification/shared_texts.h"
#include "items/kit/menu.h"
#include "items/kit/method.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// One character of the revision string, as its unsigned code.
CDDObject* BuildRevisionCharacter(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item) {
    // Characters 000 to 005 all share this builder. Each holds one character's code as a read-only
    // Unsigned(1) value, which the method below tests against the digit codes.
    VariableBuilder v(calc, context, item);
    v.Label(TX(shared_texts::kSoftwareRevisionLabel)).Class({14}).Unsigned(1).Handling({kRead});
    return v.Done();
}

}  // namespace

// ---- tabs ----

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_ident(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The top tab holds only its two sub-tabs, with the operation unit first and the device
    // second.
    m.Access(kOffline)
        .Label(TX("Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  "
                  "|es|Identificación"))
        .Entries({ID_Tab_m_ident_opunit, ID_Tab_m_ident_device});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_ident_opunit(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The tag is shown read-only on this tab, while the descriptor and message are added without
    // options.
    m.Access(kOffline)
        .Label(TX("Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  "
                  "|es|Unidad operativa"))
        .Entry(ID_phys_tag_desc, kReadOnly)
        .Entry(ID_phys_descriptor)
        .Entry(ID_phys_message);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_ident_device(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Seven entries are added as a group without options, then the ident number and install date
    // are each added read-only.
    m.Access(kOffline)
        .Label(TX("Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"))
        .Entries({ID_phys_device_man_id, ID_phys_device_id, ID_phys_device_ser_num, ID_phys_software_rev,
                  ID_phys_hardware_rev, ID_phys_blk_profile_rev, ID_phys_st_rev})
        .Entry(ID_phys_ident_number, kReadOnly)
        .Entry(ID_phys_install_date, kReadOnly);
    return m.Done();
}

// ---- the revision string, split, and its number ----

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_numeric(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // This is the target of GetNumericSoftwareRevision and defaults to 0. The method also writes 0
    // when none of characters 1 to 5 is a digit.
    v.Label(TX(shared_texts::kSoftwareRevisionLabel)).Class({12}).Unsigned(2).Default(0).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_000(CalculationContext context, CDDObject* item) {
    return BuildRevisionCharacter(*this, context, item);
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_001(CalculationContext context, CDDObject* item) {
    return BuildRevisionCharacter(*this, context, item);
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_002(CalculationContext context, CDDObject* item) {
    return BuildRevisionCharacter(*this, context, item);
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_003(CalculationContext context, CDDObject* item) {
    return BuildRevisionCharacter(*this, context, item);
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_004(CalculationContext context, CDDObject* item) {
    return BuildRevisionCharacter(*this, context, item);
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_005(CalculationContext context, CDDObject* item) {
    return BuildRevisionCharacter(*this, context, item);
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev_rest(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX(shared_texts::kSoftwareRevisionLabel)).Class({14}).String(10).Handling({kRead});
    return v.Done();
}

// ---- GetNumericSoftwareRevision ----

CDDObject* CAttributeCalculation::CalcAttributes_GetNumericSoftwareRevision(CalculationContext context,
                                                                          CDDObject* item) {
    // This method is built under its own name, unlike the methods that BuildDeviceMethod creates
    // with an empty name.
    return BuildMethod(*this, context, item, {kOffline, 14, "GetNumericSoftwareRevision"});
}

int CAttributeCalculation::ExecuteMethod_GetNumericSoftwareRevision(CalculationContext context, CDDMethod* method,
                                                                    int methodArgument, bool ignoreAbort) {
    return MethodBody_GetNumericSoftwareRevision(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_GetNumericSoftwareRevision(CalculationContext context, CDDMethod* method,
                                                                 int methodArgument, bool ignoreAbort,
                                                                 IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        constexpr int kDigitZero = 48;  // '0'
        constexpr int kDigitNine = 57;  // '9'
        constexpr std::int64_t kMostDigits = 99999;  // five digits at most
        std::int32_t v = 0;
        // All characters tested below come from this single read command, and character 000 is
        // never examined.
        run.SendReadCommand(ID_read_phys_software_rev_numeric);
        // Characters 1 to 5; every non-digit is skipped, each value asked anew at every test.
        // A host may answer the third time differently from the two tests: the sum is formed
        // in a wider type and kept within the five-digit range, so any answer is well defined.
        for (std::int32_t character = ID_phys_software_rev_001; character <= ID_phys_software_rev_005; ++character) {
            // The loop steps through identifier values, so it needs ID_phys_software_rev_001 to
            // _005 to be consecutive integers.
            if (run.GetIntValue(character) < kDigitZero) continue;
            if (run.GetIntValue(character) > kDigitNine) continue;
            // With 01.04.00, characters 1 to 5 are 1, dot, 0, 4, dot. The dots are skipped and v
            // goes 1, 10, 104; the leading 0 at character 0 plays no part.
            const std::int64_t next = std::int64_t{v} * 10 + (std::int64_t{run.GetIntValue(character)} - kDigitZero);
            // The value is clamped into 0 to 99999 before it is narrowed back to int32, so the
            // cast never truncates.
            v = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, 0, kMostDigits));
        }
        // The result is written and committed even when no digit was found, so an earlier number
        // is replaced by 0.
        run.PutIntValue(ID_phys_software_rev_numeric, v);
        run.CommitValues();
    });
}
