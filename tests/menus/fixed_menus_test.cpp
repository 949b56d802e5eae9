// Menus whose attributes do not depend on current values: labels byte for byte, access,
// entries with their qualifiers, and no host call.
#include "tests/menus/menus_fixture.h"

namespace {

// Adds nothing to the fixture; it only groups the tests of menus that ignore current values.
class FixedMenus : public MenusFixture {};

struct Case {
    std::int32_t id;
    // The single access string the menu must report, "0L" or "1L".
    const char* access;
    const char* label;  // nullptr: only the empty label
    // Entry names, each with its qualifier suffix such as "/1" or "/3" where the menu sets one.
    Lines entries;
};

TEST_F(FixedMenus, LabelsAccessAndEntries) {
    const std::vector<Case> cases = {
        {ID_Menu_Main_Maintenance, "1L",
         TX("&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal"),
         {"Menu_S_Device", "Menu_S_View"}},
        {ID_Table_Main_Maintenance, "1L", "Echovane M", {"VO_S_Matrix", "Tab_s_PA_Profil"}},
        {ID_DTM_offline_root_menu, "1L", "Offline",
         {"VO_S_Matrix_offline", "Tab_s_PA_Profil_offline", "Tab_s_PA_Profil_RO_offline"}},
        {ID_DTM_online_root_menu, "0L", "Online",
         {"VO_S_Matrix_online", "Tab_s_PA_Profil_online", "Tab_s_PA_Profil_RO_online"}},
        {ID_DTM_reset, "0L", TX("Reset  |de|Rücksetzen"), {"parReset"}},
        {ID_OnlineDialog_Simulation, "0L", TX("Device Simulation  |de|Geräte Simulation"),
         {"Page_simulation_input_func1", "Page_simulation_output_func1", "Page_Simulation"}},
        {ID_Page_SetUnitToBus_1_1, "0L", "Set unit to bus  |de|Setze Einh. Out", {}},
        {ID_page_Extended_Calibration_3_3, "0L", "Step 3/3",
         {"phys_software_rev/3", "parEchoQuality", "parOffsetOfMeasuredDistance", "parOutputDamping",
          "parBlockingDistance"}},
        {ID_OnlineDialog_Adjust_Service, "0L", "Service",
         {"page_Service_1_11", "page_Service_2_11", "page_Service_3_11", "page_Service_4_11", "page_Service_5_11",
          "page_Service_6_11", "page_Service_7_11", "page_Service_8_11", "page_Service_9_11", "page_Service_10_11",
          "page_Service_11_11", "page_Service_12_11"}},
        {ID_page_Service_12_11, "0L", "debug",
         {"parDaaIndex1", "parDaaIndex2", "parDaaRdWrValue", "parErrorStateOfAlgorithm", "parStateOfAlgorithm"}},
        {ID_page_Diagnostics_1_2, "0L", "Step 1/2",
         {"parActualError", "parLastError", "parClearLastError", "parOperationCode"}},
        {ID_page_phys_write_locking_user, "0L", "Write Locking  |de|Schreibverriegelung",
         {"parShowAccess", "parOperationCode", "parWriteLocking/1", "method_set"}},
        {ID_OnlineDialog_write_locking, "0L", "write locking  |de|Schreibschutz", {"page_phys_write_locking_user"}},
        {ID_Menu_S_View, "0L", "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver",
         {"OnlineWindow_display", "OnlineWindow_S_alarm_func1", "OnlineWindow_diagnosis", "std_Funktionsleiste",
          "std_Statuszeile", "std_Update"}},
        {ID_OnlineWindow_display, "0L",
         TX("Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  "
            "|it|Visualizza valori di misura/processo  |es|Visualizar valores medidos"),
         {"Page_display_measure", "Page_display_func1", "Page_display_value"}},
        {ID_BarVal_measuredValue, "0L",
         "measured value|de|Messwert|fr|Valeur de mesure|es|Messwert|it|Valore di misura|nl|gemeten waarde",
         {"parMeasuredValue", "parBarLowerRange", "parMaxVolume"}},
        {ID_group_1, "0L", "",
         {"Val_parMeasuredValue", "Val_parMeasuredDistance", "Val_parMeasuredLevel", "Val_parEchoQuality",
          "Val_parActualError"}},
        {ID_Val_parEchoQuality, "0L",
         TX("echo quality|de|Echoqualitaet|fr|Qualite echo|es|Echoqualitaet|it|Qualità eco|nl|echokwaliteit"),
         {"parEchoQuality"}},
        {ID_Val_parPADisplayValue, "0L", "display value",
         {"parPADisplayValue", "parPADisplayValueStatus", "parPADisplayValueAvailable"}},
        {ID_Page_diagnosis_phys_block, "0L",
         TX("Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico"),
         {"phys_blk_object", "phys_blk_parent_class", "phys_blk_class", "phys_blk_dd_reference", "phys_blk_dd_rev",
          "phys_blk_profile", "phys_blk_profile_rev", "phys_st_rev", "phys_actual_mode"}},
        {ID_var_linearisation, "1L", "Linearisation  |de|Linearisierung",
         {"TitleLinearisation/1", "parLevelUllageMode", "parLinearisation", "parCustomerUnit", "parTableNumber/1",
          "parInputLevelManual/1", "parInputLevelHalfAutomatic/1", "parInputVolume/1", "parMaxVolume",
          "parCylinderVessel"}},
        {ID_var_service, "1L", "Service",
         {"pardService0", "pardService1", "pardService2", "pardService3", "pardService4", "pardService5",
          "pardService6", "pardService7", "pardService8", "pardService9", "pardService12", "pardService15"}},
        {ID_pardService5, "1L", "first echo",
         {"phys_software_rev/3", "parFirstEchoFactor/1", "parFefThreshold/1", "parFefNearFactor/1",
          "parFefDistanceNear/1", "parFefDistanceFar/1", "parFefEdge/1", "parMaxEchoSN/1",
          "parCurrentFirstEchoFactor/1"}},
        {ID_pardService15, "1L", "debug",
         {"parDaaIndex1/1", "parDaaIndex2/1", "parDaaRdWrValue/1", "parErrorStateOfAlgorithm",
          "parStateOfAlgorithm"}},
        {ID_Tab_s_PA_Profil, "1L", TX("Ultrasonic Level Meter  |de|Ultraschall Füllstandsmeßeinrichtung"),
         {"Tab_s_ident", "Tab_s_input", "Tab_s_output", "Tab_s_certificates"}},
        {ID_Tab_s_output_limits_RO, "1L",
         TX("Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
            "|es|Límites de salida"),
         {"func1_AI_lo_lo_lim/1", "func1_AI_lo_lim/1", "func1_AI_hi_lim/1", "func1_AI_hi_hi_lim/1",
          "func1_AI_alarm_hys/1"}},
        {ID_var_basic_setup_offline, "1L", "Basic Setup  |de|Grundabgleich",
         {"parMeasuredValue", "parProtSoftVersionString/1", "parTagNumber", "parDeviceName/1", "parOrderCode/1",
          "parTankShape", "parDielectricConstant", "parProcessCondition", "parEmptyCalibration",
          "parFullCalibration", "parBlockingDistance/1", "parMeasuredDistance/1", "parCheckDistance/1",
          "parSuppressionDistance/1", "parStartMappingRecord/1"}},
        {ID_var_extended_calibration_offline, "1L", "Extended Calibration  |de|erweit. Abgleich",
         {"phys_software_rev/3", "parMeasuredDistance/1", "parCheckDistance/1", "parSuppressionDistance/1",
          "parStartMappingRecord/1", "parPresMapRange/1", "parCustTankMap/1", "parEchoQuality/1",
          "parOffsetOfMeasuredDistance", "parOutputDamping", "parBlockingDistance/1"}},
        {ID_Tab_s_output_offline, "1L", "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
         {"Tab_s_output_signal", "Tab_s_output_limits", "Tab_s_func1_FSafe"}},
        {ID_Tab_s_output_online, "0L", "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
         {"Tab_s_output_signal", "Tab_s_output_limits", "Tab_s_func1_FSafe"}},
        {ID_Tab_s_output_RO_online, "0L", "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida",
         {"Tab_s_output_signal_RO_online", "Tab_s_output_limits_RO_online", "Tab_s_func1_FSafe_RO_online"}},
        {ID_var_profibus_parameter_online, "0L", "Profibus Parameters  |de|Profibus Parameter",
         {"parPADeviceBusAddress", "parPAIdentNumberSelector", "phys_pa_set_unit_to_bus_online", "parPAAIOutValue",
          "parPAAIOutStatus", "parSimulation", "parSimulationValueLevel", "parSimulationValueVolume",
          "parPA2ndCyclicValue", "parPASelectMainValue", "parPADisplayValue", "parPADisplayValueStatus",
          "parPADisplayValueAvailable"}},
        {ID_DTM_observe_menu, "0L", "Observe|de|Beobachten",
         {"DTM_Observe_MeasuredValue", "DTM_Observe_AIBlock", "DTM_Observe_DisplayValue"}},
        {ID_DTM_Observe_AIBlock, "0L", "Output|de|Ausgang",
         {"func1_AI_out_value/1", "func1_AI_actual_mode/1", "func1_AI_out_status_quality/1",
          "func1_AI_out_status_limit/1", "func1_AI_simulation_enabled/1"}},
        {ID_DTM_trend_menu, "0L", nullptr,
         {"parMeasuredValue", "parMeasuredLevel", "parMeasuredDistance", "parEchoQuality", "func1_AI_out_value"}},
        {ID_DTM_diagnosis_menu, "0L", nullptr, {"OnlineWindow_diagnosis", "OnlineWindow_S_alarm_func1"}},
        {ID_Page_Simulation_online, "0L",
         "Simulation (manufacturer specific)  |de|Simulation (herstellerspezifisch)",
         {"parSimulation", "parSimulationValueLevel", "parSimulationValueVolume"}},
    };
    // The call log is not cleared in this test, so the emptiness check at the end spans SetCode
    // and every build in the loop.
    SetCode(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Menu m = Build(c.id);
        // Every menu's labels begin with an empty line. A case with a null label expects that line
        // alone.
        EXPECT_EQ(m.labels, c.label ? Lines({"", c.label}) : Lines({""}));
        EXPECT_EQ(m.access, Lines{c.access});
        EXPECT_EQ(m.entries, c.entries);
        // Each of these menus must report availableLast as true.
        EXPECT_TRUE(m.availableLast);
    }
    EXPECT_TRUE(host.calls().empty());
}

// Every menu of the range builds by the menu rule; those without a condition ask the host
// for nothing and answer the same whatever the current values.
TEST_F(FixedMenus, EveryMenuFollowsTheRule) {
    // The ids whose builds depend on current values. Each must call the host under the service
    // code with print on, and every other id must not.
    const std::vector<std::int32_t> conditional = {
        ID_Table_Main_Specialist, ID_DTM_write_locking,          ID_Menu_S_Device,
        ID_page_Service_9_11,     ID_Page_display_measure,       ID_VO_S_Matrix,
        ID_var_diagnostics,       ID_var_system_parameter,       ID_pardService8,
        ID_VO_S_Matrix_offline,   ID_var_diagnostics_offline,    ID_var_system_parameter_offline,
        ID_VO_S_Matrix_online,    ID_var_basic_setup_online,     ID_var_diagnostics_online,
        ID_var_system_parameter_online, ID_Page_simulation_input_func1_online,
        ID_Page_simulation_output_func1_online};
    int menus = 0;
    // 934 through 1132 is 199 ids. Skipping 1127 to 1130 removes four, leaving the 195 counted at
    // the end.
    for (std::int32_t id = 934; id <= 1132; ++id) {
        if (id >= 1127 && id <= 1130) continue;  // the relations
        SCOPED_TRACE(id);
        ++menus;
        const bool fixed = std::find(conditional.begin(), conditional.end(), id) == conditional.end();
        // The service code with print on makes every conditional menu in the list read at least
        // one value.
        SetCode(kAccessServiceCode, 1);
        host.resetCalls();
        const Menu a = Build(id);
        // The rule checked for every menu: one access string, one or two labels of which the first
        // is empty, and availableLast set.
        EXPECT_EQ(a.access.size(), 1u);
        ASSERT_FALSE(a.labels.empty());
        EXPECT_EQ(a.labels.front(), "");
        EXPECT_LE(a.labels.size(), 2u);
        EXPECT_TRUE(a.availableLast);
        // The log was cleared just before the build, so an empty log proves the menu asked the
        // host for nothing.
        EXPECT_EQ(host.calls().empty(), fixed);
        // Conditional menus are not rebuilt, since their entries are expected to change with the
        // values.
        if (!fixed) continue;
        // Rebuilding with code 0 and print off must give the same entries, and the log must still
        // be empty, so this SetCode must not record host calls either.
        SetCode(0, 0);
        const Menu b = Build(id);
        EXPECT_EQ(a.entries, b.entries);
        EXPECT_TRUE(host.calls().empty());
    }
    EXPECT_EQ(menus, 195);
}

// The read-only twins and the offline and online copies keep the base tab's label and
// variables; twins mark every variable read-only and no sub-tab.
TEST_F(FixedMenus, ProfileTabCopies) {
    // One leaf tab with its read-only twin and its offline and online copies of both.
    struct Family {
        std::int32_t base, twin, offline, twinOffline, online, twinOnline;
    };
    const std::vector<Family> leaves = {
        {ID_Tab_s_ident_opunit, ID_Tab_s_ident_opunit_RO, ID_Tab_s_ident_opunit_offline,
         ID_Tab_s_ident_opunit_RO_offline, ID_Tab_s_ident_opunit_online, ID_Tab_s_ident_opunit_RO_online},
        {ID_Tab_s_ident_device, ID_Tab_s_ident_device_RO, ID_Tab_s_ident_device_offline,
         ID_Tab_s_ident_device_RO_offline, ID_Tab_s_ident_device_online, ID_Tab_s_ident_device_RO_online},
        {ID_Tab_s_input_measwindow, ID_Tab_s_input_measwindow_RO, ID_Tab_s_input_measwindow_offline,
         ID_Tab_s_input_measwindow_RO_offline, ID_Tab_s_input_measwindow_online,
         ID_Tab_s_input_measwindow_RO_online},
        {ID_Tab_s_output_signal, ID_Tab_s_output_signal_RO, ID_Tab_s_output_signal_offline,
         ID_Tab_s_output_signal_RO_offline, ID_Tab_s_output_signal_online, ID_Tab_s_output_signal_RO_online},
        {ID_Tab_s_output_limits, ID_Tab_s_output_limits_RO, ID_Tab_s_output_limits_offline,
         ID_Tab_s_output_limits_RO_offline, ID_Tab_s_output_limits_online, ID_Tab_s_output_limits_RO_online},
        {ID_Tab_s_func1_FSafe, ID_Tab_s_func1_FSafe_RO, ID_Tab_s_func1_FSafe_offline,
         ID_Tab_s_func1_FSafe_RO_offline, ID_Tab_s_func1_FSafe_online, ID_Tab_s_func1_FSafe_RO_online},
        {ID_Tab_s_certificates, ID_Tab_s_certificates_RO, ID_Tab_s_certificates_offline,
         ID_Tab_s_certificates_RO_offline, ID_Tab_s_certificates_online, ID_Tab_s_certificates_RO_online},
    };
    int variables = 0;
    for (const auto& f : leaves) {
        SCOPED_TRACE(f.base);
        const Menu base = Build(f.base);
        Lines readOnly;
        for (const auto& e : base.entries) {
            // Base entries must carry no qualifier, so appending "/1" gives exactly the read-only
            // forms expected in the twins.
            EXPECT_EQ(e.find('/'), std::string::npos);
            readOnly.push_back(e + "/1");
        }
        variables += static_cast<int>(base.entries.size());
        // Holds a reference to `readOnly` or to `base.entries`. Both live until the end of the
        // family's iteration, which covers every use of the reference.
        struct Copy {
            std::int32_t id;
            const char* access;
            const Lines& entries;
        };
        // Offline copies and twins keep access "1L" like the base, while online copies report
        // "0L". Each twin must list the read-only forms.
        for (const Copy& c : {Copy{f.twin, "1L", readOnly}, Copy{f.offline, "1L", base.entries},
                              Copy{f.twinOffline, "1L", readOnly}, Copy{f.online, "0L", base.entries},
                              Copy{f.twinOnline, "0L", readOnly}}) {
            SCOPED_TRACE(c.id);
            const Menu copy = Build(c.id);
            // Every copy repeats the base tab's labels unchanged.
            EXPECT_EQ(copy.labels, base.labels);
            EXPECT_EQ(copy.access, Lines{c.access});
            EXPECT_EQ(copy.entries, c.entries);
        }
    }
    // Twenty-five variables across the seven leaf tabs. A change to any base tab's entries shows
    // up here.
    EXPECT_EQ(variables, 25);
    const Menu measure = Build(ID_Tab_s_input_measwindow);
    EXPECT_EQ(measure.entries, (Lines{"func1_AI_pv_lower_range_value", "func1_AI_pv_upper_range_value"}));
    // The read-only root lists the read-only sub-tabs by name without the "/1" qualifier, and it
    // keeps the editable root's labels.
    const Menu twinRoot = Build(ID_Tab_s_PA_Profil_RO);
    EXPECT_EQ(twinRoot.entries, (Lines{"Tab_s_ident_RO", "Tab_s_input_RO", "Tab_s_output_RO", "Tab_s_certificates_RO"}));
    EXPECT_EQ(twinRoot.labels, Build(ID_Tab_s_PA_Profil).labels);
    // No log reset occurs in this test, so no build of a tab or copy may have called the host.
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
