// The maker's parameter table with its topic groups and the service groups. Four builders
// decide an entry or a qualifier from the unlock parameter and the print switch.
#include "core/attribute_calculation.h"
#include "items/kit/collection_member_entry.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/access_tests.h"
#include "items/menus/labels.h"
#include "items/menus/qualifiers.h"

using namespace menu_tree;

namespace {

// A group opened for adding entries: offline, its label.
MenuBuilder& Open(MenuBuilder& m, const char* label) { return m.Access(kOffline).Label(label); }

// A service group whose entries are all read-only.
CDDObject* BuildReadOnlyGroup(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                              const char* label, std::initializer_list<std::int32_t> entries) {
    // Entries land in the order of the list, each with kReadOnly, and an empty list yields a group
    // holding only its offline access and label. Builders that need another qualifier on any one
    // entry, such as the revision head in pardService5 and pardService8, build their group by hand
    // instead of calling this.
    MenuBuilder m(calc, context, item);
    Open(m, label);
    for (auto entry : entries) m.Entry(entry, kReadOnly);
    return m.Done();
}

}  // namespace

// The service group only under the hard-lock, view-only, service and debug codes.
CDDObject* CAttributeCalculation::CalcAttributes_VO_S_Matrix(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The nine topic groups come in a fixed order, and each is built by its own method below. The
    // service group can only follow them, never sit between them.
    Open(m, MatrixLabel())
        .Entries({ID_var_basic_setup, ID_var_safety_settings, ID_var_temperature, ID_var_linearisation,
                  ID_var_extended_calibration, ID_var_profibus_parameter, ID_var_display, ID_var_diagnostics,
                  ID_var_system_parameter});
    // ServiceCodeEntered reads the conditions this builder was made with, so the service entry is
    // decided on each call. When it is false, the matrix ends after the system parameters.
    if (ServiceCodeEntered(m.conditions())) m.Entry(ID_var_service);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_basic_setup(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The heading is read-only, and the seven parameters after it carry no qualifier, since
    // Entries passes none. The blocking distance listed here is also listed in the extended
    // calibration group, so it can be reached from both.
    Open(m, BasicSetupLabel())
        .Entry(ID_TitleBasicSetup, kReadOnly)
        .Entries({ID_parMeasuredValue, ID_parTankShape, ID_parDielectricConstant, ID_parProcessCondition,
                  ID_parEmptyCalibration, ID_parFullCalibration, ID_parBlockingDistance});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_safety_settings(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Same shape as the basic setup: a read-only heading, then seven parameters without a
    // qualifier, in the order shown.
    Open(m, SafetySettingsLabel())
        .Entry(ID_TitleSafetySettings, kReadOnly)
        .Entries({ID_parOutputOnAlarm, ID_parReactionLostEcho, ID_parRampInPercentPerMin, ID_parDelayTimeOnLostEcho,
                  ID_parLevelWithinSafetyDistance, ID_parInSafetyDistance, ID_parAcknowledgeAlarm});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_temperature(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Only the heading is read-only here; the measured values and the limits all carry no
    // qualifier.
    Open(m, TemperatureLabel())
        .Entry(ID_TitleTemperature, kReadOnly)
        .Entries({ID_parMeasuredTemperature, ID_parMaxTempLimit, ID_parMaxMeasuredTemperature,
                  ID_parOnHighTemperature, ID_parDefectTemperatureSensor});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_linearisation(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The table number and the three input values are read-only here. The refresh relations in
    // relations.cpp have the host read them again when the linearisation or the table number
    // changes, so they show current values without being edited from this group. The entries
    // before and after them carry no qualifier.
    Open(m, LinearisationLabel())
        .Entry(ID_TitleLinearisation, kReadOnly)
        .Entries({ID_parLevelUllageMode, ID_parLinearisation, ID_parCustomerUnit})
        .Entry(ID_parTableNumber, kReadOnly)
        .Entry(ID_parInputLevelManual, kReadOnly)
        .Entry(ID_parInputLevelHalfAutomatic, kReadOnly)
        .Entry(ID_parInputVolume, kReadOnly)
        .Entries({ID_parMaxVolume, ID_parCylinderVessel});
    return m.Done();
}

// The only topic group without a heading entry.
CDDObject* CAttributeCalculation::CalcAttributes_var_extended_calibration(CalculationContext context,
                                                                        CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Six read-only entries come first, then three plain ones, each in the order written. The
    // blocking distance repeats the one in the basic setup.
    Open(m, ExtendedCalibrationLabel())
        .Entry(ID_parCheckDistance, kReadOnly)
        .Entry(ID_parSuppressionDistance, kReadOnly)
        .Entry(ID_parStartMappingRecord, kReadOnly)
        .Entry(ID_parPresMapRange, kReadOnly)
        .Entry(ID_parCustTankMap, kReadOnly)
        .Entry(ID_parEchoQuality, kReadOnly)
        .Entries({ID_parOffsetOfMeasuredDistance, ID_parOutputDamping, ID_parBlockingDistance});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_profibus_parameter(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The three simulation entries are read-only and split the plain entries in two. The output
    // value listed here is shown in the analog-input block's output unit through the unit relation
    // in relations.cpp. The last three display-value entries are the same three that the view
    // menu's display-value window lists.
    Open(m, ProfibusParametersLabel())
        .Entry(ID_TitleProfibusParameter, kReadOnly)
        .Entries({ID_parPADeviceBusAddress, ID_parPAIdentNumberSelector, ID_phys_pa_set_unit_to_bus_offline,
                  ID_parPAAIOutValue, ID_parPAAIOutStatus})
        .Entry(ID_parSimulation, kReadOnly)
        .Entry(ID_parSimulationValueLevel, kReadOnly)
        .Entry(ID_parSimulationValueVolume, kReadOnly)
        .Entries({ID_parPA2ndCyclicValue, ID_parPASelectMainValue, ID_parPADisplayValue, ID_parPADisplayValueStatus,
                  ID_parPADisplayValueAvailable});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_display(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    Open(m, DisplayLabel())
        .Entry(ID_TitleDisplay, kReadOnly)
        .Entries({ID_parLanguage, ID_parBackToHome, ID_parFormatDisplay_ft, ID_parNoOfDecimals,
                  ID_parSeparationCharacter});
    return m.Done();
}

// The unlock parameter is read-only from the WHG code upwards.
CDDObject* CAttributeCalculation::CalcAttributes_var_diagnostics(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Clearing the last error and showing the access level carry no qualifier. The shown access
    // level is read again whenever the unlock parameter changes, through the refresh relation in
    // relations.cpp.
    Open(m, DiagnosticsLabel())
        .Entry(ID_TitleDiagnostics, kReadOnly)
        .Entry(ID_parActualError, kReadOnly)
        .Entry(ID_parLastError, kReadOnly)
        .Entry(ID_parClearLastError)
        .Entry(ID_TitleDiagnosticsReset, kReadOnly)
        .Entry(ID_parShowAccess);
    // The chain is broken here because the unlock parameter's qualifier depends on the conditions:
    // it gets kReadOnly when CodeLocksUnlockEntry is true and kNoQualifier otherwise. The four
    // entries after it are read-only under every code.
    m.Entry(ID_parOperationCode, CodeLocksUnlockEntry(m.conditions()) ? kReadOnly : kNoQualifier)
        .Entry(ID_parMeasuredDistance, kReadOnly)
        .Entry(ID_parMeasuredLevel, kReadOnly)
        .Entry(ID_parApplicationParameter, kReadOnly)
        .Entry(ID_parDetectionWindow, kReadOnly);
    return m.Done();
}

// The tag, a member of the tag collection, is editable under the customer, service and
// debug codes only.
CDDObject* CAttributeCalculation::CalcAttributes_var_system_parameter(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    CTempObjectList tagObjects;  // the collection and member object, released before the values read
    Open(m, SystemParametersLabel()).Entry(ID_TitleSystemParameter, kReadOnly);
    // Under any code outside the three listed, editable is false and the tag gets kReadOnly.
    const bool editable =
        CodeIsOneOf(m.conditions(), {kAccessCustomerCode, kAccessServiceCode, kAccessDebugUnlockCode});
    // The tag goes in through AddCollectionMemberEntry rather than the builder, because it is a
    // collection member whose objects tagObjects holds. Item is static_cast to CDDMenu, so this
    // builder must only be called for a menu item. In program order the tag is added after the
    // heading and before the profile revision.
    AddCollectionMemberEntry(*this, context, static_cast<CDDMenu*>(item), tagObjects, ID_collectionTag, "parTagMPM",
                             editable ? kNoQualifier : kReadOnly);
    // The serial number is the only read-only entry after the tag.
    m.Entries({ID_parPAProfileRevision, ID_parProtSoftVersionString})
        .Entry(ID_parSerialNumber, kReadOnly)
        .Entries({ID_parDistanceUnit, ID_parTemperatureUnit});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_service(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The twelve sub-groups are numbered 0 to 9, 12 and 15, and each has its own
    // CalcAttributes_pardService builder below. Like the other service groups, this one uses a
    // plain label string, while the topic groups call label functions.
    Open(m, "Service").Entries({ID_pardService0, ID_pardService1, ID_pardService2, ID_pardService3, ID_pardService4,
                                ID_pardService5, ID_pardService6, ID_pardService7, ID_pardService8, ID_pardService9,
                                ID_pardService12, ID_pardService15});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService0(CalculationContext context, CDDObject* item) {
    // The current first-echo factor and the calculated edge parameter listed here are listed again
    // in the first-echo and edge groups.
    return BuildReadOnlyGroup(*this, context, item, "info",
                              {ID_parCurrentAmplitude, ID_parAmplitudeOverSuppression, ID_parAmplitudeOverFAC,
                               ID_parUnfilteredDistance, ID_parCalcEdgeParameter, ID_parCurrentFirstEchoFactor,
                               ID_parDeviceName, ID_parOrderCode});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService1(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "distance",
                              {ID_parMamFilterLength, ID_parMamFilterBorder, ID_parFilterConstMin,
                               ID_parFilterConstMax, ID_parInnovationFiltConstMax, ID_parHystereseWidth,
                               ID_parEchoLostRampUp, ID_parEchoLostRampDown, ID_parUnfilteredDistanceRaw});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService2(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "envelope",
                              {ID_parFilterBreite, ID_parHkStatCountPos, ID_parHkStatCountNeg, ID_parMergingEchoes,
                               ID_parMergingWindow, ID_parMergingEchoDist, ID_parMergingRatio,
                               ID_parEnvelopeEnergy});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService3(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "mapping",
                              {ID_parMappingAdder, ID_parMappingWidth, ID_parMappingAverage, ID_parFacAdder,
                               ID_parFACWidth, ID_parWeightMode, ID_parCustomerMappingValid});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService4(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "edge",
                              {ID_parEdgeDetectionMode, ID_parEdgeParameter, ID_parCalcEdgeParameter});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService5(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // This group is built by hand because the software revision heads it with kRevisionHead
    // instead of kReadOnly. The loop then gives the other eight entries kReadOnly, just as
    // BuildReadOnlyGroup would.
    Open(m, "first echo").Entry(ID_phys_software_rev, kRevisionHead);
    for (auto entry : {ID_parFirstEchoFactor, ID_parFefThreshold, ID_parFefNearFactor, ID_parFefDistanceNear,
                       ID_parFefDistanceFar, ID_parFefEdge, ID_parMaxEchoSN, ID_parCurrentFirstEchoFactor})
        m.Entry(entry, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService6(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "tank bottom",
                              {ID_parDishBottomDetection, ID_parAmplLevelBottomDetection,
                               ID_parMinLevelBottomDetection, ID_parRangeTankBottomDetection,
                               ID_parClipDistanceToEmpty, ID_parLevelSpeed});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService7(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "measurement",
                              {ID_parZeroDistance, ID_parSonicSpeed, ID_parTempCoefficient, ID_parClearMaxMeasTemp});
}

// The maximum measuring distance for every code but the customer code and a locked device,
// and for those while the print switch is on.
CDDObject* CAttributeCalculation::CalcAttributes_pardService8(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    const Conditions& c = m.conditions();
    // The sensor type after the revision head is the only entry in this group without a qualifier.
    Open(m, "sensor table").Entry(ID_phys_software_rev, kRevisionHead).Entry(ID_parSensorType);
    // For example, under the customer code with the print switch off, neither test holds, so the
    // maximum measuring distance is left out and the sensor detection follows the sensor type
    // directly. With the print switch on, the same code adds it read-only between them.
    if (CodeIsOneOf(c, {kAccessHardLockCode, kAccessWhgCode, kAccessServiceViewOnlyCode, kAccessServiceCode,
                        kAccessDebugUnlockCode}) ||
        PrintActive(c))
        m.Entry(ID_parAbsMaxMessDist, kReadOnly);
    for (auto entry : {ID_parSensorDetection, ID_parSensorTableIndex, ID_parSensorTableValue,
                       ID_parEditRangeMaxSampleDist})
        m.Entry(entry, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService9(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "algorithm 1",
                              {ID_parNoiseFillingRamp, ID_parNoiseFillingBorder, ID_parNoiseFillingSwitch,
                               ID_parEchoFoundDelay, ID_parEchoLostDelay, ID_parJumpDelayBase, ID_parJumpDelaySlope,
                               ID_parNoJumpWindowWith, ID_parDelayTimer});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService12(CalculationContext context, CDDObject* item) {
    return BuildReadOnlyGroup(*this, context, item, "system 1",
                              {ID_parDisplayVersion, ID_parCalculatedCycleTime, ID_parSwVersion, ID_parParamVersion});
}

CDDObject* CAttributeCalculation::CalcAttributes_pardService15(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The three index and read/write entries are read-only; the two algorithm-state entries after
    // them carry no qualifier.
    Open(m, "debug")
        .Entry(ID_parDaaIndex1, kReadOnly)
        .Entry(ID_parDaaIndex2, kReadOnly)
        .Entry(ID_parDaaRdWrValue, kReadOnly)
        .Entries({ID_parErrorStateOfAlgorithm, ID_parStateOfAlgorithm});
    return m.Done();
}
