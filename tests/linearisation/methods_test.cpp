// The methods 1136 to 1323 of the linearisation items: their attributes and the builtins
// calls of their runs, as the host's builtins object sees them.
#include <string>

#include "core/device_constants.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Tests that run the linearisation item methods through the fixture's host and check each run's
// builtins calls, recorded as text lines, along with the host values left afterwards. Each test
// sets host values and script fields (initial result, abort question, read and write hooks), calls
// Execute, and compares Calls() against an expected list. The free builder functions assemble
// those lists in layers, so the abort and failure cases reuse the exact prefix of a complete run.
// Script settings stay in force from one run to the next within a test, so loops set them again
// each pass and tests reset or clear them when done.
class LinearisationMethods : public ItemsFixture {
protected:
    // Returns the run's result as the method left it, e.g. 5 when the script's initialResult is 5,
    // or -2 after an abort; with ignoreAbort true a pending abort does not end the run.
    int Execute(std::int32_t id, bool ignoreAbort = false) {
        return ExecuteItemMethod(id, ignoreAbort, 3);
    }
    // Reads the most recent recorded run, so at least one Execute must come first.
    const RecordedRun& LastRun() const { return host.runs().back(); }
    // The builtins calls of the last run with their typed arguments, BeginMethod left out.
    Lines Calls() const {
        return RunCalls();
    }
    // Stores an int variant, so the methods read these values back through GetIntValue or
    // GetLongValue.
    void Set(std::int32_t id, int value) { host.setValue(id, CDDCommonVariant(value)); }
    // Wraps a name in double quotes to match the recorded call format, e.g. Q("parDistanceUnit")
    // gives "\"parDistanceUnit\"".
    static std::string Q(const std::string& name) { return "\"" + name + "\""; }
};

// Appends in order, keeping the sequence the expected call lists depend on.
void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// ---- builders ----

