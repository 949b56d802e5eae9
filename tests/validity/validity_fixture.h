// A calculation object with its definitions on a recording host, and the validity
// question as the host asks it: the answer and the variables fetched for it, in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/attribute_calculation.h"
#include "host/recording_host.h"
#include "tests/support/module_fixture.h"

// The outcome of one Ask: the calculation's result together with the names of the variables it
// fetched, so one comparison checks both the value and the fetch order.
struct Answer {
    // Stays false when Ask finds no item or the item's kind has no validity switch.
    bool valid = false;
    std::vector<std::string> fetched;  // identifiers, one per GetVariableValue
    // The defaulted equality compares valid first, then fetched element by element, so the same
    // names fetched in a different order make two answers unequal.
    friend bool operator==(const Answer&, const Answer&) = default;
};

// Gives gtest a readable failure message; for example {true, {"A", "A", "B"}} prints as "valid
// after [A A B]".
inline std::ostream& operator<<(std::ostream& out, const Answer& a) {
    out << (a.valid ? "valid" : "not valid") << " after [";
    // A space goes only before the second and later names, so an empty list prints as "[]".
    for (std::size_t i = 0; i < a.fetched.size(); ++i) out << (i ? " " : "") << a.fetched[i];
    return out << "]";
}

// A fetch list written as runs: {{"parOperationCode", 3}, {"PrintActivate", 1}}.
inline std::vector<std::string> Fetches(std::initializer_list<std::pair<const char*, int>> runs) {
    // Each run adds n copies of its name at the end, in the order of the runs; the example above
    // gives four entries, three "parOperationCode" then one "PrintActivate", and a run with n of 0
    // adds nothing.
    std::vector<std::string> out;
    for (const auto& [name, n] : runs) out.insert(out.end(), n, name);
    return out;
}

// Each test sets values with Set, asks with Ask and compares the result with an Answer, often one
// built with Fetches.
class ValidityTest : public ModuleFixture {
protected:

    // Stores the value on the host under the variable id, where a later Ask can fetch it.
    void Set(std::int32_t id, const CDDCommonVariant& value) { host.setValue(id, value); }
    // Reads the name from calc's definition for id and returns it as a std::string.
    std::string Name(std::int32_t id) const { return calc->Definition(id).getName().str(); }

    // Asks the switch of the item's kind about the host's own object of the item.
    Answer Ask(std::int32_t id) {
        // The item comes from the host's own repository; a missing item fails the test and returns
        // a default Answer, not valid and with nothing fetched.
        CDDObject* item = host.repository().item(id);
        if (!item) {
            ADD_FAILURE() << "the host has no item " << id;
            return {};
        }
        // Clears the recorded calls so that only the calls made by the calculation below are
        // counted; otherwise calls from an earlier Ask would show up in this answer.
        host.resetCalls();
        bool valid = false;
        // Chooses the calculation by the item's class kind, and each static_cast relies on that
        // kind; any other kind records a failure and leaves valid false.
        switch (item->classKind()) {
            case DD_KIND_VARIABLE: valid = calc->CalculateVariableValidity(kContext, static_cast<CDDVariable*>(item)); break;
            case DD_KIND_MENU: valid = calc->CalculateMenuValidity(kContext, static_cast<CDDMenu*>(item)); break;
            case DD_KIND_METHOD: valid = calc->CalculateMethodValidity(kContext, static_cast<CDDMethod*>(item)); break;
            default: ADD_FAILURE() << "item " << id << " has no validity"; break;
        }
        // The fetched list is still read and checked when the switch failed, so stray calls are
        // reported as well.
        return {valid, FetchedSinceReset(id)};
    }

    // The variables fetched since the last reset. Every fetch must be a GetRepository
    // followed by a GetVariableValue with the caller's context, and nothing else is called.
    std::vector<std::string> FetchedSinceReset(std::int32_t asked) const {
        // Rebuilds the fetch list from the host's call log, which must alternate strictly between
        // the two calls.
        std::vector<std::string> fetched;
        const auto& calls = host.calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // Even positions must be GetRepository and odd positions GetVariableValue; for
            // example, the log GetRepository, GetVariableValue X, GetRepository, GetVariableValue
            // Y gives [X, Y].
            const bool repository = i % 2 == 0;
            if (calls[i].op != (repository ? "GetRepository" : "GetVariableValue")) {
                ADD_FAILURE() << "item " << asked << ": unexpected call " << i << ": " << calls[i].text;
                // Stops at the first call that is out of place; the names gathered before it are
                // still returned.
                break;
            }
            if (repository) continue;
            // Every variable fetch has to carry kContext, the context that Ask passed to the
            // calculation.
            EXPECT_EQ(calls[i].context, std::optional<CalculationContext>(kContext)) << "item " << asked;
            // Removes the 17-character prefix "GetVariableValue ", so the call text
            // "GetVariableValue PrintActivate" becomes "PrintActivate".
            fetched.push_back(calls[i].text.substr(std::string("GetVariableValue ").size()));
        }
        // An odd number of calls means the last GetRepository had no GetVariableValue after it.
        EXPECT_EQ(calls.size() % 2, 0u) << "item " << asked << ": a repository asked for and not used";
        return fetched;
    }

    // A fixed context value that is only passed through and compared in this fixture, never used
    // as an object.
    static inline const CalculationContext kContext = reinterpret_cast<CalculationContext>(0x7a11d);
};

