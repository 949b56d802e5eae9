// The device's maximum sample distance, whose read marks the device's value as known, and
// the ramp, border and switch of the noise filling.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Read only, with no unit or range of its own; displayed and edited as "9.3f", so a distance of
// 12.5 appears as "   12.500". Two post-read actions run after each read of it.
CDDObject* CAttributeCalculation::CalcAttributes_parEditRangeMaxSampleDist(CalculationContext context,
                                                                          CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("max sample dist."))
        .Class({9})
        .Handling({kRead})
        .Float()
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .PostReadActions({ID_setReadDevice, ID_setReadDevice_online});
    return v.Done();
}

// Writable only while the service-access condition holds, read only otherwise; the value is
// bounded to ±99999 and shown with three decimals in %/min.
CDDObject* CAttributeCalculation::CalcAttributes_parNoiseFillingRamp(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("noise fill. ramp"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unit("%/min")
        .Float(0)
        .DisplayFormat("10.3f")
        .EditFormat("10.3f")
        .Min(-99999.0)
        .Max(99999.0);
    return v.Done();
}

// The border is in dB and bounded to 0..255, which the "4u" format shows right-aligned in four
// places; like the ramp and the switch, it can be written only under service access.
CDDObject* CAttributeCalculation::CalcAttributes_parNoiseFillingBorder(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("noise border"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unit("dB")
        .Unsigned(1, 0)
        .DisplayFormat("4u")
        .EditFormat("4u")
        .Min(0)
        .Max(255);
    return v.Done();
}

// Two states, 0 off and 1 on; the default 0 leaves noise filling off until it is switched on under
// service access.
CDDObject* CAttributeCalculation::CalcAttributes_parNoiseFillingSwitch(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("noise filling"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("off"))
        .Enumerator(1, TX("on"));
    return v.Done();
}
