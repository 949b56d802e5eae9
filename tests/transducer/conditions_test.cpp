// Attributes that follow current values: write access by access code (and, for the
// linearisation inputs, by the modes), limits by range-source flag and device value, units,
// limits and defaults by distance or customer unit, and what the builders ask the host.
#include "tests/transducer/transducer_fixture.h"

namespace {

constexpr int kNoCode = 0;

// Handling for each code, with the number of requests for the access code that the
// handling makes (those before the builder asks for anything else).
struct CodeCase {
    int code;
    const char* handling;
    int fetches;
};

class Conditional : public TransducerFixture {
protected:
    int LeadingCodeFetches() const {
        int n = 0;
        for (const auto& f : Fetched()) {
            if (f != "parOperationCode") break;
            ++n;
        }
        return n;
    }
    void ExpectHandlingByCode(const std::vector<std::int32_t>& ids, const std::vector<CodeCase>& cases) {
        for (std::int32_t id : ids)
            for (const auto& c : cases) {
                Set(ID_parOperationCode, c.code);
                auto v = Variable(id);
                EXPECT_EQ(HandlingSet(*v), c.handling) << id << " code " << c.code;
                EXPECT_EQ(LeadingCodeFetches(), c.fetches) << id << " code " << c.code;
            }
    }
};

TEST_F(Conditional, WriteAccessByAccessCode) {
    // User parameters: customer, service, debug-unlock code, in this order.
    ExpectHandlingByCode({ID_parCheckDistance, ID_parStartMappingRecord, ID_parCustTankMap, ID_parOutputDamping,
                          ID_parSimulation, ID_parBackToHome, ID_parSeparationCharacter, ID_parClearLastError,
                          ID_parTagNumber, ID_parTemperatureUnit, ID_parPAIdentNumberSelector, ID_parPA2ndCyclicValue,
                          ID_parPASelectMainValue, ID_parReset},
                         {{kAccessCustomerCode, "wr", 1}, {kAccessServiceCode, "wr", 2}, {kAccessDebugUnlockCode, "wr", 3},
                          {kAccessServiceViewOnlyCode, "r", 3}, {kAccessWhgCode, "r", 3}, {kAccessHardLockCode, "r", 3},
                          {kNoCode, "r", 3}});
    // The range of mapping tests the service, debug-unlock and customer code, in this order.
    ExpectHandlingByCode({ID_parSuppressionDistance},
                         {{kAccessServiceCode, "wr", 1}, {kAccessDebugUnlockCode, "wr", 2}, {kAccessCustomerCode, "wr", 3},
                          {kAccessHardLockCode, "r", 3}});
    // Service parameters: service or debug-unlock code.
    ExpectHandlingByCode({ID_parBlockingDistance, ID_parSerialNumber, ID_parDeviceName, ID_parOrderCode,
                          ID_parMamFilterLength, ID_parHystereseWidth, ID_parEchoLostRampUp, ID_parFilterBreite,
                          ID_parMappingWidth, ID_parFacAdder, ID_parEdgeDetectionMode, ID_parFefNearFactor,
                          ID_parFefDistanceFar, ID_parFefEdge, ID_parDishBottomDetection, ID_parMinLevelBottomDetection,
                          ID_parZeroDistance, ID_parTempCoefficient, ID_parClearMaxMeasTemp, ID_parSensorDetection,
                          ID_parSensorTableValue, ID_parNoiseFillingRamp, ID_parNoiseFillingSwitch},
                         {{kAccessServiceCode, "wr", 1}, {kAccessDebugUnlockCode, "wr", 2}, {kAccessCustomerCode, "r", 2},
                          {kAccessServiceViewOnlyCode, "r", 2}, {kAccessWhgCode, "r", 2}, {kAccessHardLockCode, "r", 2}});
    // Direct-access debug parameters: the debug-unlock code alone, one request.
    ExpectHandlingByCode({ID_parDaaIndex1, ID_parDaaIndex2, ID_parDaaRdWrValue},
                         {{kAccessDebugUnlockCode, "wr", 1}, {kAccessServiceCode, "r", 1}, {kAccessCustomerCode, "r", 1}});
    // Always read only, or always read and write, asking nothing.
    for (int code : {kAccessCustomerCode, kAccessDebugUnlockCode, kNoCode}) {
        Set(ID_parOperationCode, code);
        for (std::int32_t id : {ID_parPresMapRange, ID_parEchoQuality, ID_parMeasuredLevel, ID_parPADeviceBusAddress,
                                ID_parSensorType, ID_parEditRangeMaxSampleDist, ID_parStateOfAlgorithm}) {
            EXPECT_EQ(HandlingSet(*Variable(id)), "r") << id;
            EXPECT_TRUE(host.callTexts().empty()) << id;
        }
        EXPECT_EQ(HandlingSet(*Variable(ID_parLanguage)), "rw");
        EXPECT_EQ(HandlingSet(*Variable(ID_parTableNumber)), "wr");
    }
}

TEST_F(Conditional, LinearisationInputsFollowTheModes) {
    struct Case {
        int code, linearisation, mode;
        const char* level;     // parInputLevelManual
        const char* volume;    // parInputVolume
        const char* maxScale;  // parMaxVolume
        const char* vessel;    // parCylinderVessel
    } cases[] = {
        {kAccessCustomerCode, 240, 2, "wr", "wr", "r", "r"},
        {kAccessCustomerCode, 240, 1, "r", "r", "r", "r"},
        {kAccessServiceCode, 240, 3, "r", "r", "r", "r"},
        {kAccessWhgCode, 240, 0, "r", "r", "r", "r"},
        {kAccessHardLockCode, 20, 0, "r", "r", "r", "r"},
        {kAccessDebugUnlockCode, 241, 0, "r", "wr", "r", "r"},
        {kAccessCustomerCode, 1, 0, "r", "r", "r", "r"},
        {kAccessCustomerCode, 242, 2, "r", "r", "wr", "r"},
        {kAccessCustomerCode, 0, 0, "r", "r", "wr", "r"},
        {kAccessServiceCode, 20, 2, "r", "r", "wr", "wr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.linearisation << " " << c.mode);
        Set(ID_parOperationCode, c.code);
        Set(ID_parLinearisation, c.linearisation);
        Set(ID_parLevelUllageMode, c.mode);
        EXPECT_EQ(HandlingSet(*Variable(ID_parInputLevelManual)), c.level);
        EXPECT_EQ(HandlingSet(*Variable(ID_parInputVolume)), c.volume);
        EXPECT_EQ(HandlingSet(*Variable(ID_parMaxVolume)), c.maxScale);
        EXPECT_EQ(HandlingSet(*Variable(ID_parCylinderVessel)), c.vessel);
    }
    // A code outside the user group: three requests for it and nothing else for the handling.
    Set(ID_parOperationCode, kAccessWhgCode);
    auto v = Variable(ID_parInputVolume);
    EXPECT_EQ(Fetched(), (Lines{"parOperationCode", "parOperationCode", "parOperationCode"}));
}

// Limits that a flag lets follow a device value while a service-level code is entered.
TEST_F(Conditional, RangeSourcesFollowFlagAndCode) {
    struct Case {
        std::int32_t id;
        int maxAbs, readDevice, code, unit;
        const char* min;
        const char* max;
    } cases[] = {
        // the calibration range: flag parMaxAbs, source parAbsMaxMessDist (15.0)
        {ID_parInputLevelManual, 0, 1, kAccessServiceCode, 1018, "0.0", "62.3352"},
        {ID_parInputLevelManual, 1, 0, kAccessServiceCode, 1018, "0.0", "15.0"},
        {ID_parInputLevelManual, 1, 0, kAccessCustomerCode, 1019, "0.0", "748.03"},
        {ID_parCylinderVessel, 1, 0, kAccessHardLockCode, 1013, "0.0", "15.0"},
        {ID_parCylinderVessel, 2, 0, kAccessWhgCode, 0, "0.0", "19.0"},
        // the range of mapping: flag parReadDevice, source parEditRangeMaxSampleDist (20.0)
        {ID_parSuppressionDistance, 1, 0, kAccessDebugUnlockCode, 1019, "0.0", "748.03"},
        {ID_parSuppressionDistance, 0, 1, kAccessDebugUnlockCode, 1019, "0.0", "20.0"},
        {ID_parSuppressionDistance, 0, 1, kAccessCustomerCode, 1013, "0.0", "19000.0"},
        // the offset: minimum by parMaxAbs, maximum by parReadDevice, both from parAbsMaxMessDist
        {ID_parOffsetOfMeasuredDistance, 1, 0, kAccessServiceCode, 1010, "-15.0", "24.0"},
        {ID_parOffsetOfMeasuredDistance, 0, 1, kAccessServiceCode, 1010, "-24.0", "15.0"},
        {ID_parOffsetOfMeasuredDistance, 1, 1, kAccessServiceViewOnlyCode, 1010, "-15.0", "15.0"},
        {ID_parOffsetOfMeasuredDistance, 1, 1, kAccessWhgCode, 1018, "-78.7392", "78.7392"},
        {ID_parOffsetOfMeasuredDistance, 0, 0, kAccessServiceCode, 1019, "-944.88", "944.88"},
        {ID_parOffsetOfMeasuredDistance, 0, 0, kAccessServiceCode, 1011, "-24.0", "24.0"},
        // the blocking distance: flag parReadDevice, source parEditRangeMaxSampleDist
        {ID_parBlockingDistance, 0, 1, kAccessHardLockCode, 1010, "0.0", "20.0"},
        {ID_parBlockingDistance, 1, 0, kAccessHardLockCode, 1018, "0.0", "21.3252"},
        // the simulated level: always up to parAbsMaxMessDist
        {ID_parSimulationValueLevel, 0, 0, kNoCode, 1018, "-6.562", "15.0"},
        // no flag: the sample distance in the fine unit under a service-level code
        {ID_parEchoLostRampUp, 0, 0, kAccessServiceCode, 1010, "0.0", "20000.0"},
        {ID_parEchoLostRampDown, 0, 0, kAccessHardLockCode, 1018, "0.0", "240.0"},
        {ID_parEchoLostRampUp, 0, 0, kAccessServiceCode, 1019, "0.0", "20.0"},
        {ID_parEchoLostRampUp, 0, 0, kAccessHardLockCode, 0, "0.0", "10000.0"},
        {ID_parEchoLostRampUp, 1, 1, kAccessCustomerCode, 1010, "0.0", "10000.0"},
        {ID_parFefDistanceNear, 0, 0, kAccessServiceViewOnlyCode, 1013, "0.0", "20.0"},
        {ID_parFefDistanceFar, 0, 0, kAccessWhgCode, 1010, "0.0", "6500.0"},
        {ID_parFefDistanceFar, 0, 0, kAccessDebugUnlockCode, 1011, "0.0", "6500.0"},
        {ID_parMinLevelBottomDetection, 0, 0, kAccessCustomerCode, 1018, "0.0", "240.0"},
        {ID_parMinLevelBottomDetection, 0, 0, kAccessCustomerCode, 1011, "0.0", "6500.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " flags " << c.maxAbs << c.readDevice << " code " << c.code << " unit "
                                        << c.unit);
        Set(ID_parMaxAbs, c.maxAbs);
        Set(ID_parReadDevice, c.readDevice);
        Set(ID_parOperationCode, c.code);
        Set(ID_parDistanceUnit, c.unit);
        auto v = Variable(c.id);
        EXPECT_EQ(Min(*v), c.min);
        EXPECT_EQ(Max(*v), c.max);
    }
}

// A flag at 0 is asked alone; the access code is not asked for by the limit rule.
TEST_F(Conditional, FlagAtZeroAsksForNothingElse) {
    Set(ID_parOperationCode, kAccessWhgCode);
    Set(ID_parDistanceUnit, 1018);
    Variable(ID_parInputLevelManual);
    EXPECT_EQ(Fetched(), (Lines{"parOperationCode", "parOperationCode", "parOperationCode",  // handling
                                "parMaxAbs", "parDistanceUnit",                              // maximum
                                "parDistanceUnit"}));                                        // default
    Set(ID_parOperationCode, kAccessCustomerCode);
    Set(ID_parReadDevice, 1);
    Variable(ID_parOffsetOfMeasuredDistance);
    EXPECT_EQ(Fetched(), (Lines{"parOperationCode",                                      // handling
                                "parMaxAbs", "parDistanceUnit",                          // minimum
                                "parReadDevice", "parOperationCode", "parOperationCode",  // maximum
                                "parOperationCode", "parOperationCode", "parDistanceUnit",
                                "parDistanceUnit"}));                                     // default
    Set(ID_parOperationCode, kAccessServiceCode);
    Variable(ID_parBlockingDistance);
    EXPECT_EQ(Fetched(), (Lines{"parOperationCode", "parReadDevice", "parOperationCode", "parOperationCode",
                                "parOperationCode", "parEditRangeMaxSampleDist", "parDistanceUnit"}));
}

// Units, limits and defaults chosen by the distance unit; an unknown unit takes the last
// branch, which is not always the metric value.
TEST_F(Conditional, ByDistanceUnit) {
    struct Case {
        std::int32_t id;
        int unit;
        const char* unitText;
        const char* min;
        const char* max;
        const char* defaultValue;
    } cases[] = {
        {ID_parCylinderVessel, 1018, "none", "0.0", "62.3352", "16.404"},
        {ID_parCylinderVessel, 1011, "none", "0.0", "19.0", "5.0"},
        {ID_parBlockingDistance, 1013, "none", "0.0", "6500.0", "250.0"},
        {ID_parBlockingDistance, 1018, "none", "0.0", "21.3252", "0.8202"},
        {ID_parBlockingDistance, 1019, "none", "0.0", "255.905", "9.8425"},
        {ID_parSimulationValueLevel, 1019, "none", "-78.74", "15.0", "none"},
        {ID_parSimulationValueLevel, 1013, "none", "-2000.0", "15.0", "none"},
        {ID_parUnfilteredDistance, 1019, "inch", "none", "none", "0"},
        {ID_parUnfilteredDistance, 1011, "mm", "none", "none", "0"},
        {ID_parHystereseWidth, 1018, "inch", "0.0", "39.37", "0.0"},
        {ID_parHystereseWidth, 0, "mm", "0.0", "1000.0", "0.0"},
        {ID_parEchoLostRampDown, 1019, "inch/s", "0.0", "10000.0", "0.0"},
        {ID_parFilterBreite, 1018, "inch", "0.0", "196.85", "none"},
        {ID_parFilterBreite, 1011, "mm", "0.0", "0.0", "none"},
        {ID_parMappingWidth, 1019, "inch", "0.0", "393.661", "none"},
        {ID_parFACWidth, 1011, "mm", "0.0", "0.0", "none"},
        {ID_parFefDistanceNear, 1019, "inch", "0.0", "6500.0", "0.0"},
        {ID_parMinLevelBottomDetection, 1019, "inch", "0.0", "20.0", "19.685"},
        {ID_parMinLevelBottomDetection, 1011, "mm", "0.0", "6500.0", "0.0"},
        {ID_parLevelSpeed, 1018, "inch/s", "none", "none", "none"},
        {ID_parZeroDistance, 1018, "inch", "-7.874", "78.74", "27.559"},
        {ID_parZeroDistance, 1011, "mm", "-200.0", "2000.0", "700.0"},
        {ID_parSonicSpeed, 1019, "ft/s", "0.0", "4921.26", "none"},
        {ID_parSonicSpeed, 1011, "m/s", "0.0", "1500.0", "none"},
        {ID_parTempCoefficient, 1018, "ft/s/F", "32.0", "91.055", "none"},
        {ID_parTempCoefficient, 1013, "m/s/\xB0" "C", "0.0", "10.0", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.unit);
        Set(ID_parDistanceUnit, c.unit);
        auto v = Variable(c.id);
        EXPECT_EQ(Unit(*v), c.unitText);
        EXPECT_EQ(Min(*v), c.min);
        EXPECT_EQ(Max(*v), c.max);
        EXPECT_EQ(Default(*v), c.defaultValue);
    }
    // The inch limits of the zero distance are the exact doubles of the description.
    Set(ID_parDistanceUnit, 1019);
    auto zero = Variable(ID_parZeroDistance);
    EXPECT_EQ(zero->type()->getMinValues().at(0).getDouble(), -7.8740000000000006);
    EXPECT_EQ(zero->type()->getMaxValues().at(0).getDouble(), 78.74000000000001);
    // Each attribute asks anew: unit, minimum, maximum, default.
    EXPECT_EQ(FetchedCount(ID_parDistanceUnit), 4);
    Variable(ID_parSonicSpeed);
    EXPECT_EQ(FetchedCount(ID_parDistanceUnit), 2);
}

// The ranges by customer unit; each bound asks for it anew.
TEST_F(Conditional, ByCustomerUnit) {
    struct Case {
        std::int32_t id;
        int unit;
        const char* min;
        const char* max;
    } cases[] = {
        {ID_parMaxVolume, 1010, "-999.999", "999.999"},
        {ID_parMaxVolume, 1019, "-39370.0", "39370.0"},
        {ID_parMaxVolume, 1018, "-3280.84", "3280.84"},
        {ID_parMaxVolume, 1013, "-999999", "999999.0"},
        {ID_parSimulationValueVolume, 1010, "-999.999", "999.999"},
        {ID_parSimulationValueVolume, 1018, "-3280.8", "3280.8"},
        {ID_parSimulationValueVolume, 1019, "-39369.6", "39369.6"},
        {ID_parSimulationValueVolume, 1013, "-999999", "999999"},
        {ID_parSimulationValueVolume, 1038, "-999999", "999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.unit);
        Set(ID_parCustomerUnit, c.unit);
        auto v = Variable(c.id);
        EXPECT_EQ(Min(*v), c.min);
        EXPECT_EQ(Max(*v), c.max);
        EXPECT_EQ(FetchedCount(ID_parCustomerUnit), 2);
    }
}

}  // namespace
