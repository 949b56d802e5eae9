// What the variable builders of items 601 to 869 leave on their objects with the customer
// code, the distance unit m, the customer unit %, manual linearisation in level mode and both
// range-source flags at 0.
#include <algorithm>
#include <optional>

#include "items/kit/text.h"
#include "tests/transducer/transducer_fixture.h"

namespace {

// One item's expected build result under the fixture's values; text fields hold the Show form or
// "none", and an empty optional demands that the attribute stay unset, since the loop compares the
// optionals directly.
struct VariableCase {
    std::int32_t id;
    const char* label;  // the text put after the empty string; nullptr: not checked here
    std::vector<int> classes;
    int type;
    // Compared as an optional: empty means getSize must report nothing at all, as in the type-0
    // rows, not a size of zero.
    std::optional<int> size;
    // Also gates the scaling and range-count checks in the loop; a null here instead requires both
    // display format and scaling factor to be absent.
    const char* format;  // final display and edit format; nullptr: none put
    const char* min;     // typed as shown; "none"
    const char* max;
    const char* defaultValue;
    const char* initial;
    // Compared as an optional: empty means getMaxEnumIndex must have no value, as in the rows that
    // are not enumerations.
    std::optional<std::int32_t> maxEnum;
    // Enumerator values in the order the builder added them; an empty list means no enumerator may
    // exist.
    std::vector<std::int32_t> enumValues;
    const char* unit;      // "none": no constant unit
    const char* handling;  // flags set after the reset, in order
};

// The class indices set after the reset, in the order they were put.
std::vector<int> ClassesSet(const CDDVariable& v) {
    std::vector<int> out;
    const auto puts = OpsNamed(v, "class.putClassInfo");
    for (std::size_t k = 10; k < puts.size(); ++k) {  // the first ten are the reset
        // Every put after the reset must switch its class on; a put that turned a class off fails
        // here instead of being dropped from the result.
        EXPECT_EQ(puts[k].substr(puts[k].size() - 5), " true");
        // stoi reads the index after the operation name and stops at the blank before the flag, so
        // a line ending "14 true" gives 14.
        out.push_back(std::stoi(puts[k].substr(std::string("class.putClassInfo ").size())));
    }
    // With ten or fewer puts the result is empty, which no row of AttributesByItem accepts, since
    // each row lists at least one class.
    return out;
}

// Adds nothing to TransducerFixture, so every row below is built under its SetUp values.
class Variables : public TransducerFixture {};

TEST_F(Variables, AttributesByItem) {
    // With both range-source flags at 0 the bounds are the fixed ones for distance unit 1010:
    // parInputLevelManual tops out at 19.0 rather than parAbsMaxMessDist's 15.0, and
    // parOffsetOfMeasuredDistance spans -24.0 to 24.0.
    const std::vector<VariableCase> cases = {
        {ID_parTableNumber, nullptr, {14}, 3, 1, "2u", "1", "32", "1", "none", {}, {}, "none", "wr"},
        {ID_parInputLevelManual, nullptr, {14}, 0, {}, "9.3f", "0.0", "19.0", "0.0", "none", {}, {}, "none", "wr"},
        {ID_parInputVolume, nullptr, {14}, 0, {}, "10.3f", "-99999.0", "99999.0", "0", "none", {}, {}, "none", "wr"},
        {ID_parMaxVolume, nullptr, {14}, 0, {}, "10.3f", "-999999", "999999.0", "100.0", "none", {}, {}, "none", "r"},
        {ID_parCylinderVessel, nullptr, {14}, 0, {}, "9.3f", "0.0", "19.0", "5.0", "none", {}, {}, "none", "r"},
        {ID_parCheckDistance, nullptr, {9}, 4, 1, nullptr, "none", "none", "3", "none", 0, {0, 1, 2, 3, 240}, "none", "wr"},
        {ID_parSuppressionDistance, nullptr, {9}, 0, {}, "9.3f", "0.0", "19.0", "0.0", "none", {}, {}, "none", "wr"},
        {ID_parStartMappingRecord, nullptr, {9}, 4, 1, nullptr, "none", "none", "none", "none", 1, {0, 1}, "none", "wr"},
        {ID_parPresMapRange, nullptr, {9}, 0, {}, "9.3f", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parCustTankMap, nullptr, {9, 14}, 4, 1, nullptr, "none", "none", "none", "none", 2, {0, 1, 2}, "none", "wr"},
        {ID_parEchoQuality, nullptr, {9}, 3, 1, "3u", "none", "none", "none", "none", {}, {}, "dB", "r"},
        {ID_parOffsetOfMeasuredDistance, nullptr, {14}, 0, {}, "10.3f", "-24.0", "24.0", "0.0", "none", {}, {}, "none", "wr"},
        {ID_parOutputDamping, nullptr, {14}, 0, {}, "5.1f", "0.0", "255.0", "2.0", "none", {}, {}, "s", "wr"},
        {ID_parBlockingDistance, nullptr, {9, 14}, 0, {}, "9.3f", "0.0", "6.5", "0.25", "none", {}, {}, "none", "r"},
        {ID_parSimulation, nullptr, {14}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1, 2}, "none", "wr"},
        {ID_parSimulationValueLevel, nullptr, {14}, 0, {}, "9.3f", "-2.0", "15.0", "none", "none", {}, {}, "none", "wr"},
        {ID_parLanguage, nullptr, {14}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1, 2}, "none", "rw"},
        {ID_parBackToHome, nullptr, {14}, 2, 2, "4.1i", "3", "9999", "900", "none", {}, {}, "s", "wr"},
        {ID_parSeparationCharacter, nullptr, {14}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1}, "none", "wr"},
        {ID_isOnline, "isOnline", {12}, 4, 1, nullptr, "none", "none", "0", "none", 1, {0, 1}, "none", "rw"},
        {ID_parClearLastError, nullptr, {14}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1}, "none", "wr"},
        {ID_parMeasuredDistance, nullptr, {9}, 0, {}, "6.3f", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parMeasuredLevel, nullptr, {9}, 0, {}, "6.3f", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parApplicationParameter, nullptr, {9, 14}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1}, "none", "r"},
        {ID_parTagNumber, nullptr, {14}, 7, 32, nullptr, "none", "none", "none", "none", {}, {}, "none", "wr"},
        {ID_parProtSoftVersionString, nullptr, {14}, 7, 16, nullptr, "none", "none", "\"V01.02.0x (PA)\"", "none", {}, {}, "none", "r"},
        {ID_parSerialNumber, nullptr, {14}, 7, 16, nullptr, "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parTemperatureUnit, nullptr, {14}, 4, 2, nullptr, "none", "none", "1001", "none", 0, {1001, 1002}, "none", "wr"},
        {ID_parPADeviceBusAddress, TX("instrument addr.|de|Geräteadresse"), {14}, 3, 1, "%u", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parPAIdentNumberSelector, "ident number|de|Ident. Nr.", {14}, 4, 1, nullptr, "none", "none", "1", "none", 0, {0, 1}, "none", "wr"},
        {ID_parPAAIOutValue, "out value|de|Out Wert", {9}, 0, {}, "%G", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parPAAIOutStatus, "out status|de|Out Status", {9}, 3, 1, "%u", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parPA2ndCyclicValue, "2nd cyclic value|de|2. zykl. Wert", {14}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1}, "none", "wr"},
        {ID_parPASelectMainValue, "select V0H0|de|Zuordnung Anzei.", {14}, 4, 1, nullptr, "none", "none", "none", "none", 1, {0, 1}, "none", "wr"},
        {ID_parPADisplayValue, "|en|Display value|de|eingelesener Wert", {9}, 0, {}, "%G", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parPADisplayValueStatus, "|en|Display value status|de|Status Anzeigewert", {9}, 3, 1, "%u", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parPADisplayValueAvailable, "Display value available", {9}, 3, 1, "%u", "none", "none", "0", "none", {}, {}, "none", "r"},
        {ID_parPAProfileRevision, "Profile Version", {14}, 7, 16, nullptr, "none", "none", "\"3.0\"", "none", {}, {}, "none", "r"},
        {ID_parInputLevelHalfAutomatic, nullptr, {9, 14}, 0, {}, "9.3f", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parSimulationValueVolume, "sim. value volume|de|Simulationsvolumen", {14}, 0, {}, "9.3f", "-999999", "999999", "none", "none", {}, {}, "none", "wr"},
        {ID_preDistanceUnit, " ", {12}, 3, 2, "%u", "none", "none", "1010", "1010", {}, {}, "none", "wr"},
        {ID_parAbsMaxMessDist, "max. meas. dist.", {9}, 0, {}, "9.3f", "none", "none", "19.0", "none", {}, {}, "none", "r"},
        {ID_parCurrentAmplitude, "pres. amplitude", {9}, 2, 1, "3.1i", "none", "none", "0", "none", {}, {}, "dB", "r"},
        {ID_parAmplitudeOverSuppression, "ampl. over map.", {9}, 2, 1, "3.1i", "none", "none", "0", "none", {}, {}, "dB", "r"},
        {ID_parAmplitudeOverFAC, "ampl. over FAC", {9}, 2, 1, "4.1i", "none", "none", "0", "none", {}, {}, "dB", "r"},
        {ID_parUnfilteredDistance, "unfilt. distance", {9}, 0, {}, "8.2f", "none", "none", "0", "none", {}, {}, "mm", "r"},
        {ID_parCalcEdgeParameter, "pres. edge param", {9}, 3, 1, "4u", "none", "none", "0", "none", {}, {}, "dB", "r"},
        {ID_parCurrentFirstEchoFactor, "present FEF", {9}, 0, {}, "5.1f", "none", "none", "0", "none", {}, {}, "dB", "r"},
        {ID_parDeviceName, "Device Name", {14}, 7, 16, nullptr, "none", "none", "\"ECHOVANE M\"", "none", {}, {}, "none", "r"},
        {ID_parOrderCode, "order code", {14}, 7, 16, nullptr, "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parMamFilterLength, "MAM filt. length", {14}, 3, 1, "2u", "1", "32", "20", "none", {}, {}, "none", "r"},
        {ID_parMamFilterBorder, "MAM filt. border", {14}, 3, 1, "2u", "0", "15", "3", "none", {}, {}, "none", "r"},
        {ID_parLowPassFilter, "low pass filter", {14}, 0, {}, "5.1f", "0.0", "255.0", "5.0", "none", {}, {}, "s", "r"},
        {ID_parHystereseWidth, "hysterese width", {14}, 0, {}, "5.3f", "0.0", "1000.0", "0.0", "none", {}, {}, "mm", "r"},
        {ID_parEchoLostRampUp, "max. fill. speed", {14}, 0, {}, "9.3f", "0.0", "10000.0", "0.0", "none", {}, {}, "mm/s", "r"},
        {ID_parEchoLostRampDown, "max. drain speed", {14}, 0, {}, "9.3f", "0.0", "10000.0", "0.0", "none", {}, {}, "mm/s", "r"},
        {ID_parFilterBreite, "env. smoothing", {14}, 0, {}, "9.3f", "0.0", "5000.0", "none", "none", {}, {}, "mm", "r"},
        {ID_parEnvelopeEnergy, "envel. energy", {9}, 0, {}, "9.3f", "none", "none", "none", "none", {}, {}, "dB", "r"},
        {ID_parMappingAdder, "mapping adder", {14}, 3, 1, "3u", "0", "255", "5", "none", {}, {}, "dB", "r"},
        {ID_parMappingWidth, "mapping scanrate", {14}, 0, {}, "9.3f", "0.0", "9999.0", "none", "none", {}, {}, "mm", "r"},
        {ID_parMappingAverage, "mapping average", {14}, 3, 1, "3u", "0", "255", "6", "none", {}, {}, "none", "r"},
        {ID_parFacAdder, "FAC adder", {14}, 3, 1, "3u", "0", "255", "none", "none", {}, {}, "dB", "r"},
        {ID_parFACWidth, "FAC scan rate", {14}, 0, {}, "9.3f", "0.0", "9999.0", "none", "none", {}, {}, "mm", "r"},
        {ID_parCustomerMappingValid, "cust. map. valid", {9}, 4, 1, nullptr, "none", "none", "none", "none", 1, {0, 1}, "none", "r"},
        {ID_parEdgeDetectionMode, "edge detec. mode", {14}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1, 2}, "none", "r"},
        {ID_parEdgeParameter, "edge parameter", {14}, 3, 1, "3u", "0", "255", "4", "none", {}, {}, "dB", "r"},
        {ID_parFirstEchoFactor, "First Echo Fact.", {14}, 3, 1, "3u", "0", "255", "20", "none", {}, {}, "dB", "r"},
        {ID_parFefThreshold, "FEF threshold", {14}, 3, 1, "3u", "0", "255", "0", "none", {}, {}, "dB", "r"},
        {ID_parFefNearFactor, "FEF at near dist", {14}, 3, 1, "3u", "0", "255", "0", "none", {}, {}, "dB", "r"},
        {ID_parFefDistanceNear, "FEF dist. near", {14}, 0, {}, "9.3f", "0.0", "6500.0", "0.0", "none", {}, {}, "mm", "r"},
        {ID_parFefDistanceFar, "FEF dist. far", {14}, 0, {}, "9.3f", "0.0", "6500.0", "0.0", "none", {}, {}, "mm", "r"},
        {ID_parFefEdge, "FEF edge", {14}, 3, 1, "3u", "0", "255", "20", "none", {}, {}, "dB", "r"},
        {ID_parMaxEchoSN, "max.ampl.o.FAC", {9, 14}, 0, {}, "3.1f", "none", "none", "0", "none", {}, {}, "dB", "r"},
        {ID_parDishBottomDetection, "Tank Bottom Det.", {14}, 4, 1, nullptr, "none", "none", "1", "none", 0, {0, 1}, "none", "r"},
        {ID_parAmplLevelBottomDetection, "min. ampl. TBD", {14}, 3, 1, "3u", "0", "255", "70", "none", {}, {}, "dB", "r"},
        {ID_parMinLevelBottomDetection, "max. level TBD", {14}, 0, {}, "9.3f", "0.0", "20000.0", "500.0", "none", {}, {}, "mm", "r"},
        {ID_parLevelSpeed, "fill/drain speed", {9}, 0, {}, "9.3f", "none", "none", "none", "none", {}, {}, "mm/s", "r"},
        {ID_parZeroDistance, "zero distance", {14}, 0, {}, "8.3f", "-200.0", "2000.0", "700.0", "none", {}, {}, "mm", "r"},
        {ID_parSonicSpeed, "sonic speed", {2}, 0, {}, "6.1f", "0.0", "1500.0", "none", "none", {}, {}, "m/s", "r"},
        {ID_parTempCoefficient, "temp.coefficient", {2}, 0, {}, "5.1f", "0.0", "10.0", "none", "none", {}, {}, TX("m/s/°C"), "r"},
        {ID_parClearMaxMeasTemp, "clear maxim.temp", {2}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1}, "none", "r"},
        {ID_parSensorType, "sensor type", {9, 2}, 4, 1, nullptr, "none", "none", "1", "none", 0, {0, 1, 2, 3, 4, 5, 6, 253}, "none", "r"},
        {ID_parSensorDetection, "sens.detection", {2}, 4, 1, nullptr, "none", "none", "1", "none", 0, {0, 1}, "none", "r"},
        {ID_parSensorTableIndex, "sensor tab.index", {2}, 3, 1, "3u", "0", "255", "20", "none", {}, {}, "none", "r"},
        {ID_parSensorTableValue, "sensor tab.value", {9, 2}, 0, {}, "9.3f", "-99999.0", "99999.0", "0", "none", {}, {}, "none", "r"},
        {ID_parEditRangeMaxSampleDist, "max sample dist.", {9}, 0, {}, "9.3f", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parNoiseFillingRamp, "noise fill. ramp", {2}, 0, {}, "10.3f", "-99999.0", "99999.0", "none", "none", {}, {}, "%/min", "r"},
        {ID_parNoiseFillingBorder, "noise border", {2}, 3, 1, "4u", "0", "255", "none", "none", {}, {}, "dB", "r"},
        {ID_parNoiseFillingSwitch, "noise filling", {2}, 4, 1, nullptr, "none", "none", "0", "none", 0, {0, 1}, "none", "r"},
        {ID_parDisplayVersion, "display version", {9}, 7, 32, nullptr, "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parCalculatedCycleTime, "calc. cycle time", {9}, 3, 2, "%u", "none", "none", "none", "none", {}, {}, "ms", "r"},
        {ID_parSwVersion, "sw. vers. appl.", {9}, 3, 2, "%u", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parParamVersion, "para. vers. appl", {9}, 3, 2, "%u", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parErrorStateOfAlgorithm, "err. state alg.", {9}, 3, 4, "%u", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parStateOfAlgorithm, "state algorithm", {9}, 3, 4, "%u", "none", "none", "none", "none", {}, {}, "none", "r"},
        {ID_parReset, nullptr, {14}, 3, 2, "5u", "0", "65535", "0", "none", {}, {}, "none", "wr"},
        {ID_parDaaIndex1, "Debug index 1", {2}, 3, 1, "3u", "0", "255", "0", "none", {}, {}, "none", "r"},
        {ID_parDaaRdWrValue, "Debug value", {9, 2}, 0, {}, "10.1f", "-1e+07", "1e+07", "0", "none", {}, {}, "none", "r"},
        {ID_parMaxAbs, " ", {12}, 3, 1, "%u", "none", "none", "0", "0", {}, {}, "none", "rw"},
        {ID_parReadDevice, " ", {12}, 3, 1, "%u", "none", "none", "0", "0", {}, {}, "none", "rw"},
    };
    // Each row builds its item afresh through Variable, which clears the host's call log first, so
    // nothing carries over from the previous row.
    for (const auto& c : cases) {
        // The definition's name labels each failure, since the numeric ids say little in a report.
        SCOPED_TRACE(std::string(calc->Definition(c.id).name().view()));
        auto v = Variable(c.id);
        const auto labels = OpsNamed(*v, "putLabel");
        // ASSERT ends the whole test on a wrong count, not just this row, because labels[1] below
        // must exist.
        ASSERT_EQ(labels.size(), 2u);
        // The first label put is always empty; a row with a null label checks only that, and for
        // some of those items TextsArriveByteForByte checks the text.
        EXPECT_EQ(labels[0], "putLabel \"\"");
        if (c.label) {
            EXPECT_EQ(labels[1], std::string("putLabel ") + Quoted(c.label));
        }
        EXPECT_EQ(ClassesSet(*v), c.classes);
        // A missing type ends the test here, as every check below dereferences it.
        ASSERT_NE(v->type(), nullptr);
        EXPECT_EQ(v->type()->getTypeCode(), c.type);
        EXPECT_EQ(v->type()->getSize(), c.size);
        if (c.format) {
            // Display and edit format must be equal and match the row; an item whose two formats
            // differ, such as parDaaIndex2, is tested on its own.
            EXPECT_EQ(std::string(v->type()->getDisplayFormat()->view()), c.format);
            EXPECT_EQ(std::string(v->type()->getEditFormat()->view()), c.format);
            EXPECT_EQ(v->type()->getScalingFactor(), 1.0);
            // The range count follows the row's minimum: parTableNumber (min "1") must report 0,
            // parEchoQuality (min "none") must report -1.
            EXPECT_EQ(v->type()->getMaxRangeNo(), std::string(c.min) == "none" ? -1 : 0);
        } else {
            // The rows with no format here are the type 4 and type 7 items; their edit format is
            // not checked.
            EXPECT_FALSE(v->type()->getDisplayFormat().has_value());
            EXPECT_FALSE(v->type()->getScalingFactor().has_value());
        }
        // Bounds and default are compared as Show text, so the text must match exactly, and a
        // missing value reads "none".
        EXPECT_EQ(Min(*v), c.min);
        EXPECT_EQ(Max(*v), c.max);
        EXPECT_EQ(Default(*v), c.defaultValue);
        // Only preDistanceUnit, parMaxAbs and parReadDevice expect an initial value here, each
        // equal to its default.
        EXPECT_EQ(v->type()->getInitialValue() ? Show(*v->type()->getInitialValue()) : "none", c.initial);
        EXPECT_EQ(v->type()->getMaxEnumIndex(), c.maxEnum);
        std::vector<std::int32_t> values;
        // Values are collected in the builder's order, so a reordered enumeration fails even with
        // the same set of values.
        for (const auto& e : v->type()->enumerators().entries()) {
            values.push_back(e.getValue());
            EXPECT_EQ(e.getHelp(), CStrPP(""));
        }
        EXPECT_EQ(values, c.enumValues);
        EXPECT_EQ(Unit(*v), c.unit);
        if (std::string(c.unit) != "none") {
            // A unit is put twice, empty first and the item's own after, like the label; front()
            // is reached only when a unit is expected, so the list is not empty.
            EXPECT_EQ(OpsNamed(*v, "putConstantUnit").front(), "putConstantUnit \"\"");
        }
        EXPECT_EQ(HandlingSet(*v), c.handling);
        EXPECT_EQ(OpsNamed(*v, "putHandling").front(), "putHandling 0L false");  // the reset first
        // The builder's last operation must be putAttributesAvailable; any attribute put after it
        // fails this row.
        EXPECT_EQ(v->log().records().back().op, "putAttributesAvailable");
    }
}

