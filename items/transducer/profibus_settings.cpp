// PROFIBUS PA settings and values of the transducer block: bus address, ident number
// selector, the analog-input output as the transducer block shows it, the second cyclic
// value and the assignment of the display field V0H0.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Read only, with no range or format set here; the "|de|" segment of the label gives the German
// text next to the English one.
CDDObject* CAttributeCalculation::CalcAttributes_parPADeviceBusAddress(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("instrument addr.|de|Geräteadresse")).Class({14}).Handling({kRead}).Unsigned(1);
    return v.Done();
}

// Writable with a user code, read only otherwise; the default 1 selects the manufacturer-specific
// ident number and 0 the profile-specific one. The enumerator texts carry five languages, each
// starting at its "|xx|" tag, and the trailing blanks belong to the texts.
CDDObject* CAttributeCalculation::CalcAttributes_parPAIdentNumberSelector(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("ident number|de|Ident. Nr."))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, TX("Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
                          "|es|Específico del perfil"))
        .Enumerator(1, TX("Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  |it|Specifico "
                          "del costruttore  |es|Específico del fabricante"));
    return v.Done();
}

// The value and the status are both read only; the value is a float with no format, and the status
// is an unsigned with no range set here.
CDDObject* CAttributeCalculation::CalcAttributes_parPAAIOutValue(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("out value|de|Out Wert")).Class({9}).Handling({kRead}).Float();
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parPAAIOutStatus(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("out status|de|Out Status")).Class({9}).Handling({kRead}).Unsigned(1);
    return v.Done();
}

// Chooses what the second cyclic value carries: 0, the default, is the measured temperature and 1
// is the height or distance. It can be written with a user code only.
CDDObject* CAttributeCalculation::CalcAttributes_parPA2ndCyclicValue(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("2nd cyclic value|de|2. zykl. Wert"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("measured temp.|de|Ist-Temperatur"))
        .Enumerator(1, TX("height/dist.|de|Hoehe/Distanz"));
    return v.Done();
}

// Two entries, 0 measured value and 1 display value, and no Default is given here. It can be
// written only with a user code.
CDDObject* CAttributeCalculation::CalcAttributes_parPASelectMainValue(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("select V0H0|de|Zuordnung Anzei."))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 1)
        .Enumerator(0, TX("measured value  |de|Messwert"))
        .Enumerator(1, TX("display value  |de|Angezeigter Wert"));
    return v.Done();
}
