// The rules of the structural items, on the kit.
#include <string>
#include <vector>

#include "items/kit/structures.h"
#include "tests/support/module_fixture.h"

namespace {
// Keeps only the op name of each log record, in order, and drops the arguments.
std::vector<std::string> Ops(const CDDObject& item) {
    std::vector<std::string> ops;
    for (const auto& r : item.log().records()) ops.push_back(r.op);
    return ops;
}
// Gives the definition ids of the set, in stored order.
std::vector<int> Ids(const CDDDefinitionSet* set) {
    std::vector<int> ids;
    for (const auto& d : set->items()) ids.push_back(d.getID());
    return ids;
}
}  // namespace

class StructuresTest : public ModuleFixture {};

// The type, number and kind are put in that order, then the available mark last. Building asks the
// host nothing.
TEST_F(StructuresTest, BlockTypeNumberKindThenAvailable) {
    auto item = Object(ID_function_block_1);
    BuildBlock(item.get(), 2, 1, 0);
    const auto& block = static_cast<const CDDBlock&>(*item);
    EXPECT_EQ(Ops(block), (std::vector<std::string>{"putType", "putNumber", "putBlockKind", "putAttributesAvailable"}));
    EXPECT_EQ(*block.getType(), 2);
    EXPECT_EQ(*block.getNumber(), 1);
    EXPECT_EQ(block.getBlockKind(), 0);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(StructuresTest, ItemArrayLabelOnceThenElementsUnderTheirIndex) {
    auto item = Object(ID_id_trans_st_rev);
    // The empty label is put once. The element set is set before the elements are added. An
    // element given without description and help gets empty strings for both.
    BuildItemArray(*calc, item.get(), "", {{1, ID_id_trans01_st_rev}, {2, ID_id_trans02_st_rev, "two", "help"}});
    const auto& array = static_cast<const CDDItemArray&>(*item);
    EXPECT_EQ(Ops(array), (std::vector<std::string>{"putLabel", "setElementSet", "elements.Add", "elements.Add",
                                                    "putAttributesAvailable"}));
    const auto& entries = array.elementSet()->entries();
    ASSERT_EQ(entries.size(), 2u);
    // Each entry keeps the index it was given, and its value equals that index.
    EXPECT_EQ(entries[1].index, 2);
    EXPECT_EQ(entries[1].element.getValue(), 2);
    EXPECT_EQ(entries[1].element.getDefinition().getID(), ID_id_trans02_st_rev);
    EXPECT_EQ(entries[1].element.getDescription(), CStrPP("two"));
    EXPECT_EQ(entries[0].element.getHelp(), CStrPP(""));
}

TEST_F(StructuresTest, CollectionLabelEmptyThenTextAndMembersInOrder) {
    // A null label leaves only the empty label. A text is put after the empty one.
    struct Case { const char* label; std::vector<std::string> labels; } cases[] = {
        {nullptr, {""}}, {"Tag", {"", "Tag"}}};
    for (const auto& c : cases) {
        auto item = Object(ID_collectionTag);
        // Members keep the order they were given in; their names are matched exactly.
        BuildCollection(*calc, item.get(), c.label, {{"TAG", ID_phys_tag_desc, "Tag", ""}, {"SECOND", ID_parTagNumber}});
        const auto& collection = static_cast<const CDDCollection&>(*item);
        std::vector<std::string> labels;
        for (const auto& r : collection.log().records())
            if (r.op == "putLabel") labels.push_back(r.args.at(0).getString().str());
        EXPECT_EQ(labels, c.labels);
        const auto& members = collection.memberSet()->members();
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members[0].getName(), CStrPP("TAG"));
        EXPECT_EQ(members[0].getDefinition().getID(), ID_phys_tag_desc);
        EXPECT_EQ(members[1].getName(), CStrPP("SECOND"));
    }
    EXPECT_TRUE(host.calls().empty());
}

// A refresh puts its reread set before its changed set. A unit relation puts its unit before its
// reread set. Neither asks the host anything.
TEST_F(StructuresTest, RelationsRereadSetFirst) {
    auto refreshItem = Object(ID_tag1_refresh);
    BuildRefresh(*calc, refreshItem.get(), {ID_parTagNumber}, {ID_phys_tag_desc});
    const auto& refresh = static_cast<const CDDRefresh&>(*refreshItem);
    EXPECT_EQ(Ops(refresh), (std::vector<std::string>{"setReread", "setChanged", "putAttributesAvailable"}));
    EXPECT_EQ(Ids(refresh.reread()), (std::vector<int>{ID_parTagNumber}));
    EXPECT_EQ(Ids(refresh.changed()), (std::vector<int>{ID_phys_tag_desc}));

    auto unitItem = Object(ID_DistUnitRel);
    BuildUnitRelation(*calc, unitItem.get(), ID_parDistanceUnit, {ID_parEmptyCalibration, ID_parFullCalibration});
    const auto& unit = static_cast<const CDDUnit&>(*unitItem);
    EXPECT_EQ(Ops(unit), (std::vector<std::string>{"putUnit", "setReread", "putAttributesAvailable"}));
    EXPECT_EQ(unit.getUnit()->getID(), ID_parDistanceUnit);
    EXPECT_EQ(Ids(unit.reread()), (std::vector<int>{ID_parEmptyCalibration, ID_parFullCalibration}));
    EXPECT_TRUE(host.calls().empty());
}
