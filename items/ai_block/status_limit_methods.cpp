// The status-limit correction, online and offline: a good status (quality 32 or 48) allows
// only the limits 0 and 3, so after an edit the limit of such a status is set to 0 (OK).
// The simulation status is corrected in every mode, the output status only in MAN (16).
#include "core/attribute_calculation.h"
#include "items/ai_block/method_rule.h"
#include "items/kit/method.h"

namespace {

// Good is true only for exactly 32 or 48. Any other quality, for example 40, counts as not good
// and leaves the matching limit as it was.
bool Good(int quality) { return quality == 32 || quality == 48; }

// SetStatusLimit is the one run body that the online and offline methods below share. It reads up
// to three values, puts at most two limits and commits once at the end.
void SetStatusLimit(MethodRun& run) {
    // The simulation status is checked on its own quality alone, so a good simulation quality gets
    // limit 0 whatever the target mode is.
    if (Good(run.GetIntValue(ID_func1_AI_simulate_status_quality))) run.PutIntValue(ID_func1_AI_simulate_status_limit, 0);
    const int mode = run.GetIntValue(ID_func1_AI_target_mode);
    const int quality = run.GetIntValue(ID_func1_AI_out_status_quality);
    // Example: with target mode 16 and output quality 48, the output limit becomes 0. With quality
    // 48 and any other mode, or with mode 16 and quality 40, the output limit stays as it was.
    if (mode == 16 && Good(quality)) run.PutIntValue(ID_func1_AI_out_status_limit, 0);
    // A single commit comes after both puts, so both corrections are committed together. The
    // commit also runs when neither limit was put.
    run.CommitValues();
}

}  // namespace

// ---- method_set_status_limit_1 (online) ----

CDDObject* CAttributeCalculation::CalcAttributes_method_set_status_limit_1(CalculationContext context,
                                                                         CDDObject* item) {
    // The online method differs from the offline one only in kOnline. The 2 and the empty text are
    // the same in both.
    return BuildBlockMethod(*this, context, item, {kOnline, 2, ""});
}

int CAttributeCalculation::ExecuteMethod_method_set_status_limit_1(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort) {
    // Execute passes this object's own host() into MethodBody. MethodBody takes the host as a
    // parameter, so the same body can also run against a host that is passed in.
    return MethodBody_method_set_status_limit_1(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_set_status_limit_1(CalculationContext context, CDDMethod* method,
                                                                int methodArgument, bool ignoreAbort,
                                                                IAttributeCalculationHost* host) {
    // RunMethod runs SetStatusLimit as the statements of this method.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SetStatusLimit);
}

// ---- method_set_status_limit_1_offline ----

CDDObject* CAttributeCalculation::CalcAttributes_method_set_status_limit_1_offline(CalculationContext context,
                                                                                 CDDObject* item) {
    // The offline method differs from the online one only in kOffline.
    return BuildBlockMethod(*this, context, item, {kOffline, 2, ""});
}

int CAttributeCalculation::ExecuteMethod_method_set_status_limit_1_offline(CalculationContext context,
                                                                           CDDMethod* method, int methodArgument,
                                                                           bool ignoreAbort) {
    return MethodBody_method_set_status_limit_1_offline(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_set_status_limit_1_offline(CalculationContext context,
                                                                        CDDMethod* method, int methodArgument,
                                                                        bool ignoreAbort,
                                                                        IAttributeCalculationHost* host) {
    // This is the same SetStatusLimit body as the online method, so any change to it changes both
    // modes.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, SetStatusLimit);
}
