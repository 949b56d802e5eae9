// Menus that decide entries or qualifiers from the unlock parameter, the print switch, the
// level/ullage mode or the linearisation: the entries by value and the reads each build makes.
#include "tests/menus/menus_fixture.h"

namespace {

// Code 0 stands for the locked state in every case table below; it is never one of the named
// access codes.
constexpr int kLocked = 0;
// One below the WHG code, so the test `code > kBelowWhg` used for the unlock entry holds exactly
// for codes numerically at or above the WHG code.
constexpr int kBelowWhg = kAccessWhgCode - 1;
// One past the hard-lock code, used to check that codes beyond the named ones fall into the same
// branch as other unmatched codes.
constexpr int kAboveHardLock = kAccessHardLockCode + 1;

class ConditionalMenus : public MenusFixture {
protected:
    // Built with the code (and print switch) set; `reads` receives the variables read.
    Menu BuildWith(std::int32_t id, int code, int print, Lines* reads = nullptr) {
        SetCode(code, print);
        host.resetCalls();
        Menu m = Build(id);
        if (reads) *reads = Reads();
        return m;
    }
    // Builds the expected read list when one variable is read n times in a row. For example,
    // Repeat("parOperationCode", 3) gives three identical lines.
    static Lines Repeat(const char* name, int n) { return Lines(static_cast<std::size_t>(n), name); }
    static bool Has(const Menu& m, const std::string& entry) {
        return std::find(m.entries.begin(), m.entries.end(), entry) != m.entries.end();
    }
    // Takes the list by value and appends to the copy, so the caller's list is unchanged.
    // With(five, "PrintActivate") yields six lines while `five` still holds five.
    static Lines With(Lines lines, const char* name) {
        lines.push_back(name);
        return lines;
    }
};

// Every host read asks for the repository first and passes the builder's context.
TEST_F(ConditionalMenus, EachComparisonReadsAnew) {
    // Locked code with the print switch off runs the sensor-table page through every code
    // comparison and then the print check, so every kind of read appears in the log.
    SetCode(kLocked, 0);
    host.resetCalls();
    Build(ID_page_Service_9_11);
    Lines expected;
    // Five code reads followed by one print-switch read, each preceded by its own GetRepository.
    // The builder fetches the repository and the value again for every comparison instead of
    // reusing an earlier result.
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {"GetRepository", "GetVariableValue parOperationCode"});
    expected.insert(expected.end(), {"GetRepository", "GetVariableValue PrintActivate"});
    EXPECT_EQ(host.callTexts(), expected);
    // Only GetVariableValue calls carry a meaningful context here. Each of them must pass the same
    // ItemContext the fixture's builder uses.
    for (const auto& call : host.calls())
        if (call.op == "GetVariableValue") {
            EXPECT_EQ(call.context, ItemContext());
        }
}

TEST_F(ConditionalMenus, SpecialistTableChoosesTheProfileTabs) {
    struct Case { int code; const char* tab; int reads; };
    // The read count shows how far the builder's comparisons run before a match. The service code
    // stops after 2 reads and the debug code after 4. The customer code and every read-only code
    // read all 6 times. Only the service, debug and customer codes get the editable profile tab.
    for (const Case& c : {Case{kAccessServiceCode, "Tab_s_PA_Profil", 2}, Case{kAccessDebugUnlockCode, "Tab_s_PA_Profil", 4},
                          Case{kAccessCustomerCode, "Tab_s_PA_Profil", 6}, Case{kAccessServiceViewOnlyCode, "Tab_s_PA_Profil_RO", 6},
                          Case{kAccessWhgCode, "Tab_s_PA_Profil_RO", 6}, Case{kAccessHardLockCode, "Tab_s_PA_Profil_RO", 6},
                          Case{kLocked, "Tab_s_PA_Profil_RO", 6}}) {
        SCOPED_TRACE(c.code);
        Lines reads;
        // The print switch is on, yet the expected reads contain no PrintActivate, so this table's
        // choice never consults it.
        EXPECT_EQ(BuildWith(ID_Table_Main_Specialist, c.code, 1, &reads).entries, (Lines{"VO_S_Matrix", c.tab}));
        EXPECT_EQ(reads, Repeat("parOperationCode", c.reads));
    }
}

