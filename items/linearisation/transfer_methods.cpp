// The table transfers: reading the whole table from the device, writing it back and
// activating it, the two abort methods that mark a transfer invalid, and the two methods
// that count changes of the table while the description is online.
#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/method.h"
#include "items/linearisation/shared.h"

using linearisation::kLinearisationManual;
using linearisation::ReadTablePoints;
using linearisation::WriteUnitAndTablePoints;

namespace {

// Values of the transfer status the tool watches.
constexpr int kStatusIdle = 0;
// These values must equal the enumerators of CalcAttributes_StatusCallback_StdLin. For example, 7
// is ENTRY_READ_TABLE and 21 is INVALID.
constexpr int kStatusEntryReadTable = 7;
constexpr int kStatusExitReadTable = 8;
constexpr int kStatusEntryWriteTable = 9;
constexpr int kStatusExitWriteTable = 10;
constexpr int kStatusPreActivate = 19;
constexpr int kStatusPostActivate = 20;
constexpr int kStatusInvalid = 21;

// Values of the linearisation mode (besides the manual one).
constexpr int kLinearisationTableOn = 1;
// method_table_modified_lin compares ID_parLinearisation against this value. kLinearisationTableOn
// is the value the write transfer sets last to switch the table on.
constexpr int kLinearisationClearTable = 242;

// The counter plus one; at the top of the long range it wraps rather than overflowing.
constexpr std::int32_t Incremented(std::int32_t count) {
    // The addition is done in unsigned arithmetic, which cannot overflow. For example, 2147483647
    // becomes 2147483648u and then -2147483648 when converted back, which is modular from C++20
    // and implementation-defined before.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
}

}  // namespace

namespace linearisation {

CDDObject* BuildOnlineTableMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                  const char* label) {
    // All six online table methods in this file build their attributes here, always setting Class,
    // Label, Access and Validity in that order, with kOnline, 14 and the caller's label.
    return BuildMethodInOrder(calc, context, item, {kOnline, 14, label},
                              {MethodStep::Class, MethodStep::Label, MethodStep::Access, MethodStep::Validity});
}

}  // namespace linearisation

using linearisation::BuildOnlineTableMethod;

// ---- abort_ReadTableFromDevice_StdLin ----

CDDObject* CAttributeCalculation::CalcAttributes_abort_ReadTableFromDevice_StdLin(CalculationContext context,
                                                                                CDDObject* item) {
    // The read transfer registers this item through AddAbortMethod once it has committed
    // ENTRY_READ_TABLE.
    return BuildOnlineTableMethod(*this, context, item, "abort_ReadTableFromDevice_StdLin");
}

int CAttributeCalculation::ExecuteMethod_abort_ReadTableFromDevice_StdLin(CalculationContext context,
                                                                          CDDMethod* method, int methodArgument,
                                                                          bool ignoreAbort) {
    // Each Execute wrapper in this file only forwards to its MethodBody, passing this
    // calculation's host(); the body takes the host as a parameter.
    return MethodBody_abort_ReadTableFromDevice_StdLin(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_abort_ReadTableFromDevice_StdLin(CalculationContext context,
                                                                       CDDMethod* method, int methodArgument,
                                                                       bool ignoreAbort,
                                                                       IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // Marks the read as INVALID (21) and puts progress at 0. A single CommitValues commits
        // both.
        run.PutLongValue(ID_StatusCallback_StdLin, kStatusInvalid);
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
    });
}

// ---- ReadTableFromDevice_StdLin ----

CDDObject* CAttributeCalculation::CalcAttributes_ReadTableFromDevice_StdLin(CalculationContext context,
                                                                          CDDObject* item) {
    return BuildOnlineTableMethod(*this, context, item, "ReadTableFromDevice_StdLin");
}

int CAttributeCalculation::ExecuteMethod_ReadTableFromDevice_StdLin(CalculationContext context, CDDMethod* method,
                                                                    int methodArgument, bool ignoreAbort) {
    return MethodBody_ReadTableFromDevice_StdLin(context, method, methodArgument, ignoreAbort, host());
}

