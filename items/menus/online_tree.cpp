// The online copies of the maker's parameter table, its groups and the profile tabs, under
// the online root. These builders put their access after the entries.
#include "core/attribute_calculation.h"
#include "items/kit/collection_member_entry.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/access_tests.h"
#include "items/menus/labels.h"
#include "items/menus/profile_tabs.h"

using namespace menu_tree;

namespace {

// BuildGroup is shared by the online groups whose entry lists are fixed. It sets the label, adds
// the entries in the order given without a qualifier, and sets the online access last. A group
// that needs a condition or a qualifier builds its own MenuBuilder instead.
CDDObject* BuildGroup(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                      const char* label, std::initializer_list<std::int32_t> entries) {
    MenuBuilder m(calc, context, item);
    m.Label(label).Entries(entries).Access(kOnline);
    return m.Done();
}

}  // namespace

// The service dialog under the hard-lock, view-only, service and debug codes, or while the
// print switch is on.
CDDObject* CAttributeCalculation::CalcAttributes_VO_S_Matrix_online(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(MatrixLabel())
        .Entries({ID_var_basic_setup_online, ID_var_safety_settings_online, ID_var_temperature_online,
                  ID_var_linearisation_online, ID_var_extended_calibration_online, ID_var_profibus_parameter_online,
                  ID_var_display_online, ID_var_diagnostics_online, ID_var_system_parameter_online});
    // With the service code or the print switch, the online table gains the dialog item
    // ID_OnlineDialog_Adjust_Service, where the offline table adds its service group. With
    // neither, the table keeps its nine groups.
    if (ServiceCodeEntered(m.conditions()) || PrintActive(m.conditions())) m.Entry(ID_OnlineDialog_Adjust_Service);
    // Access is set only after every entry, including the conditional one, which is the order this
    // file follows in every builder.
    m.Access(kOnline);
    return m.Done();
}