// Generic formats come first, the item's own after them (the ramps put edit before display).
TEST_F(Variables, OwnFormatsFollowTheGenericOnes) {
    auto ramp = Variable(ID_parEchoLostRampUp);
    Lines formats;
    for (const auto& line : Ops(*ramp))
        if (line.find("Format") != std::string::npos) formats.push_back(line);
    // Display and edit format both end at 9.3f, the value AttributesByItem reads; here only the
    // order of the puts is checked.
    EXPECT_EQ(formats, (Lines{"type.putDisplayFormat \"%G\"", "type.putEditFormat \"%G\"", "type.putEditFormat \"9.3f\"",
                              "type.putDisplayFormat \"9.3f\""}));
    // parDaaIndex2 ends with different formats, 3u for display and 3,1u for edit, which is why
    // AttributesByItem, checking both against one format, has no row for it.
    auto index2 = Variable(ID_parDaaIndex2);
    EXPECT_EQ(OpsNamed(*index2, "type.putDisplayFormat"), (Lines{"type.putDisplayFormat \"%u\"", "type.putDisplayFormat \"3u\""}));
    EXPECT_EQ(OpsNamed(*index2, "type.putEditFormat"), (Lines{"type.putEditFormat \"%u\"", "type.putEditFormat \"3,1u\""}));
}

