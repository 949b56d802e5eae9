// The access state derived from the unlock code: the entered code copied into the unlock
// parameter, and the access level and write lock shown for the code in force.
#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/device_methods/method_rule.h"
#include "items/kit/method.h"

namespace {

// The entered code is copied as a whole long value with no check, and then committed.
void CopyEnteredCode(MethodRun& run) {
    run.PutLongValue(ID_parOperationCode, run.GetLongValue(ID_preOperationCode));
    run.CommitValues();
}

// AccessState holds the two values shown for one access code.
struct AccessState {
    int level;        // parShowAccess
    int writeLocking; // parWriteLocking: 0 on, 1 off
};

// Any value that is no access code counts as locked.
AccessState AccessStateOf(int code) {
    // Each case maps one constant from device_constants to a pair. The case labels must be
    // distinct constants, or the switch does not compile. Example: kAccessCustomerCode gives level
    // 4 and writeLocking 1.
    switch (code) {
        case kAccessServiceViewOnlyCode: return {2, 0};
        case kAccessServiceCode: return {3, 1};
        case kAccessCustomerCode: return {4, 1};
        case kAccessWhgCode: return {5, 0};
        case kAccessHardLockCode: return {7, 1};
        case kAccessDebugUnlockCode: return {6, 1};
        // Any code not listed above gives level 0 and writeLocking 0.
        default: return {0, 0};
    }
}

void UpdateShownAccess(MethodRun& run) {
    // UpdateShownAccess reads parOperationCode, not preOperationCode. A newly entered code is
    // reflected only after CopyEnteredCode has committed it.
    const AccessState state = AccessStateOf(run.GetIntValue(ID_parOperationCode));
    run.PutIntValue(ID_parShowAccess, state.level);
    run.PutIntValue(ID_parWriteLocking, state.writeLocking);
    // Both puts are committed together, so the level and the write lock are changed together.
    run.CommitValues();
}

}  // namespace

// ---- preOperationCodeModified ----

CDDObject* CAttributeCalculation::CalcAttributes_preOperationCodeModified(CalculationContext context,
                                                                          CDDObject* item) {
    // The offline copy method differs from its online twin only in kOffline. Both run
    // CopyEnteredCode.
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, "Copy value of preOperationCode onto parOperationCode"});
}

int CAttributeCalculation::ExecuteMethod_preOperationCodeModified(CalculationContext context, CDDMethod* method,
                                                                  int methodArgument, bool ignoreAbort) {
    return MethodBody_preOperationCodeModified(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_preOperationCodeModified(CalculationContext context, CDDMethod* method,
                                                               int methodArgument, bool ignoreAbort,
                                                               IAttributeCalculationHost* host) {
    // CopyEnteredCode supplies the statements for this run.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, CopyEnteredCode);
}

// ---- preOperationCodeModified_online ----

CDDObject* CAttributeCalculation::CalcAttributes_preOperationCodeModified_online(CalculationContext context,
                                                                                 CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, "Copy value of preOperationCode onto parOperationCode"});
}

int CAttributeCalculation::ExecuteMethod_preOperationCodeModified_online(CalculationContext context,
                                                                         CDDMethod* method, int methodArgument,
                                                                         bool ignoreAbort) {
    return MethodBody_preOperationCodeModified_online(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_preOperationCodeModified_online(CalculationContext context, CDDMethod* method,
                                                                      int methodArgument, bool ignoreAbort,
                                                                      IAttributeCalculationHost* host) {
    // This is the same copy body as the offline method, so both modes move the code the same way.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, CopyEnteredCode);
}

// ---- updateParShowAccess ----

CDDObject* CAttributeCalculation::CalcAttributes_updateParShowAccess(CalculationContext context, CDDObject* item) {
    // The offline update method differs from its online twin only in kOffline. Both run
    // UpdateShownAccess.
    return BuildDeviceMethod(*this, context, item,
                       {kOffline, 14, "Update parShowAccess after preOperationCode gets modified"});
}

int CAttributeCalculation::ExecuteMethod_updateParShowAccess(CalculationContext context, CDDMethod* method,
                                                             int methodArgument, bool ignoreAbort) {
    return MethodBody_updateParShowAccess(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_updateParShowAccess(CalculationContext context, CDDMethod* method,
                                                          int methodArgument, bool ignoreAbort,
                                                          IAttributeCalculationHost* host) {
    // UpdateShownAccess supplies the statements for this run.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, UpdateShownAccess);
}

// ---- updateParShowAccess_online ----

CDDObject* CAttributeCalculation::CalcAttributes_updateParShowAccess_online(CalculationContext context,
                                                                            CDDObject* item) {
    return BuildDeviceMethod(*this, context, item,
                       {kOnline, 14, "Update parShowAccess after preOperationCode gets modified"});
}

int CAttributeCalculation::ExecuteMethod_updateParShowAccess_online(CalculationContext context, CDDMethod* method,
                                                                    int methodArgument, bool ignoreAbort) {
    return MethodBody_updateParShowAccess_online(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_updateParShowAccess_online(CalculationContext context, CDDMethod* method,
                                                                 int methodArgument, bool ignoreAbort,
                                                                 IAttributeCalculationHost* host) {
    // This is the same body as the offline update, so both modes derive the level and write lock
    // from the same table.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, UpdateShownAccess);
}