TEST_F(LinearisationMethods, BuilderAttributes) {
    // access is the expected getAccess value; tableOrder picks which of the two attribute orders
    // the method must record.
    struct Case { std::int32_t id; const char* label; int access; bool tableOrder; };
    const Case cases[] = {
        {ID_set_unit_to_bus_offline_post_edit, "Set unit to bus  |de|Setze Einheit", 1, false},
        {ID_set_unit_to_bus_online_post_edit, "Set unit to bus  |de|Setze Einheit", 1, false},
        {ID_m_CopyLocalToDevice_CustomerUnit, "m_CopyLocalToDevice_CustomerUnit", 1, false},
        {ID_m_CustomerUnit_CopyLocalToDevice, "m_CustomerUnit_CopyLocalToDevice", 1, false},
        {ID_abort_ReadTableFromDevice_StdLin, "abort_ReadTableFromDevice_StdLin", 0, true},
        {ID_ReadTableFromDevice_StdLin, "ReadTableFromDevice_StdLin", 0, true},
        {ID_abort_WriteTableToDevice_StdLin, "WriteTableToDevice_00", 0, true},
        {ID_WriteTableToDevice_StdLin, "WriteTableToDevice_StdLin", 0, true},
        {ID_method_table_modified_lin, "method_table_modified_lin", 0, true},
        {ID_method_table_modified, "method_table_modified", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto object = Object(c.id);
        // CalculateAttributes must hand back the same object it was given, not a new one.
        EXPECT_EQ(calc->CalculateAttributes(ItemContext(), object.get()), object.get());
        const auto& m = static_cast<const CDDMethod&>(*object);
        EXPECT_EQ(OpsNamed(m, "putLabel"), Lines{std::string("putLabel ") + Quoted(c.label)});
        EXPECT_EQ(m.getAccess(), c.access);
        EXPECT_EQ(m.methodClass().setIndices(), std::vector<int>{14});
        EXPECT_EQ(m.getValidity(), true);
        EXPECT_TRUE(OpsNamed(m, "putHelp").empty());
        // The table methods put class, label, access and validity in this order.
        Lines order;
        // Consecutive records with the same op count once, so a label put twice in a row still
        // shows as one putLabel step.
        for (const auto& r : m.log().records())
            if (r.op == "putLabel" || r.op == "putAccess" || r.op == "putValidity" || r.op == "class.putClassInfo")
                if (order.empty() || order.back() != r.op) order.push_back(r.op);
        if (c.tableOrder)
            EXPECT_EQ(order, (Lines{"class.putClassInfo", "putLabel", "putAccess", "putValidity"}));
        else
            EXPECT_EQ(order, (Lines{"putAccess", "class.putClassInfo", "putLabel", "putValidity"}));
        // Whatever the order above, putAttributesAvailable must be the last record.
        EXPECT_EQ(m.log().records().back().op, "putAttributesAvailable");
    }
}

// ---- table read ----

Lines ReadTableCalls(int abortQuestion) {
    // abortQuestion 0 means no abort. Question 1 is the IsAbortPending after the unit read and n +
    // 2 the one after point n, so 33 ends the run after point 31. After an abort only
    // ProcessAbort, SetResult -2 and GetResult follow, so the closing status 8 is never put.
    Lines calls = {"PutLongValue \"ProgressCallback_StdLin\" 0L", "PutLongValue \"StatusCallback_StdLin\" 0L",
                   "CommitValues", "PutLongValue \"StatusCallback_StdLin\" 7L", "CommitValues",
                   "AddAbortMethod \"abort_ReadTableFromDevice_StdLin\"", "SendReadCommand \"read_parCustomerUnitPA\"",
                   "IsAbortPending"};
    if (abortQuestion == 1) {
        Append(calls, {"ProcessAbort 0", "SetResult -2", "GetResult"});
        return calls;
    }
    calls.push_back("CommitValues");
    // Each of the 32 points is read, checked for an abort, then reported as progress n with its
    // own commit.
    for (int n = 0; n < 32; ++n) {
        calls.push_back("SendReadCommand \"read_LEInputLevelManual_1_" + std::to_string(n) + "\"");
        calls.push_back("IsAbortPending");
        if (abortQuestion == n + 2) {
            Append(calls, {"ProcessAbort 0", "SetResult -2", "GetResult"});
            return calls;
        }
        calls.push_back("PutLongValue \"ProgressCallback_StdLin\" " + std::to_string(n) + "L");
        calls.push_back("CommitValues");
    }
    Append(calls, {"PutLongValue \"StatusCallback_StdLin\" 8L", "PutLongValue \"ProgressCallback_StdLin\" 0L",
                   "CommitValues", "GetResult"});
    return calls;
}

TEST_F(LinearisationMethods, ReadTableSendsUnitThenPointsInOrder) {
    host.script().initialResult = 5;
    EXPECT_EQ(Execute(ID_ReadTableFromDevice_StdLin), 5);
    EXPECT_EQ(Calls(), ReadTableCalls(0));
    // 36 commits: two before the abort method is added, one after the unit read, one for each of
    // the 32 points and one at the end.
    EXPECT_EQ(LastRun().count("CommitValues"), 36);
    EXPECT_EQ(LastRun().method->getID(), ID_ReadTableFromDevice_StdLin);
    EXPECT_EQ(LastRun().destroyed, 1);
    EXPECT_EQ(Show(*host.value(ID_StatusCallback_StdLin)), "8L");

    // An abort after the unit, after point 0 and after point 31.
    for (int question : {1, 2, 33}) {
        // Status stays at 7 on every abort because the run stops before the closing status put.
        host.script().abortAtQuestion = question;
        EXPECT_EQ(Execute(ID_ReadTableFromDevice_StdLin), -2) << question;
        EXPECT_EQ(Calls(), ReadTableCalls(question)) << question;
        EXPECT_EQ(Show(*host.value(ID_StatusCallback_StdLin)), "7L");
    }
    // Ignored, the abort never ends the run.
    host.script().abortAtQuestion = 0;
    // Every question answers abort here, yet with ignoreAbort true the calls equal the complete
    // run.
    host.script().abortAlways = true;
    Execute(ID_ReadTableFromDevice_StdLin, true);
    EXPECT_EQ(Calls(), ReadTableCalls(0));
}

TEST_F(LinearisationMethods, AbortMethodsMarkTheTransferInvalid) {
    // Both abort methods put status 21 and progress 0, but the read variant puts them as longs and
    // the write variant as ints, and the test pins that type difference.
    Execute(ID_abort_ReadTableFromDevice_StdLin);
    EXPECT_EQ(Calls(), (Lines{"PutLongValue \"StatusCallback_StdLin\" 21L",
                              "PutLongValue \"ProgressCallback_StdLin\" 0L", "CommitValues", "GetResult"}));
    Execute(ID_abort_WriteTableToDevice_StdLin);
    EXPECT_EQ(Calls(), (Lines{"PutIntValue \"StatusCallback_StdLin\" 21", "PutIntValue \"ProgressCallback_StdLin\" 0",
                              "CommitValues", "GetResult"}));
}

// ---- table write ----

// The calls of a write run from the access check on, for a code read `codeReads` times.
Lines WriteTableHead(int codeReads) {
    // The unit is copied into its buffer before the access check; the operation code is then read
    // once per check made, which varies by code (1, 2 or 3 reads in the cases below).
    Lines calls = {"AssignVariable \"parCustomerUnit_BUFFER\" \"parCustomerUnit\""};
    for (int k = 0; k < codeReads; ++k) calls.push_back("GetLongValue \"parOperationCode\"");
    return calls;
}

// Mode 1 is rewritten to 0 and mode 3 to 2 before the mode is written back; any other mode is
// written unchanged. Then 240 is written to parLinearisation and read back.
Lines WriteTableUpToReadBack(int codeReads, int mode) {
    Lines calls = WriteTableHead(codeReads);
    Append(calls, {"PutIntValue \"StatusCallback_StdLin\" 0", "PutIntValue \"ProgressCallback_StdLin\" 0",
                   "CommitValues", "PutIntValue \"StatusCallback_StdLin\" 9", "CommitValues",
                   "AddAbortMethod \"abort_WriteTableToDevice_StdLin\"",
                   "SendReadCommand \"read_parLevelUllageMode\"", "IsAbortPending",
                   "GetIntValue \"parLevelUllageMode\""});
    if (mode == 1) calls.push_back("PutIntValue \"parLevelUllageMode\" 0");
    if (mode == 3) calls.push_back("PutIntValue \"parLevelUllageMode\" 2");
    Append(calls, {"CommitValues", "SendWriteCommand \"write_parLevelUllageMode\"", "IsAbortPending",
                   "PutIntValue \"parLinearisation\" 240", "CommitValues",
                   "SendWriteCommand \"write_parLinearisation\"", "IsAbortPending",
                   "SendReadCommand \"read_parLinearisation\"", "IsAbortPending", "GetIntValue \"parLinearisation\""});
    return calls;
}

// After the read-back the unit is restored from its buffer and written, then all 32 points are
// written with int progress, and the run closes with status 19, parLinearisation 1, status 20,
// status 10 and progress 0.
Lines WriteTableComplete(int codeReads, int mode) {
    Lines calls = WriteTableUpToReadBack(codeReads, mode);
    Append(calls, {"AssignVariable \"parCustomerUnit\" \"parCustomerUnit_BUFFER\"", "CommitValues",
                   "SendWriteCommand \"write_parCustomerUnitPA\"", "IsAbortPending"});
    for (int n = 0; n < 32; ++n)
        Append(calls, {"SendWriteCommand \"write_LEInputLevelManual_1_" + std::to_string(n) + "\"", "IsAbortPending",
                       "PutIntValue \"ProgressCallback_StdLin\" " + std::to_string(n), "CommitValues"});
    Append(calls, {"PutLongValue \"StatusCallback_StdLin\" 19L", "CommitValues", "PutIntValue \"parLinearisation\" 1",
                   "CommitValues", "SendWriteCommand \"write_parLinearisation\"", "IsAbortPending",
                   "PutLongValue \"StatusCallback_StdLin\" 20L", "CommitValues",
                   "PutLongValue \"StatusCallback_StdLin\" 10L", "CommitValues",
                   "PutLongValue \"ProgressCallback_StdLin\" 0L", "CommitValues", "GetResult"});
    return calls;
}

TEST_F(LinearisationMethods, WriteTableCompleteRunsPerCodeAndMode) {
    struct Case { int code; int codeReads; int mode; int modeSent; };
    const Case cases[] = {
        {kAccessCustomerCode, 1, 1, 0},
        {kAccessServiceCode, 2, 3, 2},
        {kAccessDebugUnlockCode, 3, 0, 0},
        {kAccessCustomerCode, 1, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.mode));
        Set(ID_parOperationCode, c.code);
        Set(ID_parLevelUllageMode, c.mode);
        Set(ID_parCustomerUnit, 1038);
        Set(ID_parLinearisation, 0);
        // The device's mode as sent, and a host that changes the unit while the modes are read.
        int sentMode = -1;
        host.script().onWriteCommand = [&](const CStrPP& command) {
            // Captures the mode at the moment its write command goes out, i.e. after any rewrite:
            // mode 3 is sent as 2.
            if (command == CStrPP("write_parLevelUllageMode")) sentMode = host.value(ID_parLevelUllageMode)->getInt();
        };
        host.script().onReadCommand = [&](const CStrPP& command) {
            if (command == CStrPP("read_parLinearisation")) Set(ID_parCustomerUnit, 1342);
        };
        EXPECT_EQ(Execute(ID_WriteTableToDevice_StdLin), 0);
        EXPECT_EQ(Calls(), WriteTableComplete(c.codeReads, c.mode));
        EXPECT_EQ(sentMode, c.modeSent);
        EXPECT_EQ(host.value(ID_parCustomerUnit)->getInt(), 1038);  // restored from the buffer
        EXPECT_EQ(host.value(ID_StatusCallback_StdLin)->getInt(), 10);
        EXPECT_EQ(host.value(ID_ProgressCallback_StdLin)->getInt(), 0);
        EXPECT_EQ(host.value(ID_parLinearisation)->getInt(), 1);
    }
    // The hooks capture this test's locals by reference, so they are cleared once the loop is
    // done.
    host.script().onWriteCommand = nullptr;
    host.script().onReadCommand = nullptr;
}

