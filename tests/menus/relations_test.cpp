// The refresh and unit relations: re-read set first, then the trigger or the unit.
#include "tests/menus/menus_fixture.h"

namespace {

// Returns the names in a definition set in the set's order; a null set yields an empty list, so a
// missing set compares equal to an expected empty one.
Lines Names(const CDDDefinitionSet* set) {
    Lines names;
    if (set)
        for (const auto& d : set->items()) names.push_back(d.name().str());
    return names;
}

// Keeps only each log record's operation name, so a test checks the order of the builder's calls
// without their arguments.
Lines OpNames(const CDDObject& item) {
    Lines ops;
    for (const auto& r : item.log().records()) ops.push_back(r.op);
    return ops;
}

class Relations : public MenusFixture {};

TEST_F(Relations, RefreshSets) {
    struct Case {
        std::int32_t id;
        Lines reread;
        Lines changed;
    };
    // Each case gives a refresh relation's identifier, the names expected in its re-read set and
    // the names expected in its changed set, in set order.
    const std::vector<Case> cases = {
        {ID_parOperationCode_parOperationMode, {"parShowAccess"}, {"parOperationCode"}},
        {ID_parTableNumber_parInputLevelManual, {"parInputLevelManual", "parInputVolume"}, {"parTableNumber"}},
        {ID_parLinearisation_4vars,
         {"parTableNumber", "parInputLevelManual", "parInputVolume", "parInputLevelHalfAutomatic"},
         {"parLinearisation"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (int build = 0; build < 2; ++build) {  // the same sets at every build
            auto r = BuiltAs<CDDRefresh>(c.id);
            EXPECT_EQ(OpNames(*r), (Lines{"setReread", "setChanged", "putAttributesAvailable"}));
            EXPECT_EQ(Names(r->reread()), c.reread);
            EXPECT_EQ(Names(r->changed()), c.changed);
        }
    }
    // An empty call list means that building these relations asked the host for no variable
    // values.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(Relations, OutputValueFollowsTheOutputUnit) {
    auto u = BuiltAs<CDDUnit>(ID_parPAAIOutValue_func1);
    EXPECT_EQ(OpNames(*u), (Lines{"putUnit", "setReread", "putAttributesAvailable"}));
    ASSERT_TRUE(u->getUnit().has_value());
    EXPECT_EQ(u->getUnit()->getID(), ID_func1_AI_out_unit);
    EXPECT_EQ(Names(u->reread()), Lines{"parPAAIOutValue"});
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
