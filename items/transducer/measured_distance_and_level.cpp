// Values that the device reports and the host only reads: the measured distance and level
// and whether the application parameters have been modified.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A read-only value from the device, with no unit, bounds or default. Float() takes no argument
// here, unlike the writable floats.
CDDObject* CAttributeCalculation::CalcAttributes_parMeasuredDistance(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("measured dist.|de|gemessene Dist.|fr|distance mesuree|es|gemessene Dist.|it|Distanza mis.|nl|meetafstand"))
        .Class({9})
        .Handling({kRead})
        .Float()
        .DisplayFormat("6.3f")
        .EditFormat("6.3f");
    return v.Done();
}

// Shares every attribute of the measured distance except the label. The format 6.3f shows three
// decimals in a field six wide, so 12.5 is shown as 12.500.
CDDObject* CAttributeCalculation::CalcAttributes_parMeasuredLevel(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("measured level|de|gemess. Fuellst.|fr|niveau mesure|es|gemess. Fuellst.|it|Livello mis.|nl|gemeten niveau"))
        .Class({9})
        .Handling({kRead})
        .Float()
        .DisplayFormat("6.3f")
        .EditFormat("6.3f");
    return v.Done();
}

// Also read-only, and listed in both classes 9 and 14. The value is 0 while the application
// parameters are unchanged and 1 once they are modified, with 0 as the default.
CDDObject* CAttributeCalculation::CalcAttributes_parApplicationParameter(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("application par.|de|Anwendungsparam.|fr|par. d'applicat.|es|Anwendungsparam.|it|par. applicaz.|nl|toepassing "
               "par."))
        .Class({9, 14})
        .Handling({kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("not modified|de|nicht geaendert|fr|non modifie|es|non modificato|it|non modificato|nl|niet "
                          "verander."))
        .Enumerator(1, TX("modified|de|geaendert|fr|modifie|es|modificato|it|modificato|nl|veranderet"));
    return v.Done();
}