TEST_F(LinearisationMethods, WriteTableRefusedWithoutWriteAccess) {
    // Code 0 falls in with the named codes that have no write access.
    for (int code : {kAccessServiceViewOnlyCode, kAccessWhgCode, kAccessHardLockCode, 0}) {
        SCOPED_TRACE(code);
        Set(ID_parOperationCode, code);
        Set(ID_StatusCallback_StdLin, 8);
        host.script().initialResult = 4;
        // The refusal gives -2 and overrides initialResult 4 even with ignoreAbort true; it goes
        // through AbortMethod rather than ProcessAbort, after all three code reads.
        EXPECT_EQ(Execute(ID_WriteTableToDevice_StdLin, true), -2);
        Lines expected = WriteTableHead(3);
        Append(expected, {"AbortMethod", "SetResult -2", "GetResult"});
        EXPECT_EQ(Calls(), expected);
        // Status keeps its preset 8 because the refusal comes before the first status put.
        EXPECT_EQ(host.value(ID_StatusCallback_StdLin)->getInt(), 8);
    }
}

// A device that does not take the manual linearisation fails the run: the table was not
// written. The pending-abort switch does not turn the failure into a success.
TEST_F(LinearisationMethods, WriteTableFailsWhenManualModeIsNotTaken) {
    for (int answer : {241, 0})
        for (bool ignoreAbort : {false, true}) {
            SCOPED_TRACE(std::to_string(answer) + (ignoreAbort ? " ignoring aborts" : ""));
            Set(ID_parOperationCode, kAccessCustomerCode);
            Set(ID_parLevelUllageMode, 0);
            Set(ID_ProgressCallback_StdLin, 5);
            host.script().initialResult = 6;
            host.script().onReadCommand = [&](const CStrPP& command) {
                // Neither 241 nor 0 matches the 240 written, so the read-back check fails the run.
                if (command == CStrPP("read_parLinearisation")) Set(ID_parLinearisation, answer);
            };
            EXPECT_EQ(Execute(ID_WriteTableToDevice_StdLin, ignoreAbort), -2);
            Lines expected = WriteTableUpToReadBack(1, 0);
            Append(expected, {"PutLongValue \"StatusCallback_StdLin\" 21L", "CommitValues", "AbortMethod",
                              "SetResult -2", "GetResult"});
            EXPECT_EQ(Calls(), expected);
            EXPECT_EQ(host.value(ID_StatusCallback_StdLin)->getInt(), 21);
            // Progress drops from its preset 5 to 0, the value put just before the read-back.
            EXPECT_EQ(host.value(ID_ProgressCallback_StdLin)->getInt(), 0);
        }
    host.script().onReadCommand = nullptr;
}

