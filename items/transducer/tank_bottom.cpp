// The tank bottom detection (switch, minimum amplitude, level limit) and the measured fill
// and drain speed.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Service-gated on/off switch for tank bottom detection; the default is 1, on.
CDDObject* CAttributeCalculation::CalcAttributes_parDishBottomDetection(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Tank Bottom Det."))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, TX("off"))
        .Enumerator(1, TX("on"));
    return v.Done();
}

// The minimum amplitude in dB, 0..255 with default 70, shown and edited in three places.
CDDObject* CAttributeCalculation::CalcAttributes_parAmplLevelBottomDetection(CalculationContext context,
                                                                            CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("min. ampl. TBD"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unit("dB")
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(255)
        .Default(70);
    return v.Done();
}

// The unit comes from FineLengthUnit through UnitBy rather than from a fixed string, so it is
// derived from the conditions. The default is picked by distance unit from a five-entry table,
// computed once from v.conditions() while the builder runs. After a read, the two set-read-device
// actions run, as for the maximum sample distance.
CDDObject* CAttributeCalculation::CalcAttributes_parMinLevelBottomDetection(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("max. level TBD"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .UnitBy(FineLengthUnit)
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        // Bounded by the maximum sample distance whatever the access code.
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) { SampleDistanceInFineUnit(c, max, 6500.0); })
        .Default(ByDistanceUnit<double>(v.conditions(), {500.0, 19.685, 19.685, 500.0, 0.0}))
        .PostReadActions({ID_setReadDevice, ID_setReadDevice_online});
    return v.Done();
}

// Read only, with its unit taken from FineSpeedUnit; no range is set, and the value is shown as
// "9.3f".
CDDObject* CAttributeCalculation::CalcAttributes_parLevelSpeed(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("fill/drain speed"))
        .Class({9})
        .Handling({kRead})
        .UnitBy(FineSpeedUnit)
        .Float()
        .DisplayFormat("9.3f")
        .EditFormat("9.3f");
    return v.Done();
}
