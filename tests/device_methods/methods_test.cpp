// The device-wide methods: their attributes, and the builtins calls of their runs for the
// cases that decide their course, aborts included.
#include <algorithm>
#include <string>
#include <utility>

#include "core/device_constants.h"
#include "items/kit/text.h"
#include "tests/device_methods/device_methods_fixture.h"

namespace {

// Shares the device methods fixture unchanged.
class DeviceWideMethods : public DeviceMethodsFixture {};

// ---- attributes ----

TEST_F(DeviceWideMethods, AttributesOfEveryMethod) {
    struct Case {
        std::int32_t id;
        int access;
        const char* label;
        // An empty label still gets a putLabel with the empty string; help is put only when given.
        const char* help;  // nullptr: none put
    };
    const char* copyCode = "Copy value of preOperationCode onto parOperationCode";
    const char* showAccess = "Update parShowAccess after preOperationCode gets modified";
    const Case cases[] = {
        {437, 0, TX("Transfer  |de|Übertragen  |fr|Transférer  |it|Trasferisci  |es|Transferir"),
         TX("Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum Feldgerät.  "
            "|fr|Transférer : transfère les entrées à l'appareil de terrain.  |it|Trasferisci: Trasferisce dati "
            "all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo.")},
        {438, 0, "", nullptr},
        {439, 0, "", nullptr},
        {440, 0, "ReadFromDevicePreReadActions", nullptr},
        {441, 0, "downloadVariablesPreReadActions", nullptr},
        {442, 0, TX("Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  "
                    "|es|&Asignar dirección..."), nullptr},
        {443, 0, TX("Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel "
                    "dispositivo  |es|Cargar en &aparato"), nullptr},
        {444, 0, "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  "
                 "|es|Cargar en &PG/PC", nullptr},
        {445, 0, "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  "
                 "|es|Barra de &herramientas", nullptr},
        {446, 0, TX("&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de &estado"),
         nullptr},
        {447, 0, "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5",
         nullptr},
        {448, 1, "", nullptr}, {449, 0, "", nullptr}, {450, 1, "", nullptr}, {451, 1, "", nullptr},
        {452, 1, copyCode, nullptr}, {453, 0, copyCode, nullptr},
        {454, 1, showAccess, nullptr}, {455, 0, showAccess, nullptr},
        {456, 1, "", nullptr}, {457, 0, "", nullptr}, {458, 1, "", nullptr}, {459, 0, "", nullptr},
        {460, 1, "", nullptr}, {461, 0, "", nullptr},
        {462, 1, "PostReadId_phys_software_rev", nullptr}, {463, 0, "PostReadId_phys_software_rev", nullptr},
    };
    // Builds each method and checks its attribute puts one by one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto m = BuiltAs<CDDMethod>(c.id);
        EXPECT_EQ(OpsNamed(*m, "putLabel"), Lines{"putLabel " + Quoted(c.label)});
        EXPECT_EQ(OpsNamed(*m, "putHelp"), c.help ? Lines{"putHelp " + Quoted(c.help)} : Lines{});
        EXPECT_EQ(OpsNamed(*m, "putAccess"), Lines{"putAccess " + std::to_string(c.access) + "L"});
        EXPECT_EQ(OpsNamed(*m, "putValidity"), Lines{"putValidity true"});
        // Each method's class has index 14 set.
        EXPECT_TRUE(m->getClass()->getClassInfo(14));
        // The class first, then label and help, access and validity.
        Lines order;
        // Drops the class records, which start with "class.", leaving the attribute puts in order.
        for (const auto& r : m->log().records())
            if (r.op.rfind("class.", 0) != 0) order.push_back(r.op);
        Lines expected = {"putLabel", "putAccess", "putValidity", "putAttributesAvailable"};
        // The help put comes right after the label, at index 1.
        if (c.help) expected.insert(expected.begin() + 1, "putHelp");
        EXPECT_EQ(order, expected);
        // The class records come before any attribute put.
        EXPECT_EQ(m->log().records().front().op.rfind("class.", 0), 0u);
    }
    // Five tab characters, one per language.
    auto update = BuiltAs<CDDMethod>(ID_std_Update);
    // The std_Update label, 447 in the list above, holds one "\tF5" per language section.
    const std::string label = std::string(update->getLabel()->view());
    EXPECT_EQ(std::count(label.begin(), label.end(), '\t'), 5);
}