TEST_F(LinearisationMethods, WriteTableAbortDuringThePoints) {
    Set(ID_parOperationCode, kAccessServiceCode);
    Set(ID_parLevelUllageMode, 0);
    Set(ID_parLinearisation, 0);
    // Questions: mode read, mode write, linearisation write, read-back, unit, then point k at 6 + k.
    host.script().abortAtQuestion = 6 + 4;
    EXPECT_EQ(Execute(ID_WriteTableToDevice_StdLin), -2);
    const Lines calls = Calls();
    // Guards the slice of the last five calls below.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(Lines(calls.end() - 5, calls.end()),
              (Lines{"SendWriteCommand \"write_LEInputLevelManual_1_4\"", "IsAbortPending", "ProcessAbort 0",
                     "SetResult -2", "GetResult"}));
    // Progress is 3 because point 3 was the last one finished before point 4's abort check.
    EXPECT_EQ(host.value(ID_ProgressCallback_StdLin)->getInt(), 3);
    // Status is still 9, the value put before the abort method was added; the closing statuses
    // never run.
    EXPECT_EQ(host.value(ID_StatusCallback_StdLin)->getInt(), 9);
}

// ---- customer unit copies ----

TEST_F(LinearisationMethods, CustomerUnitCopies) {
    // Each copy is a single AssignVariable with the destination first, then a commit.
    Set(ID_parCustomerUnit, 1034);
    Set(ID_parLocalCustomerUnit_StdLin, 1088);
    Execute(ID_m_CopyLocalToDevice_CustomerUnit, false);
    EXPECT_EQ(Calls(), (Lines{"AssignVariable \"parCustomerUnit\" \"parLocalCustomerUnit_StdLin\"", "CommitValues",
                              "GetResult"}));
    EXPECT_EQ(host.value(ID_parCustomerUnit)->getInt(), 1088);
    Set(ID_parCustomerUnit, 1349);
    Execute(ID_m_CustomerUnit_CopyLocalToDevice, false);
    EXPECT_EQ(Calls(), (Lines{"AssignVariable \"parLocalCustomerUnit_StdLin\" \"parCustomerUnit\"", "CommitValues",
                              "GetResult"}));
    EXPECT_EQ(host.value(ID_parLocalCustomerUnit_StdLin)->getInt(), 1349);
}

