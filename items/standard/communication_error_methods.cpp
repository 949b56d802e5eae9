// The two methods that keep CommErrorSetting and the 26 error-class choices consistent:
// the pre-edit method derives the setting from the choices, the post-edit method applies
// the chosen setting to them.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/kit/method.h"

namespace {

// The loops walk every ID from kFirstChoice to kLastChoice inclusive, so the 26 choice IDs must be
// consecutive with no other item between them. A new error class has to stay inside this range.
constexpr std::int32_t kFirstChoice = ID_CommError_0000_009F;
constexpr std::int32_t kLastChoice = ID_CommError_00D0_00FF;

// The choice of each error class under the default setting (2): ignore the classes 00B0,
// 00B2, 00B5 and 00B8, check all others.
constexpr int DefaultChoice(std::int32_t choice) {
    // For example, DefaultChoice(ID_CommError_00B2_00B2) is 0 and
    // DefaultChoice(ID_CommError_0000_009F) is 1.
    return (choice == ID_CommError_00B0_00B0 || choice == ID_CommError_00B2_00B2 ||
            choice == ID_CommError_00B5_00B5 || choice == ID_CommError_00B8_00B8)
               ? 0
               : 1;
}

// Reads the choices in order and stops at the first one that differs from `expected`.
template <typename Expected>
bool AllChoicesAre(MethodRun& run, Expected expected) {
    // Expected is any callable from a choice ID to a value, so a constant lambda or DefaultChoice
    // itself can be passed. The function returns true only when every choice matches.
    for (std::int32_t choice = kFirstChoice; choice <= kLastChoice; ++choice)
        if (run.GetIntValue(choice) != expected(choice)) return false;
    return true;
}

// Writes value(choice) to every choice in the range. Both callers call CommitValues afterwards.
template <typename Value>
void PutChoices(MethodRun& run, Value value) {
    for (std::int32_t choice = kFirstChoice; choice <= kLastChoice; ++choice) run.PutIntValue(choice, value(choice));
}

}  // namespace

// ---- pre_edit_CommErrorSetting ----

CDDObject* CAttributeCalculation::CalcAttributes_pre_edit_CommErrorSetting(CalculationContext context,
                                                                         CDDObject* item) {
    return BuildMethod(*this, context, item, {kOffline, 14, "pre_edit_CommErrorSetting"});
}

int CAttributeCalculation::ExecuteMethod_pre_edit_CommErrorSetting(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort) {
    // Forwards to the body with host(); the body takes the host as a parameter.
    return MethodBody_pre_edit_CommErrorSetting(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_pre_edit_CommErrorSetting(CalculationContext context, CDDMethod* method,
                                                                int methodArgument, bool ignoreAbort,
                                                                IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // Saves the setting before the user edits it. The post-edit method compares against this
        // copy to tell whether the setting changed.
        run.PutIntValue(ID_CommErrorSettingSav, run.GetIntValue(ID_CommErrorSetting));
        // Setting 3 is kept as is; any other setting is recomputed from the choices. The checks
        // run in order: all 0 gives 0, all 1 gives 1, the default pattern gives 2, and anything
        // else gives 3. For example, all choices 1 except 00B2 at 0 fails all three checks and
        // yields 3.
        if (run.GetIntValue(ID_CommErrorSetting) != 3) {
            if (AllChoicesAre(run, [](std::int32_t) { return 0; }))
                run.PutIntValue(ID_CommErrorSetting, 0);
            else if (AllChoicesAre(run, [](std::int32_t) { return 1; }))
                run.PutIntValue(ID_CommErrorSetting, 1);
            else if (AllChoicesAre(run, DefaultChoice))
                run.PutIntValue(ID_CommErrorSetting, 2);
            else
                run.PutIntValue(ID_CommErrorSetting, 3);
        }
        // Commits the saved copy and any derived setting together.
        run.CommitValues();
    });
}

// ---- post_edit_CommErrorSetting ----

CDDObject* CAttributeCalculation::CalcAttributes_post_edit_CommErrorSetting(CalculationContext context,
                                                                          CDDObject* item) {
    return BuildMethod(*this, context, item, {kOffline, 14, "post_edit_CommErrorSetting"});
}

int CAttributeCalculation::ExecuteMethod_post_edit_CommErrorSetting(CalculationContext context, CDDMethod* method,
                                                                    int methodArgument, bool ignoreAbort) {
    return MethodBody_post_edit_CommErrorSetting(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_post_edit_CommErrorSetting(CalculationContext context, CDDMethod* method,
                                                                 int methodArgument, bool ignoreAbort,
                                                                 IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        StringLocal message;
        message.Set("CommErrorSetting = ");
        // ValueToText renders the current setting for the message, which is displayed after the
        // choices are written.
        message.Append(run.ValueToText(run.GetIntValue(ID_CommErrorSetting)));
        message.Append(" ");
        const int setting = run.GetIntValue(ID_CommErrorSetting);
        // Setting 0 clears every choice and, only when it differs from the saved setting, sets
        // ShowIgnoredErrors to 1. Setting 1 sets every choice and touches no other value. Setting
        // 2 applies DefaultChoice and, if changed, also sets ShowIgnoredErrors to 1 and both
        // delays to 0. Any other setting, such as 3, leaves the choices unchanged.
        if (setting == 0) {
            if (run.GetIntValue(ID_CommErrorSetting) != run.GetIntValue(ID_CommErrorSettingSav))
                run.PutLongValue(ID_CommError_ShowIgnoredErrors, 1);
            PutChoices(run, [](std::int32_t) { return 0; });
        } else if (setting == 1) {
            PutChoices(run, [](std::int32_t) { return 1; });
        } else if (setting == 2) {
            if (run.GetIntValue(ID_CommErrorSetting) != run.GetIntValue(ID_CommErrorSettingSav)) {
                run.PutLongValue(ID_CommError_ShowIgnoredErrors, 1);
                run.PutLongValue(ID_CommError_Delay_Read, 0);
                run.PutLongValue(ID_CommError_Delay_Write, 0);
            }
            PutChoices(run, DefaultChoice);
        }
        // Shows the message and then commits every value written above.
        run.DisplayMessage(CStrPP(message.c_str()));
        run.CommitValues();
    });
}
