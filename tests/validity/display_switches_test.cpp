/*
 * Checks the display switches of the basic-setup and linearisation steps against two local
 * decision tables. Each table turns the step's settings into the set of switches expected to be
 * valid. ExpectSwitches asks every switch of a family and checks its validity against that set. It
 * also checks that all switches fetch the same variables: either a given list or whatever the
 * first switch fetched. The path tests pin exact fetch sequences for chosen settings, and the
 * every-combination tests sweep both enumerated and out-of-range values through the tables.
 */
#include <set>

#include "tests/validity/validity_fixture.h"

namespace {

using SwitchSet = std::set<std::int32_t>;

// Short names for the fetched variables, so each expected fetch sequence fits on one line per
// case.
const std::string DC = "parDielectricConstant";
const std::string PC = "parProcessCondition";
const std::string TS = "parTankShape";
const std::string MODE = "parLevelUllageMode";
const std::string LIN = "parLinearisation";

const SwitchSet kAllBasicSetup(kBasicSetupSwitches.begin(), kBasicSetupSwitches.end());
const SwitchSet kAllLinearisation(kLinearisationSwitches.begin(), kLinearisationSwitches.end());

// The decision table of the basic-setup step: the switches valid for the settings of step 2.
SwitchSet BasicSetupDecision(int medium, int process, int tank) {
    // Order decides: process 7 wins over any medium, so (9, 7, 0) yields only 3_7, while (9, 0, 0)
    // yields every switch. Medium 2 or 3 is tested next and never reaches the tank.
    if (process == 7) return {ID_parDVPBasicSetup3_7};
    if (medium == 2 || medium == 3) return {ID_parDVPBasicSetup3_6};
    // Only media 0 and 1 go on to the tank; any other medium leaves the whole family valid.
    if (medium != 0 && medium != 1) return kAllBasicSetup;
    switch (tank) {
        case 0: return {ID_parDVPBasicSetup3_1};
        case 20: case 5: return {ID_parDVPBasicSetup3_2};
        case 2: case 3: return {ID_parDVPBasicSetup3_3};
        case 4: return {ID_parDVPBasicSetup3_4};
        case 6: return {ID_parDVPBasicSetup3_5};
        // Tanks 1, 7 and 255 land here, as in the path case (1, 0, 1).
        default: return kAllBasicSetup;
    }
}

// The decision table of the linearisation steps.
SwitchSet LinearisationDecision(int mode, int linearisation) {
    // A mode other than 0 or 2 yields only 2_1 whatever the linearisation: (1, 240) gives 2_1,
    // where (0, 240) gives 2_2 and 3.
    if (mode != 0 && mode != 2) return {ID_parDVPLinearisation2_1};
    switch (linearisation) {
        case 0: return {ID_parDVPLinearisation2_1};
        // 242 keeps 2_1 and adds step 3, the only row where 2_1 and 3 are valid together.
        case 242: return {ID_parDVPLinearisation2_1, ID_parDVPLinearisation3};
        case 240: case 1: return {ID_parDVPLinearisation2_2, ID_parDVPLinearisation3};
        case 241: return {ID_parDVPLinearisation2_3, ID_parDVPLinearisation3};
        case 20: return {ID_parDVPLinearisation2_4};
        default: return kAllLinearisation;
    }
}

}  // namespace

class DisplaySwitchTest : public ValidityTest {
protected:
    // Asks every switch of the family: exactly the expected ones are valid, and all make the
    // same fetches (the expected ones when given).
    void ExpectSwitches(const std::vector<std::int32_t>& family, const SwitchSet& valid,
                        const std::vector<std::string>* fetched, const std::string& values) {
        // Filled from family.front(), which the loop visits first, and used only when no expected
        // fetch list is given.
        std::vector<std::string> first;
        for (std::int32_t id : family) {
            const Answer answer = Ask(id);
            // A switch outside the expected set must answer invalid; it is not enough that the
            // expected ones answer valid.
            EXPECT_EQ(answer.valid, valid.count(id) == 1) << Name(id) << values;
            if (fetched)
                EXPECT_EQ(answer.fetched, *fetched) << Name(id) << values;
            else if (id == family.front())
                first = answer.fetched;
            else
                EXPECT_EQ(answer.fetched, first) << Name(id) << values;
        }
    }
    void SetBasicSetup(int medium, int process, int tank) {
        Set(ID_parDielectricConstant, medium);
        Set(ID_parProcessCondition, process);
        Set(ID_parTankShape, tank);
    }
    static std::string BasicSetupValues(int medium, int process, int tank) {
        return " with medium " + std::to_string(medium) + ", process " + std::to_string(process) + ", tank " +
               std::to_string(tank);
    }
};