// The measured value heads the group while the print switch is on.
CDDObject* CAttributeCalculation::CalcAttributes_var_basic_setup_online(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(BasicSetupLabel());
    // Without the print switch the measured value is not in the group at all, so the group starts
    // with the software version string. Offline, the measured value is always the first entry.
    if (PrintActive(m.conditions())) m.Entry(ID_parMeasuredValue);
    // Every entry here is added without a qualifier. Offline, the version string, device name,
    // order code and distances are read-only. This group also ends with the present error, which
    // the offline group does not have.
    m.Entries({ID_parProtSoftVersionString, ID_parTagNumber, ID_parDeviceName, ID_parOrderCode, ID_parTankShape,
               ID_parDielectricConstant, ID_parProcessCondition, ID_parEmptyCalibration, ID_parFullCalibration,
               ID_parBlockingDistance, ID_parMeasuredDistance, ID_parCheckDistance, ID_parSuppressionDistance,
               ID_parStartMappingRecord, ID_parActualError})
        .Access(kOnline);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_safety_settings_online(CalculationContext context,
                                                                          CDDObject* item) {
    // All seven safety entries go through BuildGroup, so the alarm acknowledgement is editable
    // here, unlike offline.
    return BuildGroup(*this, context, item, SafetySettingsLabel(),
                      {ID_parOutputOnAlarm, ID_parReactionLostEcho, ID_parRampInPercentPerMin,
                       ID_parDelayTimeOnLostEcho, ID_parLevelWithinSafetyDistance, ID_parInSafetyDistance,
                       ID_parAcknowledgeAlarm});
}

CDDObject* CAttributeCalculation::CalcAttributes_var_temperature_online(CalculationContext context, CDDObject* item) {
    // The same five temperature entries as offline, with no qualifier and the online access.
    return BuildGroup(*this, context, item, TemperatureLabel(),
                      {ID_parMeasuredTemperature, ID_parMaxTempLimit, ID_parMaxMeasuredTemperature,
                       ID_parOnHighTemperature, ID_parDefectTemperatureSensor});
}

CDDObject* CAttributeCalculation::CalcAttributes_var_linearisation_online(CalculationContext context,
                                                                        CDDObject* item) {
    // These are the offline entries in the same order, all without a qualifier, followed by the
    // present error as the tenth entry.
    return BuildGroup(*this, context, item, LinearisationLabel(),
                      {ID_parLevelUllageMode, ID_parLinearisation, ID_parCustomerUnit, ID_parTableNumber,
                       ID_parInputLevelManual, ID_parInputLevelHalfAutomatic, ID_parInputVolume, ID_parMaxVolume,
                       ID_parCylinderVessel, ID_parActualError});
}

CDDObject* CAttributeCalculation::CalcAttributes_var_extended_calibration_online(CalculationContext context,
                                                                               CDDObject* item) {
    // The present error sits in the middle of this list, right after the start-mapping record,
    // rather than at the end as in the linearisation group. There is no revision entry here.
    return BuildGroup(*this, context, item, ExtendedCalibrationLabel(),
                      {ID_parMeasuredDistance, ID_parCheckDistance, ID_parSuppressionDistance,
                       ID_parStartMappingRecord, ID_parActualError, ID_parPresMapRange, ID_parCustTankMap,
                       ID_parEchoQuality, ID_parOffsetOfMeasuredDistance, ID_parOutputDamping,
                       ID_parBlockingDistance});
}

CDDObject* CAttributeCalculation::CalcAttributes_var_profibus_parameter_online(CalculationContext context,
                                                                             CDDObject* item) {
    // This group uses the online set-unit-to-bus item. The three simulation entries get no
    // qualifier, unlike offline.
    return BuildGroup(*this, context, item, ProfibusParametersLabel(),
                      {ID_parPADeviceBusAddress, ID_parPAIdentNumberSelector, ID_phys_pa_set_unit_to_bus_online,
                       ID_parPAAIOutValue, ID_parPAAIOutStatus, ID_parSimulation, ID_parSimulationValueLevel,
                       ID_parSimulationValueVolume, ID_parPA2ndCyclicValue, ID_parPASelectMainValue,
                       ID_parPADisplayValue, ID_parPADisplayValueStatus, ID_parPADisplayValueAvailable});
}

CDDObject* CAttributeCalculation::CalcAttributes_var_display_online(CalculationContext context, CDDObject* item) {
    // The same five display entries as offline.
    return BuildGroup(*this, context, item, DisplayLabel(),
                      {ID_parLanguage, ID_parBackToHome, ID_parFormatDisplay_ft, ID_parNoOfDecimals,
                       ID_parSeparationCharacter});
}

// The present error heads the group while the print switch is on; the unlock parameter is
// read-only from the WHG code upwards.
CDDObject* CAttributeCalculation::CalcAttributes_var_diagnostics_online(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(DiagnosticsLabel());
    // The present error is listed only with the print switch on. Without it, the group starts with
    // the last error.
    if (PrintActive(m.conditions())) m.Entry(ID_parActualError);
    // The reset entry appears in this group online only; the offline diagnostics group has none.
    // These four entries are all added without a qualifier.
    m.Entries({ID_parLastError, ID_parClearLastError, ID_parReset, ID_parShowAccess});
    // The unlock entry's qualifier is chosen at build time: CodeLocksUnlockEntry returning true
    // makes it kReadOnly, and false leaves it without one. The four entries after it take no
    // qualifier online, while offline they are read-only. Access is still set last.
    m.Entry(ID_parOperationCode, CodeLocksUnlockEntry(m.conditions()) ? kReadOnly : kNoQualifier)
        .Entries({ID_parMeasuredDistance, ID_parMeasuredLevel, ID_parDetectionWindow, ID_parApplicationParameter})
        .Access(kOnline);
    return m.Done();
}

// The tag, a member of the tag collection, is editable under the customer, service and
// debug codes only.
CDDObject* CAttributeCalculation::CalcAttributes_var_system_parameter_online(CalculationContext context,
                                                                           CDDObject* item) {
    MenuBuilder m(*this, context, item);
    CTempObjectList tagObjects;  // the collection and member object, released before the values read
    // Setting the label and making the empty Entries call before the tag is what makes the tag the
    // first entry of the group.
    m.Label(SystemParametersLabel()).Entries({});  // the entry list, for the tag entry to join
    // editable is true when any one of the three codes is entered. Any other code makes the tag
    // kReadOnly, which the offline group never does.
    const bool editable =
        CodeIsOneOf(m.conditions(), {kAccessCustomerCode, kAccessServiceCode, kAccessDebugUnlockCode});
    // Item is cast to CDDMenu without a check, so this builder must only run for a menu item.
    // tagObjects stays alive until the method returns.
    AddCollectionMemberEntry(*this, context, static_cast<CDDMenu*>(item), tagObjects, ID_collectionTag, "parTagMPM",
                             editable ? kNoQualifier : kReadOnly);
    // The five remaining entries and the access are added after the tag, all without a qualifier,
    // keeping access last as elsewhere in this file.
    m.Entries({ID_parPAProfileRevision, ID_parProtSoftVersionString, ID_parSerialNumber, ID_parDistanceUnit,
               ID_parTemperatureUnit})
        .Access(kOnline);
    return m.Done();
}

// ---- the profile tabs; the output tab names the base output tabs ----

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_PA_Profil_online(CalculationContext context, CDDObject* item) {
    // The online profile tree has the same shape as the offline one, with kOnline passed to every
    // tab builder instead of kOffline.
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kRoot,
                          {ID_Tab_s_ident_online, ID_Tab_s_input_online, ID_Tab_s_output_online,
                           ID_Tab_s_certificates_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_online(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kIdent,
                          {ID_Tab_s_ident_opunit_online, ID_Tab_s_ident_device_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_opunit_online(CalculationContext context,
                                                                         CDDObject* item) {
    // This is a writable leaf, so kNoQualifier is passed; its _RO twin differs only by passing
    // kReadOnly.
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kOperationUnit, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_device_online(CalculationContext context,
                                                                         CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kDevice, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_online(CalculationContext context, CDDObject* item) {
    // The input tab has one child, the online measurement-window leaf.
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kInput, {ID_Tab_s_input_measwindow_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_measwindow_online(CalculationContext context,
                                                                             CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kMeasurementWindow, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_online(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kOutput,
                          {ID_Tab_s_output_signal, ID_Tab_s_output_limits, ID_Tab_s_func1_FSafe});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_signal_online(CalculationContext context,
                                                                          CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kOutputSignal, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_limits_online(CalculationContext context,
                                                                          CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kOutputLimits, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_FSafe_online(CalculationContext context,
                                                                        CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kFailSafe, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_certificates_online(CalculationContext context,
                                                                         CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kCertificates, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_PA_Profil_RO_online(CalculationContext context,
                                                                         CDDObject* item) {
    // The read-only root has the same kRoot kind as the writable one. The read-only effect comes
    // only from the kReadOnly passed at its leaves.
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kRoot,
                          {ID_Tab_s_ident_RO_online, ID_Tab_s_input_RO_online, ID_Tab_s_output_RO_online,
                           ID_Tab_s_certificates_RO_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_RO_online(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kIdent,
                          {ID_Tab_s_ident_opunit_RO_online, ID_Tab_s_ident_device_RO_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_opunit_RO_online(CalculationContext context,
                                                                            CDDObject* item) {
    // kReadOnly here is the whole difference from the writable operation-unit leaf.
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kOperationUnit, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_device_RO_online(CalculationContext context,
                                                                            CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kDevice, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_RO_online(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kInput, {ID_Tab_s_input_measwindow_RO_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_measwindow_RO_online(CalculationContext context,
                                                                                CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kMeasurementWindow, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_RO_online(CalculationContext context, CDDObject* item) {
    // Unlike the writable output tab, this one names its own read-only online children.
    return BuildTabOfTabs(*this, context, item, kOnline, ProfileTab::kOutput,
                          {ID_Tab_s_output_signal_RO_online, ID_Tab_s_output_limits_RO_online,
                           ID_Tab_s_func1_FSafe_RO_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_signal_RO_online(CalculationContext context,
                                                                             CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kOutputSignal, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_limits_RO_online(CalculationContext context,
                                                                             CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kOutputLimits, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_FSafe_RO_online(CalculationContext context,
                                                                           CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kFailSafe, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_certificates_RO_online(CalculationContext context,
                                                                            CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOnline, ProfileTab::kCertificates, kReadOnly);
}