// The customer unit, then the points in ascending order, reporting each point read.
int CAttributeCalculation::MethodBody_ReadTableFromDevice_StdLin(CalculationContext context, CDDMethod* method,
                                                                 int methodArgument, bool ignoreAbort,
                                                                 IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // Progress 0 and status IDLE are committed first and ENTRY_READ_TABLE after them, so the
        // status passes through 0 and then 7 in two separate commits.
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        run.PutLongValue(ID_StatusCallback_StdLin, kStatusIdle);
        run.CommitValues();
        run.PutLongValue(ID_StatusCallback_StdLin, kStatusEntryReadTable);
        run.CommitValues();
        // From here on, the read's abort method (status 21, progress 0) is registered.
        run.AddAbortMethod(ID_abort_ReadTableFromDevice_StdLin);
        // The customer unit is read and committed before ReadTablePoints reads the points.
        run.SendReadCommand(ID_read_parCustomerUnitPA);
        run.CommitValues();
        ReadTablePoints(run);
        // After the last point, EXIT_READ_TABLE (8) and progress 0 share one commit.
        run.PutLongValue(ID_StatusCallback_StdLin, kStatusExitReadTable);
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
    });
}

// ---- abort_WriteTableToDevice_StdLin ----

CDDObject* CAttributeCalculation::CalcAttributes_abort_WriteTableToDevice_StdLin(CalculationContext context,
                                                                               CDDObject* item) {
    return BuildOnlineTableMethod(*this, context, item, "WriteTableToDevice_00");
}

int CAttributeCalculation::ExecuteMethod_abort_WriteTableToDevice_StdLin(CalculationContext context,
                                                                         CDDMethod* method, int methodArgument,
                                                                         bool ignoreAbort) {
    return MethodBody_abort_WriteTableToDevice_StdLin(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_abort_WriteTableToDevice_StdLin(CalculationContext context,
                                                                      CDDMethod* method, int methodArgument,
                                                                      bool ignoreAbort,
                                                                      IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // For the write transfer: status 21 and progress 0, committed together.
        run.PutIntValue(ID_StatusCallback_StdLin, kStatusInvalid);
        run.PutIntValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
    });
}

// ---- WriteTableToDevice_StdLin ----

CDDObject* CAttributeCalculation::CalcAttributes_WriteTableToDevice_StdLin(CalculationContext context,
                                                                         CDDObject* item) {
    return BuildOnlineTableMethod(*this, context, item, "WriteTableToDevice_StdLin");
}

int CAttributeCalculation::ExecuteMethod_WriteTableToDevice_StdLin(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort) {
    return MethodBody_WriteTableToDevice_StdLin(context, method, methodArgument, ignoreAbort, host());
}

