// The online adjustment dialogs of the device menu, page by page, and the write-locking
// dialog. Only the sensor-table service page decides an entry from current values.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/access_tests.h"
#include "items/menus/labels.h"
#include "items/menus/qualifiers.h"

using namespace menu_tree;

namespace {

// Every dialog and page of this family: online, a label and fixed entries.
CDDObject* BuildPage(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                     const char* label, std::initializer_list<std::int32_t> entries) {
    // The builder is made from the calculation object, the context and the item being described.
    // Every call below adds to that one item, and Done returns the object that each page method
    // passes back unchanged.
    MenuBuilder m(calc, context, item);
    // The calls run in order: access, label, then the entries in list order. No qualifier can be
    // passed here, so pages that need one on an entry use MenuBuilder directly instead of this
    // helper.
    m.Access(kOnline).Label(label).Entries(entries);
    return m.Done();
}

}  // namespace

// ---- basic setup ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_BasicSetup(CalculationContext context,
                                                                              CDDObject* item) {
    // The dialog lists its four pages in step order. Reordering this list changes only the order
    // of the pages, not the fixed Step labels written inside each page method below.
    return BuildPage(*this, context, item, BasicSetupLabel(),
                     {ID_page_Basic_Setup_1_4, ID_page_Basic_Setup_2_4, ID_page_Basic_Setup_3_4,
                      ID_page_Basic_Setup_4_4});
}

// The first step repeats identity values. The tag number and the protocol software version string
// appear again on the system-parameter page, so each list must be edited on its own.
CDDObject* CAttributeCalculation::CalcAttributes_page_Basic_Setup_1_4(CalculationContext context, CDDObject* item) {
    return BuildPage(*this, context, item, "Step 1/4",
                     {ID_parProtSoftVersionString, ID_parTagNumber, ID_parDeviceName, ID_parOrderCode});
}

// Tank shape, dielectric constant and process condition come one step before the calibration
// distances of Step 3/4.
CDDObject* CAttributeCalculation::CalcAttributes_page_Basic_Setup_2_4(CalculationContext context, CDDObject* item) {
    return BuildPage(*this, context, item, "Step 2/4",
                     {ID_parTankShape, ID_parDielectricConstant, ID_parProcessCondition});
}

// The empty and full calibration sit on one page together with the blocking distance, which also
// appears on Extended Calibration Step 3/3.
CDDObject* CAttributeCalculation::CalcAttributes_page_Basic_Setup_3_4(CalculationContext context, CDDObject* item) {
    return BuildPage(*this, context, item, "Step 3/4",
                     {ID_parEmptyCalibration, ID_parFullCalibration, ID_parBlockingDistance});
}

// This list matches Extended Calibration Step 1/3 entry for entry. The two pages are built
// separately, so a change to one list must be copied to the other to keep them alike.
CDDObject* CAttributeCalculation::CalcAttributes_page_Basic_Setup_4_4(CalculationContext context, CDDObject* item) {
    return BuildPage(*this, context, item, "Step 4/4",
                     {ID_parMeasuredDistance, ID_parCheckDistance, ID_parSuppressionDistance,
                      ID_parStartMappingRecord, ID_parActualError});
}

