// Unit to bus (the transducer parameter, its two confirm variables and their methods) and
// the customer unit's local copy, its buffer and the two methods that copy between them.
#include "core/attribute_calculation.h"
#include "items/kit/method.h"
#include "items/kit/text.h"
#include "items/kit/customer_units.h"
#include "items/kit/variable.h"
#include "items/linearisation/shared.h"

using linearisation::WriteAccessOpen;

namespace {

// Serves as label and help of both confirm variables and as label of both post-edit methods.
constexpr const char* kUnitToBusText = "Set unit to bus  |de|Setze Einheit";

// A confirm variable whose edit runs `postEdit`; writable only behind the write access.
CDDObject* BuildUnitToBusConfirm(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                 std::int32_t postEdit) {
    VariableBuilder v(calc, context, item);
    v.Label(kUnitToBusText).Help(kUnitToBusText).Class({12});
    // A single enumerator with value 1, so confirm is the only choice the variable offers.
    v.Enumerated(1, 1).Enumerator(1, TX("confirm|de|Bestätigen"));
    v.HandlingIf(WriteAccessOpen, {kWrite, kRead}, {kRead});
    // Editing the variable runs the given method. The offline confirm passes the offline post-edit
    // method and the online confirm passes the online one.
    v.PostEditActions({postEdit});
    return v.Done();
}



const char* CustomerUnitLabel() {
    // Both the local customer unit and its buffer take this one label text.
    return TX("customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unità di misura|nl|klanteenheid");
}

}  // namespace

// ---- unit to bus ----

CDDObject* CAttributeCalculation::CalcAttributes_parPASetUnitToBus(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Class 14, read-only, with choices 0 and 1. The online post-edit method sends its write
    // command.
    v.NoLabel().Class({14}).Enumerated(1, 1).Enumerator(0, "0").Enumerator(1, "1").Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_set_unit_to_bus_offline_post_edit(CalculationContext context,
                                                                                 CDDObject* item) {
    // Built with BuildMethod, not in the fixed attribute order of the online table methods.
    return BuildMethod(*this, context, item, {kOffline, 14, kUnitToBusText});
}

int CAttributeCalculation::ExecuteMethod_set_unit_to_bus_offline_post_edit(CalculationContext context,
                                                                           CDDMethod* method, int methodArgument,
                                                                           bool ignoreAbort) {
    return MethodBody_set_unit_to_bus_offline_post_edit(context, method, methodArgument, ignoreAbort, host());
}

// On the host's values: the OUT unit takes the distance unit in the distance modes (1, 3),
// else the customer unit; the OUT range takes the PV range.
int CAttributeCalculation::MethodBody_set_unit_to_bus_offline_post_edit(CalculationContext context,
                                                                        CDDMethod* method, int methodArgument,
                                                                        bool ignoreAbort,
                                                                        IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // Modes 1 and 3, the ones the write transfer maps to 0 and 2, take the distance unit. For
        // example, mode 3 copies ID_parDistanceUnit and mode 2 copies ID_parCustomerUnit.
        const bool distanceUnit =
            run.GetIntValue(ID_parLevelUllageMode) == 1 || run.GetIntValue(ID_parLevelUllageMode) == 3;
        run.PutIntValue(ID_func1_AI_out_unit,
                        run.GetIntValue(distanceUnit ? ID_parDistanceUnit : ID_parCustomerUnit));
        // Both PV range limits are cast to float and copied to the OUT range limits.
        run.PutFloatValue(ID_func1_AI_out_lower_range_value,
                          static_cast<float>(run.GetFloatValue(ID_func1_AI_pv_lower_range_value)));
        run.PutFloatValue(ID_func1_AI_out_upper_range_value,
                          static_cast<float>(run.GetFloatValue(ID_func1_AI_pv_upper_range_value)));
        // One commit covers the unit and both range limits.
        run.CommitValues();
    });
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_pa_set_unit_to_bus_offline(CalculationContext context,
                                                                               CDDObject* item) {
    // Offline confirm: its edit runs the offline post-edit method.
    return BuildUnitToBusConfirm(*this, context, item, ID_set_unit_to_bus_offline_post_edit);
}

CDDObject* CAttributeCalculation::CalcAttributes_set_unit_to_bus_online_post_edit(CalculationContext context,
                                                                                CDDObject* item) {
    return BuildMethod(*this, context, item, {kOffline, 14, kUnitToBusText});
}

int CAttributeCalculation::ExecuteMethod_set_unit_to_bus_online_post_edit(CalculationContext context,
                                                                          CDDMethod* method, int methodArgument,
                                                                          bool ignoreAbort) {
    return MethodBody_set_unit_to_bus_online_post_edit(context, method, methodArgument, ignoreAbort, host());
}