// ---- unit to bus ----

TEST_F(LinearisationMethods, UnitToBusOfflineChoosesTheUnitByMode) {
    struct Case { int mode; Lines modeReads; int unit; const char* source; };
    // Mode 1 reads the mode once; every other mode reads it twice before choosing the unit source.
    const Lines once = {"GetIntValue \"parLevelUllageMode\""};
    const Lines twice = {"GetIntValue \"parLevelUllageMode\"", "GetIntValue \"parLevelUllageMode\""};
    // Modes 1 and 3 take parDistanceUnit; 0, 2 and 7 take parCustomerUnit.
    const Case cases[] = {
        {1, once, 1013, "parDistanceUnit"}, {3, twice, 1013, "parDistanceUnit"},
        {0, twice, 1048, "parCustomerUnit"}, {2, twice, 1048, "parCustomerUnit"}, {7, twice, 1048, "parCustomerUnit"},
    };
    Set(ID_parDistanceUnit, 1013);
    Set(ID_parCustomerUnit, 1048);
    // The range values are exact binary floats, so the copied values match the recorded text
    // exactly.
    host.setValue(ID_func1_AI_pv_lower_range_value, CDDCommonVariant(-2.5f));
    host.setValue(ID_func1_AI_pv_upper_range_value, CDDCommonVariant(12.25f));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Set(ID_parLevelUllageMode, c.mode);
        Execute(ID_set_unit_to_bus_offline_post_edit);
        Lines expected = c.modeReads;
        Append(expected, {"GetIntValue " + Q(c.source), "PutIntValue \"func1_AI_out_unit\" " + std::to_string(c.unit),
                          "GetFloatValue \"func1_AI_pv_lower_range_value\"",
                          "PutFloatValue \"func1_AI_out_lower_range_value\" -2.5f",
                          "GetFloatValue \"func1_AI_pv_upper_range_value\"",
                          "PutFloatValue \"func1_AI_out_upper_range_value\" 12.25f", "CommitValues", "GetResult"});
        EXPECT_EQ(Calls(), expected);
        EXPECT_EQ(host.value(ID_func1_AI_out_unit)->getInt(), c.unit);
    }
}