// ---- safety settings ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_SafetySettings(CalculationContext context,
                                                                                  CDDObject* item) {
    // The safety dialog has three pages, listed in step order.
    return BuildPage(*this, context, item, SafetySettingsLabel(),
                     {ID_page_Safety_Settings_1_3, ID_page_Safety_Settings_2_3, ID_page_Safety_Settings_3_3});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Safety_Settings_1_3(CalculationContext context,
                                                                        CDDObject* item) {
    // The first safety step has a single entry.
    return BuildPage(*this, context, item, "Step 1/3", {ID_parOutputOnAlarm});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Safety_Settings_2_3(CalculationContext context,
                                                                        CDDObject* item) {
    // The lost-echo reaction is grouped with the ramp rate and the delay time, all on one step.
    return BuildPage(*this, context, item, "Step 2/3",
                     {ID_parReactionLostEcho, ID_parRampInPercentPerMin, ID_parDelayTimeOnLostEcho});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Safety_Settings_3_3(CalculationContext context,
                                                                        CDDObject* item) {
    // Acknowledge alarm is the last entry of the safety pages and follows the two safety-distance
    // entries.
    return BuildPage(*this, context, item, "Step 3/3",
                     {ID_parLevelWithinSafetyDistance, ID_parInSafetyDistance, ID_parAcknowledgeAlarm});
}

// ---- temperature ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_Temperature(CalculationContext context,
                                                                               CDDObject* item) {
    // Temperature is a one-page dialog, which matches the Step 1/1 label of its only page.
    return BuildPage(*this, context, item, TemperatureLabel(), {ID_page_Temperature_1_1});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Temperature_1_1(CalculationContext context, CDDObject* item) {
    // All five temperature entries are listed without qualifier, so none of them is hidden by a
    // code test here.
    return BuildPage(*this, context, item, "Step 1/1",
                     {ID_parMeasuredTemperature, ID_parMaxTempLimit, ID_parMaxMeasuredTemperature,
                      ID_parOnHighTemperature, ID_parDefectTemperatureSensor});
}

// ---- linearisation ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_Linearisation(CalculationContext context,
                                                                                 CDDObject* item) {
    // There are three linearisation pages. ID_parLinearisation appears on both the first and the
    // last, so the same parameter is shown before and after the table inputs of Step 2/3.
    return BuildPage(*this, context, item, LinearisationLabel(),
                     {ID_page_Linearisation_1_3, ID_page_Linearisation_2_3, ID_page_Linearisation_3_3});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Linearisation_1_3(CalculationContext context, CDDObject* item) {
    // Level/ullage mode comes before linearisation, so the mode is set on the page where the
    // linearisation choice is made.
    return BuildPage(*this, context, item, "Step 1/3", {ID_parLevelUllageMode, ID_parLinearisation});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Linearisation_2_3(CalculationContext context, CDDObject* item) {
    // All seven vessel, unit, volume and table entries are listed unconditionally. None of them is
    // left out because of what Step 1/3 holds.
    return BuildPage(*this, context, item, "Step 2/3",
                     {ID_parCylinderVessel, ID_parCustomerUnit, ID_parMaxVolume, ID_parTableNumber,
                      ID_parInputLevelManual, ID_parInputLevelHalfAutomatic, ID_parInputVolume});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Linearisation_3_3(CalculationContext context, CDDObject* item) {
    // The last step shows ID_parLinearisation again next to ID_parActualError, so the current
    // error is on the same page as the linearisation parameter.
    return BuildPage(*this, context, item, "Step 3/3", {ID_parLinearisation, ID_parActualError});
}

// ---- extended calibration ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_ExtendedCalibration(CalculationContext context,
                                                                                       CDDObject* item) {
    // Extended calibration has three pages. Its first page reuses the distance and mapping entries
    // of basic setup Step 4/4.
    return BuildPage(*this, context, item, ExtendedCalibrationLabel(),
                     {ID_page_Extended_Calibration_1_3, ID_page_Extended_Calibration_2_3,
                      ID_page_Extended_Calibration_3_3});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Extended_Calibration_1_3(CalculationContext context,
                                                                             CDDObject* item) {
    // This is the same list as basic setup Step 4/4; keep the two in step when editing either one.
    return BuildPage(*this, context, item, "Step 1/3",
                     {ID_parMeasuredDistance, ID_parCheckDistance, ID_parSuppressionDistance,
                      ID_parStartMappingRecord, ID_parActualError});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Extended_Calibration_2_3(CalculationContext context,
                                                                             CDDObject* item) {
    // The map range and the customer tank map are the only entries of the middle step.
    return BuildPage(*this, context, item, "Step 2/3", {ID_parPresMapRange, ID_parCustTankMap});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Extended_Calibration_3_3(CalculationContext context,
                                                                             CDDObject* item) {
    // This page is built without BuildPage because the software-revision entry needs the
    // kRevisionHead qualifier, which BuildPage cannot pass.
    MenuBuilder m(*this, context, item);
    // The qualified entry is added before the plain list, so it stays first on the page. Calling
    // Entries ahead of it would move it to the end.
    m.Access(kOnline)
        .Label("Step 3/3")
        .Entry(ID_phys_software_rev, kRevisionHead)
        .Entries({ID_parEchoQuality, ID_parOffsetOfMeasuredDistance, ID_parOutputDamping, ID_parBlockingDistance});
    return m.Done();
}

// ---- PROFIBUS parameters ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_ProfibusParam(CalculationContext context,
                                                                                 CDDObject* item) {
    // The PROFIBUS dialog lists three pages: address and ident number, cyclic output values, then
    // simulation.
    return BuildPage(*this, context, item, ProfibusParametersLabel(),
                     {ID_page_Profibus_Param_1_3, ID_page_Profibus_Param_2_3, ID_page_Profibus_Param_3_3});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Profibus_Param_1_3(CalculationContext context,
                                                                       CDDObject* item) {
    // The bus address and the ident-number selector share the first step.
    return BuildPage(*this, context, item, "Step 1/3", {ID_parPADeviceBusAddress, ID_parPAIdentNumberSelector});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Profibus_Param_2_3(CalculationContext context,
                                                                       CDDObject* item) {
    return BuildPage(*this, context, item, "Step 2/3",
                     {ID_parPAAIOutValue, ID_parPAAIOutStatus, ID_parPA2ndCyclicValue, ID_parPASelectMainValue});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Profibus_Param_3_3(CalculationContext context,
                                                                       CDDObject* item) {
    // These three simulation entries are the same list as the manufacturer simulation pages in the
    // device menu and the host simulation root, so the same parameters appear in all three places.
    return BuildPage(*this, context, item, "Step 3/3",
                     {ID_parSimulation, ID_parSimulationValueLevel, ID_parSimulationValueVolume});
}

// ---- display ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_Display(CalculationContext context,
                                                                           CDDObject* item) {
    // Display is a one-page dialog.
    return BuildPage(*this, context, item, DisplayLabel(), {ID_page_Display_1_1});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Display_1_1(CalculationContext context, CDDObject* item) {
    // The language, back-to-home, display format, decimals and separator entries are all listed
    // without qualifier.
    return BuildPage(*this, context, item, "Step 1/1",
                     {ID_parLanguage, ID_parBackToHome, ID_parFormatDisplay_ft, ID_parNoOfDecimals,
                      ID_parSeparationCharacter});
}

// ---- diagnostics ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_Diagnostics(CalculationContext context,
                                                                               CDDObject* item) {
    // Diagnostics has two pages, listed in step order.
    return BuildPage(*this, context, item, DiagnosticsLabel(), {ID_page_Diagnostics_1_2, ID_page_Diagnostics_2_2});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Diagnostics_1_2(CalculationContext context, CDDObject* item) {
    // The first page ends with ID_parOperationCode, the parameter the access tests compare against
    // the WHG code, so the entered code can be seen next to the current and last error.
    return BuildPage(*this, context, item, "Step 1/2",
                     {ID_parActualError, ID_parLastError, ID_parClearLastError, ID_parOperationCode});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Diagnostics_2_2(CalculationContext context, CDDObject* item) {
    // The measured level sits with the detection window and the application parameter on the
    // second step.
    return BuildPage(*this, context, item, "Step 2/2",
                     {ID_parMeasuredLevel, ID_parDetectionWindow, ID_parApplicationParameter});
}

// ---- system parameters ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_SystemParam(CalculationContext context,
                                                                               CDDObject* item) {
    // The system-parameter dialog has a single page.
    return BuildPage(*this, context, item, SystemParametersLabel(), {ID_page_System_Param_1_1});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_System_Param_1_1(CalculationContext context, CDDObject* item) {
    // The tag number and the protocol software version string repeat from basic setup Step 1/4.
    // The serial number and the two unit entries are not on that page.
    return BuildPage(*this, context, item, "Step 1/1",
                     {ID_parTagNumber, ID_parPAProfileRevision, ID_parProtSoftVersionString, ID_parSerialNumber,
                      ID_parDistanceUnit, ID_parTemperatureUnit});
}

// ---- service ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Adjust_Service(CalculationContext context,
                                                                           CDDObject* item) {
    // The pages are listed in numeric order, twelve in all. In the device menu this dialog's own
    // entry depends on ServiceCodeEntered.
    return BuildPage(*this, context, item, "Service",
                     {ID_page_Service_1_11, ID_page_Service_2_11, ID_page_Service_3_11, ID_page_Service_4_11,
                      ID_page_Service_5_11, ID_page_Service_6_11, ID_page_Service_7_11, ID_page_Service_8_11,
                      ID_page_Service_9_11, ID_page_Service_10_11, ID_page_Service_11_11, ID_page_Service_12_11});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_1_11(CalculationContext context, CDDObject* item) {
    // The info page repeats ID_parCalcEdgeParameter from the edge page and
    // ID_parCurrentFirstEchoFactor from the first-echo page, so those read-outs appear next to the
    // amplitude values.
    return BuildPage(*this, context, item, "info",
                     {ID_parCurrentAmplitude, ID_parAmplitudeOverSuppression, ID_parAmplitudeOverFAC,
                      ID_parUnfilteredDistance, ID_parCalcEdgeParameter, ID_parCurrentFirstEchoFactor,
                      ID_parDeviceName, ID_parOrderCode});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_2_11(CalculationContext context, CDDObject* item) {
    // The distance-filter settings are followed by the raw unfiltered distance they act on.
    return BuildPage(*this, context, item, "distance",
                     {ID_parMamFilterLength, ID_parMamFilterBorder, ID_parFilterConstMin, ID_parFilterConstMax,
                      ID_parInnovationFiltConstMax, ID_parHystereseWidth, ID_parEchoLostRampUp,
                      ID_parEchoLostRampDown, ID_parUnfilteredDistanceRaw});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_3_11(CalculationContext context, CDDObject* item) {
    // The envelope settings are listed with no code test.
    return BuildPage(*this, context, item, "envelope",
                     {ID_parFilterBreite, ID_parHkStatCountPos, ID_parHkStatCountNeg, ID_parMergingEchoes,
                      ID_parMergingWindow, ID_parMergingEchoDist, ID_parMergingRatio, ID_parEnvelopeEnergy});
}

// The mapping and FAC settings end with the customer-mapping validity entry.
CDDObject* CAttributeCalculation::CalcAttributes_page_Service_4_11(CalculationContext context, CDDObject* item) {
    return BuildPage(*this, context, item, "mapping",
                     {ID_parMappingAdder, ID_parMappingWidth, ID_parMappingAverage, ID_parFacAdder, ID_parFACWidth,
                      ID_parWeightMode, ID_parCustomerMappingValid});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_5_11(CalculationContext context, CDDObject* item) {
    // The edge mode, the set edge parameter and the calculated one are placed side by side.
    return BuildPage(*this, context, item, "edge",
                     {ID_parEdgeDetectionMode, ID_parEdgeParameter, ID_parCalcEdgeParameter});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_6_11(CalculationContext context, CDDObject* item) {
    // Like Extended Calibration Step 3/3, this page is built directly so the software-revision
    // entry can carry kRevisionHead.
    MenuBuilder m(*this, context, item);
    // The revision entry is added before the first-echo list, so it heads the page.
    m.Access(kOnline)
        .Label("first echo")
        .Entry(ID_phys_software_rev, kRevisionHead)
        .Entries({ID_parFirstEchoFactor, ID_parFefThreshold, ID_parFefNearFactor, ID_parFefDistanceNear,
                  ID_parFefDistanceFar, ID_parFefEdge, ID_parMaxEchoSN, ID_parCurrentFirstEchoFactor});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_7_11(CalculationContext context, CDDObject* item) {
    // The tank-bottom entries and the level speed are listed without qualifier.
    return BuildPage(*this, context, item, "tank bottom",
                     {ID_parDishBottomDetection, ID_parAmplLevelBottomDetection, ID_parMinLevelBottomDetection,
                      ID_parRangeTankBottomDetection, ID_parClipDistanceToEmpty, ID_parLevelSpeed});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_8_11(CalculationContext context, CDDObject* item) {
    // The measurement page holds the zero distance, sonic speed, temperature coefficient and the
    // clear entry.
    return BuildPage(*this, context, item, "measurement",
                     {ID_parZeroDistance, ID_parSonicSpeed, ID_parTempCoefficient, ID_parClearMaxMeasTemp});
}

// The maximum measuring distance is shown to every code but the customer code and a locked
// device, and to those as well while the print switch is on.
CDDObject* CAttributeCalculation::CalcAttributes_page_Service_9_11(CalculationContext context, CDDObject* item) {
    // This page is built directly for two reasons: one entry is added only when a test holds, and
    // the revision entry needs kRevisionHead.
    MenuBuilder m(*this, context, item);
    // The condition reader comes from the same builder, so the tests below see the same context as
    // the entries being built.
    const Conditions& c = m.conditions();
    // Sensor type is added before the test, so it always comes before the conditional entry.
    m.Access(kOnline).Label("sensor table").Entry(ID_phys_software_rev, kRevisionHead).Entry(ID_parSensorType);
    // Example: with the customer code and ID_PrintActivate at 0, none of the five codes matches
    // and PrintActive is false, so ID_parAbsMaxMessDist is skipped. The same code with
    // ID_PrintActivate at 1 adds it. Under the service code it is added whatever the print switch
    // holds.
    if (CodeIsOneOf(c, {kAccessHardLockCode, kAccessWhgCode, kAccessServiceViewOnlyCode, kAccessServiceCode,
                        kAccessDebugUnlockCode}) ||
        PrintActive(c))
        m.Entry(ID_parAbsMaxMessDist);
    // The remaining sensor entries are appended after the test. When the entry is left out, they
    // follow sensor type directly.
    m.Entries({ID_parSensorDetection, ID_parSensorTableIndex, ID_parSensorTableValue, ID_parEditRangeMaxSampleDist});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_10_11(CalculationContext context, CDDObject* item) {
    // The algorithm page lists the noise-filling, echo-delay and jump-delay settings without
    // qualifier.
    return BuildPage(*this, context, item, "algorithm 1",
                     {ID_parNoiseFillingRamp, ID_parNoiseFillingBorder, ID_parNoiseFillingSwitch,
                      ID_parEchoFoundDelay, ID_parEchoLostDelay, ID_parJumpDelayBase, ID_parJumpDelaySlope,
                      ID_parNoJumpWindowWith, ID_parDelayTimer});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_11_11(CalculationContext context, CDDObject* item) {
    // The system page holds the version read-outs and the calculated cycle time.
    return BuildPage(*this, context, item, "system 1",
                     {ID_parDisplayVersion, ID_parCalculatedCycleTime, ID_parSwVersion, ID_parParamVersion});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_Service_12_11(CalculationContext context, CDDObject* item) {
    // The debug page has no code test of its own here; it shows only as part of the service dialog
    // list.
    return BuildPage(*this, context, item, "debug",
                     {ID_parDaaIndex1, ID_parDaaIndex2, ID_parDaaRdWrValue, ID_parErrorStateOfAlgorithm,
                      ID_parStateOfAlgorithm});
}

// ---- write locking ----

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_write_locking(CalculationContext context,
                                                                          CDDObject* item) {
    // The label is a TX text whose parts are separated by language markers. The dialog's single
    // page is built below.
    return BuildPage(*this, context, item, TX("write locking  |de|Schreibschutz"), {ID_page_phys_write_locking_user});
}

CDDObject* CAttributeCalculation::CalcAttributes_page_phys_write_locking_user(CalculationContext context,
                                                                            CDDObject* item) {
    // This page is built directly because ID_parWriteLocking must carry a qualifier.
    MenuBuilder m(*this, context, item);
    // ID_parWriteLocking carries kReadOnly while the two entries before it carry none.
    // ID_method_set is appended last, after the write-locking value.
    m.Access(kOnline)
        .Label(WriteLockingLabel())
        .Entries({ID_parShowAccess, ID_parOperationCode})
        .Entry(ID_parWriteLocking, kReadOnly)
        .Entry(ID_method_set);
    return m.Done();
}
