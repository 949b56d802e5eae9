// The output unit of the block: the profile's unit codes 1000 to 1520 and 1551 to 1566,
// then the special codes 1996, 1998, 1999, 1997 and 1995. The description of 1995 is the
// current free unit text, asked from the host on every build.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

struct UnitCode {
    std::int32_t code;
    const char* symbol;
    const char* name;
};

// The 537 codes of the profile's table.
const UnitCode* ProfileUnits(int& count) {
    static const UnitCode kUnits[] = {
#include "items/ai_block/unit_codes.inc"
    };
    count = static_cast<int>(sizeof kUnits / sizeof kUnits[0]);
    return kUnits;
}

constexpr std::int32_t kUnitFromText = 1995;

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_unit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad"))
        .Help(TX("Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range "
                 "Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  |de|Technische Einheit, "
                 "mit der der Digitalwert,   die minimale Spanne, der obere und untere Bereichswert, die untere   "
                 "Sensorgrenze und die obere Sensorgrenze angezeigt werden.  |fr|Unité technique d'affichage de la "
                 "valeur numérique,   de l'étendue minimale, des valeurs haute et basse de la plage, de la limite   "
                 "inférieure et de la limite supérieure du capteur.  |it|Unità tecnica con cui vengono visualizzati il "
                 "valore digitale,   lo span minimo, i valori superiore e inferiore del campo, il limite   inferiore e "
                 "il limite superiore del sensore.  |es|Unidad técnica con la que se muestran el valor digital,   el "
                 "span mínimo, los valores superior e inferior del rango, el límite   inferior y el límite superior "
                 "del sensor."))
        .Class({11, 14})
        .Enumerated(2, 0)
        .Default(1342);
    int count = 0;
    const UnitCode* units = ProfileUnits(count);
    v.ReserveEnumerators(count + 5);  // the profile's units and the five codes after them
    for (int i = 0; i < count; ++i) v.Enumerator(units[i].code, units[i].symbol, units[i].name);
    v.Enumerator(1996, TX("Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"))
        .Enumerator(1998, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido")
        .Enumerator(1999, TX("Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"))
        .Enumerator(1997, " ");
    // The free unit text as it stands now, whatever it holds.
    const CStrPP text = v.conditions().Value(ID_func1_AI_out_unit_text).getString();
    v.Enumerator(kUnitFromText, text.ptr()).Handling({kRead, kWrite});
    return v.Done();
}
