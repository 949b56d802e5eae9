/*
 * Checks operating-mode conditions that tie an item's validity to the value of one or two
 * variables, and how many fetches each variable costs. One table drives the single-variable
 * conditions. A second drives the two conditions on mode and linearisation, whose fetch counts
 * show which variable is read first. The last test crosses six linearisation items with each
 * linearisation value and each mode, and checks validity only.
 */
#include "tests/validity/validity_fixture.h"

namespace {

// A condition on one variable: its value, the answer and how often the variable is fetched.
struct OneVariableCase {
    std::int32_t item;
    std::int32_t variable;
    int value;
    bool valid;
    // Counts only this variable's fetches, so a row fails if the item fetches it more or fewer
    // times.
    int fetches;
};

// Rows of one item run from early to late matches. For parInputVolume, 240 costs one fetch, 241
// two and 1 three, and the non-matching 242 also costs three. For parPADisplayValue any nonzero
// value, including 255 and -1, is valid.
const OneVariableCase kOneVariable[] = {
    {ID_parInputLevelManual, ID_parLinearisation, 240, true, 1},
    {ID_parInputLevelManual, ID_parLinearisation, 1, true, 2},
    {ID_parInputLevelManual, ID_parLinearisation, 241, false, 2},
    {ID_parInputVolume, ID_parLinearisation, 240, true, 1},
    {ID_parInputVolume, ID_parLinearisation, 241, true, 2},
    {ID_parInputVolume, ID_parLinearisation, 1, true, 3},
    {ID_parInputVolume, ID_parLinearisation, 242, false, 3},
    {ID_parCylinderVessel, ID_parLinearisation, 20, true, 1},
    {ID_parCylinderVessel, ID_parLinearisation, 0, false, 1},
    {ID_parInputLevelHalfAutomatic, ID_parLinearisation, 241, true, 1},
    {ID_parInputLevelHalfAutomatic, ID_parLinearisation, 240, false, 1},
    {ID_StatusCallback_StdLin, ID_parLevelUllageMode, 0, true, 1},
    {ID_StatusCallback_StdLin, ID_parLevelUllageMode, 2, true, 2},
    {ID_StatusCallback_StdLin, ID_parLevelUllageMode, 1, false, 2},
    {ID_StatusCallback_StdLin, ID_parLevelUllageMode, 3, false, 2},
    {ID_parSuppressionDistance, ID_parCheckDistance, 0, true, 1},
    {ID_parSuppressionDistance, ID_parCheckDistance, 1, true, 2},
    {ID_parSuppressionDistance, ID_parCheckDistance, 240, true, 3},
    {ID_parSuppressionDistance, ID_parCheckDistance, 2, false, 3},
    {ID_parStartMappingRecord, ID_parCheckDistance, 240, true, 3},
    {ID_parStartMappingRecord, ID_parCheckDistance, 3, false, 3},
    {ID_parSimulationValueLevel, ID_parSimulation, 1, true, 1},
    {ID_parSimulationValueLevel, ID_parSimulation, 2, false, 1},
    {ID_parSimulationValueLevel, ID_parSimulation, 0, false, 1},
    {ID_parSimulationValueVolume, ID_parSimulation, 2, true, 1},
    {ID_parSimulationValueVolume, ID_parSimulation, 1, false, 1},
    {ID_parSimulationValueVolume, ID_parSimulation, 0, false, 1},
    {ID_parNoOfDecimals, ID_parFormatDisplay_ft, 0, true, 1},
    {ID_parNoOfDecimals, ID_parFormatDisplay_ft, 1, false, 1},
    {ID_parSeparationCharacter, ID_parFormatDisplay_ft, 0, true, 1},
    {ID_parSeparationCharacter, ID_parFormatDisplay_ft, 1, false, 1},
    {ID_parRampInPercentPerMin, ID_parReactionLostEcho, 2, true, 1},
    {ID_parRampInPercentPerMin, ID_parReactionLostEcho, 0, false, 1},
    {ID_parRampInPercentPerMin, ID_parReactionLostEcho, 1, false, 1},
    {ID_parPADisplayValue, ID_parPADisplayValueAvailable, 0, false, 1},
    {ID_parPADisplayValue, ID_parPADisplayValueAvailable, 1, true, 1},
    {ID_parPADisplayValue, ID_parPADisplayValueAvailable, 255, true, 1},
    {ID_parPADisplayValue, ID_parPADisplayValueAvailable, -1, true, 1},
    {ID_parPADisplayValueStatus, ID_parPADisplayValueAvailable, 0, false, 1},
    {ID_parPADisplayValueStatus, ID_parPADisplayValueAvailable, 255, true, 1},
    {ID_func1_AI_FSafeValue, ID_func1_AI_FSafeType, 0, true, 1},
    {ID_func1_AI_FSafeValue, ID_func1_AI_FSafeType, 1, false, 1},
    {ID_func1_AI_FSafeValue, ID_func1_AI_FSafeType, 2, false, 1},
    {ID_func1_AI_out_unit_text, ID_func1_AI_out_unit, 1995, true, 1},
    {ID_func1_AI_out_unit_text, ID_func1_AI_out_unit, 1342, false, 1},
    {ID_func1_AI_out_unit_text, ID_func1_AI_out_unit, 1996, false, 1},
};

}  // namespace

