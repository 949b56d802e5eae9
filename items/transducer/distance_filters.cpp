// Service parameters of the distance processing: the MAM filter, the low-pass filter and the
// hysteresis width, a length in millimetres or inches.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Filter length 1 .. 32 with default 20. 0 is outside the range here, unlike the border below,
// which may be 0.
CDDObject* CAttributeCalculation::CalcAttributes_parMamFilterLength(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("MAM filt. length"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unsigned(1, 0)
        .DisplayFormat("2u")
        .EditFormat("2u")
        .Min(1)
        .Max(32)
        .Default(20);
    return v.Done();
}

// Border 0 .. 15 with default 3, behind the same ServiceAccess gate as the length.
CDDObject* CAttributeCalculation::CalcAttributes_parMamFilterBorder(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("MAM filt. border"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unsigned(1, 0)
        .DisplayFormat("2u")
        .EditFormat("2u")
        .Min(0)
        .Max(15)
        .Default(3);
    return v.Done();
}

// Seconds as a float from 0.0 to 255.0, shown with one decimal, default 5.0.
CDDObject* CAttributeCalculation::CalcAttributes_parLowPassFilter(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("low pass filter"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unit("s")
        .Float(0)
        .DisplayFormat("5.1f")
        .EditFormat("5.1f")
        .Min(0.0)
        .Max(255.0)
        .Default(5.0);
    return v.Done();
}

// The unit and the maximum both follow the distance unit. FineLengthUnit names the unit, and the
// bound comes from a five-entry table with one entry per distance unit.
CDDObject* CAttributeCalculation::CalcAttributes_parHystereseWidth(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("hysterese width"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .UnitBy(FineLengthUnit)
        .Float(0)
        .DisplayFormat("5.3f")
        .EditFormat("5.3f")
        .Min(0.0)
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // The second and third entries are the inch form of the others: 1000 mm / 25.4 = 39.37
            // in, so the limit is the same length in either unit.
            max = CDDCommonVariant(ByDistanceUnit<double>(c, {1000.0, 39.37, 39.37, 1000.0, 1000.0}));
        })
        .Default(0.0);
    return v.Done();
}
