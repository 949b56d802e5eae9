// Service parameters: valid only under the access codes of the service levels, or, for
// the two groups of echo-processing and service values, while PrintActivate is on.
#include "core/device_constants.h"
#include "items/kit/access_groups.h"
#include "items/kit/conditions.h"

namespace {

// Hard lock, service view-only, service or debug unlock, in this order.
bool ServiceLevelCode(const Conditions& f) { return ServiceLevel(f); }

// Echo-processing parameters: hard lock, WHG, service view-only, service or debug unlock,
// else PrintActivate above 0.
bool EchoServiceParameter(const CAttributeCalculation& calc, CalculationContext context) {
    // Built on this calculation and the caller's context, the frame is what every comparison below
    // reads through.
    ValidityFrame f(calc, context);
    // The terms run left to right and || stops at the first true one; for example, an operation
    // code equal to kAccessServiceCode ends the chain at the fourth term, so the debug-unlock
    // comparison and the PrintActivate check are not evaluated. Greater is strict, so with no
    // matching code a PrintActivate of 0 gives false and a PrintActivate of 1 gives true.
    return f.Equal(ID_parOperationCode, kAccessHardLockCode) ||
           f.Equal(ID_parOperationCode, kAccessWhgCode) ||
           f.Equal(ID_parOperationCode, kAccessServiceViewOnlyCode) ||
           f.Equal(ID_parOperationCode, kAccessServiceCode) ||
           f.Equal(ID_parOperationCode, kAccessDebugUnlockCode) ||
           f.Greater(ID_PrintActivate, 0);
}

// Service values: a service-level code (WHG not among them), else PrintActivate above 0.
bool ServiceParameter(const CAttributeCalculation& calc, CalculationContext context) {
    // Unlike EchoServiceParameter, this does not list the WHG code, so WHG with PrintActivate at 0
    // makes a service value not valid while the echo parameters stay valid.
    ValidityFrame f(calc, context);
    // ServiceLevelCode is checked first, and PrintActivate is reached only when no service-level
    // code matches.
    return ServiceLevelCode(f) || f.Greater(ID_PrintActivate, 0);
}

// A service-level code alone; PrintActivate does not count.
bool ServiceCodeOnly(const CAttributeCalculation& calc, CalculationContext context) {
    // Shares the code check with ServiceParameter but has no PrintActivate term.
    ValidityFrame f(calc, context);
    // With no service-level code this returns false, whatever PrintActivate holds.
    return ServiceLevelCode(f);
}

}  // namespace

// ---- echo processing ----
bool CAttributeCalculation::CalcValidity_parFilterConstMin(CalculationContext context, CDDObject*) {
    // All nineteen echo-processing methods below return EchoServiceParameter, and none reads its
    // CDDObject argument; changing that one helper changes every one of them.
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFilterConstMax(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parInnovationFiltConstMax(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parHkStatCountPos(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parHkStatCountNeg(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parClipDistanceToEmpty(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDelayTimer(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEchoFoundDelay(CalculationContext context, CDDObject*) {
    // Same rule as the other echo parameters; under the WHG code this is valid even with
    // PrintActivate at 0.
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEchoLostDelay(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parJumpDelayBase(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parJumpDelaySlope(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parNoJumpWindowWith(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parWeightMode(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMergingWindow(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMergingEchoDist(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMergingRatio(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parRangeTankBottomDetection(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMergingEchoes(CalculationContext context, CDDObject*) {
    return EchoServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parUnfilteredDistanceRaw(CalculationContext context, CDDObject*) {
    // The last echo-processing item; its rule matches the first one in the section.
    return EchoServiceParameter(*this, context);
}

// ---- service values ----
bool CAttributeCalculation::CalcValidity_parCurrentAmplitude(CalculationContext context, CDDObject*) {
    // The service values below all return ServiceParameter: a service-level code, or else
    // PrintActivate above 0.
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parAmplitudeOverSuppression(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parAmplitudeOverFAC(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parUnfilteredDistance(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parCalcEdgeParameter(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parCurrentFirstEchoFactor(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDeviceName(CalculationContext context, CDDObject*) {
    // The editable device name follows the service-value rule, so PrintActivate above 0 makes it
    // valid even without a code.
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parOrderCode(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMamFilterLength(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMamFilterBorder(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parHystereseWidth(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEchoLostRampUp(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEchoLostRampDown(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFilterBreite(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEnvelopeEnergy(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMappingAdder(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMappingWidth(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMappingAverage(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFacAdder(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFACWidth(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parCustomerMappingValid(CalculationContext context, CDDObject*) {
    // Validity depends only on the access code and PrintActivate, never on this variable's own
    // value.
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEdgeDetectionMode(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEdgeParameter(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFirstEchoFactor(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFefThreshold(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFefNearFactor(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFefDistanceNear(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFefDistanceFar(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parFefEdge(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMaxEchoSN(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDishBottomDetection(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parAmplLevelBottomDetection(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parMinLevelBottomDetection(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parLevelSpeed(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parZeroDistance(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parSonicSpeed(CalculationContext context, CDDObject*) {
    // Same helper as every other service value; no method in this section adds a condition of its
    // own.
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parTempCoefficient(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parClearMaxMeasTemp(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parSensorType(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parSensorDetection(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parSensorTableIndex(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parSensorTableValue(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parEditRangeMaxSampleDist(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parNoiseFillingRamp(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parNoiseFillingBorder(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parNoiseFillingSwitch(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDisplayVersion(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parCalculatedCycleTime(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parSwVersion(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parParamVersion(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parErrorStateOfAlgorithm(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parStateOfAlgorithm(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDaaIndex1(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDaaIndex2(CalculationContext context, CDDObject*) {
    return ServiceParameter(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDaaRdWrValue(CalculationContext context, CDDObject*) {
    // The last service value; after it come the two code-only items.
    return ServiceParameter(*this, context);
}

// ---- code only ----
bool CAttributeCalculation::CalcValidity_parLowPassFilter(CalculationContext context, CDDObject*) {
    // PrintActivate is not asked here, so a raised PrintActivate alone leaves the low-pass filter
    // not valid.
    return ServiceCodeOnly(*this, context);
}
bool CAttributeCalculation::CalcValidity_parDeviceNameNotEditable(CalculationContext context, CDDObject*) {
    // Unlike CalcValidity_parDeviceName, this variable does not count PrintActivate, so under
    // PrintActivate alone the editable name is valid and this one is not.
    return ServiceCodeOnly(*this, context);
}
