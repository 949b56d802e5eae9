// The recording of the customer tank map: its start switch, the present map distance and
// the state of the map.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Off/on switch that starts the recording and can be written with a user code; Enumerated takes
// (1, 1) here and no Default is set.
CDDObject* CAttributeCalculation::CalcAttributes_parStartMappingRecord(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("start mapping|de|Starte Ausblend.|fr|Lancer mapping|es|Starte Ausblend.|it|avvico mappatura|nl|start mapping"))
        .Class({9})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 1)
        .Enumerator(0, TX("off|de|aus|fr|inactif|es|desconectado|it|disattivato|nl|uit"))
        .Enumerator(1, TX("on|de|an|fr|actif|es|conectado|it|attivato|nl|aan"));
    return v.Done();
}

// Read only, with no range set; the distance is shown and edited as "9.3f".
CDDObject* CAttributeCalculation::CalcAttributes_parPresMapRange(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("pres. map dist.|de|akt. Ausbl.dist.|fr|dist. suppr.act.|es|akt. Ausbl.dist.|it|dist. mappa att.|nl|act. afst. "
               "uitw."))
        .Class({9})
        .Handling({kRead})
        .Float()
        .DisplayFormat("9.3f")
        .EditFormat("9.3f");
    return v.Done();
}

// The state of the customer map: 0 not active, 1 active, 2 reset. It carries classes 9 and 14, and
// only a user code makes it writable.
CDDObject* CAttributeCalculation::CalcAttributes_parCustTankMap(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("cust. tank map|de|Ausblendung|fr|suppression|es|Ausblendung|it|Mappa cliente|nl|klant tank map"))
        .Class({9, 14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 2)
        .Enumerator(0, TX("not active"))
        .Enumerator(1, TX("active"))
        .Enumerator(2, TX("reset|de|loeschen|fr|reset|es|borrar|it|reset|nl|reset"));
    return v.Done();
}
