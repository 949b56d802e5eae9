// The calibration points of the level measurement, the distance unit with the actions that
// keep the stored lengths and the customer unit in step with it, and the display format.
#include <initializer_list>
#include <utility>

#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/device_methods/method_rule.h"
#include "items/kit/method.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// The device's maximum measuring distance once it has been read and a service-level code is
// entered, otherwise 19 m in the distance unit.
void CalibrationMaximum(const Conditions& c, CDDCommonVariant& max) {
    if (ServiceCondition(c, ID_parMaxAbs))
        max = c.Value(ID_parAbsMaxMessDist);
    else
        max = CDDCommonVariant(ByDistanceUnit<double>(c, {19.0, 62.3352, 748.03, 19000.0, 19.0}));
}

// The unit before the edit and the edited unit form one of the pairs; each pair asks the
// unit before the edit first and the edited unit only when that matched.
bool UnitChange(const Conditions& c, std::initializer_list<std::pair<int, int>> pairs) {
    for (const auto& [before, after] : pairs)
        if (c.Equal(ID_preDistanceUnit, before) && c.Equal(ID_parDistanceUnit, after)) return true;
    return false;
}

// A conversion when the unit changes between the metric and the imperial family, then the
// record of the new unit and the customer-unit update.
void DistanceUnitPostEdit(const Conditions& c, ActionList& list) {
    if (UnitChange(c, {{kUnitFoot, kUnitMetre}, {kUnitFoot, kUnitMillimetre}, {kUnitInch, kUnitMetre},
                       {kUnitInch, kUnitMillimetre}}))
        list.Add(ID_nonMetricToMetricUnits);
    if (UnitChange(c, {{kUnitMetre, kUnitFoot}, {kUnitMetre, kUnitInch}, {kUnitMillimetre, kUnitFoot},
                       {kUnitMillimetre, kUnitInch}}))
        list.Add(ID_metricToNonMetricUnits);
    list.Add(ID_assignDistanceUnit);
    list.Add(ID_assignDistanceUnit_online);
    list.Add(ID_method_parDistanceUnit_offline);
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parEmptyCalibration(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("empty calibr.|de|Abgleich leer|fr|Etalonnage vide|es|Abgleich leer|it|calibr.di vuoto|nl|leegafregeling")
        .Help(TX("distance processconn. to min. level|de|Abstand Flanschzu min.Fuellstand|fr|Distance brideau niveau "
                 "min.|es|diámetro internocon, al nivel mínimo|it|distanza min livellodalla flangia|nl|afstand van de "
                 "flenstot het min. niveau"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy(CalibrationMaximum)
        .Default(ByDistanceUnit<double>(v.conditions(), {5.0, 16.404, 196.85, 5000.0, 5.0}))
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online});
    return v.Done();
}

// ---- method_parDistanceUnit_offline ----

CDDObject* CAttributeCalculation::CalcAttributes_method_parDistanceUnit_offline(CalculationContext context,
                                                                                CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, "method_parDistanceUnit_offline"});
}

int CAttributeCalculation::ExecuteMethod_method_parDistanceUnit_offline(CalculationContext context, CDDMethod* method,
                                                                        int methodArgument, bool ignoreAbort) {
    return MethodBody_method_parDistanceUnit_offline(context, method, methodArgument, ignoreAbort, host());
}

// Offline, with level or ullage in distance units, the customer unit is the distance unit.
int CAttributeCalculation::MethodBody_method_parDistanceUnit_offline(CalculationContext context, CDDMethod* method,
                                                                     int methodArgument, bool ignoreAbort,
                                                                     IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        if (run.GetIntValue(ID_isOnline) != 0) return;
        if (run.GetIntValue(ID_parLevelUllageMode) != 1 && run.GetIntValue(ID_parLevelUllageMode) != 3) return;
        run.AssignVariable(ID_parCustomerUnit, ID_parDistanceUnit);
        run.CommitValues();
    });
}

CDDObject* CAttributeCalculation::CalcAttributes_parDistanceUnit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("distance unit|de|Laengeneinheit|fr|unite longueur|es|Laengeneinheit|it|Unità distanza|nl|lengte-eenheid"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(2, 0)
        .Default(1010)
        .Enumerator(1010, "m")
        .Enumerator(1018, "ft")
        .Enumerator(1013, "mm")
        .Enumerator(1019, "inch")
        .PostEditActionsBy(DistanceUnitPostEdit)
        .PostReadActions({ID_assignDistanceUnit, ID_assignDistanceUnit_online});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parFullCalibration(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("full calibr.|de|Abgleich voll|fr|Etalonnage plein|es|Abgleich voll|it|calibr.di pieno|nl|volafregeling")
        .Help("span|de|Messspanne|fr|Gamme de mesure|es|campo de medida|it|campo di misura|nl|meetbereik")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy(CalibrationMaximum)
        .Default(ByDistanceUnit<double>(v.conditions(), {4.75, 15.5838, 187.0075, 4750.0, 4.75}))
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online});
    return v.Done();
}

// Decimal, or sixteenths of an inch.
CDDObject* CAttributeCalculation::CalcAttributes_parFormatDisplay_ft(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("format display|de|Anzeigeformat|fr|format affichage|es|Anzeigeformat|it|formato display|nl|aanwijsformaat")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "decimal|de|dezimal|fr|decimal|es|decimal|it|decimale|nl|decimaal")
        .Enumerator(1, "1/16''");
    return v.Done();
}