// ---- host commands: the frame alone ----

TEST_F(DeviceWideMethods, HostCommandMethodsRunTheEmptyFrame) {
    // Ids 437 and 442 to 447 run the frame alone, with either ignoreAbort.
    for (std::int32_t id : {437, 442, 443, 444, 445, 446, 447})
        for (bool ignoreAbort : {false, true}) {
            SCOPED_TRACE(id);
            // GetResult answers 3; with abortAlways set the result is still 3, since the frame
            // asks no abort question.
            host.script().initialResult = 3;
            host.script().abortAlways = true;
            EXPECT_EQ(Execute(id, ignoreAbort), 3);
            EXPECT_EQ(LastRun().ops(), (Lines{"BeginMethod", "GetResult"}));
            EXPECT_EQ(LastRun().method->getID(), id);
            EXPECT_EQ(LastRun().destroyed, 1);
        }
}

// ---- whole-device download ----

Lines Status(int state) { return {"PutLongValue \"StatusCallback_StdLin\" " + std::to_string(state) + "L", "CommitValues"}; }

// A download against a simulated device: one unlock code, which write_parOperationCode
// sets and read_parOperationCode_DIAGNOSTIC reads, the linearisation, and the number of
// table points written.
class Download : public DeviceWideMethods {
protected:
    // The simulated device's state: its unlock code, its linearisation and the count of table
    // points written.
    struct Device {
        int code = 0;
        int linearisation = 0;
        int points = 0;
    };
    void SetUp() override {
        DeviceWideMethods::SetUp();
        // A write command copies the host's current value into the device, so the device holds
        // what the method put before the write.
        host.script().onWriteCommand = [this](const CStrPP& command) {
            const std::string name(command.view());
            if (name == "write_parOperationCode") device.code = host.value(ID_parOperationCode)->getInt();
            if (name == "write_parLinearisation") device.linearisation = host.value(ID_parLinearisation)->getInt();
            // Each write of a table point counts one, whatever its index.
            if (name.rfind("write_LEInputLevelManual_1_", 0) == 0) ++device.points;
        };
        // Reading the diagnostic code puts the device's code into the host, so the method sees the
        // device's code after its read.
        host.script().onReadCommand = [this](const CStrPP& command) {
            if (std::string(command.view()) == "read_parOperationCode_DIAGNOSTIC")
                Set(ID_parOperationCode_DIAGNOSTIC, device.code);
        };
    }
    int HostValue(std::int32_t id) const { return host.value(id)->getInt(); }

    Device device;
};

// The three calls each pre-write starts with: the read of the device's code, its abort check and
// the value read.
const Lines kReadDeviceCode = {"SendReadCommand \"read_parOperationCode_DIAGNOSTIC\"", "IsAbortPending",
                               "GetIntValue \"parOperationCode_DIAGNOSTIC\""};

// The pre-write calls from the backup on, for the device's code `code`.
Lines PreWriteUnlock(int code) {
    // Backs up the device's code, puts the service code, writes it and checks for abort.
    return {"PutIntValue \"parOperationCode_BACKUP\" " + std::to_string(code),
            "PutIntValue \"parOperationCode\" " + std::to_string(kAccessServiceCode),
            "SendWriteCommand \"write_parOperationCode\"", "IsAbortPending"};
}

