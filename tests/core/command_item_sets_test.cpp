/*
 * Checks that CreateDefinitions registers one request and one reply item set per command on a
 * recording host, and that each command's built transaction carries exactly those items. The first
 * test reads the host's call log after the opening GetRepository/AddItem pairs. It expects four
 * calls per command in ascending command order, then compares chosen item lists and a total
 * insertion count. The second test gathers the registered ids by command id, calculates attributes
 * for each command row of the catalogue, and compares the data items of the side that carries
 * items. Ids flattens an item set into its definition ids.
 */
#include <map>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "tests/core/core_fixture.h"

namespace {
// Keeps the set's order and its duplicates, so the comparisons below check order and repetition
// too, as reply[14] shows with id 10 six times.
std::vector<int> Ids(const CDDDefinitionSet& set) {
    std::vector<int> ids;
    for (const auto& d : set.items()) ids.push_back(d.getID());
    return ids;
}
}  // namespace

TEST(CommandItemSets, AlternatingCallsInAscendingCommandOrder) {
    RecordingHost host;
    CAttributeCalculation calc;
    calc.Initialize(&host);
    calc.CreateDefinitions();
    const auto& requests = host.repository().requestItems();
    const auto& replies = host.repository().replyItems();
    // One entry per command on each side; 429 is also the count of kind-1 rows in the catalogue
    // test.
    ASSERT_EQ(requests.size(), 429u);
    ASSERT_EQ(replies.size(), 429u);
    // GetRepository, SetRequestItems, GetRepository, SetReplyItems for each command.
    const auto calls = host.calls();
    // The log opens with one GetRepository/AddItem pair per definition, 1341 of them, so the
    // item-set calls start at index 2682.
    std::size_t i = 2 * 1341;
    int previous = 0;
    // k picks the command and i moves on by the four calls each command costs: k=0 reads calls
    // 2682 to 2685, k=1 reads 2686 to 2689.
    for (std::size_t k = 0; k < 429; ++k, i += 4) {
        EXPECT_EQ(calls[i].op, "GetRepository");
        EXPECT_EQ(calls[i + 1].op, "SetRequestItems");
        EXPECT_EQ(calls[i + 2].op, "GetRepository");
        EXPECT_EQ(calls[i + 3].op, "SetReplyItems");
        const int id = requests[k].reference.getCommand().getID();
        EXPECT_EQ(replies[k].reference.getCommand().getID(), id);
        EXPECT_EQ(requests[k].reference.getTransaction(), 0);
        // previous starts at 0, so the first id must be positive; strictly rising ids also mean no
        // command is registered twice.
        EXPECT_GT(id, previous);
        previous = id;
    }
    EXPECT_EQ(requests.front().reference.getCommand().getID(), 2);
    EXPECT_EQ(requests.back().reference.getCommand().getID(), 1206);

    int insertions = 0;
    std::map<int, std::vector<int>> reply, request;
    for (std::size_t k = 0; k < 429; ++k) {
        const int id = requests[k].reference.getCommand().getID();
        request[id] = Ids(requests[k].set);
        reply[id] = Ids(replies[k].set);
        // Sums both sides over all commands, duplicates included, so repeated ids such as the six
        // 10s of command 14 each count.
        insertions += requests[k].set.GetCount() + replies[k].set.GetCount();
        // A command has items on at most one side; the second test relies on this when it joins
        // both sides.
        EXPECT_TRUE(request[id].empty() || reply[id].empty()) << id;
    }
    EXPECT_EQ(insertions, 632);
    EXPECT_EQ(reply[2], (std::vector<int>{1}));
    EXPECT_EQ(reply[14], (std::vector<int>{10, 10, 10, 10, 12, 11, 11, 13, 10, 11, 11, 10}));
    EXPECT_EQ(reply[396], (std::vector<int>{345, 346, 347}));
    EXPECT_EQ(request[428], (std::vector<int>{378, 379, 377, 380}));
    EXPECT_EQ(reply[244], (std::vector<int>{924}));
    // This command registers no item on either side.
    EXPECT_TRUE(request[ID_write_parPASetUnitToBus].empty());
    EXPECT_TRUE(reply[ID_write_parPASetUnitToBus].empty());
    EXPECT_EQ(request[1206], (std::vector<int>{ID_LEInputLevelManual_1_31, ID_LE_InputVolume_1_31}));
    for (int id : {160, 161, 168, 405}) EXPECT_GT(reply[id].size(), 2u) << id;
}

// Every command's builder produces exactly the data items its item set registered.
TEST_F(CoreFixture, EveryCommandBuilderAgreesWithItsItemSet) {
    // Maps command id to request ids followed by reply ids; one of the two is empty, so this is
    // the side with items.
    std::map<int, std::vector<int>> registered;
    for (std::size_t k = 0; k < 429; ++k) {
        const auto& rq = host.repository().requestItems()[k];
        const auto& rp = host.repository().replyItems()[k];
        auto ids = Ids(rq.set);
        auto more = Ids(rp.set);
        ids.insert(ids.end(), more.begin(), more.end());
        registered[rq.reference.getCommand().getID()] = ids;
    }
    int blockRelative = 0, masked = 0, constants = 0;
    for (const auto& row : kCatalogue) {
        if (row.kind != DD_KIND_COMMAND) continue;
        auto object = Object(row.id);
        auto* command = static_cast<CDDCommand*>(calc->CalculateAttributes(TestContext(), object.get()));
        ASSERT_TRUE(command->getAttributesAvailable());
        // rfind with position 0 is a starts-with test: an identifier beginning with "write_" marks
        // a write command.
        const bool write = std::string(row.identifier).rfind("write_", 0) == 0;
        EXPECT_EQ(*command->getOperation(), write ? 3 : 2) << row.identifier;
        ASSERT_EQ(command->transactionSet()->transactions().size(), 1u);
        const auto& t = command->transactionSet()->transactions()[0];
        ASSERT_NE(t.request(), nullptr);
        ASSERT_NE(t.reply(), nullptr);
        // Write commands carry their items in the request and an empty reply; the others the
        // reverse.
        EXPECT_TRUE(write ? t.reply()->items().empty() : t.request()->items().empty()) << row.identifier;
        std::vector<int> built;
        for (const auto& item : (write ? t.request() : t.reply())->items()) {
            // Kind 1 items refer to a definition and enter the comparison; any other kind must be
            // an Int constant 0 with no mask.
            if (*item.getKind() == 1) {
                built.push_back(item.reference().getDefinition().getID());
                // The bool adds 0 or 1, so masked counts the referenced items with a nonzero mask.
                masked += *item.getMask() != 0;
            } else {
                ++constants;
                EXPECT_EQ(item.getConstantValue()->getType(), CDDCommonVariant::Type::Int);
                EXPECT_EQ(item.getConstantValue()->getInt(), 0);
                EXPECT_FALSE(item.getMask().has_value());
            }
        }
        // built holds only referenced items, so the single constant item counted below does not
        // enter the comparison.
        EXPECT_EQ(built, registered[row.id]) << row.identifier;
        // Exactly one of block and slot is set for each command.
        EXPECT_EQ(command->block() != nullptr, command->slot() == nullptr) << row.identifier;
        EXPECT_NE(command->index(), nullptr);
        blockRelative += command->block() != nullptr;
    }
    EXPECT_EQ(blockRelative, 218);
    EXPECT_EQ(masked, 10);
    EXPECT_EQ(constants, 1);
    // Each block-relative command costs one GetBlock call, so both counts are 218.
    EXPECT_EQ(host.count("GetBlock"), 218);
}