// The unlock entry turns read-only from the WHG code upwards, in the write-locking menu and
// in the three diagnostics groups.
TEST_F(ConditionalMenus, UnlockEntryReadOnlyFromWhgUp) {
    // The list mixes codes below and at or above the WHG code. It also covers kAboveHardLock, so
    // each side of the threshold is exercised.
    for (int code : {kAccessCustomerCode, kAccessServiceViewOnlyCode, kBelowWhg, kLocked, kAccessWhgCode,
                     kAccessHardLockCode, kAboveHardLock}) {
        SCOPED_TRACE(code);
        // The "/1" suffix is the read-only qualifier. The write-locking menu and the diagnostics
        // groups must all place the same form of the unlock entry.
        const std::string entry = code > kBelowWhg ? "parOperationCode/1" : "parOperationCode";
        Lines reads;
        EXPECT_EQ(BuildWith(ID_DTM_write_locking, code, 0, &reads).entries,
                  (Lines{"parShowAccess", entry, "parWriteLocking/1"}));
        // The write-locking menu decides with a single read of the code.
        EXPECT_EQ(reads, Lines{"parOperationCode"});
        // The reads of the plain and offline diagnostics groups are not checked, only their
        // entries.
        EXPECT_EQ(BuildWith(ID_var_diagnostics, code, 0).entries,
                  (Lines{"TitleDiagnostics/1", "parActualError/1", "parLastError/1", "parClearLastError",
                         "TitleDiagnosticsReset/1", "parShowAccess", entry, "parMeasuredDistance/1",
                         "parMeasuredLevel/1", "parApplicationParameter/1", "parDetectionWindow/1"}));
        EXPECT_EQ(BuildWith(ID_var_diagnostics_offline, code, 0).entries,
                  (Lines{"parActualError/1", "parLastError/1", "parClearLastError/1", "parShowAccess", entry,
                         "parMeasuredDistance/1", "parMeasuredLevel/1", "parDetectionWindow/1",
                         "parApplicationParameter/1"}));
        // Shared tail of the online diagnostics list. It is built up in pieces so the same list
        // can be reused for the print-on case after prepending the actual-error entry.
        const Lines tail = {"parMeasuredDistance", "parMeasuredLevel", "parDetectionWindow", "parApplicationParameter"};
        Lines online = {"parLastError", "parClearLastError", "parReset", "parShowAccess", entry};
        online.insert(online.end(), tail.begin(), tail.end());
        EXPECT_EQ(BuildWith(ID_var_diagnostics_online, code, 0, &reads).entries, online);
        // The online group reads the print switch before the code, the reverse of the other menus
        // here.
        EXPECT_EQ(reads, (Lines{"PrintActivate", "parOperationCode"}));
        // With the print switch on, the only change is parActualError heading the list. Everything
        // after it stays as in the print-off build.
        online.insert(online.begin(), "parActualError");
        EXPECT_EQ(BuildWith(ID_var_diagnostics_online, code, 1).entries, online);
    }
}

