// The actions around a whole-device download and upload. The download unlocks the device
// with the service code for its duration, only when the device's own code grants write
// access, and restores the backed-up code afterwards, also when the download ends by an
// abort; in the customer-unit level/ullage modes both directions move the 32-point
// linearisation table. Every phase is reported through the transfer state and point index
// that an external linearisation tool watches.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/device_methods/method_rule.h"
#include "items/kit/method.h"
#include "items/linearisation/shared.h"

namespace {

// Transfer states of StatusCallback_StdLin.
constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kEntryPreUpload = 11;
constexpr std::int32_t kExitPreUpload = 12;
constexpr std::int32_t kEntryPostUpload = 13;
constexpr std::int32_t kExitPostUpload = 14;
constexpr std::int32_t kEntryPreDownload = 15;
constexpr std::int32_t kExitPreDownload = 16;
constexpr std::int32_t kEntryPostDownload = 17;
constexpr std::int32_t kExitPostDownload = 18;
constexpr std::int32_t kPreActivate = 19;
constexpr std::int32_t kPostActivate = 20;

using linearisation::kLinearisationManual;
using linearisation::ReadTablePoints;
using linearisation::WriteUnitAndTablePoints;

// Level or ullage in the customer unit (modes 0 and 2), each comparison reading anew.
bool CustomerUnitMode(MethodRun& run) {
    return run.GetIntValue(ID_parLevelUllageMode) == 0 || run.GetIntValue(ID_parLevelUllageMode) == 2;
}

void PutStatus(MethodRun& run, std::int32_t state) {
    run.PutLongValue(ID_StatusCallback_StdLin, state);
    run.CommitValues();
}

// The table transfer of the download: the customer unit and the 32 points under the manual
// linearisation, then the linearisation as it was.
void WriteTable(MethodRun& run) {
    const int savedLinearisation = run.GetIntValue(ID_parLinearisation);
    run.PutIntValue(ID_parLinearisation, kLinearisationManual);
    run.CommitValues();
    run.SendWriteCommand(ID_write_parLinearisation);
    WriteUnitAndTablePoints(run, ID_parLocalCustomerUnit_StdLin);
    run.PutIntValue(ID_parLinearisation, savedLinearisation);
    run.CommitValues();
    run.SendWriteCommand(ID_write_parLinearisation);
}

// Runs `statements` while the device holds the service code. When they end by an abort, the
// code that `backup()` gives is written back to the device first (no abort check on that
// write: the run is ending already), so that an aborted download never leaves the device
// unlocked; then the abort goes on.
template <typename Backup, typename Statements>
void RestoringTheCodeOnAbort(MethodRun& run, Backup backup, Statements statements) {
    run.OnAbort(statements, [&run, &backup] {
        run.PutIntValue(ID_parOperationCode, backup());
        run.SendWriteCommandUnchecked(ID_write_parOperationCode);
    });
}

}  // namespace

// ---- WriteToDevicePreWriteActions ----

CDDObject* CAttributeCalculation::CalcAttributes_WriteToDevicePreWriteActions(CalculationContext context,
                                                                              CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_WriteToDevicePreWriteActions(CalculationContext context, CDDMethod* method,
                                                                      int methodArgument, bool ignoreAbort) {
    return MethodBody_WriteToDevicePreWriteActions(context, method, methodArgument, ignoreAbort, host());
}

// Reads the device's code and backs it up; refuses a device that the code leaves without
// write access, else unlocks the device with the service code and announces the download.
int CAttributeCalculation::MethodBody_WriteToDevicePreWriteActions(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort,
                                                                   IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        run.SendReadCommand(ID_read_parOperationCode_DIAGNOSTIC);
        const int backup = run.GetIntValue(ID_parOperationCode_DIAGNOSTIC);
        // The backup holds the device's own code before anything can end the run, so that a
        // post-write action run after a refusal writes back that code, not an older one.
        run.PutIntValue(ID_parOperationCode_BACKUP, backup);
        // A locked device stays locked: the download must not unlock past the user's code.
        if (!GrantsWriteAccess([backup] { return backup; })) run.AbortMethod();
        run.PutIntValue(ID_parOperationCode, kAccessServiceCode);
        RestoringTheCodeOnAbort(run, [backup] { return backup; },
                                [&run] { run.SendWriteCommand(ID_write_parOperationCode); });
        run.CommitValues();
        PutStatus(run, kIdle);
        PutStatus(run, kEntryPreDownload);
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
        PutStatus(run, kExitPreDownload);
    });
}

// ---- WriteToDevicePostWriteActions ----