TEST_F(ValidityTest, OneVariableOperatingModeConditions) {
    for (const auto& c : kOneVariable) {
        // Only the condition's variable is set per row, so each expected fetch list names that one
        // variable.
        Set(c.variable, c.value);
        EXPECT_EQ(Ask(c.item), (Answer{c.valid, Fetches({{Name(c.variable).c_str(), c.fetches}})}))
            << Name(c.item) << " with " << Name(c.variable) << " " << c.value;
    }
}

// The two conditions on mode and linearisation fetch the second variable only when the
// first group holds, each comparison with a fetch of its own.
TEST_F(ValidityTest, TableNumberAndMaxVolumeFetchInTheirOwnOrder) {
    // parTableNumber fetches the mode first and fetches linearisation only for mode 0 or 2.
    // parMaxVolume reverses that and fetches the mode only for linearisation 20 or 0, so (0, 240)
    // stops after two linearisation fetches.
    const char* mode = "parLevelUllageMode";
    const char* lin = "parLinearisation";
    struct Case {
        std::int32_t item;
        int mode;
        int linearisation;
        Answer answer;
    } cases[] = {
        {ID_parTableNumber, 0, 240, {true, Fetches({{mode, 1}, {lin, 1}})}},
        {ID_parTableNumber, 0, 241, {true, Fetches({{mode, 1}, {lin, 2}})}},
        {ID_parTableNumber, 2, 1, {true, Fetches({{mode, 2}, {lin, 3}})}},
        {ID_parTableNumber, 2, 0, {false, Fetches({{mode, 2}, {lin, 3}})}},
        {ID_parTableNumber, 1, 240, {false, Fetches({{mode, 2}})}},
        {ID_parTableNumber, 3, 241, {false, Fetches({{mode, 2}})}},
        {ID_parMaxVolume, 0, 20, {true, Fetches({{lin, 1}, {mode, 1}})}},
        {ID_parMaxVolume, 2, 0, {true, Fetches({{lin, 2}, {mode, 2}})}},
        {ID_parMaxVolume, 1, 0, {false, Fetches({{lin, 2}, {mode, 2}})}},
        {ID_parMaxVolume, 3, 20, {false, Fetches({{lin, 1}, {mode, 2}})}},
        {ID_parMaxVolume, 0, 240, {false, Fetches({{lin, 2}})}},
    };
    for (const auto& c : cases) {
        Set(ID_parLevelUllageMode, c.mode);
        Set(ID_parLinearisation, c.linearisation);
        EXPECT_EQ(Ask(c.item), c.answer) << Name(c.item) << " mode " << c.mode << " linearisation " << c.linearisation;
    }
}

// The six linearisation items over every linearisation and every level/ullage mode.
TEST_F(ValidityTest, LinearisationItemsByLinearisationAndMode) {
    enum Cell { No, Yes, CustomerUnits };  // CustomerUnits: valid in modes 0 and 2 only
    // Column order of the six cells in each row below.
    const std::int32_t items[] = {ID_parTableNumber,    ID_parInputLevelManual, ID_parInputVolume,
                                  ID_parMaxVolume,      ID_parCylinderVessel,   ID_parInputLevelHalfAutomatic};
    struct Row {
        int linearisation;
        Cell cells[6];
    } rows[] = {
        {0, {No, No, No, CustomerUnits, No, No}},
        {20, {No, No, No, CustomerUnits, Yes, No}},
        {240, {CustomerUnits, Yes, Yes, No, No, No}},
        {241, {CustomerUnits, No, Yes, No, No, Yes}},
        {1, {CustomerUnits, Yes, Yes, No, No, No}},
        {242, {No, No, No, No, No, No}},
        {2, {No, No, No, No, No, No}},
        {255, {No, No, No, No, No, No}},
    };
    for (const auto& row : rows) {
        // Mode 4 is swept as well; there CustomerUnits cells count as invalid, as in modes 1 and
        // 3.
        for (int mode : {0, 1, 2, 3, 4}) {
            Set(ID_parLinearisation, row.linearisation);
            Set(ID_parLevelUllageMode, mode);
            for (int i = 0; i < 6; ++i) {
                // For example, linearisation 241 in mode 2 expects parTableNumber (CustomerUnits)
                // and parInputVolume and parInputLevelHalfAutomatic (Yes) valid, and the rest
                // invalid.
                const bool expected = row.cells[i] == Yes || (row.cells[i] == CustomerUnits && (mode == 0 || mode == 2));
                EXPECT_EQ(Ask(items[i]).valid, expected)
                    << Name(items[i]) << " linearisation " << row.linearisation << " mode " << mode;
            }
        }
    }
}