// Through the device: the transducer sets the unit to the bus, then the OUT scale is read back.
int CAttributeCalculation::MethodBody_set_unit_to_bus_online_post_edit(CalculationContext context,
                                                                       CDDMethod* method, int methodArgument,
                                                                       bool ignoreAbort,
                                                                       IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // Nothing is put or committed locally. The method sends the write to the device and then
        // reads both OUT scale parameters, scale_2 first.
        run.SendWriteCommand(ID_write_parPASetUnitToBus);
        run.SendReadCommand(ID_read_func1_AI_out_scale_2);
        run.SendReadCommand(ID_read_func1_AI_out_scale);
    });
}

CDDObject* CAttributeCalculation::CalcAttributes_phys_pa_set_unit_to_bus_online(CalculationContext context,
                                                                              CDDObject* item) {
    // Online confirm: its edit runs the online post-edit method.
    return BuildUnitToBusConfirm(*this, context, item, ID_set_unit_to_bus_online_post_edit);
}

// ---- customer unit copies ----

CDDObject* CAttributeCalculation::CalcAttributes_parLocalCustomerUnit_StdLin(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Read-write without any condition. CustomerUnitType supplies its type.
    v.Label(CustomerUnitLabel()).Class({12}).Handling({kWrite, kRead});
    CustomerUnitType(v);
    // After an edit, the local value is copied into ID_parCustomerUnit. After a read, the opposite
    // copy refreshes the local value from ID_parCustomerUnit.
    v.PostEditActions({ID_m_CopyLocalToDevice_CustomerUnit}).PostReadActions({ID_m_CustomerUnit_CopyLocalToDevice});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_m_CopyLocalToDevice_CustomerUnit(CalculationContext context,
                                                                                CDDObject* item) {
    return BuildMethod(*this, context, item, {kOffline, 14, "m_CopyLocalToDevice_CustomerUnit"});
}

int CAttributeCalculation::ExecuteMethod_m_CopyLocalToDevice_CustomerUnit(CalculationContext context,
                                                                          CDDMethod* method, int methodArgument,
                                                                          bool ignoreAbort) {
    return MethodBody_m_CopyLocalToDevice_CustomerUnit(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_m_CopyLocalToDevice_CustomerUnit(CalculationContext context,
                                                                       CDDMethod* method, int methodArgument,
                                                                       bool ignoreAbort,
                                                                       IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // The target comes first and the source second: the local _StdLin value goes into
        // ID_parCustomerUnit.
        run.AssignVariable(ID_parCustomerUnit, ID_parLocalCustomerUnit_StdLin);
        run.CommitValues();
    });
}

CDDObject* CAttributeCalculation::CalcAttributes_m_CustomerUnit_CopyLocalToDevice(CalculationContext context,
                                                                                CDDObject* item) {
    return BuildMethod(*this, context, item, {kOffline, 14, "m_CustomerUnit_CopyLocalToDevice"});
}

int CAttributeCalculation::ExecuteMethod_m_CustomerUnit_CopyLocalToDevice(CalculationContext context,
                                                                          CDDMethod* method, int methodArgument,
                                                                          bool ignoreAbort) {
    return MethodBody_m_CustomerUnit_CopyLocalToDevice(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_m_CustomerUnit_CopyLocalToDevice(CalculationContext context,
                                                                       CDDMethod* method, int methodArgument,
                                                                       bool ignoreAbort,
                                                                       IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // ID_parCustomerUnit goes into the local _StdLin copy.
        run.AssignVariable(ID_parLocalCustomerUnit_StdLin, ID_parCustomerUnit);
        run.CommitValues();
    });
}

// Writable behind the write access and only in the customer-unit modes (0, 2).
CDDObject* CAttributeCalculation::CalcAttributes_parCustomerUnit_BUFFER(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(CustomerUnitLabel()).Class({12});
    v.HandlingIf(
        [](const Conditions& c) {
            // Writable only when the write access is open and the mode is 0 or 2. For example,
            // mode 3 with access open still gives read-only.
            return WriteAccessOpen(c) && (c.Equal(ID_parLevelUllageMode, 0) || c.Equal(ID_parLevelUllageMode, 2));
        },
        {kWrite, kRead}, {kRead});
    CustomerUnitType(v);
    // After both an edit and a read, the buffer runs the copy from ID_parCustomerUnit into the
    // local _StdLin variable. The buffer's own value is not copied.
    v.PostEditActions({ID_m_CustomerUnit_CopyLocalToDevice}).PostReadActions({ID_m_CustomerUnit_CopyLocalToDevice});
    return v.Done();
}
