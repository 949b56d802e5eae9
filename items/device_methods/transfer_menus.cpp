// The two transfer root menus: what a whole-device download writes and what an upload
// reads, each with the actions that bracket its transfer. Entries that only make sense for
// the display format, the lost-echo reaction or a service-level unlock code are added only
// while the current values say so.
#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"

namespace {

// The hard-lock, WHG, view-only service, service or debug-unlock code is entered.
bool AnyLockingOrServiceCode(const Conditions& c) {
    // Five codes count: hard-lock, WHG, view-only service, service and debug-unlock. Each
    // comparison reads the current parOperationCode, and any other value yields false.
    return c.Equal(ID_parOperationCode, kAccessHardLockCode) || c.Equal(ID_parOperationCode, kAccessWhgCode) ||
           c.Equal(ID_parOperationCode, kAccessServiceViewOnlyCode) ||
           c.Equal(ID_parOperationCode, kAccessServiceCode) || c.Equal(ID_parOperationCode, kAccessDebugUnlockCode);
}

// The same without the WHG code: the service parameters are shown.
bool ServiceLevelCode(const Conditions& c) {
    // A WHG code gives true in AnyLockingOrServiceCode but false here. It therefore lists
    // parAbsMaxMessDist in the upload but keeps the service block hidden.
    return c.Equal(ID_parOperationCode, kAccessHardLockCode) ||
           c.Equal(ID_parOperationCode, kAccessServiceViewOnlyCode) ||
           c.Equal(ID_parOperationCode, kAccessServiceCode) || c.Equal(ID_parOperationCode, kAccessDebugUnlockCode);
}

// Only display format 0 counts. Any other value drops both the decimals entry and the
// separation-character entry from the download.
bool DecimalDisplayFormat(const Conditions& c) { return c.Equal(ID_parFormatDisplay_ft, 0); }
// Only reaction 2 adds the ramp rate to the download; other reactions leave it out.
bool RampOnLostEcho(const Conditions& c) { return c.Equal(ID_parReactionLostEcho, 2); }

}  // namespace

// The list is built in pieces so that each conditional entry is tested at its own position among
// the unconditional ones.
CDDObject* CAttributeCalculation::CalcAttributes_WriteToDevice(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The pre- and post-write actions are the methods in transfer_methods.cpp. They back up the
    // operation code, unlock with the service code, and write the backup back once the download
    // ends. This label is plain text, unlike the multilingual upload label.
    m.Label("WriteToDevice")
        .Access(kOnline)
        .PreWriteActions({ID_WriteToDevicePreWriteActions})
        .PostWriteActions({ID_WriteToDevicePostWriteActions})
        .Entries({
            ID_parLevelUllageMode, ID_parLinearisation, ID_parDistanceUnit, ID_parCustomerUnit,
            ID_parDetectionWindow, ID_parAcknowledgeAlarm, ID_parOffsetOfMeasuredDistance, ID_parTemperatureUnit,
            ID_parLanguage, ID_parPAIdentNumberSelector, ID_parPA2ndCyclicValue, ID_parPASelectMainValue});
    // With parFormatDisplay_ft 0, parNoOfDecimals follows parPASelectMainValue. With any other
    // value, the list goes straight on to parTankShape.
    if (DecimalDisplayFormat(m.conditions())) m.Entry(ID_parNoOfDecimals);
    m.Entries({
            ID_parTankShape, ID_parDielectricConstant, ID_parProcessCondition, ID_parEmptyCalibration,
            ID_parFullCalibration, ID_parFormatDisplay_ft, ID_parOutputOnAlarm, ID_parReactionLostEcho});
    // With parReactionLostEcho 2, the ramp entry sits right after the reaction itself and before
    // the delay time.
    if (RampOnLostEcho(m.conditions())) m.Entry(ID_parRampInPercentPerMin);
    m.Entries({
            ID_parDelayTimeOnLostEcho, ID_parLevelWithinSafetyDistance, ID_parInSafetyDistance,
            ID_parOnHighTemperature, ID_parDefectTemperatureSensor, ID_parOutputDamping, ID_parBackToHome});
    // The same decimal-format test is made again here and decides the separation character.
    if (DecimalDisplayFormat(m.conditions())) m.Entry(ID_parSeparationCharacter);
    // The rest is unconditional: the remaining customer parameters, then the physical-block and
    // function-block analog-input items.
    m.Entries({
            ID_parClearLastError, ID_parTagNumber, ID_parBlockingDistance, ID_parTempCoefficient, ID_phys_tag_desc,
            ID_parMaxVolume, ID_parCylinderVessel, ID_parActualError, ID_func1_AI_out_unit,
            ID_func1_AI_out_unit_text, ID_func1_AI_out_lower_range_value, ID_func1_AI_lo_lo_lim, ID_phys_descriptor,
            ID_func1_AI_out_upper_range_value, ID_func1_AI_lo_lim, ID_phys_message, ID_func1_AI_hi_lim,
            ID_func1_AI_pv_ftime, ID_func1_AI_hi_hi_lim, ID_phys_install_date, ID_func1_AI_out_decimal_point,
            ID_func1_AI_alarm_hys, ID_func1_AI_FSafeType, ID_func1_AI_FSafeValue, ID_func1_AI_pv_lower_range_value,
            ID_func1_AI_pv_upper_range_value});
    // Done hands back the item that the builder filled.
    return m.Done();
}