// The service dialog or group: in the device menu and the base matrix under the hard-lock,
// view-only, service and debug codes; in the offline and online matrices also while the print
// switch is on.
TEST_F(ConditionalMenus, ServiceBranchByCodeAndPrintSwitch) {
    struct Case { int code; bool service; int reads; };
    // Reads count the comparisons in order: hard lock (1), view-only (2), service (3), debug (4).
    // Codes that match none of them read all four times.
    for (const Case& c : {Case{kAccessHardLockCode, true, 1}, Case{kAccessServiceViewOnlyCode, true, 2},
                          Case{kAccessServiceCode, true, 3}, Case{kAccessDebugUnlockCode, true, 4},
                          Case{kAccessCustomerCode, false, 4}, Case{kAccessWhgCode, false, 4},
                          Case{kLocked, false, 4}, Case{kAboveHardLock, false, 4}}) {
        SCOPED_TRACE(c.code);
        const Lines codeReads = Repeat("parOperationCode", c.reads);
        for (int print : {0, 1}) {
            SCOPED_TRACE(print);
            Lines reads;
            const Menu device = BuildWith(ID_Menu_S_Device, c.code, print, &reads);
            // The service dialog adds one entry, giving 17 instead of 16. The write-locking dialog
            // stays last in both shapes.
            EXPECT_EQ(device.entries.size(), c.service ? 17u : 16u);
            EXPECT_EQ(device.entries.back(), "OnlineDialog_write_locking");
            // Index 15 holds the service dialog when it is present. Without it, index 15 is the
            // final write-locking entry.
            EXPECT_EQ(device.entries[15], c.service ? "OnlineDialog_Adjust_Service" : "OnlineDialog_write_locking");
            // The device menu ignores the print switch: the reads equal the code reads even with
            // print on.
            EXPECT_EQ(reads, codeReads);

            const Menu base = BuildWith(ID_VO_S_Matrix, c.code, print, &reads);
            EXPECT_EQ(base.entries.size(), c.service ? 10u : 9u);
            EXPECT_EQ(Has(base, "var_service"), c.service);
            EXPECT_EQ(reads, codeReads);

            // The offline and online matrices open the service branch for a matching code or for
            // any positive print switch.
            const bool opened = c.service || print > 0;
            // A matching code short-circuits the check, so PrintActivate is read only after every
            // code comparison has failed.
            const Lines printReads = c.service ? codeReads : With(codeReads, "PrintActivate");
            const Menu offline = BuildWith(ID_VO_S_Matrix_offline, c.code, print, &reads);
            EXPECT_EQ(offline.entries.size(), opened ? 10u : 9u);
            EXPECT_EQ(offline.entries.back(), opened ? "var_service_offline" : "var_system_parameter_offline");
            EXPECT_EQ(reads, printReads);

            const Menu online = BuildWith(ID_VO_S_Matrix_online, c.code, print, &reads);
            EXPECT_EQ(online.entries.size(), opened ? 10u : 9u);
            EXPECT_EQ(online.entries.back(), opened ? "OnlineDialog_Adjust_Service" : "var_system_parameter_online");
            EXPECT_EQ(reads, printReads);
        }
    }
    // A negative print switch counts as off: the locked online matrix keeps its 9 entries.
    EXPECT_EQ(BuildWith(ID_VO_S_Matrix_online, kLocked, -1).entries.size(), 9u);
}

// The maximum measuring distance on the sensor-table page and group.
TEST_F(ConditionalMenus, SensorTableDistanceByCodeAndPrintSwitch) {
    struct Case { int code; int print; bool shown; Lines reads; };
    // Five code reads mark a build that went through every code comparison without a match.
    const Lines five = Repeat("parOperationCode", 5);
    const std::vector<Case> cases = {
        {kAccessCustomerCode, 0, false, With(five, "PrintActivate")},
        {kAccessCustomerCode, 1, true, With(five, "PrintActivate")},
        {kAccessHardLockCode, 0, true, {"parOperationCode"}},
        {kAccessWhgCode, 0, true, Repeat("parOperationCode", 2)},
        {kAccessServiceViewOnlyCode, 0, true, Repeat("parOperationCode", 3)},
        {kAccessDebugUnlockCode, 0, true, five},
        {kLocked, 1, true, With(five, "PrintActivate")},
        {kLocked, 0, false, With(five, "PrintActivate")},
        {kLocked, -1, false, With(five, "PrintActivate")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " print " << c.print);
        Lines reads;
        Lines page = {"phys_software_rev/3", "parSensorType"};
        // The distance entry sits between the sensor type and the detection entries, so its
        // absence shifts the rest up by one.
        if (c.shown) page.push_back("parAbsMaxMessDist");
        page.insert(page.end(), {"parSensorDetection", "parSensorTableIndex", "parSensorTableValue",
                                 "parEditRangeMaxSampleDist"});
        EXPECT_EQ(BuildWith(ID_page_Service_9_11, c.code, c.print, &reads).entries, page);
        EXPECT_EQ(reads, c.reads);
        // The group repeats the page's entries but adds the "/1" qualifier from the distance entry
        // on, while the first two entries stay as on the page.
        Lines group = {"phys_software_rev/3", "parSensorType"};
        if (c.shown) group.push_back("parAbsMaxMessDist/1");
        group.insert(group.end(), {"parSensorDetection/1", "parSensorTableIndex/1", "parSensorTableValue/1",
                                   "parEditRangeMaxSampleDist/1"});
        EXPECT_EQ(BuildWith(ID_pardService8, c.code, c.print, &reads).entries, group);
        // Page and group make identical reads for the same code and switch.
        EXPECT_EQ(reads, c.reads);
    }
}

