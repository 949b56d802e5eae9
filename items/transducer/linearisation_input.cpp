// The point of the linearisation table being entered (number, level, volume), the end value
// of the measuring range and the diameter of a horizontal cylindrical vessel. Which of them
// may be written follows the access code, the linearisation mode and the level/ullage mode.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Write access of a linearisation input: a user code, one of the linearisation modes and a
// level mode in customer units (0 level, 2 ullage).
bool LinearisationInputWritable(const Conditions& c, std::initializer_list<int> linearisations) {
    return UserAccess(c) && OneOf(c, ID_parLinearisation, linearisations) && OneOf(c, ID_parLevelUllageMode, {0, 2});
}

// The calibration range of a length: the device's maximum measuring distance once it has
// been read and a service-level code is entered, otherwise 19 m in the distance unit.
void CalibrationRangeMax(const Conditions& c, CDDCommonVariant& max) {
    if (ServiceCondition(c, ID_parMaxAbs))
        max = c.Value(ID_parAbsMaxMessDist);
    else
        max = CDDCommonVariant(ByDistanceUnit<double>(c, {19.0, 62.3352, 748.03, 19000.0, 19.0}));
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parTableNumber(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("table no.|de|Tabellen Nummer|fr|numero tableau|es|Tabellen Nummer|it|N° tabella|nl|tabel nummer"))
        .Help(TX("volume xx custunitlevel xx m/ft|de|Volumen xx Kd.EinFuellstand xx m/ft|fr|Volume xx u.util.Niveau xx "
                 "m/ft|es|volum xx unid usunivel xx m/pies|it|Volume xx un.ing.Livello xx un.ing.|nl|vol.klanteenh.niveau "
                 "xx m/ft"))
        .Class({14})
        .Handling({kWrite, kRead})
        .Unsigned(1, 0)
        .DisplayFormat("2u")
        .EditFormat("2u")
        .Min(1)
        .Max(32)
        .Default(1);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parInputLevelManual(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("input level|de|Eingabe Fuellst.|fr|entree niveau|es|Eingabe Fuellst.|it|Dato livello|nl|invoer niveau"))
        .Help(TX("volume xx custunittable no. X|de|Volumen xx Kd.Ein Tabellennummer x|fr|Volume xx u.util.numero tableau "
                 "x|es|vol xx unid,usunúmero en la tabla x|it|Volume xx un.ing.Tabella n° x|nl|vol.klanteenh.tabelnummer"))
        .Class({14})
        .HandlingIf([](const Conditions& c) { return LinearisationInputWritable(c, {240}); }, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy(CalibrationRangeMax)
        .Default(ByDistanceUnit<double>(v.conditions(), {0.0, 0.0, 0.0, 0.0, 0.0}))
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online})
        .PostEditActions({ID_method_table_modified});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parInputVolume(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("input volume|de|Eingabe Volumen|fr|entree volume|es|Eingabe Volumen|it|Dato volume|nl|invoer volume"))
        .Help(TX("level xx m/fttable no. X|de|Fuellstand xx m/ftTabellennummer x|fr|Niveau xx m/ftnumero tableau x|es|nivel "
                 "xx en m/pnúmero en la tabla x|it|Livello xx m/ftTabella n° X|nl|niveau xx m/fttabelnummer X"))
        .Class({14})
        .HandlingIf([](const Conditions& c) { return LinearisationInputWritable(c, {240, 241}); }, {kWrite, kRead},
                    {kRead})
        .Float(0)
        .DisplayFormat("10.3f")
        .EditFormat("10.3f")
        .Min(-99999.0)
        .Max(99999.0)
        .Default(0)  // the int 0, as the description gives it
        .PostEditActions({ID_method_table_modified});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parMaxVolume(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("max. scale|de|Endwert Messber.|fr|Gamme mes. max.|es|Endwert Messber.|it|max.valore|nl|eindw.meetbereik"))
        .Class({14})
        .HandlingIf([](const Conditions& c) { return LinearisationInputWritable(c, {0, 20, 242}); }, {kWrite, kRead},
                    {kRead})
        .Float(0)
        .DisplayFormat("10.3f")
        .EditFormat("10.3f")
        // The customer unit is asked once for each bound; a length unit bounds the range.
        .MinBy([](const Conditions& c, CDDCommonVariant& min) {
            const auto unit = c.Select(ID_parCustomerUnit);
            if (unit.Is(kUnitMetre))
                min = CDDCommonVariant(-999.999);
            else if (unit.Is(kUnitInch))
                min = CDDCommonVariant(-39370.0);
            else if (unit.Is(kUnitFoot))
                min = CDDCommonVariant(-3280.84);
            else
                min = CDDCommonVariant(-999999);
        })
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            const auto unit = c.Select(ID_parCustomerUnit);
            if (unit.Is(kUnitMetre))
                max = CDDCommonVariant(999.999);
            else if (unit.Is(kUnitInch))
                max = CDDCommonVariant(39370.0);
            else if (unit.Is(kUnitFoot))
                max = CDDCommonVariant(3280.84);
            else
                max = CDDCommonVariant(999999.0);
        })
        .Default(100.0);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parCylinderVessel(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("diameter vessel|de|Zyl.-durchmesser|fr|diametre cuve|es|Zyl.-durchmesser|it|Diam. Serbatoio|nl|tankdiameter"))
        .Class({14})
        .HandlingIf([](const Conditions& c) { return LinearisationInputWritable(c, {20}); }, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy(CalibrationRangeMax)
        .Default(ByDistanceUnit<double>(v.conditions(), {5.0, 16.404, 196.85, 5000.0, 5.0}))
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online});
    return v.Done();
}