// Texts with bytes outside ASCII, double blanks and language parts, byte for byte.
TEST_F(Variables, TextsArriveByteForByte) {
    // Each lambda builds its item anew, so every call clears the host's log and reads a fresh
    // object.
    auto label = [&](std::int32_t id) { return std::string(Variable(id)->getLabel()->view()); };
    auto help = [&](std::int32_t id) { return std::string(Variable(id)->getHelp()->view()); };
    auto entry = [&](std::int32_t id, std::size_t k) {
        // at(k) fails the test with an exception when the enumeration has fewer entries, instead
        // of reading past the end.
        return std::string(Variable(id)->type()->enumerators().entries().at(k).getDescription().view());
    };
    // Bytes above 0x7F are written as escapes so the comparison is byte for byte, whatever the
    // source file's encoding.
    EXPECT_EQ(label(ID_parTableNumber),
              "table no.|de|Tabellen Nummer|fr|numero tableau|es|Tabellen Nummer|it|N\xB0 tabella|nl|tabel nummer");
    EXPECT_EQ(help(ID_parInputLevelManual),
              "volume xx custunittable no. X|de|Volumen xx Kd.Ein Tabellennummer x|fr|Volume xx u.util.numero tableau "
              "x|es|vol xx unid,usun\xFAmero en la tabla x|it|Volume xx un.ing.Tabella n\xB0 x|nl|vol.klanteenh.tabelnummer");
    // The double blank in the nl part must arrive unchanged.
    EXPECT_EQ(entry(ID_parCheckDistance, 3),
              "dist. unknown|de|Dist.unbekannt|fr|dist. inconnue|es|dist.desconoc.|it|dist. sconosc.|nl|afst.niet  bek");
    EXPECT_EQ(entry(ID_parCustTankMap, 0), "not active");
    EXPECT_EQ(label(ID_parBackToHome),
              "back to home|de|Zur Startseite|fr|Retour \xE0 Home|es|Zur Startseite|it|Vai a men\xF9 princ|nl|Home");
    // Escapes are split into separate literals where letters follow, since a hex escape would
    // otherwise take in a following hex digit such as "a".
    EXPECT_EQ(entry(ID_parLanguage, 2), "Fran\xE7" "ais");
    EXPECT_EQ(entry(ID_parTemperatureUnit, 0), "\xB0" "C");
    EXPECT_EQ(entry(ID_parTemperatureUnit, 1), "\xB0" "F");
    EXPECT_EQ(entry(ID_parPAIdentNumberSelector, 1),
              "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Sp\xE9" "cifique au constructeur  |it|Specifico del "
              "costruttore  |es|Espec\xED" "fico del fabricante");
    // A text that opens with its own |en| tag arrives with the tag in place.
    EXPECT_EQ(entry(ID_parSensorType, 1), "|en|1.5''");
    // The help's pieces are joined without any blank ("codesee"), and the test expects them
    // exactly so.
    EXPECT_EQ(help(ID_parReset),
              "for reset codesee manual|de|Zur Codeeingabesiehe Betriebsanl.|fr|pour code r.\xE0.z.voir mise en "
              "serv.|es|c\xF3" "digo de borradover manual|it|per codice resetvedi manuale|nl|voor resetcodezie handboek");
    EXPECT_EQ(label(ID_parTagNumber), "tag no.|de|Messstelle|fr|N\xB0 Repere|es|Messstelle|it|Tag n\xB0|nl|tag nummer");
    // A unit text with a byte above 0x7F comes through the same way.
    EXPECT_EQ(Unit(*Variable(ID_parTempCoefficient)), "m/s/\xB0" "C");
}