TEST_F(Download, PreWriteUnlocksOnlyADeviceWhoseCodeGrantsWriteAccess) {
    struct Case {
        int code;
        bool unlocks;
    };
    // Only the customer, debug unlock and service codes unlock; 0 and unknown 12345 are refused
    // too.
    const Case cases[] = {{0, false},
                          {kAccessCustomerCode, true},
                          {kAccessDebugUnlockCode, true},
                          {kAccessServiceViewOnlyCode, false},
                          {kAccessServiceCode, true},
                          {kAccessWhgCode, false},
                          {kAccessHardLockCode, false},
                          {12345, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts a fresh device holding the case's code.
        device = {c.code, 0, 0};
        // The host's copy is stale, with the opposite verdict: only the device's code counts.
        Set(ID_parOperationCode_DIAGNOSTIC, c.unlocks ? 0 : kAccessServiceCode);
        // Sentinel values 7 and 8 make any write to the backup or the status visible.
        Set(ID_parOperationCode_BACKUP, 7);
        Set(ID_StatusCallback_StdLin, 8);
        host.script().initialResult = 3;
        Lines expected = kReadDeviceCode;
        if (!c.unlocks) {
            // Refused once the device's code is backed up: no service code, no state.
            EXPECT_EQ(Execute(ID_WriteToDevicePreWriteActions), -2);
            Append(expected, {"PutIntValue \"parOperationCode_BACKUP\" " + std::to_string(c.code), "AbortMethod",
                              "SetResult -2"});
            EXPECT_EQ(Calls(), expected);
            EXPECT_EQ(device.code, c.code);
            EXPECT_EQ(HostValue(ID_parOperationCode_BACKUP), c.code);
            EXPECT_EQ(HostValue(ID_StatusCallback_StdLin), 8);

            // A host that runs the post-write action all the same writes back the device's
            // own code, not what an earlier download left in the backup.
            Set(ID_parLevelUllageMode, 1);
            // The backup holds the device's own code, so writing it back leaves the device
            // unchanged.
            EXPECT_EQ(Execute(ID_WriteToDevicePostWriteActions), 3);
            EXPECT_EQ(device.code, c.code);
            continue;
        }
        // The unlock path runs to the end, so GetResult's 3 is returned.
        EXPECT_EQ(Execute(ID_WriteToDevicePreWriteActions), 3);
        Append(expected, PreWriteUnlock(c.code));
        // After the unlock the values are committed, then statuses 0 and 15, the progress reset,
        // and status 16.
        expected.push_back("CommitValues");
        Append(expected, Status(0));
        Append(expected, Status(15));
        Append(expected, {"PutLongValue \"ProgressCallback_StdLin\" 0L", "CommitValues"});
        Append(expected, Status(16));
        EXPECT_EQ(Calls(), expected);
        // The device is unlocked with the service code while the backup keeps its own code.
        EXPECT_EQ(device.code, kAccessServiceCode);
        EXPECT_EQ(HostValue(ID_parOperationCode_BACKUP), c.code);

        // The post-write action locks the device again with its own code.
        Set(ID_parLevelUllageMode, 1);
        EXPECT_EQ(Execute(ID_WriteToDevicePostWriteActions), 3);
        // The post-write writes the backed-up code back, so the device ends at its own code.
        EXPECT_EQ(device.code, c.code);
    }
}

TEST_F(Download, PreWriteAbortAtEitherCheckLeavesTheDeviceAtItsCode) {
    Set(ID_StatusCallback_StdLin, 8);
    Set(ID_parOperationCode_BACKUP, 7);
    device = {kAccessCustomerCode, 0, 0};

    // At the read of the device's code: nothing is written.
    host.script().abortAtQuestion = 1;
    EXPECT_EQ(Execute(ID_WriteToDevicePreWriteActions), -2);
    EXPECT_EQ(Calls(), (Lines{"SendReadCommand \"read_parOperationCode_DIAGNOSTIC\"", "IsAbortPending",
                              "ProcessAbort 0", "SetResult -2"}));
    EXPECT_EQ(device.code, kAccessCustomerCode);
    // The backup keeps the sentinel 7, since the abort comes before the backup put.
    EXPECT_EQ(HostValue(ID_parOperationCode_BACKUP), 7);

    // At the write of the service code: the device's code is written back, unchecked.
    host.script().abortAtQuestion = 2;
    // The second check follows the service-code write; the abort path puts and writes the device's
    // code with no further check.
    EXPECT_EQ(Execute(ID_WriteToDevicePreWriteActions), -2);
    Lines expected = kReadDeviceCode;
    Append(expected, PreWriteUnlock(kAccessCustomerCode));
    Append(expected, {"ProcessAbort 0", "PutIntValue \"parOperationCode\" 8461",
                      "SendWriteCommand \"write_parOperationCode\"", "SetResult -2"});
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(device.code, kAccessCustomerCode);
    EXPECT_EQ(HostValue(ID_parOperationCode), kAccessCustomerCode);
    // No status is put before the abort.
    EXPECT_EQ(HostValue(ID_StatusCallback_StdLin), 8);

    // With ignoreAbort the run goes on to the end and leaves the device unlocked for the download.
    host.script().abortAlways = true;
    // With abortAlways and ignoreAbort no ProcessAbort happens and the run reaches status 16 with
    // the device unlocked.
    Execute(ID_WriteToDevicePreWriteActions, true);
    EXPECT_EQ(LastRun().count("ProcessAbort"), 0);
    EXPECT_EQ(device.code, kAccessServiceCode);
    EXPECT_EQ(HostValue(ID_StatusCallback_StdLin), 16);
}

// Steps 4 to 9 of the post-write action, which run in every mode.
Lines PostWriteEnd() {
    // Statuses 19 and 20, the progress reset, status 18, then the backed-up code read, put,
    // written and checked.
    Lines end = Status(19);
    Append(end, Status(20));
    Append(end, {"PutLongValue \"ProgressCallback_StdLin\" 0L", "CommitValues"});
    Append(end, Status(18));
    Append(end, {"GetIntValue \"parOperationCode_BACKUP\"", "PutIntValue \"parOperationCode\" 8461",
                 "SendWriteCommand \"write_parOperationCode\"", "IsAbortPending"});
    return end;
}

TEST_F(DeviceWideMethods, PostWriteActionsWriteTheTableOnlyInCustomerUnitModes) {
    Set(ID_parOperationCode_BACKUP, kAccessCustomerCode);
    // The linearisation 20 set here must come back after the table is written.
    Set(ID_parLinearisation, 20);
    for (int mode : {1, 3}) {
        Set(ID_parLevelUllageMode, mode);
        Execute(ID_WriteToDevicePostWriteActions);
        Lines expected = Status(17);
        // Modes 1 and 3 read parLevelUllageMode twice and write no table.
        Append(expected, {"GetIntValue \"parLevelUllageMode\"", "GetIntValue \"parLevelUllageMode\""});
        Append(expected, PostWriteEnd());
        EXPECT_EQ(Calls(), expected) << mode;
    }
    for (int mode : {0, 2}) {
        Set(ID_parLevelUllageMode, mode);
        Execute(ID_WriteToDevicePostWriteActions);
        Lines expected = Status(17);
        expected.push_back("GetIntValue \"parLevelUllageMode\"");
        // Mode 0 reads the mode once, mode 2 twice, then both write the table.
        if (mode == 2) expected.push_back("GetIntValue \"parLevelUllageMode\"");
        // parLinearisation is put to 240 and written, then the customer unit is assigned and
        // written, each write followed by its check.
        Append(expected, {"GetIntValue \"parLinearisation\"", "PutIntValue \"parLinearisation\" 240", "CommitValues",
                          "SendWriteCommand \"write_parLinearisation\"", "IsAbortPending",
                          "AssignVariable \"parCustomerUnit\" \"parLocalCustomerUnit_StdLin\"", "CommitValues",
                          "SendWriteCommand \"write_parCustomerUnitPA\"", "IsAbortPending"});
        // 32 points, 0 to 31, each write checked before its progress is put and committed.
        for (int n = 0; n < 32; ++n)
            Append(expected, {"SendWriteCommand \"write_LEInputLevelManual_1_" + std::to_string(n) + "\"",
                              "IsAbortPending", "PutIntValue \"ProgressCallback_StdLin\" " + std::to_string(n),
                              "CommitValues"});
        // The linearisation read before the table is written back.
        Append(expected, {"PutIntValue \"parLinearisation\" 20", "CommitValues",
                          "SendWriteCommand \"write_parLinearisation\"", "IsAbortPending"});
        Append(expected, PostWriteEnd());
        EXPECT_EQ(Calls(), expected) << mode;
    }
}

TEST_F(Download, PostWriteAbortAtEveryCheckWritesTheBackedUpCodeBack) {
    Set(ID_parOperationCode_BACKUP, kAccessCustomerCode);
    // Mode 0 writes the table, so every check below is reached.
    Set(ID_parLevelUllageMode, 0);
    // Checks 1 to 35: the linearisation 240, the customer unit, points 0 to 31, the saved
    // linearisation; check 36: the code written back at the end.
    for (int k = 1; k <= 36; ++k) {
        SCOPED_TRACE(k);
        // Each round starts from an unlocked device and linearisation 20.
        device = {kAccessServiceCode, 0, 0};
        Set(ID_parLinearisation, 20);
        // The k-th IsAbortPending reports abort; the log shows exactly k checks.
        host.script().abortAtQuestion = k;
        EXPECT_EQ(Execute(ID_WriteToDevicePostWriteActions), -2);
        const Lines calls = Calls();
        ASSERT_GE(calls.size(), 6u);
        // Wherever the abort falls, the backed-up code is written back exactly once.
        EXPECT_EQ(device.code, kAccessCustomerCode);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "SendWriteCommand \"write_parOperationCode\""), 1);
        EXPECT_EQ(LastRun().count("IsAbortPending"), k);
        if (k == 36) {
            EXPECT_EQ(Lines(calls.end() - 4, calls.end()),
                      (Lines{"SendWriteCommand \"write_parOperationCode\"", "IsAbortPending", "ProcessAbort 0",
                             "SetResult -2"}));
            // At check 36 status 18 is already put, the linearisation restored and all 32 points
            // written.
            EXPECT_EQ(HostValue(ID_StatusCallback_StdLin), 18);
            EXPECT_EQ(device.linearisation, 20);
            EXPECT_EQ(device.points, 32);
            continue;
        }
        // The abort path: ProcessAbort, read the backup, put and write it, SetResult -2, with no
        // check after the write.
        EXPECT_EQ(Lines(calls.end() - 6, calls.end()),
                  (Lines{"IsAbortPending", "ProcessAbort 0", "GetIntValue \"parOperationCode_BACKUP\"",
                         "PutIntValue \"parOperationCode\" 8461", "SendWriteCommand \"write_parOperationCode\"",
                         "SetResult -2"}));
        // The end steps are not reached, so status stays 17.
        EXPECT_EQ(HostValue(ID_StatusCallback_StdLin), 17);
        // The manual linearisation and a partly written table stay, up to the last check.
        const int linearisation = k == 35 ? 20 : 240;
        EXPECT_EQ(device.linearisation, linearisation);
        EXPECT_EQ(HostValue(ID_parLinearisation), linearisation);
        // Checks 1 and 2 precede the points and each point is written before its check: k=3 leaves
        // 1 point, k=34 and k=35 leave 32, k=1 and k=2 leave 0.
        EXPECT_EQ(device.points, std::clamp(k - 2, 0, 32));
    }

    // Outside the customer-unit modes the end is the only check.
    Set(ID_parLevelUllageMode, 1);
    device = {kAccessServiceCode, 0, 0};
    // Mode 1 writes no table, so the first check is the end one, after the single code write.
    host.script().abortAtQuestion = 1;
    EXPECT_EQ(Execute(ID_WriteToDevicePostWriteActions), -2);
    EXPECT_EQ(device.code, kAccessCustomerCode);
    EXPECT_EQ(LastRun().count("SendWriteCommand"), 1);

    // With ignoreAbort the run goes on to the restored code.
    Set(ID_parLevelUllageMode, 0);
    host.script().abortAlways = true;
    Execute(ID_WriteToDevicePostWriteActions, true);
    // With ignoreAbort all 36 writes run: linearisation, customer unit, 32 points, restored
    // linearisation and code.
    EXPECT_EQ(LastRun().count("SendWriteCommand"), 36);
    EXPECT_EQ(LastRun().count("ProcessAbort"), 0);
    EXPECT_EQ(device.code, kAccessCustomerCode);
}