// Five identifiers stand twice (parCustomerUnit, parLinearisation, parLevelUllageMode,
// parActualError, parWeightMode); both places are entries.
CDDObject* CAttributeCalculation::CalcAttributes_ReadFromDevice(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The label is a TX multilingual text with pipe-separated language tags. The upload brackets
    // its reads with ReadFromDevicePreReadActions and ReadFromDevicePostReadActions.
    m.Label(TX("&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar"))
        .Access(kOnline)
        .PreReadActions({ID_ReadFromDevicePreReadActions})
        .PostReadActions({ID_ReadFromDevicePostReadActions})
        .Entries({
            ID_parOperationCode, ID_parDistanceUnit, ID_parCustomerUnit, ID_parTemperatureUnit});
    // With the WHG code entered, parAbsMaxMessDist is listed but the service block further down is
    // not. With no locking or service code, neither appears.
    if (AnyLockingOrServiceCode(m.conditions())) m.Entry(ID_parAbsMaxMessDist);
    // parEditRangeMaxSampleDist is listed here whatever the code, although the pre-read action
    // reads it only under the four service-level codes.
    m.Entries({
            ID_parEditRangeMaxSampleDist, ID_parLinearisation, ID_parMeasuredLevel, ID_parInputLevelHalfAutomatic,
            ID_parMeasuredValue, ID_parNoOfDecimals, ID_parTankShape, ID_parFullCalibration,
            ID_parDielectricConstant, ID_parProcessCondition, ID_parEmptyCalibration, ID_parFormatDisplay_ft,
            ID_parOutputOnAlarm, ID_parReactionLostEcho, ID_parRampInPercentPerMin, ID_parLevelUllageMode,
            ID_parDelayTimeOnLostEcho, ID_parLevelWithinSafetyDistance, ID_parInSafetyDistance,
            ID_parAcknowledgeAlarm, ID_parMeasuredTemperature, ID_parMaxTempLimit, ID_parMaxMeasuredTemperature,
            ID_parOnHighTemperature, ID_parDefectTemperatureSensor, ID_parTableNumber, ID_parInputLevelManual,
            ID_parInputVolume, ID_parMaxVolume, ID_parCylinderVessel, ID_parCheckDistance, ID_parSuppressionDistance,
            ID_parStartMappingRecord, ID_parPresMapRange, ID_parCustTankMap, ID_parEchoQuality,
            ID_parOffsetOfMeasuredDistance, ID_parOutputDamping, ID_parBlockingDistance, ID_parSimulation,
            ID_parSimulationValueLevel, ID_parLanguage, ID_parBackToHome, ID_parSeparationCharacter,
            ID_parActualError, ID_parLastError, ID_parClearLastError, ID_parMeasuredDistance,
            ID_parApplicationParameter, ID_parTagNumber, ID_parProtSoftVersionString, ID_parSerialNumber,
            ID_parPADeviceBusAddress, ID_parPAIdentNumberSelector, ID_parPAAIOutValue, ID_parPAAIOutStatus,
            ID_parPA2ndCyclicValue, ID_parPASelectMainValue, ID_parPADisplayValue, ID_parPAProfileRevision,
            ID_parSimulationValueVolume});
    // Only the four service-level codes open this block, which sits between the general parameters
    // and the block items.
    if (ServiceLevelCode(m.conditions()))
        m.Entries({
                ID_parDetectionWindow, ID_parFilterConstMin, ID_parFilterConstMax, ID_parInnovationFiltConstMax,
                ID_parHkStatCountPos, ID_parHkStatCountNeg, ID_parRangeTankBottomDetection,
                ID_parClipDistanceToEmpty, ID_parDelayTimer, ID_parEchoFoundDelay, ID_parEchoLostDelay,
                ID_parJumpDelayBase, ID_parJumpDelaySlope, ID_parNoJumpWindowWith, ID_parWeightMode,
                ID_parMergingEchoes, ID_parMergingWindow, ID_parMergingEchoDist, ID_parMergingRatio,
                ID_parCurrentAmplitude, ID_parAmplitudeOverSuppression, ID_parAmplitudeOverFAC,
                ID_parUnfilteredDistance, ID_parCalcEdgeParameter, ID_parCurrentFirstEchoFactor, ID_parDeviceName,
                ID_parOrderCode, ID_parMamFilterLength, ID_parMamFilterBorder, ID_parLowPassFilter,
                ID_parHystereseWidth, ID_parEchoLostRampUp, ID_parEchoLostRampDown, ID_parUnfilteredDistanceRaw,
                ID_parFilterBreite, ID_parEnvelopeEnergy, ID_parMappingAdder, ID_parMappingWidth,
                ID_parMappingAverage, ID_parFacAdder, ID_parFACWidth, ID_parWeightMode, ID_parCustomerMappingValid,
                ID_parEdgeDetectionMode, ID_parEdgeParameter, ID_parFirstEchoFactor, ID_parFefThreshold,
                ID_parFefNearFactor, ID_parFefDistanceNear, ID_parFefDistanceFar, ID_parMaxEchoSN, ID_parFefEdge,
                ID_parDishBottomDetection, ID_parAmplLevelBottomDetection, ID_parMinLevelBottomDetection,
                ID_parLevelSpeed, ID_parZeroDistance, ID_parSonicSpeed, ID_parTempCoefficient,
                ID_parClearMaxMeasTemp, ID_parSensorType, ID_parSensorDetection, ID_parSensorTableIndex,
                ID_parSensorTableValue, ID_parNoiseFillingRamp, ID_parNoiseFillingBorder, ID_parNoiseFillingSwitch,
                ID_parDisplayVersion, ID_parCalculatedCycleTime, ID_parSwVersion, ID_parParamVersion,
                ID_parErrorStateOfAlgorithm, ID_parStateOfAlgorithm, ID_parReset, ID_parDaaIndex1, ID_parDaaIndex2,
                ID_parDaaRdWrValue});
    // This part is unconditional again, so the physical-block and analog-input items are in the
    // upload whatever code the device holds.
    m.Entries({
            ID_phys_device_man_id, ID_func1_AI_pv_lower_range_value, ID_func1_AI_out_lower_range_value,
            ID_func1_AI_lo_lo_lim, ID_phys_device_certification, ID_phys_descriptor, ID_phys_device_ser_num,
            ID_func1_AI_pv_upper_range_value, ID_func1_AI_out_upper_range_value, ID_func1_AI_lo_lim, ID_phys_message,
            ID_func1_AI_out_unit, ID_func1_AI_out_unit_text, ID_func1_AI_hi_lim, ID_phys_software_rev,
            ID_phys_hardware_rev, ID_func1_AI_pv_ftime, ID_func1_AI_hi_hi_lim, ID_phys_install_date,
            ID_func1_AI_out_decimal_point, ID_func1_AI_alarm_hys, ID_phys_st_rev, ID_func1_AI_FSafeType,
            ID_func1_AI_FSafeValue, ID_phys_tag_desc, ID_parLevelUllageMode, ID_parLinearisation, ID_parCustomerUnit,
            ID_parActualError});
    return m.Done();
}
