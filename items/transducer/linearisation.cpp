// The linearisation of the measured value and the delay on a lost echo.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Writable with a user code in the customer-unit modes only; "clear table" is offered only
// while the device is online.
CDDObject* CAttributeCalculation::CalcAttributes_parLinearisation(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("linearisation|de|Linearisierung|fr|Linearisation|es|Linearisierung|it|Linearizzazione|nl|linearisatie")
        .Class({14})
        .HandlingIf([](const Conditions& c) { return UserAccess(c) && OneOf(c, ID_parLevelUllageMode, {0, 2}); },
                    {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "linear|de|linear|fr|lineaire|es|lineal|it|Lineare|nl|lineair")
        .Enumerator(20, "horizontal cyl|de|zyl.liegend|fr|cyl. horizont.|es|cilind. horiz.|it|cilind. orizz.|nl|horizont. cyl.")
        .Enumerator(240, "manual|de|manuell|fr|manuel|es|manual|it|manuale|nl|handmatig")
        .Enumerator(241, "semi-automatic|de|halbautomat.|fr|semi-automat.|es|semiautomatico|it|semi-auto.|nl|half-automat.")
        .Enumerator(1, "table on|de|Tabelle ein|fr|tableau actif|es|tabla on|it|tab. attivata|nl|tabel aan");
    if (v.conditions().Equal(ID_isOnline, 1))
        v.Enumerator(242, "clear table|de|Loesche Tabelle|fr|effac. tableau|es|borrar tabla|it|cancella tab.|nl|tabel wissen");
    v.PostEditActions({ID_method_table_modified_lin});
    return v.Done();
}

// The range is the full 16 bits, beyond the 4000 s that the help names.
CDDObject* CAttributeCalculation::CalcAttributes_parDelayTimeOnLostEcho(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("delay time|de|Verzoegerung|fr|Temporisation|es|Verzoegerung|it|Tempo di ritardo|nl|vertragingstijd")
        .Help(TX("in case of echo lossmax. 4000 sec.|de|Zeit bei Echoverlustmax. 4000 sec.|fr|si perte echomax. 4000 "
                 "sec.|es|en caso de perd. ecomáx. 4000 segundos|it|se manca ecomax. 4000 sec.|nl|i.g.v. "
                 "echoverliesmax. 4000 s."))
        .Unit("s")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Unsigned(2, 0)
        .DisplayFormat("4u")
        .EditFormat("4u")
        .Min(0)
        .Max(65535)
        .Default(60);
    return v.Done();
}