// ---- whole-device upload ----

TEST_F(DeviceWideMethods, PreReadActionsReadTheServiceRangeAndTheMappingRangeByCondition) {
    // codeReads counts GetLongValue of parOperationCode; sampleDist says whether
    // parEditRangeMaxSampleDist is read.
    struct Case {
        int code;
        int codeReads;
        bool sampleDist;
    };
    // The four service-level codes read the sample range, with 1 to 4 code reads in this order;
    // the others read the code 4 times and skip the range.
    const Case codes[] = {{kAccessHardLockCode, 1, true},  {kAccessServiceViewOnlyCode, 2, true},
                          {kAccessServiceCode, 3, true},   {kAccessDebugUnlockCode, 4, true},
                          {kAccessCustomerCode, 4, false}, {kAccessWhgCode, 4, false}, {0, 4, false}};
    struct Check {
        int distance;
        int reads;
        bool mapping;
    };
    // Distances 0, 1 and 240 read the suppression distance; 2 and 3 do not; the reads of
    // parCheckDistance are 1, 2, 3, 3, 3.
    const Check checks[] = {{0, 1, true}, {1, 2, true}, {240, 3, true}, {2, 3, false}, {3, 3, false}};
    // Seven codes times five distances, 35 runs.
    for (const auto& c : codes)
        for (const auto& k : checks) {
            SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(k.distance));
            Set(ID_parOperationCode, c.code);
            Set(ID_parCheckDistance, k.distance);
            Execute(ID_ReadFromDevicePreReadActions);
            Lines expected = {"PutLongValue \"ProgressCallback_StdLin\" 0L"};
            Append(expected, Status(0));
            Append(expected, Status(11));
            // The abort method is registered before the first read.
            Append(expected, {"AddAbortMethod \"abort_ReadTableFromDevice_StdLin\"",
                              "SendReadCommand \"read_parCustomerUnitPA\"", "IsAbortPending", "CommitValues"});
            Append(expected, Status(12));
            Append(expected, Status(13));
            Append(expected, {"SendReadCommand \"read_parDistanceUnitPA\"", "IsAbortPending", "CommitValues",
                              "SendReadCommand \"read_parOperationCode\"", "IsAbortPending"});
            for (int i = 0; i < c.codeReads; ++i) expected.push_back("GetLongValue \"parOperationCode\"");
            if (c.sampleDist)
                Append(expected, {"SendReadCommand \"read_parEditRangeMaxSampleDist\"", "IsAbortPending"});
            Append(expected, {"SendReadCommand \"read_parAbsMaxMessDist\"", "IsAbortPending",
                              "SendReadCommand \"read_parTemperatureUnitPA\"", "IsAbortPending",
                              "SendReadCommand \"read_parCheckDistance\"", "IsAbortPending"});
            for (int i = 0; i < k.reads; ++i) expected.push_back("GetLongValue \"parCheckDistance\"");
            if (k.mapping) Append(expected, {"SendReadCommand \"read_parSuppressionDistance\"", "IsAbortPending"});
            Append(expected, {"SendReadCommand \"read_phys_software_rev\"", "IsAbortPending", "CommitValues"});
            EXPECT_EQ(Calls(), expected);
        }
}

