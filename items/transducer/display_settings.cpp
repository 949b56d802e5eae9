// The local display's language, its fall-back time to the home page and its separation
// character.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Language is the one setting in this file without an access condition: Handling takes a fixed
// read-write set, so every code may change it.
CDDObject* CAttributeCalculation::CalcAttributes_parLanguage(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The label puts the English text first and then each translation after its language tag, all
    // separated by |.
    v.Label(TX("language|de|Sprache|fr|Langage|es|Sprache|it|Lingua|nl|taal"))
        .Class({14})
        .Handling({kRead, kWrite})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("English"))
        .Enumerator(1, TX("Deutsch"))
        .Enumerator(2, TX("Français"));
    return v.Done();
}

// Seconds before the display falls back, writable under UserAccess. The default 900 (15 minutes)
// lies inside the range 3 .. 9999.
CDDObject* CAttributeCalculation::CalcAttributes_parBackToHome(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("back to home|de|Zur Startseite|fr|Retour à Home|es|Zur Startseite|it|Vai a menù princ|nl|Home"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Unit("s")
        .Signed(2, 0)
        .DisplayFormat("4.1i")
        .EditFormat("4.1i")
        .Min(3)
        .Max(9999)
        .Default(900);
    return v.Done();
}

// 0 selects "." and 1 selects ",", and the default 0 is the point. UserAccess gates it, as it does
// the back-to-home time, not the service codes.
CDDObject* CAttributeCalculation::CalcAttributes_parSeparationCharacter(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sep. character|de|Trennungszeichen|fr|Signe separation|es|Trennungszeichen|it|segni separaz.|nl|scheidingsteken"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("."))
        .Enumerator(1, TX(","));
    return v.Done();
}