TEST_F(ConditionalMenus, OnlineBasicSetupHeadsWithTheMeasuredValueWhilePrinting) {
    // Both 1 and 5 count as on and both 0 and -1 as off, so only positive values add the measured
    // value.
    for (int print : {-1, 0, 1, 5}) {
        SCOPED_TRACE(print);
        Lines reads;
        const Menu m = BuildWith(ID_var_basic_setup_online, kLocked, print, &reads);
        EXPECT_EQ(m.entries.size(), print > 0 ? 16u : 15u);
        EXPECT_EQ(m.entries.front(), print > 0 ? "parMeasuredValue" : "parProtSoftVersionString");
        EXPECT_EQ(m.entries.back(), "parActualError");
        // The locked code is never read here: this menu consults the print switch only, once per
        // build.
        EXPECT_EQ(reads, Lines{"PrintActivate"});
    }
}

TEST_F(ConditionalMenus, AnalogInputSimulationPagesReadOnlyUnlessUnlocked) {
    struct Case { int code; bool editable; int reads; };
    // The editable codes are compared in the order customer, service, debug, matching after 1, 2
    // and 3 reads. Every other code reads three times and gets read-only entries.
    for (const Case& c : {Case{kAccessCustomerCode, true, 1}, Case{kAccessServiceCode, true, 2},
                          Case{kAccessDebugUnlockCode, true, 3}, Case{kAccessServiceViewOnlyCode, false, 3},
                          Case{kAccessWhgCode, false, 3}, Case{kAccessHardLockCode, false, 3}, Case{kLocked, false, 3}}) {
        SCOPED_TRACE(c.code);
        // The qualifier is appended to every entry of both simulation pages alike.
        const std::string q = c.editable ? "" : "/1";
        Lines reads;
        EXPECT_EQ(BuildWith(ID_Page_simulation_input_func1_online, c.code, 0, &reads).entries,
                  (Lines{"func1_AI_simulation_enabled" + q, "func1_AI_simulate_value" + q,
                         "func1_AI_simulate_status_quality" + q, "func1_AI_simulate_status_limit" + q}));
        EXPECT_EQ(reads, Repeat("parOperationCode", c.reads));
        EXPECT_EQ(BuildWith(ID_Page_simulation_output_func1_online, c.code, 0).entries,
                  (Lines{"func1_AI_target_mode" + q, "func1_AI_actual_mode" + q, "func1_AI_out_value" + q,
                         "func1_AI_out_status_quality" + q, "func1_AI_out_status_limit" + q}));
    }
}

