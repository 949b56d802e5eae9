// The placeholder variables of the output-scale reads: they take up the fields of the
// record that a command does not store. No label text, no help, no handling, no default.
#include "core/attribute_calculation.h"
#include "items/kit/variable.h"

CDDObject* CAttributeCalculation::CalcAttributes_dummy_2bytes_value(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Unsigned(2);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_dummy_1byte_value(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Unsigned(1);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_dummy_float_value(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({14}).Float();
    return v.Done();
}