TEST_F(DeviceWideMethods, PreReadAbortAtTheFirstReadKeepsStateEleven) {
    host.script().abortAtQuestion = 1;
    // Aborts at the check after the first read command.
    EXPECT_EQ(Execute(ID_ReadFromDevicePreReadActions), -2);
    const Lines calls = Calls();
    EXPECT_EQ(Lines(calls.end() - 5, calls.end()),
              (Lines{"AddAbortMethod \"abort_ReadTableFromDevice_StdLin\"", "SendReadCommand \"read_parCustomerUnitPA\"",
                     "IsAbortPending", "ProcessAbort 0", "SetResult -2"}));
    // Status 11 was put before the abort and stays.
    EXPECT_EQ(host.value(ID_StatusCallback_StdLin)->getLong(), 11);
}

TEST_F(DeviceWideMethods, PostReadActionsReadTheTableOnlyInCustomerUnitModes) {
    for (int mode : {0, 1, 2, 3}) {
        Set(ID_parLevelUllageMode, mode);
        Execute(ID_ReadFromDevicePostReadActions);
        // Mode 0 reads the mode once, modes 1 to 3 twice.
        Lines expected = {"GetIntValue \"parLevelUllageMode\""};
        if (mode != 0) expected.push_back("GetIntValue \"parLevelUllageMode\"");
        // Only modes 0 and 2 read the 32 table points.
        if (mode == 0 || mode == 2)
            for (int n = 0; n < 32; ++n)
                Append(expected, {"SendReadCommand \"read_LEInputLevelManual_1_" + std::to_string(n) + "\"",
                                  "IsAbortPending",
                                  "PutLongValue \"ProgressCallback_StdLin\" " + std::to_string(n) + "L",
                                  "CommitValues"});
        // The progress reset and status 14 come in every mode.
        Append(expected, {"PutLongValue \"ProgressCallback_StdLin\" 0L", "CommitValues"});
        Append(expected, Status(14));
        EXPECT_EQ(Calls(), expected) << mode;
        // The post-read never registers an abort method.
        EXPECT_EQ(LastRun().count("AddAbortMethod"), 0);
    }
    // Aborted after point 5: the progress shows the last point that completed.
    Set(ID_parLevelUllageMode, 2);
    // In mode 2 the seventh check, after the read of point 6, aborts; point 6's progress is never
    // put, so progress shows 5.
    host.script().abortAtQuestion = 7;
    EXPECT_EQ(Execute(ID_ReadFromDevicePostReadActions), -2);
    EXPECT_EQ(host.value(ID_ProgressCallback_StdLin)->getLong(), 5);
    EXPECT_EQ(LastRun().count("SendReadCommand"), 7);
}

