// The check of the measured distance and the range up to which the tank map is recorded.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// The default 3 selects "dist. unknown". Besides the four results 0 to 3, the value 240 chooses
// manual entry.
CDDObject* CAttributeCalculation::CalcAttributes_parCheckDistance(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("check distance|de|Distanz pruefen|fr|verifier dist.|es|Distanz pruefen|it|Controll. dist.|nl|check afstand"))
        .Class({9})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(3)
        .Enumerator(0, TX("distance = ok|de|Distanz = ok|fr|distance = ok|es|distancia = ok|it|distanza = ok|nl|afstand = ok"))
        .Enumerator(1, TX("dist.too small|de|Dist. zu klein|fr|dis.trop petit|es|dist. muy pequ|it|dist.trop.picc|nl|afst. te "
                          "klein"))
        .Enumerator(2, TX("dist. too big|de|Dist. zu gross|fr|dis.trop grand|es|dist.muy grand|it|dist.trop.gran|nl|afst. te "
                          "groot"))
        .Enumerator(3, TX("dist. unknown|de|Dist.unbekannt|fr|dist. inconnue|es|dist.desconoc.|it|dist. sconosc.|nl|afst.niet  "
                          "bek"))
        .Enumerator(240, TX("manual|de|manuell|fr|manuel|es|manual|it|manuale|nl|handmatig"));
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parSuppressionDistance(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Label and help each carry all languages in one TX string, with each translation following a
    // language code and a bar.
    v.Label(TX("range of mapping|de|Bereich Ausblend|fr|Plage suppress.|es|Bereich Ausblend|it|dist. mappa man.|nl|bereik "
               "uitwaard."))
        .Help(TX("input ofmapping range|de|Eingabe desAusbl.bereiches|fr|entree plagede suppression|es|introducirrango "
                 "mapeado|it|dato distanzafino a mappa|nl|invoer van hetuitwaard. bereik"))
        .Class({9})
        .HandlingIf([](const Conditions& c) {
            // Unlike the UserAccess gate of the check above, writing needs one of exactly three
            // codes: the service code, the debug unlock code or the customer code. Any other code
            // leaves the range read-only.
            return CodeIsOneOf(c, {kAccessServiceCode, kAccessDebugUnlockCode, kAccessCustomerCode});
        }, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        // The device's maximum sample distance once it has been read and a service-level
        // code is entered, otherwise 19 m in the distance unit.
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // This bound uses the ID_parReadDevice flag and the maximum sample distance, not
            // ID_parMaxAbs and the maximum measuring distance as the linearisation inputs do. The
            // fallback 19 m appears as 62.3352 ft, 748.03 in and 19000 mm.
            if (ServiceCondition(c, ID_parReadDevice))
                max = c.Value(ID_parEditRangeMaxSampleDist);
            else
                max = CDDCommonVariant(ByDistanceUnit<double>(c, {19.0, 62.3352, 748.03, 19000.0, 19.0}));
        })
        .Default(ByDistanceUnit<double>(v.conditions(), {0.0, 0.0, 0.0, 0.0, 0.0}));
    // Every entry of the default is 0, so the starting range is 0 whatever the distance unit.
    return v.Done();
}
