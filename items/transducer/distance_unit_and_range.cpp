// The distance unit as it stood before the current edit, and the device's maximum measuring
// distance, whose read marks the device's calibration range as known.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

CDDObject* CAttributeCalculation::CalcAttributes_preDistanceUnit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(" ").Class({12}).Handling({kWrite, kRead}).Unsigned(2).Default(1010).Initial(1010);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parAbsMaxMessDist(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("max. meas. dist."))
        .Class({9})
        .Handling({kRead})
        .Float()
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Default(19.0)
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online});
    return v.Done();
}
