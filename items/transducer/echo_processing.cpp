// Echo-processing parameters: the echo window, the FAC mode, the merging of echoes, the
// range of the tank-bottom detection and the detection window. The lengths are shown in
// millimetres or inches by the distance unit; all but the detection window are service
// parameters.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A length in FineLengthUnit, listed in classes 9 and 14. ByDistanceUnit picks its maximum from
// v.conditions() while this method runs. The millimetre entries hold 10000 and the inch entries
// 393.701, the same length, since 10000 / 25.4 ≈ 393.701.
CDDObject* CAttributeCalculation::CalcAttributes_parNoJumpWindowWith(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("echo window")
        .UnitBy(FineLengthUnit)
        .Class({9, 14})
        .Float(0)
        .DisplayFormat("6.3f")
        .EditFormat("6.3f")
        .Min(0)
        .Max(ByDistanceUnit<double>(v.conditions(), {10000.0, 393.701, 393.701, 10000.0, 10000.0}))
        .Default(1000)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Four modes 0 .. 3, with the two FAC variants at 2 and 3; default 0 is FMC. It is in class 14
// only, unlike the windows around it, which are also in class 9.
CDDObject* CAttributeCalculation::CalcAttributes_parWeightMode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("FAC Mode")
        .Class({14})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "FMC")
        .Enumerator(1, "FMC rising")
        .Enumerator(2, "FAC")
        .Enumerator(3, "FAC rising")
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Its bound is twice the echo window's: 20000 in the millimetre entries and 787.401 in the inch
// ones (20000 / 25.4 ≈ 787.40). Default 600.
CDDObject* CAttributeCalculation::CalcAttributes_parMergingWindow(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("merging window")
        .UnitBy(FineLengthUnit)
        .Class({9, 14})
        .Float(0)
        .DisplayFormat("6.3f")
        .EditFormat("6.3f")
        .Min(0)
        .Max(ByDistanceUnit<double>(v.conditions(), {20000.0, 787.401, 787.401, 20000.0, 20000.0}))
        .Default(600)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Same bounds as the echo window, 10000 or 393.701, with default 150.
CDDObject* CAttributeCalculation::CalcAttributes_parMergingEchoDist(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("merg. echo dist")
        .UnitBy(FineLengthUnit)
        .Class({9, 14})
        .Float(0)
        .DisplayFormat("6.3f")
        .EditFormat("6.3f")
        .Min(0)
        .Max(ByDistanceUnit<double>(v.conditions(), {10000.0, 393.701, 393.701, 10000.0, 10000.0}))
        .Default(150)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// A percentage 0 .. 100 with Default and Initial both 50. Its fixed unit does not switch with the
// distance unit.
CDDObject* CAttributeCalculation::CalcAttributes_parMergingRatio(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("merging ratio")
        .Unit("%")
        .Class({9, 14})
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(100)
        .Default(50)
        .Initial(50)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// The metric maximum is a whole number, the imperial one has a fraction.
CDDObject* CAttributeCalculation::CalcAttributes_parRangeTankBottomDetection(CalculationContext context,
                                                                             CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("range TBD")
        .UnitBy(FineLengthUnit)
        .Class({14})
        .Float(0)
        .DisplayFormat("6.3f")
        .EditFormat("6.3f")
        .Min(0)
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // Reads the distance unit from the Conditions handed to the callback, so the bound
            // follows those conditions rather than a value fixed when the builder ran.
            const auto unit = c.Select(ID_parDistanceUnit);
            // Metre gives 40000, and so does every untested unit, millimetre included. Foot and
            // inch share 1574.79, about 40000 / 25.4.
            if (unit.Is(kUnitMetre))
                max = CDDCommonVariant(40000);
            else if (unit.Is(kUnitFoot) || unit.Is(kUnitInch))
                max = CDDCommonVariant(1574.79);
            else
                max = CDDCommonVariant(40000);
        })
        .Default(3000)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Four merging methods 0 .. 3 with default 0 (flank), gated by ServiceAccess like the other
// parameters in this file except the detection window.
CDDObject* CAttributeCalculation::CalcAttributes_parMergingEchoes(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("merging echoes")
        .Class({9, 14})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "flank")
        .Enumerator(1, "merg. gravity")
        .Enumerator(2, "merging ratio")
        .Enumerator(3, "gravity center")
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// A customer parameter whose codes are tested service first.
CDDObject* CAttributeCalculation::CalcAttributes_parDetectionWindow(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Off, on and reset are 0, 1 and 2, with off as the default. Each label carries its
    // translations after the language tags.
    v.Label(TX("detection window|de|Fensterung|fr|Fenêtre détec.|es|ventana d detec.|it|finestra di ispz|nl|Detectie "
               "venster"))
        .Class({9, 14})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "|en|off|de|aus|fr|inactif|es|desconectado|it|disattivato|nl|uit")
        .Enumerator(1, "|en|on|de|an|fr|actif|es|conectado|it|attivato|nl|aan")
        .Enumerator(2, TX("|en|reset|de|rücksetzen|fr|reset|es|borrar|it|reset|nl|reset"))
        .HandlingIf([](const Conditions& c) {
            // Writable when the entered code is any of the three listed, the customer code among
            // them. Any other code leaves it read-only.
            return CodeIsOneOf(c, {kAccessServiceCode, kAccessDebugUnlockCode, kAccessCustomerCode});
        }, {kWrite, kRead}, {kRead});
    return v.Done();
}
