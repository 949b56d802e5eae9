// The safety distance with the reaction within it and the alarm acknowledgement, the
// temperatures that the device reports and the reactions to a high temperature and to a
// defective sensor.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A length in the distance unit: up to the device's maximum measuring distance once it has
// been read and a service-level code is entered, otherwise up to 19 m; 0.1 m by default.
CDDObject* CAttributeCalculation::CalcAttributes_parLevelWithinSafetyDistance(CalculationContext context,
                                                                              CDDObject* item) {
    // The default of 0.1 m uses the same unit table as the bound: 0.32808 is 0.1 × 3.2808 in feet,
    // 3.937 is 0.1 × 39.37 in inches, and 100 is the millimetre value. After a read, the two
    // set-abs-max actions run.
    VariableBuilder v(*this, context, item);
    v.Label("safety distance|de|Sicherheitsabst.|fr|Dist. securite|es|Sicherheitsabst.|it|dist. di sicur.|nl|veiligheidsafst.")
        .Help("from antenna tip/lower edge of horn|de|ab Antennenspitze/Hornkante|fr|sous antenne/extremite "
              "antenne|es|desde extremo antenadesde extr. trompeta|it|dall'antenna/bordo inf. antenna|nl|vanaf "
              "antennetip/onderkant hoornant.")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // The lambda gets the conditions as its argument, so the bound is worked out from
            // whatever conditions it is called with and follows the code, the unit and the device
            // value. The Default below, by contrast, is computed once from v.conditions() while
            // the builder runs. In the table, 62.3352 is 19 × 3.2808 and 748.03 is 19 × 39.37,
            // which is 19 m in feet and in inches, and 19000 is the same in millimetres.
            if (ServiceCondition(c, ID_parMaxAbs))
                max = c.Value(ID_parAbsMaxMessDist);
            else
                max = CDDCommonVariant(ByDistanceUnit<double>(c, {19.0, 62.3352, 748.03, 19000.0, 19.0}));
        })
        .Default(ByDistanceUnit<double>(v.conditions(), {0.1, 0.32808000000000004, 3.937, 100.0, 0.1}))
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online});
    return v.Done();
}

// The reaction when the level lies within the safety distance: 0 alarm, 1 warning (the default), 2
// self holding. Writable with a user code only.
CDDObject* CAttributeCalculation::CalcAttributes_parInSafetyDistance(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("in safety dist.|de|im Sicherh.abst.|fr|dans dist.secur.|es|im Sicherh.abst.|it|in dist.di sicur|nl|op veiligh.afst.")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, "alarm|de|Alarm|fr|Alarme|es|alarma|it|allarme|nl|Alarm")
        .Enumerator(1, "warning|de|Warnung|fr|Avertissement|es|aviso|it|avviso|nl|Waarschuwing")
        .Enumerator(2, "self holding|de|Selbsthaltung|fr|Maintien|es|mantener|it|autoritenuto|nl|Hold");
    return v.Done();
}

// Writable with every code, so that a held alarm can always be acknowledged.
CDDObject* CAttributeCalculation::CalcAttributes_parAcknowledgeAlarm(CalculationContext context, CDDObject* item) {
    // Handling here is fixed at write and read with no condition, unlike every other setting in
    // this file; 0 is no and 1 is yes, with default 0.
    VariableBuilder v(*this, context, item);
    v.Label("ackn. alarm|de|Reset Selbsthalt|fr|Supp.auto maint.|es|Reset Selbsthalt|it|ripristina|nl|reset alarm")
        .Class({14})
        .Handling({kWrite, kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "no|de|nein|fr|non|es|no|it|no|nl|nee")
        .Enumerator(1, "yes|de|ja|fr|oui|es|si|it|si|nl|ja");
    return v.Done();
}

namespace {
// A temperature the device reports, in the unit of the temperature unit relation.
CDDObject* ReportedTemperature(VariableBuilder& v, const char* label) {
    // Completes the builder itself and returns the result of Done, so each caller only creates the
    // builder and passes a label. Every reported temperature is read only and shown and edited as
    // "5.1f", so 23.4 appears as " 23.4".
    v.Label(label).Class({9}).Handling({kRead}).Float(-1).DisplayFormat("5.1f").EditFormat("5.1f");
    return v.Done();
}
}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parMeasuredTemperature(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The three reported temperatures all go through ReportedTemperature and differ only in their
    // label.
    return ReportedTemperature(
        v, TX("measured temp.|de|Ist - Temperatur|fr|Temp. mesurée|es|Ist - Temperatur|it|temp. Misurata|nl|gemeten. Temp."));
}

CDDObject* CAttributeCalculation::CalcAttributes_parMaxTempLimit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return ReportedTemperature(
        v, "max. temp. limit|de|Max. Temp. Limit|fr|Limite max Temp.|es|Max. Temp. Limit|it|limite max temp.|nl|max.temp.limiet");
}

CDDObject* CAttributeCalculation::CalcAttributes_parMaxMeasuredTemperature(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return ReportedTemperature(
        v, "max. meas. temp|de|Max. Temperatur|fr|Temp. max mesur.|es|Max. Temperatur|it|max picco temp.|nl|max.gemet.temp.");
}

// The reaction to a temperature above the limit: 0 alarm, 1 warning. The default here is 1,
// whereas the defective-sensor reaction below defaults to 0.
CDDObject* CAttributeCalculation::CalcAttributes_parOnHighTemperature(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("react. high temp|de|Reakt. Übertemp.|fr|Si Temp.> limite|es|Reakt. Übertemp.|it|all. alta temp.|nl|hoog temp.react."))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, "alarm|de|Alarm|fr|Alarme|es|alarma|it|allarme|nl|Alarm")
        .Enumerator(1, "warning|de|Warnung|fr|Avertissement|es|aviso|it|avviso|nl|Waarschuwing");
    return v.Done();
}

// The same two reactions as for a high temperature, but the default is 0, alarm; both can be
// written with a user code only.
CDDObject* CAttributeCalculation::CalcAttributes_parDefectTemperatureSensor(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("defect temp sens|de|Def. Temp. Sens.|fr|Défaut Temp.|es|Def. Temp. Sens.|it|sens.temp.guasto|nl|temp.sens.defect"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "alarm|de|Alarm|fr|Alarme|es|alarma|it|allarme|nl|Alarm")
        .Enumerator(1, "warning|de|Warnung|fr|Avertissement|es|aviso|it|avviso|nl|Waarschuwing");
    return v.Done();
}