CDDObject* CAttributeCalculation::CalcAttributes_WriteToDevicePostWriteActions(CalculationContext context,
                                                                               CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_WriteToDevicePostWriteActions(CalculationContext context, CDDMethod* method,
                                                                       int methodArgument, bool ignoreAbort) {
    return MethodBody_WriteToDevicePostWriteActions(context, method, methodArgument, ignoreAbort, host());
}

// Writes the table with the customer unit (customer-unit modes only) under the manual
// linearisation, announces the end of the download and writes the backed-up code back; an
// abort during the table writes the backed-up code back before the run ends.
int CAttributeCalculation::MethodBody_WriteToDevicePostWriteActions(CalculationContext context, CDDMethod* method,
                                                                    int methodArgument, bool ignoreAbort,
                                                                    IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        PutStatus(run, kEntryPostDownload);
        if (CustomerUnitMode(run))
            RestoringTheCodeOnAbort(run, [&run] { return run.GetIntValue(ID_parOperationCode_BACKUP); },
                                    [&run] { WriteTable(run); });
        PutStatus(run, kPreActivate);
        PutStatus(run, kPostActivate);
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
        PutStatus(run, kExitPostDownload);
        run.PutIntValue(ID_parOperationCode, run.GetIntValue(ID_parOperationCode_BACKUP));
        run.SendWriteCommand(ID_write_parOperationCode);
    });
}

// ---- ReadFromDevicePreReadActions ----

CDDObject* CAttributeCalculation::CalcAttributes_ReadFromDevicePreReadActions(CalculationContext context,
                                                                              CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, "ReadFromDevicePreReadActions"});
}

int CAttributeCalculation::ExecuteMethod_ReadFromDevicePreReadActions(CalculationContext context, CDDMethod* method,
                                                                      int methodArgument, bool ignoreAbort) {
    return MethodBody_ReadFromDevicePreReadActions(context, method, methodArgument, ignoreAbort, host());
}

// Announces the upload, registers the abort method of the table read, and reads the units,
// the unlock code and the range limits that the other items' attributes depend on.
int CAttributeCalculation::MethodBody_ReadFromDevicePreReadActions(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort,
                                                                   IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        PutStatus(run, kIdle);
        PutStatus(run, kEntryPreUpload);
        run.AddAbortMethod(ID_abort_ReadTableFromDevice_StdLin);
        run.SendReadCommand(ID_read_parCustomerUnitPA);
        run.CommitValues();
        PutStatus(run, kExitPreUpload);
        PutStatus(run, kEntryPostUpload);
        run.SendReadCommand(ID_read_parDistanceUnitPA);
        run.CommitValues();
        run.SendReadCommand(ID_read_parOperationCode);
        if (run.GetLongValue(ID_parOperationCode) == kAccessHardLockCode ||
            run.GetLongValue(ID_parOperationCode) == kAccessServiceViewOnlyCode ||
            run.GetLongValue(ID_parOperationCode) == kAccessServiceCode ||
            run.GetLongValue(ID_parOperationCode) == kAccessDebugUnlockCode)
            run.SendReadCommand(ID_read_parEditRangeMaxSampleDist);
        run.SendReadCommand(ID_read_parAbsMaxMessDist);
        run.SendReadCommand(ID_read_parTemperatureUnitPA);
        run.SendReadCommand(ID_read_parCheckDistance);
        // Distance ok, too small or manual: the range of mapping is meaningful.
        if (run.GetLongValue(ID_parCheckDistance) == 0 || run.GetLongValue(ID_parCheckDistance) == 1 ||
            run.GetLongValue(ID_parCheckDistance) == 240)
            run.SendReadCommand(ID_read_parSuppressionDistance);
        run.SendReadCommand(ID_read_phys_software_rev);
        run.CommitValues();
    });
}

// ---- ReadFromDevicePostReadActions ----

CDDObject* CAttributeCalculation::CalcAttributes_ReadFromDevicePostReadActions(CalculationContext context,
                                                                               CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, "downloadVariablesPreReadActions"});
}

int CAttributeCalculation::ExecuteMethod_ReadFromDevicePostReadActions(CalculationContext context, CDDMethod* method,
                                                                       int methodArgument, bool ignoreAbort) {
    return MethodBody_ReadFromDevicePostReadActions(context, method, methodArgument, ignoreAbort, host());
}

// Reads the table point by point (customer-unit modes only) and announces the end of the upload.
int CAttributeCalculation::MethodBody_ReadFromDevicePostReadActions(CalculationContext context, CDDMethod* method,
                                                                    int methodArgument, bool ignoreAbort,
                                                                    IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        if (CustomerUnitMode(run)) {
            ReadTablePoints(run);
        }
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
        PutStatus(run, kExitPostUpload);
    });
}
