// The record of the distance unit in force, and the conversion of the transducer's lengths,
// rates and speeds between the metric and the imperial distance units.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/device_methods/method_rule.h"
#include "items/kit/method.h"

namespace {

// Each entry flagged byMillimetresPerInch is multiplied by this factor on the way to metric and
// divided by it on the way back, so 2 becomes 50.8 and 50.8 returns to 2.
constexpr double kMillimetresPerInch = 25.4;
// This factor is used the other way round from kMillimetresPerInch: ToMetric divides by it and
// ToImperial multiplies, so 10 becomes about 3.048 and 3.048 returns to 10.
constexpr double kFeetPerMetre = 3.2808;

// One converted variable and the factor from its imperial to its metric value.
struct Conversion {
    // This identifier is handed to GetFloatValue and PutFloatValue on the method run.
    std::int32_t variable;
    bool byMillimetresPerInch;  // else divided by feet per metre
};

// In the order in which both directions treat them.
constexpr Conversion kConversions[] = {
    {ID_parUnfilteredDistance, true},     {ID_parHystereseWidth, true},
    {ID_parEchoLostRampUp, true},         {ID_parEchoLostRampDown, true},
    {ID_parUnfilteredDistanceRaw, true},  {ID_parFilterBreite, true},
    {ID_parMappingWidth, true},           {ID_parFACWidth, true},
    {ID_parFefDistanceNear, true},        {ID_parFefDistanceFar, true},
    {ID_parMinLevelBottomDetection, true}, {ID_parLevelSpeed, true},
    {ID_parZeroDistance, true},           {ID_parSonicSpeed, false},
    {ID_parTempCoefficient, false},       {ID_parMergingWindow, true},
    {ID_parMergingEchoDist, true},        {ID_parRangeTankBottomDetection, true},
    {ID_parJumpDelaySlope, true},         {ID_parNoJumpWindowWith, true},
    {ID_parInnovationFiltConstMax, true},
};

// This converts imperial to metric and is the inverse of ToImperial for the same entry, so a round
// trip gives back the start value up to the single-precision rounding in ConvertAll.
double ToMetric(const Conversion& c, double value) {
    return c.byMillimetresPerInch ? value * kMillimetresPerInch : value / kFeetPerMetre;
}

// This converts metric to imperial and multiplies where ToMetric divides; both directions walk the
// same kConversions table, so an entry added there is converted both ways.
double ToImperial(const Conversion& c, double value) {
    return c.byMillimetresPerInch ? value / kMillimetresPerInch : value * kFeetPerMetre;
}

// Each value read, converted in double precision, written back in single precision; one commit.
template <typename Convert>
void ConvertAll(MethodRun& run, Convert convert) {
    // Each entry is read once and written once, so no variable is converted twice within one pass.
    // Running the same direction twice does scale the values twice, because nothing in this code
    // records which unit they are already in.
    for (const Conversion& c : kConversions)
        run.PutFloatValue(c.variable, static_cast<float>(convert(c, run.GetFloatValue(c.variable))));
    run.CommitValues();
}

void AssignDistanceUnit(MethodRun& run) {
    // The unit is copied from the parameter into ID_preDistanceUnit as a long and then committed.
    // No value is converted here, and neither conversion method reads or changes these two
    // variables.
    run.PutLongValue(ID_preDistanceUnit, run.GetLongValue(ID_parDistanceUnit));
    run.CommitValues();
}

}  // namespace

// ---- assignDistanceUnit ----

CDDObject* CAttributeCalculation::CalcAttributes_assignDistanceUnit(CalculationContext context, CDDObject* item) {
    // The offline and online variants differ only in the access passed to BuildDeviceMethod, and
    // both run the same AssignDistanceUnit body.
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_assignDistanceUnit(CalculationContext context, CDDMethod* method,
                                                            int methodArgument, bool ignoreAbort) {
    // This forwards to the matching MethodBody with host() as the host; every method in these
    // files is wired through this same pattern.
    return MethodBody_assignDistanceUnit(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_assignDistanceUnit(CalculationContext context, CDDMethod* method,
                                                         int methodArgument, bool ignoreAbort,
                                                         IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, AssignDistanceUnit);
}

// ---- assignDistanceUnit_online ----

CDDObject* CAttributeCalculation::CalcAttributes_assignDistanceUnit_online(CalculationContext context,
                                                                           CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOnline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_assignDistanceUnit_online(CalculationContext context, CDDMethod* method,
                                                                   int methodArgument, bool ignoreAbort) {
    return MethodBody_assignDistanceUnit_online(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_assignDistanceUnit_online(CalculationContext context, CDDMethod* method,
                                                                int methodArgument, bool ignoreAbort,
                                                                IAttributeCalculationHost* host) {
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, AssignDistanceUnit);
}

// ---- nonMetricToMetricUnits ----

CDDObject* CAttributeCalculation::CalcAttributes_nonMetricToMetricUnits(CalculationContext context,
                                                                        CDDObject* item) {
    // This is built as offline, like assignDistanceUnit; of the four methods here, only
    // assignDistanceUnit_online is built as online.
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_nonMetricToMetricUnits(CalculationContext context, CDDMethod* method,
                                                                int methodArgument, bool ignoreAbort) {
    return MethodBody_nonMetricToMetricUnits(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_nonMetricToMetricUnits(CalculationContext context, CDDMethod* method,
                                                             int methodArgument, bool ignoreAbort,
                                                             IAttributeCalculationHost* host) {
    // ToMetric is passed as the conversion to ConvertAll, which applies it to every entry of
    // kConversions in table order.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host,
                     [](MethodRun& run) { ConvertAll(run, ToMetric); });
}

// ---- metricToNonMetricUnits ----

CDDObject* CAttributeCalculation::CalcAttributes_metricToNonMetricUnits(CalculationContext context,
                                                                        CDDObject* item) {
    return BuildDeviceMethod(*this, context, item, {kOffline, 14, ""});
}

int CAttributeCalculation::ExecuteMethod_metricToNonMetricUnits(CalculationContext context, CDDMethod* method,
                                                                int methodArgument, bool ignoreAbort) {
    return MethodBody_metricToNonMetricUnits(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_metricToNonMetricUnits(CalculationContext context, CDDMethod* method,
                                                             int methodArgument, bool ignoreAbort,
                                                             IAttributeCalculationHost* host) {
    // This uses the same table and order as nonMetricToMetricUnits but with ToImperial. Running it
    // after that method returns each value to its start, up to float rounding.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host,
                     [](MethodRun& run) { ConvertAll(run, ToImperial); });
}
