// The local flags that record a read of a device value; while set (any value but 0) the
// ranges that read them may follow that device value.
#include "core/attribute_calculation.h"
#include "items/kit/variable.h"

namespace {

CDDObject* LocalFlag(VariableBuilder& v) {
    v.Label(" ").Class({12}).Handling({kRead, kWrite}).Unsigned(1).Default(0).Initial(0);
    return v.Done();
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parMaxAbs(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return LocalFlag(v);
}

CDDObject* CAttributeCalculation::CalcAttributes_parReadDevice(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return LocalFlag(v);
}