// Each fetch list is the exact sequence in order. Medium 3 costs one DC more than medium 2, and
// process 7 one PC more than process 0. TS is fetched only when the medium is 0 or 1 and the
// process is not 7.
TEST_F(DisplaySwitchTest, BasicSetupPathsAndTheirFetches) {
    struct Case {
        int medium, process, tank;
        SwitchSet valid;
        std::vector<std::string> fetched;
    } cases[] = {
        {2, 0, 0, {ID_parDVPBasicSetup3_6}, {DC, PC}},
        {3, 5, 0, {ID_parDVPBasicSetup3_6}, {DC, DC, PC}},
        {2, 7, 0, {ID_parDVPBasicSetup3_7}, {DC, PC, PC}},
        {3, 7, 20, {ID_parDVPBasicSetup3_7}, {DC, DC, PC, PC}},
        {0, 7, 0, {ID_parDVPBasicSetup3_7}, {DC, DC, PC}},
        {0, 0, 0, {ID_parDVPBasicSetup3_1}, {DC, DC, PC, DC, PC, TS}},
        {1, 8, 6, {ID_parDVPBasicSetup3_5}, {DC, DC, PC, DC, DC, PC, TS}},
        {1, 0, 5, {ID_parDVPBasicSetup3_2}, {DC, DC, PC, DC, DC, PC, TS}},
        {0, 1, 3, {ID_parDVPBasicSetup3_3}, {DC, DC, PC, DC, PC, TS}},
        {1, 0, 1, kAllBasicSetup, {DC, DC, PC, DC, DC, PC, TS}},
        {9, 0, 0, kAllBasicSetup, {DC, DC, PC, DC, DC}},
        {9, 7, 0, {ID_parDVPBasicSetup3_7}, {DC, DC, PC}},
    };
    for (const auto& c : cases) {
        SetBasicSetup(c.medium, c.process, c.tank);
        ExpectSwitches(kBasicSetupSwitches, c.valid, &c.fetched, BasicSetupValues(c.medium, c.process, c.tank));
    }
}

// All 252 combinations of the enumerated values leave exactly one switch valid; values
// outside the enumerations follow the same table.
TEST_F(DisplaySwitchTest, BasicSetupEveryCombination) {
    // 4 media × 9 processes × 7 tanks give the 252 enumerated combinations. The loops also sweep
    // values outside each enumeration, which are checked but not counted.
    const std::set<int> media = {0, 1, 2, 3}, processes = {0, 1, 2, 3, 4, 5, 6, 7, 8}, tanks = {0, 20, 2, 3, 4, 5, 6};
    int enumerated = 0;
    for (int medium : {0, 1, 2, 3, 4, 255}) {
        for (int process : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255}) {
            for (int tank : {0, 20, 2, 3, 4, 5, 6, 1, 7, 255}) {
                SetBasicSetup(medium, process, tank);
                const SwitchSet valid = BasicSetupDecision(medium, process, tank);
                if (media.count(medium) && processes.count(process) && tanks.count(tank)) {
                    ++enumerated;
                    EXPECT_EQ(valid.size(), 1u);
                }
                // No fetch list is pinned here; every switch only has to repeat the first switch's
                // fetches.
                ExpectSwitches(kBasicSetupSwitches, valid, nullptr, BasicSetupValues(medium, process, tank));
            }
        }
    }
    EXPECT_EQ(enumerated, 252);
}

// Mode 1 or 3 is decided after two MODE fetches and never fetches LIN; mode 2 costs one MODE fetch
// more than mode 0.
TEST_F(DisplaySwitchTest, LinearisationPathsAndTheirFetches) {
    struct Case {
        int mode, linearisation;
        SwitchSet valid;
        std::vector<std::string> fetched;
    } cases[] = {
        {0, 0, {ID_parDVPLinearisation2_1}, {MODE, LIN}},
        {2, 242, {ID_parDVPLinearisation2_1, ID_parDVPLinearisation3}, {MODE, MODE, LIN}},
        {0, 1, {ID_parDVPLinearisation2_2, ID_parDVPLinearisation3}, {MODE, LIN}},
        {2, 20, {ID_parDVPLinearisation2_4}, {MODE, MODE, LIN}},
        {1, 240, {ID_parDVPLinearisation2_1}, {MODE, MODE}},
        {3, 241, {ID_parDVPLinearisation2_1}, {MODE, MODE}},
        {0, 7, kAllLinearisation, {MODE, LIN}},
    };
    for (const auto& c : cases) {
        Set(ID_parLevelUllageMode, c.mode);
        Set(ID_parLinearisation, c.linearisation);
        ExpectSwitches(kLinearisationSwitches, c.valid, &c.fetched,
                       " with mode " + std::to_string(c.mode) + ", linearisation " + std::to_string(c.linearisation));
    }
}

// The 24 combinations of the enumerated values leave exactly one step-2 switch valid.
TEST_F(DisplaySwitchTest, LinearisationEveryCombination) {
    // 4 modes × 6 linearisations give 24. Only the step-2 switches are summed, because step 3 can
    // be valid beside one of them, as with (0, 240).
    const std::set<int> modes = {0, 1, 2, 3}, linearisations = {0, 20, 240, 241, 1, 242};
    int enumerated = 0;
    for (int mode : {0, 1, 2, 3, 4, 255}) {
        for (int linearisation : {0, 20, 240, 241, 1, 242, 2, 255}) {
            Set(ID_parLevelUllageMode, mode);
            Set(ID_parLinearisation, linearisation);
            const SwitchSet valid = LinearisationDecision(mode, linearisation);
            if (modes.count(mode) && linearisations.count(linearisation)) {
                ++enumerated;
                EXPECT_EQ(valid.count(ID_parDVPLinearisation2_1) + valid.count(ID_parDVPLinearisation2_2) +
                              valid.count(ID_parDVPLinearisation2_3) + valid.count(ID_parDVPLinearisation2_4),
                          1u);
            }
            ExpectSwitches(kLinearisationSwitches, valid, nullptr,
                           " with mode " + std::to_string(mode) + ", linearisation " + std::to_string(linearisation));
        }
    }
    EXPECT_EQ(enumerated, 24);
}