TEST_F(ConditionalMenus, MeasuredValueBarForCustomerUnitsWithLinearOrCylinder) {
    struct Case { int mode; int linearisation; bool bar; int modeReads; int linearisationReads; };
    // The bar appears for modes 0 and 2 when the linearisation is 0 or 20. The mode is compared
    // with 0 first and then with 2, so mode 2 costs two reads. The linearisation is read only
    // after mode 0 or 2: once when it is 0, twice otherwise. Modes 1 and 3 read the mode twice and
    // skip the linearisation.
    for (const Case& c : {Case{0, 0, true, 1, 1}, Case{0, 20, true, 1, 2}, Case{0, 240, false, 1, 2},
                          Case{2, 0, true, 2, 1}, Case{2, 20, true, 2, 2}, Case{2, 240, false, 2, 2},
                          Case{1, 0, false, 2, 0}, Case{3, 20, false, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.linearisation);
        // The values are set directly on the host instead of through SetCode, and the log is
        // cleared afterwards, so only the build's reads remain.
        host.setValue(ID_parLevelUllageMode, CDDCommonVariant(c.mode));
        host.setValue(ID_parLinearisation, CDDCommonVariant(c.linearisation));
        host.resetCalls();
        const Menu m = Build(ID_Page_display_measure);
        EXPECT_EQ(m.entries, c.bar ? Lines({"BarVal_measuredValue", "group_1"}) : Lines({"group_1"}));
        // The last label is the same in every case, whether or not the bar entry is present.
        EXPECT_EQ(m.labels.back(),
                  TX("Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido"));
        // The mode reads must all come before the linearisation reads.
        Lines reads = Repeat("parLevelUllageMode", c.modeReads);
        for (const auto& r : Repeat("parLinearisation", c.linearisationReads)) reads.push_back(r);
        EXPECT_EQ(Reads(), reads);
    }
}

// The tag entry: the member object's definition, the member's texts from a second copy of
// the collection; read-only unless the customer, service or debug code is entered (the
// offline group keeps it editable).
class TagEntry : public ConditionalMenus {
protected:
    // Registers a tag collection holding one member, parTagMPM, whose definition is the tag
    // variable and whose description and empty help are set here. The builder's collection lookups
    // then find this member.
    void SetUp() override {
        ConditionalMenus::SetUp();
        CDDCollection collection(calc->Definition(ID_collectionTag));
        auto* members = new CDDMemberSet;
        CDDMember member("parTagMPM");
        member.putDefinition(calc->Definition(ID_phys_tag_desc));
        member.putDescription(CStrPP(TX("tag no.|de|Messstelle|fr|N° Repere|es|Messstelle|it|Tag n°|nl|tag nummer")));
        member.putHelp(CStrPP(""));
        members->Add(member);
        collection.setMemberSet(members);
        host.repository().setCollection(ID_collectionTag, collection);
    }
};

TEST_F(TagEntry, QualifierByCodeAndHostCalls) {
    struct Case { int code; bool editable; int reads; };
    for (const Case& c : {Case{kAccessCustomerCode, true, 1}, Case{kAccessServiceCode, true, 2},
                          Case{kAccessDebugUnlockCode, true, 3}, Case{kAccessServiceViewOnlyCode, false, 3},
                          Case{kAccessWhgCode, false, 3}, Case{kAccessHardLockCode, false, 3}, Case{kLocked, false, 3}}) {
        SCOPED_TRACE(c.code);
        const std::string tag = c.editable ? "phys_tag_desc" : "phys_tag_desc/1";
        Lines calls;
        // The full host log is compared, not only the reads. After the code comparisons the
        // builder fetches the collection, then the member, then the collection again, each
        // preceded by GetRepository.
        for (int i = 0; i < c.reads; ++i) calls.insert(calls.end(), {"GetRepository", "GetVariableValue parOperationCode"});
        calls.insert(calls.end(), {"GetRepository", "GetCollection collectionTag", "GetRepository",
                                   "GetCollectionMember collectionTag parTagMPM", "GetRepository",
                                   "GetCollection collectionTag"});

        // The plain group shows the serial number read-only. The online group leaves it editable.
        EXPECT_EQ(BuildWith(ID_var_system_parameter, c.code, 0).entries,
                  (Lines{"TitleSystemParameter/1", tag, "parPAProfileRevision", "parProtSoftVersionString",
                         "parSerialNumber/1", "parDistanceUnit", "parTemperatureUnit"}));
        EXPECT_EQ(host.callTexts(), calls);
        EXPECT_EQ(BuildWith(ID_var_system_parameter_online, c.code, 0).entries,
                  (Lines{tag, "parPAProfileRevision", "parProtSoftVersionString", "parSerialNumber",
                         "parDistanceUnit", "parTemperatureUnit"}));
        EXPECT_EQ(host.callTexts(), calls);
        // The offline group always shows the tag editable, but it still reads the code and queries
        // the collection just as the other two groups do.
        EXPECT_EQ(BuildWith(ID_var_system_parameter_offline, c.code, 0).entries,
                  (Lines{"phys_tag_desc", "parPAProfileRevision", "parProtSoftVersionString", "parSerialNumber/1",
                         "parDistanceUnit", "parTemperatureUnit"}));
        EXPECT_EQ(host.callTexts(), calls);
    }
    SetCode(kAccessCustomerCode);
    // Builds the real menu object so the tag entry's definition and texts can be checked, not just
    // its name. Index 1 is the tag entry, after the title.
    auto m = BuiltAs<CDDMenu>(ID_var_system_parameter);
    const CDDMenuItem& entry = m->menuItems()->items().at(1);
    EXPECT_EQ(entry.getDefinition().getID(), ID_phys_tag_desc);
    // Description and help must come from the member registered in SetUp.
    EXPECT_EQ(entry.getDescription(),
              CStrPP(TX("tag no.|de|Messstelle|fr|N° Repere|es|Messstelle|it|Tag n°|nl|tag nummer")));
    EXPECT_EQ(entry.getHelp(), CStrPP(""));
}

}  // namespace
