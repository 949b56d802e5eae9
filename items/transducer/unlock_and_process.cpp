// The unlock parameter with its two copies, and the medium and process settings.
#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Always writable, so that a code can be entered in every state; every read, edit and write
// brings the shown access level and write lock up to date.
CDDObject* CAttributeCalculation::CalcAttributes_parOperationCode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("unlock parameter|de|Freigabecode|fr|code operation|es|Freigabecode|it|Modo operativo|nl|startcode")
        .Class({14})
        .Handling({kWrite, kRead})
        .Unsigned(2, 0)
        .DisplayFormat("5u")
        .EditFormat("5u")
        .Min(0)
        .Max(kAccessWhgCode - 1)
        .Default(kAccessCustomerCode)
        .Initial(kAccessCustomerCode)
        .PostReadActions({ID_updateParShowAccess, ID_updateParShowAccess_online})
        .PostEditActions({ID_updateParShowAccess, ID_updateParShowAccess_online})
        .PostWriteActions({ID_updateParShowAccess, ID_updateParShowAccess_online});
    return v.Done();
}

// Where the whole-device download keeps the device's code while it writes with the service code.
CDDObject* CAttributeCalculation::CalcAttributes_parOperationCode_BACKUP(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({12}).Handling({kWrite, kRead}).Unsigned(2, -1);
    return v.Done();
}

// The device's code as its own read command delivers it.
CDDObject* CAttributeCalculation::CalcAttributes_parOperationCode_DIAGNOSTIC(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({10}).Handling({kWrite, kRead}).Unsigned(2, -1);
    return v.Done();
}

// The Spanish texts hold the bytes 0xA1 and 0xA2 as stored.
CDDObject* CAttributeCalculation::CalcAttributes_parDielectricConstant(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("medium property|de|Medium Eigensch.|fr|charact.du prod|es|Medium Eigensch.|it|caratt.del prod.|nl|produktconstante")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "unknown|de|unbekannt|fr|Inconnu|es|desconocido|it|sconosciuta|nl|onbekend")
        .Enumerator(1, TX("liquid|de|Flüssig|fr|Liquide|es|l¡quido|it|liquidi|nl|vloeistof"))
        .Enumerator(2, TX("solid<4mm|de|Feststoff <4mm|fr|Solide < 4mm|es|s¢lido<4mm|it|solidi<4mm|nl|vaste stof<4mm"))
        .Enumerator(3, TX("solid>4mm|de|Feststoff >4mm|fr|Solide > 4mm|es|s¢lido>4mm|it|solidi>4mm|nl|vaste stof>4mm"));
    return v.Done();
}

// An edit sets the output damping that fits the chosen condition.
CDDObject* CAttributeCalculation::CalcAttributes_parProcessCondition(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("process cond.|de|Messbedingungen|fr|Cond. process|es|Messbedingungen|it|condiz. Processo|nl|proces conditier")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 8)
        .Enumerator(0, TX("standard liq.|de|Standard fl.|fr|Liquide stand.|es|estándar líq.|it|standard liq.|nl|standaard vl."))
        .Enumerator(1, "calm surface|de|Oberfl. ruhig|fr|Surface calme|es|sup. calmada|it|superf.calma|nl|rustig")
        .Enumerator(2, TX("turb. surface|de|Oberfl.unruhig|fr|Surface agitée|es|sup. turbul.|it|superf.turbol.|nl|onrustig"))
        .Enumerator(3, TX("add. agitator|de|zus. Rührwerk|fr|Agitateur|es|adic. agitador|it|supp.agitatore|nl|plus roerwerk"))
        .Enumerator(4, TX("fast change|de|schnelle Änder|fr|Variat. rapide|es|camb. rápidos|it|cambiam.veloci|nl|snelle variat."))
        .Enumerator(5, TX("standard solid|de|Standard Fest.|fr|Solide stand.|es|estándar sólid|it|standard solid|nl|standaard vast"))
        .Enumerator(6, TX("solid dusty|de|Staubig|fr|Solide pouss.|es|sólido pulv.|it|solidi polver.|nl|stofwolk"))
        .Enumerator(7, "conveyor belt|de|Bandbelegung|fr|Bande transp.|es|cinta transp.|it|nastro trasp.|nl|lopende band")
        .Enumerator(8, "test:no filter|de|Test:Filt. aus|fr|Test:pas filt.|es|test:no filtro|it|test:no filtro|nl|test:no filter")
        .PostEditActions({ID_synchronizeParProcessConditionToParOutputDamping,
                          ID_synchronizeParProcessConditionToParOutputDamping_online});
    return v.Done();
}
