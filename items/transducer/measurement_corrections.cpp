// Echo quality, the offset added to the measured level, the output damping and the
// blocking distance. The offset's and the blocking distance's bounds follow device values
// once they have been read and a service-level code is entered.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A read-only byte in dB from the device, shown with up to three digits. It has no bounds and no
// default.
CDDObject* CAttributeCalculation::CalcAttributes_parEchoQuality(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("echo quality|de|Echoqualitaet|fr|Qualite echo|es|Echoqualitaet|it|Qualità eco|nl|echokwaliteit"))
        .Class({9})
        .Handling({kRead})
        .Unit("dB")
        .Unsigned(1)
        .DisplayFormat("3u")
        .EditFormat("3u");
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parOffsetOfMeasuredDistance(CalculationContext context,
                                                                             CDDObject* item) {
    // The offset is a length in the distance unit. It may be negative and starts at 0 in every
    // unit.
    VariableBuilder v(*this, context, item);
    v.Label(TX("offset|de|Fuellhoehenkorrektur|fr|Correct. Niveau|es|Fuellhoehenkorrekt|it|offset|nl|offset"))
        .Help(TX("will be added to themeasured level|de|wird zum gemessennenFuellstand addiert|fr|sera additionneau niveau "
                 "mesure|es|sera añadidoal luivel medido|it|sara addizionataal livello misurato|nl|zal werd. toegevoegdan de "
                 "gemeten waarde"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("10.3f")
        .EditFormat("10.3f")
        // The minimum follows the flag that the offset's own post-read actions set, the
        // maximum the flag of the device reads; both bounds come from the maximum measuring
        // distance, otherwise 24 m in the distance unit.
        .MinBy([](const Conditions& c, CDDCommonVariant& min) {
            // The minimum is −1 times the device's maximum measuring distance, so a distance of 20
            // gives −20. The fallback −24 m appears as −78.7392 ft, −944.88 in and −24000 mm.
            if (ServiceCondition(c, ID_parMaxAbs))
                min = CDDCommonVariant(-1.0) * c.Value(ID_parAbsMaxMessDist);
            else
                min = CDDCommonVariant(
                    ByDistanceUnit<double>(c, {-24.0, -78.73920000000001, -944.8799999999999, -24000.0, -24.0}));
        })
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // Because the two bounds read different flags, one bound can still be the 24 m
            // fallback while the other already follows the device.
            if (ServiceCondition(c, ID_parReadDevice))
                max = c.Value(ID_parAbsMaxMessDist);
            else
                max = CDDCommonVariant(
                    ByDistanceUnit<double>(c, {24.0, 78.73920000000001, 944.8799999999999, 24000.0, 24.0}));
        })
        .Default(ByDistanceUnit<double>(v.conditions(), {0.0, 0.0, 0.0, 0.0, 0.0}))
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parOutputDamping(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Output damping runs from 0 to 255 s with one decimal and starts at 2 s. Its fixed bounds do
    // not depend on any unit.
    v.Label(TX("output damping|de|Integrationszeit|fr|temps integrat.|es|Integrationszeit|it|Tempo integraz.|nl|uitgangsdemping"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Unit("s")
        .Float(0)
        .DisplayFormat("5.1f")
        .EditFormat("5.1f")
        .Min(0.0)
        .Max(255.0)
        .Default(2.0);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parBlockingDistance(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unlike the offset, which needs UserAccess, the blocking distance is writable only under
    // ServiceAccess. Its default 0.25 m appears as 0.8202 ft, 9.8425 in and 250 mm.
    v.Label(TX("blocking dist.|de|Blockdistanz|fr|distance blocage|es|Blockdistanz|it|Dist. di blocco|nl|blokafstand"))
        .Class({9, 14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // The upper bound follows the maximum sample distance once the device has been read.
            // Otherwise it is 6.5 m, that is 21.3252 ft, 255.905 in or 6500 mm.
            if (ServiceCondition(c, ID_parReadDevice))
                max = c.Value(ID_parEditRangeMaxSampleDist);
            else
                max = CDDCommonVariant(
                    ByDistanceUnit<double>(c, {6.5, 21.325200000000002, 255.90499999999997, 6500.0, 6.5}));
        })
        .Default(ByDistanceUnit<double>(v.conditions(), {0.25, 0.8202, 9.8425, 250.0, 0.25}));
    return v.Done();
}