// ---- access level ----

TEST_F(DeviceWideMethods, ShownAccessAndWriteLockFollowTheCode) {
    struct Case {
        int code;
        int level;
        int lock;
    };
    // Each code gives a shown access level and a write lock; 0 and unknown 12345 give 0 and 0.
    const Case cases[] = {{kAccessServiceViewOnlyCode, 2, 0}, {kAccessServiceCode, 3, 1}, {kAccessCustomerCode, 4, 1},
                          {kAccessWhgCode, 5, 0},             {kAccessHardLockCode, 7, 1}, {kAccessDebugUnlockCode, 6, 1},
                          {0, 0, 0},                          {12345, 0, 0}};
    for (std::int32_t id : {ID_updateParShowAccess, ID_updateParShowAccess_online})
        for (const auto& c : cases) {
            Set(ID_parOperationCode, c.code);
            // The bodies ask no abort question, so abortAlways never shows and the run returns 0.
            host.script().abortAlways = true;  // no check in these bodies
            EXPECT_EQ(Execute(id), 0);
            EXPECT_EQ(Calls(), (Lines{"GetIntValue \"parOperationCode\"",
                                      "PutIntValue \"parShowAccess\" " + std::to_string(c.level),
                                      "PutIntValue \"parWriteLocking\" " + std::to_string(c.lock), "CommitValues"}))
                << id << " " << c.code;
        }
}

