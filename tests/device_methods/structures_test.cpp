// The unit relations, the tag collection and the transducer block as the host receives them.
#include <vector>

#include "items/kit/text.h"
#include "tests/device_methods/device_methods_fixture.h"

namespace {

// Ids gathers the IDs of a definition set's items in the set's own order, so a test can compare a
// re-read set as an ordered list; an empty set gives an empty vector.
std::vector<std::int32_t> Ids(const CDDDefinitionSet* set) {
    std::vector<std::int32_t> ids;
    for (const auto& d : set->items()) ids.push_back(d.getID());
    return ids;
}

// Adds nothing to the shared fixture; it only groups the tests for items the whole device shares.
class DeviceWideStructures : public DeviceMethodsFixture {};

TEST_F(DeviceWideStructures, UnitRelationsNameTheirUnitAndReReadSetInOrder) {
    struct Case {
        std::int32_t id;
        std::int32_t unit;
        std::vector<std::int32_t> reread;
    };
    // Each case pairs a unit relation with the unit it names and the IDs it lists for re-reading;
    // the IDs are compared in this exact order.
    const Case cases[] = {
        {ID_DistUnitRel, ID_parDistanceUnit,
         {713, 833, 545, 552, 613, 625, 577, 665, 604, 707, 619, 632, 638, 644, 872, 873, 874, 875, 667}},
        {ID_CustUnitRel, ID_parCustomerUnit, {610, 525, 607, 871, 870, 872, 873, 876, 877, 709}},
        {ID_parTempUnitRel, ID_parTemperatureUnit, {586, 588, 590}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (int pass = 0; pass < 2; ++pass) {  // a second build gives the same attributes
            auto unit = BuiltAs<CDDUnit>(c.id);
            // Each relation puts its unit exactly once, and the argument is shown as the unit's ID
            // with an L suffix.
            EXPECT_EQ(OpsNamed(*unit, "putUnit"), Lines{"putUnit " + std::to_string(c.unit) + "L"});
            EXPECT_EQ(Ids(unit->reread()), c.reread);
            EXPECT_TRUE(OpsNamed(*unit, "putLabel").empty());
            // The last logged operation must be putAttributesAvailable, so no attribute may be put
            // after it.
            EXPECT_EQ(unit->log().records().back().op, "putAttributesAvailable");
        }
    }
    // Building these items must not call the host at all, so none of their attributes depends on a
    // current value.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(DeviceWideStructures, TagCollectionHasTheOneMemberParTagMPM) {
    auto collection = BuiltAs<CDDCollection>(ID_collectionTag);
    EXPECT_EQ(OpsNamed(*collection, "putLabel"), Lines{"putLabel \"\""});
    const auto& members = collection->memberSet()->members();
    // Stops the test before members[0] could index an empty vector.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].getName(), CStrPP("parTagMPM"));
    EXPECT_EQ(members[0].getDefinition().getID(), 205);
    EXPECT_EQ(members[0].getDescription(),
              CStrPP(TX("tag no.|de|Messstelle|fr|N° Repere|es|Messstelle|it|Tag n°|nl|tag nummer")));
    EXPECT_EQ(members[0].getHelp(), CStrPP(""));
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(DeviceWideStructures, TransducerBlockIsTransducerNumberOneKindZero) {
    auto block = BuiltAs<CDDBlock>(ID_transducer_block_1);
    EXPECT_EQ(*block->getType(), 1);
    EXPECT_EQ(*block->getNumber(), 1);
    EXPECT_EQ(block->getBlockKind(), 0);
    EXPECT_TRUE(OpsNamed(*block, "putLabel").empty());
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