// The present and the previous error: one help text in both, the same 31 codes but for one
// byte of 611, no-break spaces between the message lines.
TEST_F(Variables, ErrorCodes) {
    auto actual = Variable(ID_parActualError);
    auto last = Variable(ID_parLastError);
    for (auto* v : {actual.get(), last.get()}) {
        EXPECT_EQ(v->variableClass().setIndices(), std::vector<int>{9});
        EXPECT_EQ(v->type()->getTypeCode(), 4);
        EXPECT_EQ(v->type()->getSize(), 2);
        EXPECT_EQ(v->type()->getMaxEnumIndex(), 691);
        EXPECT_FALSE(v->type()->getDefaultValue().has_value());
        EXPECT_EQ(HandlingSet(*v), "r");
        EXPECT_EQ(v->type()->enumerators().entries().size(), 31u);
        // Help is put empty first and the long text after, as labels are.
        EXPECT_EQ(OpsNamed(*v, "putHelp").front(), "putHelp \"\"");
    }
    EXPECT_EQ(std::string(actual->getLabel()->view()),
              "present error|de|aktueller Fehler|fr|defaut actuel|es|aktueller Fehler|it|errore attuale|nl|actuele fout");
    // Only the present error names an action, setOnline, to run after a read; the previous error
    // names none.
    EXPECT_EQ(OpsNamed(*actual, "setPostReadActions"), Lines{"setPostReadActions \"setOnline\""});
    EXPECT_TRUE(OpsNamed(*last, "setPostReadActions").empty());

    const std::string help(actual->getHelp()->view());
    EXPECT_EQ(help, std::string(last->getHelp()->view()));
    // rfind from position 0 can only match at the start, so comparing its result with 0 tests that
    // the help begins with the A102 message.
    EXPECT_EQ(help.rfind("error message:\n  A102:checksum error, general reset & new calibr.required\n  possible causes:\n"
                         "  device has been powered off before data could be stored; emc problem; E\xB2PROM defect\n",
                         0),
              0u);
    EXPECT_NE(help.find("error message:\n  E661:sensor temperature to high\n  remedy:\n  sensor overtemperature;\n\n  "),
              std::string::npos);
    EXPECT_NE(help.find("Fehlerbeschreibung:\n  A116:\n  Ursache:\n  Downloadfehler Download wiederholen\n"),
              std::string::npos);
    const std::string end = "Fehlerbeschreibung:\n  W691:Bef\xFCllger\xE4usch wurde detektiert\n  Abhilfe:\n"
                            "  Bef\xFCllger\xE4usch detektiert, Me\xDFwert wird entsprechend der Rampe ausgeben\n\n";
    EXPECT_EQ(help.substr(help.size() - end.size()), end);
    // The message lines are separated by newline and two blanks; no byte 0xA0 occurs anywhere in
    // the help.
    EXPECT_EQ(help.find('\xA0'), std::string::npos);
    // 30 codes in each language; E661 and W691 have no causes.
    auto count = [&](const std::string& heading) {
        int n = 0;
        // Each search resumes one byte past the last hit, so every occurrence of a heading counts
        // once.
        for (auto at = help.find(heading); at != std::string::npos; at = help.find(heading, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("error message:\n  "), 30);
    EXPECT_EQ(count("possible causes:\n  "), 28);
    EXPECT_EQ(count("remedy:\n  "), 30);
    EXPECT_EQ(count("Fehlerbeschreibung:\n  "), 30);
    EXPECT_EQ(count("Ursache:\n  "), 28);
    EXPECT_EQ(count("Abhilfe:\n  "), 30);

    const auto& a = actual->type()->enumerators().entries();
    const auto& b = last->type()->enumerators().entries();
    // b[k] stays in range because both lists were checked above to hold 31 entries, and the two
    // must list the same values in the same order.
    for (std::size_t k = 0; k < a.size(); ++k) {
        SCOPED_TRACE(a[k].getValue());
        EXPECT_EQ(a[k].getValue(), b[k].getValue());
        const std::string text(a[k].getDescription().view());
        // At 611 the texts differ in a single spot: the present error has an ordinary blank
        // between "linearizz." and "minori", the previous error byte 0xA0.
        if (a[k].getValue() == 611) {
            EXPECT_NE(text, std::string(b[k].getDescription().view()));
            EXPECT_NE(text.find("linearizz. minori"), std::string::npos);
            EXPECT_NE(std::string(b[k].getDescription().view()).find("linearizz.\xA0minori"), std::string::npos);
        } else {
            EXPECT_EQ(text, std::string(b[k].getDescription().view()));
        }
        // Code 0 is the plain "System OK" and carries none of the 0xA0 bytes counted below.
        if (a[k].getValue() == 0) {
            EXPECT_EQ(text, "System OK");
            continue;
        }
        // five in each language part, one more at the start of the Italian part
        const std::string previous(b[k].getDescription().view());
        // Counted on the previous error's text because the present error's 611 entry lacks one;
        // W691 below has five in each of en, de and fr and six in it, 21 in all.
        EXPECT_EQ(std::count(previous.begin(), previous.end(), '\xA0'), 4 * 5 + 1);
        // Each description ends with one 0xA0 and two ordinary blanks.
        EXPECT_EQ(text.substr(text.size() - 3), "\xA0  ");
    }
    // The last entry in full, showing where its 21 counted bytes fall.
    EXPECT_EQ(std::string(a[30].getDescription().view()),
              "W691\xA0noise filling\xA0" "detected\xA0\xA0\xA0|de|W691\xA0" "Bef\xFCllger\xE4usch\xA0" "erkannt\xA0\xA0\xA0"
              "|fr|W691\xA0" "Bruit important\xA0" "d\xE9tect\xE9\xA0\xA0\xA0|it|\xA0W691\xA0rumore di carico\xA0"
              "rilevato\xA0\xA0\xA0  ");
}

TEST_F(Variables, ActionLists) {
    struct Case {
        std::int32_t id;
        const char* op;
        const char* list;
    } cases[] = {
        {ID_parInputLevelManual, "setPostReadActions", "setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {ID_parInputLevelManual, "setPostEditActions", "setPostEditActions \"method_table_modified\""},
        {ID_parInputVolume, "setPostEditActions", "setPostEditActions \"method_table_modified\""},
        {ID_parCylinderVessel, "setPostReadActions", "setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {ID_parOffsetOfMeasuredDistance, "setPostReadActions", "setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {ID_parSimulationValueLevel, "setPostReadActions", "setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {ID_parAbsMaxMessDist, "setPostReadActions", "setPostReadActions \"setAbsMax\" \"setAbsMax_online\""},
        {ID_parTagNumber, "setPostEditActions", "setPostEditActions \"method_sync_tag1\""},
        {ID_parEchoLostRampUp, "setPostReadActions", "setPostReadActions \"setReadDevice\" \"setReadDevice_online\""},
        {ID_parEchoLostRampDown, "setPostReadActions", "setPostReadActions \"setReadDevice\" \"setReadDevice_online\""},
        {ID_parFefDistanceNear, "setPostReadActions", "setPostReadActions \"setReadDevice\" \"setReadDevice_online\""},
        {ID_parFefDistanceFar, "setPostReadActions", "setPostReadActions \"setReadDevice\" \"setReadDevice_online\""},
        {ID_parMinLevelBottomDetection, "setPostReadActions", "setPostReadActions \"setReadDevice\" \"setReadDevice_online\""},
        {ID_parEditRangeMaxSampleDist, "setPostReadActions", "setPostReadActions \"setReadDevice\" \"setReadDevice_online\""},
        {ID_parReset, "setPostEditActions", "setPostEditActions \"method_table_modified\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Each list is a single put naming its actions in order, each _online action after its
        // plain one.
        EXPECT_EQ(OpsNamed(*Variable(c.id), c.op), Lines{c.list});
    }
    // Items without lists put none.
    for (std::int32_t id : {ID_parTableNumber, ID_parMaxVolume, ID_parBlockingDistance, ID_parClearLastError}) {
        auto v = Variable(id);
        // All four action kinds are checked, so an empty list put would fail as well as a filled
        // one.
        for (const char* op : {"setPreEditActions", "setPostEditActions", "setPostReadActions", "setPostWriteActions"})
            EXPECT_TRUE(OpsNamed(*v, op).empty()) << id << " " << op;
    }
}

TEST_F(Variables, RefreshRelationsMirrorEachOther) {
    auto ids = [](const CDDVariableDefinitionSet* set) {
        std::vector<int> out;
        for (const auto& d : set->items()) out.push_back(d.getID());
        return out;
    };
    // Refresh relations are built through Built, not Variable, so the log is cleared by hand.
    host.resetCalls();
    auto one = Built(ID_tag1_refresh);
    auto two = Built(ID_tag2_refresh);
    const auto& r1 = static_cast<const CDDRefresh&>(*one);
    const auto& r2 = static_cast<const CDDRefresh&>(*two);
    // Each relation's reread list is the other's changed list: parTagNumber and phys_tag_desc
    // trade places.
    EXPECT_EQ(ids(r1.reread()), std::vector<int>{ID_parTagNumber});
    EXPECT_EQ(ids(r1.changed()), std::vector<int>{ID_phys_tag_desc});
    EXPECT_EQ(ids(r2.reread()), std::vector<int>{ID_phys_tag_desc});
    EXPECT_EQ(ids(r2.changed()), std::vector<int>{ID_parTagNumber});
    // Neither build asks the host anything, so the relations do not depend on current values.
    EXPECT_TRUE(host.callTexts().empty());
}

}  // namespace