TEST_F(DeviceWideMethods, EnteredCodeIsCopiedIntoTheUnlockParameter) {
    for (std::int32_t id : {ID_preOperationCodeModified, ID_preOperationCodeModified_online}) {
        Set(ID_preOperationCode, kAccessServiceCode);
        Execute(id);
        // The entered code is read and put as a long, then committed.
        EXPECT_EQ(Calls(), (Lines{"GetLongValue \"preOperationCode\"",
                                  "PutLongValue \"parOperationCode\" " + std::to_string(kAccessServiceCode) + "L",
                                  "CommitValues"}));
        EXPECT_EQ(host.value(ID_parOperationCode)->getLong(), kAccessServiceCode);
    }
}

// ---- distance units ----

TEST_F(DeviceWideMethods, AssignDistanceUnitRecordsTheUnitInForce) {
    for (std::int32_t id : {ID_assignDistanceUnit, ID_assignDistanceUnit_online}) {
        Set(ID_parDistanceUnit, 1018);
        Execute(id);
        // The unit read from parDistanceUnit is put unchanged into preDistanceUnit.
        EXPECT_EQ(Calls(), (Lines{"GetLongValue \"parDistanceUnit\"", "PutLongValue \"preDistanceUnit\" 1018L",
                                  "CommitValues"}));
    }
}