// The items of each conditional family.
inline const std::vector<std::int32_t> kEchoServiceParameters = {
    ID_parFilterConstMin,  ID_parFilterConstMax,  ID_parInnovationFiltConstMax, ID_parHkStatCountPos,
    ID_parHkStatCountNeg,  ID_parClipDistanceToEmpty, ID_parDelayTimer,     ID_parEchoFoundDelay,
    ID_parEchoLostDelay,   ID_parJumpDelayBase,   ID_parJumpDelaySlope,     ID_parNoJumpWindowWith,
    ID_parWeightMode,      ID_parMergingWindow,   ID_parMergingEchoDist,    ID_parMergingRatio,
    ID_parRangeTankBottomDetection, ID_parMergingEchoes, ID_parUnfilteredDistanceRaw};

// Each of these matches a CalcValidity method in service_parameters.cpp that returns
// ServiceParameter.
inline const std::vector<std::int32_t> kServiceValues = {
    ID_parCurrentAmplitude,     ID_parAmplitudeOverSuppression, ID_parAmplitudeOverFAC,
    ID_parUnfilteredDistance,   ID_parCalcEdgeParameter,        ID_parCurrentFirstEchoFactor,
    ID_parDeviceName,           ID_parOrderCode,                ID_parMamFilterLength,
    ID_parMamFilterBorder,      ID_parHystereseWidth,           ID_parEchoLostRampUp,
    ID_parEchoLostRampDown,     ID_parFilterBreite,             ID_parEnvelopeEnergy,
    ID_parMappingAdder,         ID_parMappingWidth,             ID_parMappingAverage,
    ID_parFacAdder,             ID_parFACWidth,                 ID_parCustomerMappingValid,
    ID_parEdgeDetectionMode,    ID_parEdgeParameter,            ID_parFirstEchoFactor,
    ID_parFefThreshold,         ID_parFefNearFactor,            ID_parFefDistanceNear,
    ID_parFefDistanceFar,       ID_parFefEdge,                  ID_parMaxEchoSN,
    ID_parDishBottomDetection,  ID_parAmplLevelBottomDetection, ID_parMinLevelBottomDetection,
    ID_parLevelSpeed,           ID_parZeroDistance,             ID_parSonicSpeed,
    ID_parTempCoefficient,      ID_parClearMaxMeasTemp,         ID_parSensorType,
    ID_parSensorDetection,      ID_parSensorTableIndex,         ID_parSensorTableValue,
    ID_parEditRangeMaxSampleDist, ID_parNoiseFillingRamp,       ID_parNoiseFillingBorder,
    ID_parNoiseFillingSwitch,   ID_parDisplayVersion,           ID_parCalculatedCycleTime,
    ID_parSwVersion,            ID_parParamVersion,             ID_parErrorStateOfAlgorithm,
    ID_parStateOfAlgorithm,     ID_parDaaIndex1,                ID_parDaaIndex2,
    ID_parDaaRdWrValue};

// The two items whose validity ignores PrintActivate and depends only on a service-level code.
inline const std::vector<std::int32_t> kServiceCodeOnly = {ID_parLowPassFilter, ID_parDeviceNameNotEditable};

// Each of these has its own condition in operating_modes.cpp.
inline const std::vector<std::int32_t> kOperatingModeItems = {
    ID_parTableNumber,          ID_parInputLevelManual,       ID_parInputVolume,      ID_parMaxVolume,
    ID_parCylinderVessel,       ID_parInputLevelHalfAutomatic, ID_StatusCallback_StdLin,
    ID_parSuppressionDistance,  ID_parStartMappingRecord,     ID_parSimulationValueLevel,
    ID_parSimulationValueVolume, ID_parNoOfDecimals,          ID_parSeparationCharacter,
    ID_parRampInPercentPerMin,  ID_parPADisplayValue,         ID_parPADisplayValueStatus,
    ID_func1_AI_FSafeValue,     ID_func1_AI_out_unit_text};

// Editable tab and read-only twin.
inline const std::vector<std::pair<std::int32_t, std::int32_t>> kProfileTabPairs = {
    {ID_Tab_s_PA_Profil, ID_Tab_s_PA_Profil_RO},
    {ID_Tab_s_PA_Profil_offline, ID_Tab_s_PA_Profil_RO_offline},
    {ID_Tab_s_PA_Profil_online, ID_Tab_s_PA_Profil_RO_online}};

// Static revision counters of blocks 2 to 20.
inline std::int32_t TransducerCounter(int n) { return 114 + n; }
// Block n's id is a base plus n; transducer blocks 2 to 20 give 116 to 134, and function blocks 2
// to 20 give 139 to 157, so the two ranges do not overlap.
inline std::int32_t FunctionCounter(int n) { return 137 + n; }

// The display switches, in the order of the dialog steps.
inline const std::vector<std::int32_t> kBasicSetupSwitches = {
    ID_parDVPBasicSetup3_1, ID_parDVPBasicSetup3_2, ID_parDVPBasicSetup3_3, ID_parDVPBasicSetup3_4,
    ID_parDVPBasicSetup3_5, ID_parDVPBasicSetup3_6, ID_parDVPBasicSetup3_7};
// These follow the same order as the LinearisationStep methods: steps 2_1 to 2_4, then step 3.
inline const std::vector<std::int32_t> kLinearisationSwitches = {
    ID_parDVPLinearisation2_1, ID_parDVPLinearisation2_2, ID_parDVPLinearisation2_3, ID_parDVPLinearisation2_4,
    ID_parDVPLinearisation3};