// Behind the write access: customer-unit mode and manual linearisation first (ended as an
// abort, with the status "INVALID", when the device does not confirm manual mode), then the
// customer unit and the points, then the table switched on.
int CAttributeCalculation::MethodBody_WriteTableToDevice_StdLin(CalculationContext context, CDDMethod* method,
                                                                int methodArgument, bool ignoreAbort,
                                                                IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // The current customer unit is buffered first. The target comes first, the source second.
        // WriteUnitAndTablePoints later writes from this buffer, after the mode changes below.
        run.AssignVariable(ID_parCustomerUnit_BUFFER, ID_parCustomerUnit);
        // GrantsWriteAccess reads ID_parOperationCode through the lambda. Without access,
        // AbortMethod is called before any status value is put.
        if (!GrantsWriteAccess([&run] { return run.GetLongValue(ID_parOperationCode); })) run.AbortMethod();
        run.PutIntValue(ID_StatusCallback_StdLin, kStatusIdle);
        run.PutIntValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
        run.PutIntValue(ID_StatusCallback_StdLin, kStatusEntryWriteTable);
        run.CommitValues();
        // Only after ENTRY_WRITE_TABLE is committed is the write's abort method registered.
        run.AddAbortMethod(ID_abort_WriteTableToDevice_StdLin);

        run.SendReadCommand(ID_read_parLevelUllageMode);
        // Modes 1 and 3 are mapped to 0 and 2, and the other values stay as read. For example, a
        // read of 3 is written back as 2, and a read of 2 is left alone. The write command is sent
        // in each case.
        const int mode = run.GetIntValue(ID_parLevelUllageMode);
        if (mode == 1) run.PutIntValue(ID_parLevelUllageMode, 0);  // level DU -> level CU
        if (mode == 3) run.PutIntValue(ID_parLevelUllageMode, 2);  // ullage DU -> ullage CU
        run.CommitValues();
        run.SendWriteCommand(ID_write_parLevelUllageMode);

        // Manual linearisation is written and then read back, so the device's answer, not the
        // local put, decides whether the transfer continues.
        run.PutIntValue(ID_parLinearisation, kLinearisationManual);
        run.CommitValues();
        run.SendWriteCommand(ID_write_parLinearisation);
        run.SendReadCommand(ID_read_parLinearisation);
        if (run.GetIntValue(ID_parLinearisation) != kLinearisationManual) {
            // The table was not written: a failure, not a normal end.
            run.PutLongValue(ID_StatusCallback_StdLin, kStatusInvalid);
            run.CommitValues();
            // INVALID is committed before the abort is requested, so that value is already stored
            // for the tool.
            run.AbortMethod();
        }

        // Reached with manual mode confirmed by the read-back. It writes the buffered unit and
        // then the points.
        WriteUnitAndTablePoints(run, ID_parCustomerUnit_BUFFER);

        // The switch to mode 1 is bracketed by PRE_ACTIVATE (19) and POST_ACTIVATE (20), and each
        // status gets its own commit.
        run.PutLongValue(ID_StatusCallback_StdLin, kStatusPreActivate);
        run.CommitValues();
        run.PutIntValue(ID_parLinearisation, kLinearisationTableOn);
        run.CommitValues();
        run.SendWriteCommand(ID_write_parLinearisation);
        run.PutLongValue(ID_StatusCallback_StdLin, kStatusPostActivate);
        run.CommitValues();
        // EXIT_WRITE_TABLE (10) and then progress 0 close the transfer, in separate commits.
        run.PutLongValue(ID_StatusCallback_StdLin, kStatusExitWriteTable);
        run.CommitValues();
        run.PutLongValue(ID_ProgressCallback_StdLin, 0);
        run.CommitValues();
    });
}

// ---- table-modified counters ----

CDDObject* CAttributeCalculation::CalcAttributes_method_table_modified_lin(CalculationContext context,
                                                                         CDDObject* item) {
    return BuildOnlineTableMethod(*this, context, item, "method_table_modified_lin");
}

int CAttributeCalculation::ExecuteMethod_method_table_modified_lin(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort) {
    return MethodBody_method_table_modified_lin(context, method, methodArgument, ignoreAbort, host());
}

// Online, a change to "clear table" counts as a change of the table.
int CAttributeCalculation::MethodBody_method_table_modified_lin(CalculationContext context, CDDMethod* method,
                                                                int methodArgument, bool ignoreAbort,
                                                                IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // Nothing happens offline, because ID_isOnline must be exactly 1.
        if (run.GetIntValue(ID_isOnline) != 1) return;
        // Only a linearisation value of 242 counts. For example, a value of 1 returns without
        // touching the counter.
        if (run.GetIntValue(ID_parLinearisation) != kLinearisationClearTable) return;
        // Read, increment with wrap, write back and commit: a counter of 5 becomes 6.
        run.PutLongValue(ID_parLocalTableModified, Incremented(run.GetLongValue(ID_parLocalTableModified)));
        run.CommitValues();
    });
}

CDDObject* CAttributeCalculation::CalcAttributes_method_table_modified(CalculationContext context, CDDObject* item) {
    return BuildOnlineTableMethod(*this, context, item, "method_table_modified");
}

int CAttributeCalculation::ExecuteMethod_method_table_modified(CalculationContext context, CDDMethod* method,
                                                               int methodArgument, bool ignoreAbort) {
    return MethodBody_method_table_modified(context, method, methodArgument, ignoreAbort, host());
}

// Online, every edit of a table input counts as a change of the table.
int CAttributeCalculation::MethodBody_method_table_modified(CalculationContext context, CDDMethod* method,
                                                            int methodArgument, bool ignoreAbort,
                                                            IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // The same online check but with no mode test, so each run while online increments the
        // counter.
        if (run.GetIntValue(ID_isOnline) != 1) return;
        run.PutLongValue(ID_parLocalTableModified, Incremented(run.GetLongValue(ID_parLocalTableModified)));
        run.CommitValues();
    });
}