TEST_F(LinearisationMethods, UnitToBusOnlineWritesThenReadsTheScale) {
    // Each bus command is followed by its own abort check.
    const Lines all = {"SendWriteCommand \"write_parPASetUnitToBus\"", "IsAbortPending",
                       "SendReadCommand \"read_func1_AI_out_scale_2\"", "IsAbortPending",
                       "SendReadCommand \"read_func1_AI_out_scale\"", "IsAbortPending"};
    Execute(ID_set_unit_to_bus_online_post_edit);
    Lines complete = all;
    complete.push_back("GetResult");
    EXPECT_EQ(Calls(), complete);

    // An abort at the first check stops the run after the write; the two scale reads are never
    // sent.
    host.script().abortAtQuestion = 1;
    EXPECT_EQ(Execute(ID_set_unit_to_bus_online_post_edit), -2);
    EXPECT_EQ(Calls(), (Lines{all[0], all[1], "ProcessAbort 0", "SetResult -2", "GetResult"}));
    // abortAtQuestion is still 1 here, but ignoring aborts restores the complete sequence.
    Execute(ID_set_unit_to_bus_online_post_edit, true);
    EXPECT_EQ(Calls(), complete);
}

// ---- table-modified counters ----

TEST_F(LinearisationMethods, TableModifiedCountsOnlineChanges) {
    struct Case { std::int32_t id; int online; int linearisation; bool counts; Lines reads; };
    const Lines online = {"GetIntValue \"isOnline\""};
    const Lines onlineAndMode = {"GetIntValue \"isOnline\"", "GetIntValue \"parLinearisation\""};
    // The _lin method reads parLinearisation only when online and counts only for 242, not 240.
    // The other method counts whenever the device is online, whatever parLinearisation holds.
    const Case cases[] = {
        {ID_method_table_modified_lin, 0, 242, false, online},
        {ID_method_table_modified_lin, 1, 240, false, onlineAndMode},
        {ID_method_table_modified_lin, 1, 242, true, onlineAndMode},
        {ID_method_table_modified, 0, 242, false, online},
        {ID_method_table_modified, 1, 0, true, online},
    };
    for (const auto& c : cases) {
        for (bool ignoreAbort : {false, true}) {
            SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.online) + " " + std::to_string(c.linearisation));
            Set(ID_isOnline, c.online);
            Set(ID_parLinearisation, c.linearisation);
            Set(ID_parLocalTableModified, 41);
            // No abort question is set, so both ignoreAbort values must give the same calls.
            Execute(c.id, ignoreAbort);
            Lines expected = c.reads;
            if (c.counts)
                Append(expected, {"GetLongValue \"parLocalTableModified\"", "PutLongValue \"parLocalTableModified\" 42L",
                                  "CommitValues"});
            expected.push_back("GetResult");
            EXPECT_EQ(Calls(), expected);
            // A counted change raises the counter by one, 41 to 42, put as a long.
            EXPECT_EQ(host.value(ID_parLocalTableModified)->getInt(), c.counts ? 42 : 41);
        }
    }
}

}  // namespace
