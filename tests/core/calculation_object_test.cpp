/*
 * Tests the calculation object through its exported C entry points and its core dispatch. The
 * factory returns objects that are ready, and each reports only to the host it was initialized
 * with. The data-category table holds 1342 codes and comes back at the same address on every call.
 * Initialization fills builders for ids 1 to 1341 without calling the host. Ids outside that range
 * and objects of another kind come back unchanged, and all 18 entry points treat a command alike.
 */
#include <cstdint>
#include <set>

#include "tests/core/core_fixture.h"

// Factory with C linkage; each call returns a new object that the caller deletes.
extern "C" IAttributeCalculation* GetAttributeCalculation();
// Returns the table through out-parameters, indexed by item id.
extern "C" void GetAttributeCalcDataCategory(const std::uint16_t** table, std::int32_t* count);

TEST(CalculationObject, NewObjectIsReadyAndDestroysNothing) {
    IAttributeCalculation* object = GetAttributeCalculation();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsReady());
    // The object is deleted through the interface pointer.
    delete object;
}

TEST(CalculationObject, ObjectsAreIndependent) {
    RecordingHost a, b;
    std::unique_ptr<IAttributeCalculation> first(GetAttributeCalculation());
    std::unique_ptr<IAttributeCalculation> second(GetAttributeCalculation());
    first->Initialize(&a);
    first->CreateDefinitions();
    second->Initialize(&b);
    // The first object's definitions reach only host a, so b has seen no AddItem yet.
    EXPECT_EQ(b.count("AddItem"), 0);
    first.reset();  // deleting one leaves the other usable
    second->CreateDefinitions();
    // One AddItem per id, 1 to 1341, still works after the first object is gone.
    EXPECT_EQ(b.count("AddItem"), 1341);
}

TEST(CalculationObject, DataCategoryTable) {
    const std::uint16_t* table = nullptr;
    std::int32_t count = 0;
    GetAttributeCalcDataCategory(&table, &count);
    // 1342 entries, because index 0 is included along with ids 1 to 1341.
    ASSERT_EQ(count, 1342);
    const std::uint16_t* again = nullptr;
    GetAttributeCalcDataCategory(&again, &count);
    // A second call returns the same table rather than a new copy.
    EXPECT_EQ(table, again);
    struct Case { int id; int code; } cases[] = {{0, 0}, {1, 0}, {17, 3}, {44, 3}, {45, 0}, {658, 4}, {1325, 3}, {1341, 0}};
    for (auto c : cases) EXPECT_EQ(table[c.id], c.code) << "id " << c.id;
    int threes = 0, fours = 0;
    for (int id = 0; id < count; ++id) {
        threes += table[id] == 3;
        fours += table[id] == 4;
    }
    // Exactly 29 ids have code 3 and one has code 4.
    EXPECT_EQ(threes, 29);
    EXPECT_EQ(fours, 1);
}

TEST(CalculationObject, InitializeFillsEveryBuilderButEntryZero) {
    RecordingHost host;
    CAttributeCalculation calc;
    calc.Initialize(&host);
    // Id 0 has no builder; every id from 1 to 1341 has one.
    EXPECT_EQ(calc.BuilderEntry(0), nullptr);
    for (int id = 1; id <= 1341; ++id) EXPECT_NE(calc.BuilderEntry(id), nullptr) << id;
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(CoreFixture, DetachAndDestructionCallNothing) {
    calc->Detach();
    calc.reset();  // deletes all 1341 definitions once (the sanitizer build checks it)
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(CoreFixture, IdsOutsideTheCatalogueComeBackUnchanged) {
    // 0, -1 and 1342 all fall outside ids 1 to 1341.
    for (std::int32_t id : {0, -1, 1342}) {
        auto object = ObjectWithId<CDDVariable>(id);
        object->log().enable(true);
        EXPECT_EQ(calc->CalculateAttributes(TestContext(), object.get()), object.get());
        EXPECT_EQ(calc->CalculateResponseAttributes(TestContext(), object.get()), object.get());
        // Nothing is logged on the object, so it is returned without being touched.
        EXPECT_TRUE(object->log().records().empty()) << id;
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(CoreFixture, AnObjectOfAnotherKindComesBackUnchanged) {
    // A menu object carrying the id of the command read__VNX__profile_rev.
    CDDMenu menu(*calc->DefinitionEntry(ID_read__VNX__profile_rev));
    EXPECT_EQ(calc->CalculateAttributes(TestContext(), &menu), &menu);
    // The menu is not marked available, so its id alone did not start the command's builder.
    EXPECT_FALSE(menu.getAttributesAvailable());
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(CoreFixture, EveryEntryDispatchesTheSameWay) {
    using Entry = CDDObject* (IAttributeCalculation::*)(CalculationContext, CDDObject*);
    const Entry entries[] = {
        &IAttributeCalculation::CalculateAttributes,          &IAttributeCalculation::CalculateVariableAttributes,
        &IAttributeCalculation::CalculateCommandAttributes,   &IAttributeCalculation::CalculateMenuAttributes,
        &IAttributeCalculation::CalculateEditDisplayAttributes, &IAttributeCalculation::CalculateMethodAttributes,
        &IAttributeCalculation::CalculateRefreshAttributes,   &IAttributeCalculation::CalculateUnitAttributes,
        &IAttributeCalculation::CalculateWriteAsOneAttributes, &IAttributeCalculation::CalculateArrayAttributes,
        &IAttributeCalculation::CalculateCollectionAttributes, &IAttributeCalculation::CalculateItemArrayAttributes,
        &IAttributeCalculation::CalculateConnectionAttributes, &IAttributeCalculation::CalculateBlockAttributes,
        &IAttributeCalculation::CalculateRecordAttributes,    &IAttributeCalculation::CalculateVariableListAttributes,
        &IAttributeCalculation::CalculateResponseCodesAttributes, &IAttributeCalculation::CalculateResponseAttributes,
    };
    IAttributeCalculation& object = *calc;
    for (Entry entry : entries) {
        auto command = Object(ID_read__VNX__profile_rev);
        EXPECT_EQ((object.*entry)(TestContext(), command.get()), command.get());
        const auto& transaction = static_cast<CDDCommand*>(command.get())->transactionSet()->transactions().at(0);
        EXPECT_EQ(transaction.reply()->items().size(), 12u);
        EXPECT_TRUE(command->getAttributesAvailable());
    }
    // Each of the 18 entry points calls GetBlock once.
    EXPECT_EQ(host.count("GetBlock"), 18);
}
