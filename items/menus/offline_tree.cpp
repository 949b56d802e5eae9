// The offline copies of the maker's parameter table, its groups and the profile tabs,
// under the offline root.
#include "core/attribute_calculation.h"
#include "items/kit/collection_member_entry.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/access_tests.h"
#include "items/menus/labels.h"
#include "items/menus/profile_tabs.h"
#include "items/menus/qualifiers.h"

using namespace menu_tree;

namespace {

MenuBuilder& Open(MenuBuilder& m, const char* label) { return m.Access(kOffline).Label(label); }

}  // namespace

// The service group under the hard-lock, view-only, service and debug codes, or while the
// print switch is on.
CDDObject* CAttributeCalculation::CalcAttributes_VO_S_Matrix_offline(CalculationContext context, CDDObject* item) {
    // Every method in this file builds on the item the host passed in and returns what m.Done()
    // gives back. Nothing is added to that item after Done is called.
    MenuBuilder m(*this, context, item);
    // The nine groups are added first, in a fixed order, and each is the offline copy. The service
    // group is added after this chain, so when it appears it is always the tenth and last entry.
    Open(m, MatrixLabel())
        .Entries({ID_var_basic_setup_offline, ID_var_safety_settings_offline, ID_var_temperature_offline,
                  ID_var_linearisation_offline, ID_var_extended_calibration_offline,
                  ID_var_profibus_parameter_offline, ID_var_display_offline, ID_var_diagnostics_offline,
                  ID_var_system_parameter_offline});
    // The test is an OR. With the print switch on, the service group is listed even when none of
    // the codes is entered. With neither, the table keeps its nine groups.
    if (ServiceCodeEntered(m.conditions()) || PrintActive(m.conditions())) m.Entry(ID_var_service_offline);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_basic_setup_offline(CalculationContext context,
                                                                       CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Entries passed without a qualifier stay editable in the offline data set. Those given
    // kReadOnly are listed but cannot be changed here. The calls add entries in the order written,
    // so the five editable calibration entries sit between the read-only order code and the
    // read-only distances. The online group instead starts with the measured value only while the
    // print switch is on.
    Open(m, BasicSetupLabel())
        .Entry(ID_parMeasuredValue)
        .Entry(ID_parProtSoftVersionString, kReadOnly)
        .Entry(ID_parTagNumber)
        .Entry(ID_parDeviceName, kReadOnly)
        .Entry(ID_parOrderCode, kReadOnly)
        .Entries({ID_parTankShape, ID_parDielectricConstant, ID_parProcessCondition, ID_parEmptyCalibration,
                  ID_parFullCalibration})
        .Entry(ID_parBlockingDistance, kReadOnly)
        .Entry(ID_parMeasuredDistance, kReadOnly)
        .Entry(ID_parCheckDistance, kReadOnly)
        .Entry(ID_parSuppressionDistance, kReadOnly)
        .Entry(ID_parStartMappingRecord, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_safety_settings_offline(CalculationContext context,
                                                                           CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Six alarm and lost-echo settings go in one call without a qualifier. Only the alarm
    // acknowledgement is read-only offline. The online group lists it among the others with no
    // qualifier.
    Open(m, SafetySettingsLabel())
        .Entries({ID_parOutputOnAlarm, ID_parReactionLostEcho, ID_parRampInPercentPerMin, ID_parDelayTimeOnLostEcho,
                  ID_parLevelWithinSafetyDistance, ID_parInSafetyDistance})
        .Entry(ID_parAcknowledgeAlarm, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_temperature_offline(CalculationContext context,
                                                                       CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // All five temperature entries are added without a qualifier. They match the online
    // temperature group entry for entry and in the same order.
    Open(m, TemperatureLabel())
        .Entries({ID_parMeasuredTemperature, ID_parMaxTempLimit, ID_parMaxMeasuredTemperature,
                  ID_parOnHighTemperature, ID_parDefectTemperatureSensor});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_linearisation_offline(CalculationContext context,
                                                                         CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The mode, linearisation and customer unit come first and stay editable. The table number and
    // the three manual, half-automatic and volume inputs are read-only. The maximum volume and
    // cylinder entries close the group, editable again. The online group lists the same items with
    // no qualifiers and adds the present error at the end.
    Open(m, LinearisationLabel())
        .Entries({ID_parLevelUllageMode, ID_parLinearisation, ID_parCustomerUnit})
        .Entry(ID_parTableNumber, kReadOnly)
        .Entry(ID_parInputLevelManual, kReadOnly)
        .Entry(ID_parInputLevelHalfAutomatic, kReadOnly)
        .Entry(ID_parInputVolume, kReadOnly)
        .Entries({ID_parMaxVolume, ID_parCylinderVessel});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_extended_calibration_offline(CalculationContext context,
                                                                                CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The software revision entry heads the group with kRevisionHead, the only use of that
    // qualifier in this file; the online group has no such entry. Of the remaining ten entries,
    // only the offset and the output damping are left editable.
    Open(m, ExtendedCalibrationLabel())
        .Entry(ID_phys_software_rev, kRevisionHead)
        .Entry(ID_parMeasuredDistance, kReadOnly)
        .Entry(ID_parCheckDistance, kReadOnly)
        .Entry(ID_parSuppressionDistance, kReadOnly)
        .Entry(ID_parStartMappingRecord, kReadOnly)
        .Entry(ID_parPresMapRange, kReadOnly)
        .Entry(ID_parCustTankMap, kReadOnly)
        .Entry(ID_parEchoQuality, kReadOnly)
        .Entries({ID_parOffsetOfMeasuredDistance, ID_parOutputDamping})
        .Entry(ID_parBlockingDistance, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_profibus_parameter_offline(CalculationContext context,
                                                                              CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The set-unit-to-bus entry here is the offline item ID_phys_pa_set_unit_to_bus_offline rather
    // than the online one. The three simulation entries are read-only offline, while the online
    // group adds them with no qualifier.
    Open(m, ProfibusParametersLabel())
        .Entries({ID_parPADeviceBusAddress, ID_parPAIdentNumberSelector, ID_phys_pa_set_unit_to_bus_offline,
                  ID_parPAAIOutValue, ID_parPAAIOutStatus})
        .Entry(ID_parSimulation, kReadOnly)
        .Entry(ID_parSimulationValueLevel, kReadOnly)
        .Entry(ID_parSimulationValueVolume, kReadOnly)
        .Entries({ID_parPA2ndCyclicValue, ID_parPASelectMainValue, ID_parPADisplayValue, ID_parPADisplayValueStatus,
                  ID_parPADisplayValueAvailable});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_var_display_offline(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The five display entries are added without a qualifier. The list is identical to the online
    // display group.
    Open(m, DisplayLabel())
        .Entries({ID_parLanguage, ID_parBackToHome, ID_parFormatDisplay_ft, ID_parNoOfDecimals,
                  ID_parSeparationCharacter});
    return m.Done();
}

// The unlock parameter is read-only from the WHG code upwards.
CDDObject* CAttributeCalculation::CalcAttributes_var_diagnostics_offline(CalculationContext context,
                                                                       CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The present error, the last error and the clear-last-error entry are read-only offline. The
    // show-access entry is added without a qualifier. Unlike the online group, this one has no
    // reset entry.
    Open(m, DiagnosticsLabel())
        .Entry(ID_parActualError, kReadOnly)
        .Entry(ID_parLastError, kReadOnly)
        .Entry(ID_parClearLastError, kReadOnly)
        .Entry(ID_parShowAccess);
    // The chain is broken here so that the unlock entry's qualifier can be chosen from the
    // conditions. CodeLocksUnlockEntry returning true gives kReadOnly, and false gives
    // kNoQualifier. The four entries after it are read-only either way.
    m.Entry(ID_parOperationCode, CodeLocksUnlockEntry(m.conditions()) ? kReadOnly : kNoQualifier)
        .Entry(ID_parMeasuredDistance, kReadOnly)
        .Entry(ID_parMeasuredLevel, kReadOnly)
        .Entry(ID_parDetectionWindow, kReadOnly)
        .Entry(ID_parApplicationParameter, kReadOnly);
    return m.Done();
}

// The tag entry heads the group. The codes are tested as in the base and online groups,
// but the offline tag stays editable whatever they give: it edits the offline data set.
CDDObject* CAttributeCalculation::CalcAttributes_var_system_parameter_offline(CalculationContext context,
                                                                            CDDObject* item) {
    MenuBuilder m(*this, context, item);
    CTempObjectList tagObjects;  // the collection and member object, released before the values read
    // Setting the label and making the empty Entries call before AddCollectionMemberEntry is what
    // puts the tag ahead of every other entry. Moving the tag call below the later Entries calls
    // would make it the last entry instead.
    Open(m, SystemParametersLabel()).Entries({});  // the entry list, for the tag entry to join
    CodeIsOneOf(m.conditions(), {kAccessCustomerCode, kAccessServiceCode, kAccessDebugUnlockCode});
    // The tag is added through AddCollectionMemberEntry on the menu item itself. It is found by
    // the collection ID_collectionTag and the member name parTagMPM, and it always gets
    // kNoQualifier. Item is cast to CDDMenu without a check, so this builder must only be reached
    // for a menu item.
    AddCollectionMemberEntry(*this, context, static_cast<CDDMenu*>(item), tagObjects, ID_collectionTag, "parTagMPM",
                             kNoQualifier);
    // The serial number is the only read-only entry after the tag. Online, these same five entries
    // take no qualifier.
    m.Entries({ID_parPAProfileRevision, ID_parProtSoftVersionString})
        .Entry(ID_parSerialNumber, kReadOnly)
        .Entries({ID_parDistanceUnit, ID_parTemperatureUnit});
    return m.Done();
}

// The service groups of the base table themselves: they have no offline copies.
CDDObject* CAttributeCalculation::CalcAttributes_var_service_offline(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Twelve service entries, numbered 0 to 9, 12 and 15, go in one call with no qualifier. The
    // numbers 10, 11, 13 and 14 are not listed.
    Open(m, "Service").Entries({ID_pardService0, ID_pardService1, ID_pardService2, ID_pardService3, ID_pardService4,
                                ID_pardService5, ID_pardService6, ID_pardService7, ID_pardService8, ID_pardService9,
                                ID_pardService12, ID_pardService15});
    return m.Done();
}

// ---- the profile tabs; the output tab names the base output tabs ----

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_PA_Profil_offline(CalculationContext context, CDDObject* item) {
    // Tabs that hold other tabs go through BuildTabOfTabs, which is given the offline access, a
    // ProfileTab kind and the child tab items in order. The writable and read-only trees use the
    // same kinds and differ only in the children they name and in the qualifier passed at the
    // leaves.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kRoot,
                          {ID_Tab_s_ident_offline, ID_Tab_s_input_offline, ID_Tab_s_output_offline,
                           ID_Tab_s_certificates_offline});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_offline(CalculationContext context, CDDObject* item) {
    // The identification tab holds two children, the operation-unit leaf and the device leaf, in
    // that order.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kIdent,
                          {ID_Tab_s_ident_opunit_offline, ID_Tab_s_ident_device_offline});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_opunit_offline(CalculationContext context,
                                                                          CDDObject* item) {
    // Leaf tabs go through BuildTabOfVariables, which takes a ProfileTab kind instead of a list of
    // items. Here kNoQualifier is passed, and the matching _RO builder passes kReadOnly. That
    // qualifier is the only difference between the two.
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOperationUnit, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_device_offline(CalculationContext context,
                                                                          CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kDevice, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_offline(CalculationContext context, CDDObject* item) {
    // The input tab has a single child, the measurement-window leaf.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kInput, {ID_Tab_s_input_measwindow_offline});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_measwindow_offline(CalculationContext context,
                                                                              CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kMeasurementWindow, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_offline(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kOutput,
                          {ID_Tab_s_output_signal, ID_Tab_s_output_limits, ID_Tab_s_func1_FSafe});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_signal_offline(CalculationContext context,
                                                                           CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputSignal, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_limits_offline(CalculationContext context,
                                                                           CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputLimits, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_FSafe_offline(CalculationContext context,
                                                                         CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kFailSafe, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_certificates_offline(CalculationContext context,
                                                                          CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kCertificates, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_PA_Profil_RO_offline(CalculationContext context,
                                                                          CDDObject* item) {
    // The read-only root uses the same kRoot kind as the writable root. Its read-only result comes
    // entirely from the _RO children, whose leaves pass kReadOnly.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kRoot,
                          {ID_Tab_s_ident_RO_offline, ID_Tab_s_input_RO_offline, ID_Tab_s_output_RO_offline,
                           ID_Tab_s_certificates_RO_offline});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_RO_offline(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kIdent,
                          {ID_Tab_s_ident_opunit_RO_offline, ID_Tab_s_ident_device_RO_offline});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_opunit_RO_offline(CalculationContext context,
                                                                             CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOperationUnit, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_device_RO_offline(CalculationContext context,
                                                                             CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kDevice, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_RO_offline(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kInput,
                          {ID_Tab_s_input_measwindow_RO_offline});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_measwindow_RO_offline(CalculationContext context,
                                                                                 CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kMeasurementWindow, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_RO_offline(CalculationContext context,
                                                                       CDDObject* item) {
    // Unlike the writable output tab, this one names its own read-only offline children. Its
    // leaves therefore carry both the offline access and kReadOnly.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kOutput,
                          {ID_Tab_s_output_signal_RO_offline, ID_Tab_s_output_limits_RO_offline,
                           ID_Tab_s_func1_FSafe_RO_offline});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_signal_RO_offline(CalculationContext context,
                                                                              CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputSignal, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_limits_RO_offline(CalculationContext context,
                                                                              CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputLimits, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_FSafe_RO_offline(CalculationContext context,
                                                                            CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kFailSafe, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_certificates_RO_offline(CalculationContext context,
                                                                             CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kCertificates, kReadOnly);
}
