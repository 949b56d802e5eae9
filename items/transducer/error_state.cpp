// The clearing of the previous device error and the flag by which the description knows
// that it has talked to the device: reading the present error runs setOnline, which sets
// isOnline to 1 for good.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/method.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Registers setOnline through BuildMethod. The initializer passes kOnline, 14 and the label.
CDDObject* CAttributeCalculation::CalcAttributes_setOnline(CalculationContext context, CDDObject* item) {
    return BuildMethod(*this, context, item, {kOnline, 14, TX("set online state")});
}

// Entry point for running the method. It passes every argument on to MethodBody_setOnline with
// host() as the host, so the body can also run with a different host.
int CAttributeCalculation::ExecuteMethod_setOnline(CalculationContext context, CDDMethod* method, int methodArgument,
                                                   bool ignoreAbort) {
    return MethodBody_setOnline(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_setOnline(CalculationContext context, CDDMethod* method, int methodArgument,
                                                bool ignoreAbort, IAttributeCalculationHost* host) {
    // RunMethod carries out the lambda within the method run and passes the abort flag through.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // Puts 1, the online enumerator, into isOnline and then commits it, so the value put is
        // the one committed. No path in this file writes 0.
        run.PutIntValue(ID_isOnline, 1);
        run.CommitValues();
    });
}

// Starts at 0, offline. Its handling is read-write with no access condition, unlike clearing the
// last error.
CDDObject* CAttributeCalculation::CalcAttributes_isOnline(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("isOnline"))
        .Class({12})
        .Handling({kRead, kWrite})
        .Enumerated(1, 1)
        .Default(0)
        .Enumerator(0, TX("offline"))
        .Enumerator(1, TX("online"));
    return v.Done();
}

// A user-level choice: 0 keeps the previous error and 1 erases it. The default 0 keeps it.
CDDObject* CAttributeCalculation::CalcAttributes_parClearLastError(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("clear last error|de|Loesche let.Fehl.|fr|eff. der. defaut|es|Loesche let.Fehl.|it|canc.ult. err.|nl|wis "
               "laatste fout"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("keep|de|beibehalten|fr|garder|es|mantener|it|mantieni|nl|houden"))
        .Enumerator(1, TX("erase|de|loeschen|fr|effacer|es|borrar|it|cancella|nl|wissen"));
    return v.Done();
}