TEST_F(DeviceWideMethods, UnitConversionsTreatTheTwentyOneVariablesInOrderAndCommitOnce) {
    // The 21 variables in the order the conversion treats them, each set to 100.
    const std::int32_t order[] = {721, 742, 745, 748, 523, 751, 759, 768, 788, 791, 805,
                                  808, 810, 813, 816, 505, 508, 514, 496, 499, 473};
    for (std::int32_t id : order) host.setValue(id, CDDCommonVariant(100.0f));
    host.setValue(ID_parSonicSpeed, CDDCommonVariant(1500.0f));
    host.setValue(ID_parTempCoefficient, CDDCommonVariant(-1.0f));
    host.setValue(ID_parZeroDistance, CDDCommonVariant(0.0f));
    host.script().abortAlways = true;  // no check in these bodies
    Execute(ID_metricToNonMetricUnits);
    Lines expected;
    for (std::int32_t id : order) {
        const std::string name = std::string(calc->Definition(id).getName().view());
        Append(expected, {"GetFloatValue " + Quoted(name.c_str()), "PutFloatValue " + Quoted(name.c_str())});
    }
    expected.push_back("CommitValues");
    // Op plus first argument only, so converted values do not enter the order check.
    Lines shape;  // the calls without their values
    for (const auto& c : LastRun().calls)
        if (c.op != "BeginMethod" && c.op != "GetResult")
            shape.push_back(c.op + (c.args.empty() ? "" : " " + Show(c.args[0])));
    EXPECT_EQ(shape, expected);
    // 100 divided by 25.4, rounded to float.
    EXPECT_EQ(host.value(ID_parUnfilteredDistance)->getDouble(), static_cast<double>(static_cast<float>(100.0 / 25.4)));
    // 1500 × 3.2808 = 4921.2, which float rounds to 4921.2001953125.
    EXPECT_EQ(host.value(ID_parSonicSpeed)->getDouble(), 4921.2001953125);
    // -1 × 3.2808, rounded to float.
    EXPECT_EQ(host.value(ID_parTempCoefficient)->getDouble(), static_cast<double>(static_cast<float>(-3.2808)));
    // Zero stays zero.
    EXPECT_EQ(host.value(ID_parZeroDistance)->getDouble(), 0.0);

    Execute(ID_nonMetricToMetricUnits);
    // The reverse conversion brings 100 and 1500 back exactly.
    EXPECT_EQ(host.value(ID_parUnfilteredDistance)->getDouble(), 100.0);
    EXPECT_EQ(host.value(ID_parSonicSpeed)->getDouble(), 1500.0);
    host.setValue(ID_parMergingWindow, CDDCommonVariant(1.0f));
    Execute(ID_nonMetricToMetricUnits);
    // 1 × 25.4 as float is 25.399999618530273.
    EXPECT_EQ(host.value(ID_parMergingWindow)->getDouble(), 25.399999618530273);
}

// ---- synchronisation ----

TEST_F(DeviceWideMethods, FlagsAreSetToOne) {
    for (std::int32_t id : {ID_setAbsMax, ID_setAbsMax_online}) {
        Execute(id);
        // parMaxAbs is put without a commit; parReadDevice below is committed.
        EXPECT_EQ(Calls(), Lines{"PutIntValue \"parMaxAbs\" 1"});
    }
    for (std::int32_t id : {ID_setReadDevice, ID_setReadDevice_online}) {
        Execute(id);
        EXPECT_EQ(Calls(), (Lines{"PutIntValue \"parReadDevice\" 1", "CommitValues"}));
    }
}

TEST_F(DeviceWideMethods, DampingFollowsTheProcessCondition) {
    // Condition 1 gives 20, conditions 4 to 8 give 0, the others including -1 and 9 give 5.
    const std::pair<int, float> cases[] = {{1, 20.0f}, {0, 5.0f}, {2, 5.0f}, {3, 5.0f}, {4, 0.0f}, {5, 0.0f},
                                           {6, 0.0f},  {7, 0.0f}, {8, 0.0f}, {9, 5.0f}, {-1, 5.0f}};
    for (std::int32_t id : {ID_synchronizeParProcessConditionToParOutputDamping,
                            ID_synchronizeParProcessConditionToParOutputDamping_online})
        for (const auto& [condition, damping] : cases) {
            Set(ID_parProcessCondition, condition);
            Execute(id);
            // A single float put and no commit.
            ASSERT_EQ(LastRun().count("PutFloatValue"), 1);
            EXPECT_EQ(Calls().front(), "GetIntValue \"parProcessCondition\"");
            EXPECT_EQ(LastRun().count("CommitValues"), 0);
            // The damping is stored as Float.
            EXPECT_EQ(host.value(ID_parOutputDamping)->getType(), CDDCommonVariant::Type::Float);
            EXPECT_EQ(host.value(ID_parOutputDamping)->getDouble(), damping) << condition;
        }
}

TEST_F(DeviceWideMethods, SoftwareVersionFromTheFirstFiveCharactersOfTheRevision) {
    const std::pair<const char*, int> cases[] = {
        {"01.01", 1}, {"01.02", 2}, {"01.04.00", 0}, {"", 0}, {"01.02.07", 2}, {"01.0", 0}};
    for (std::int32_t id : {ID_PostReadId_phys_software_rev, ID_PostReadId_phys_software_rev_online})
        for (const auto& [text, version] : cases) {
            // GetStringValue answers this text; the 5 in its log line is the length asked.
            host.script().stringValue = CStrPP(text);
            Execute(id);
            EXPECT_EQ(Calls(), (Lines{"GetStringValue 5", "PutIntValue \"parSoftwareVersion\" " + std::to_string(version),
                                      "CommitValues"}))
                << text;
        }
}

}  // namespace
