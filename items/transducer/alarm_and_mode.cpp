// The output on alarm and on a lost echo with its ramp, and the level/ullage mode with the
// action that resets the linearisation and the customer unit after an offline edit.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/device_methods/method_rule.h"
#include "items/kit/method.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {
// The method below writes this code into ID_parCustomerUnit in both customer-unit modes (0 and 2).
constexpr std::int32_t kCustomerUnitPercent = 1342;
}  // namespace

// This and the three items after it are writable only while UserAccess holds; otherwise they are
// read-only. The Default 1 selects MAX.
CDDObject* CAttributeCalculation::CalcAttributes_parOutputOnAlarm(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("output on alarm|de|Ausg. b. Alarm|fr|Sortie si alarme|es|Ausg. b. Alarm|it|Comp. in allarme|nl|uitg. bij alarm")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, "MIN")
        .Enumerator(1, "MAX")
        .Enumerator(2, "hold|de|Halten");
    return v.Done();
}

// The Default 1 selects hold. The value 2 selects a ramp, whose rate is the next item, in %/min.
CDDObject* CAttributeCalculation::CalcAttributes_parReactionLostEcho(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("outp. echo loss|de|Ausg.Echoverlust|fr|Sort. perte echo|es|Ausg.Echoverlust|it|in caso manc.eco|nl|uitg.echoverlies")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, "alarm|de|Alarm|fr|Alarme|es|alarma|it|allarme|nl|Alarm")
        .Enumerator(1, "hold|de|Halten|fr|Maintien|es|Mantener|it|Ultimo valore|nl|Hold")
        .Enumerator(2, "ramp %/min|de|Rampe %/min|fr|Rampe %/min|es|rampa %/min|it|rampa %/min|nl|Steilh. %/min");
    return v.Done();
}

// This is a float with three decimals in both display and edit. Negative rates are accepted, from
// -99999 up to 99999, and the Default is 0.
CDDObject* CAttributeCalculation::CalcAttributes_parRampInPercentPerMin(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("ramp %span/min|de|Rampe %MB/min|fr|Rampe %GM/min|es|Rampe %MB/min|it|rampa %campo/min|nl|steilh.span%/min")
        .Unit("%/min")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("10.3f")
        .EditFormat("10.3f")
        .Min(-99999.0)
        .Max(99999.0)
        .Default(0.0);
    return v.Done();
}

// Values 0 and 2 are the customer-unit (CU) modes, and 1 and 3 the distance-unit (DU) modes. Every
// edit runs method_edit_levelullagemode, which reads this value to choose the customer unit.
CDDObject* CAttributeCalculation::CalcAttributes_parLevelUllageMode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("level/ullage|de|Fuellst./Restvol.|fr|Niv./Vol. resid.|es|Fuellst./Restvol.|it|livello/vol vuot|nl|niveau/restvol.")
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "level CU|de|Fuellst. TE|fr|niveau  UT|es|nivel unid us.|it|livello UI|nl|niveau T.E..")
        .Enumerator(1, "level DU|de|Fuellst m/ft/in|fr|niveau m/ft/in|es|nivel m/p/pulg|it|livel. m/ft/in|nl|niveau m/ft/in")
        .Enumerator(2, "ullage CU|de|Restvol. TE|fr|vol. resid. UT|es|unidades usu.|it|vol vuoto UI|nl|restvol. T.E.")
        .Enumerator(3, "ullage DU|de|Restvo.m/ft/in|fr|vo.res.m/ft/in|es|unida m/p/pulg|it|vol vu.m/ft/in|nl|restv. m/ft/in")
        .PostEditActions({ID_method_edit_levelullagemode});
    return v.Done();
}

// ---- method_edit_levelullagemode ----

CDDObject* CAttributeCalculation::CalcAttributes_method_edit_levelullagemode(CalculationContext context,
                                                                             CDDObject* item) {
    // The method is built for offline access with class 14.
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, "method_edit_levelullagemode"});
}

// The body is only forwarded to here, with this calculation's host(). MethodBody takes the host as
// a parameter, so the same body can run against another host.
int CAttributeCalculation::ExecuteMethod_method_edit_levelullagemode(CalculationContext context, CDDMethod* method,
                                                                     int methodArgument, bool ignoreAbort) {
    return MethodBody_method_edit_levelullagemode(context, method, methodArgument, ignoreAbort, host());
}

// Offline only: linear again, and the customer unit "%" in the customer-unit modes, else
// the distance unit.
int CAttributeCalculation::MethodBody_method_edit_levelullagemode(CalculationContext context, CDDMethod* method,
                                                                  int methodArgument, bool ignoreAbort,
                                                                  IAttributeCalculationHost* host) {
    // The lambda's changes reach the stored values only through CommitValues at its end.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // When the device is online, the lambda returns before any write or commit, so nothing
        // changes.
        if (run.GetIntValue(ID_isOnline) != 0) return;
        run.PutIntValue(ID_parLinearisation, 0);
        // Mode 0 or 2 sets the code 1342. Any other mode copies the distance unit instead. For
        // example, mode 2 gives 1342, while mode 3 with a distance unit of 1010 gives 1010.
        if (run.GetIntValue(ID_parLevelUllageMode) == 0 || run.GetIntValue(ID_parLevelUllageMode) == 2)
            run.PutLongValue(ID_parCustomerUnit, kCustomerUnitPercent);
        else
            run.AssignVariable(ID_parCustomerUnit, ID_parDistanceUnit);
        // All three writes above are committed together here, after the customer unit has been
        // chosen.
        run.CommitValues();
    });
}
