// Clone: a host keeps its own deep copy of an item object. The copy reads back every
// attribute, holds parts of its own and outlives the original.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "objectmodel/objectmodel.h"
#include "objectmodel_test_util.h"

namespace {

// Definitions shared by the tests: the variable is the target of menu entries, members, elements
// and relations, and the method's definition serves both as a post-edit action and as a method
// item.
const CDDDefinition kVariable(700, "parValue", DD_KIND_VARIABLE);
const CDDDefinition kMethod(1300, "method_reset", DD_KIND_METHOD);

// Clones the original, changes the original's parts, deletes it, and hands back the copy.
template <typename Item>
std::unique_ptr<Item> CloneThenSpoil(Item* original, const std::function<void(Item&)>& spoil) {
    std::unique_ptr<CDDObject> copy(original->Clone());
    EXPECT_EQ(copy->classKind(), original->classKind());
    EXPECT_EQ(copy->definition(), original->definition());
    spoil(*original);
    delete original;
    // The cast confirms that Clone kept the item's class; releasing only after it hands the one
    // object from the base-typed owner to the typed one without deleting it twice.
    auto* typed = dynamic_cast<Item*>(copy.get());
    EXPECT_NE(typed, nullptr);
    copy.release();
    return std::unique_ptr<Item>(typed);
}

TEST(Clone, VariableCopiesTextsFlagsTypeEntriesAndActions) {
    // Allocated with new because CloneThenSpoil deletes it.
    auto* original = new CDDVariable(kVariable);
    original->putLabel("Level\xA0\xA0|de|F\xFCllstand");
    // An empty help is a value, not an absence: the copy returns "" for it, whereas a menu never
    // given a help returns no value at all.
    original->putHelp("");
    original->putConstantUnit("mm");
    original->putHandling(1, true);
    // Two class indices are set; the copy lists them ascending as {9, 14} even after the spoil
    // clears 9 on the original.
    original->getClass()->putClassInfo(9, true);
    original->getClass()->putClassInfo(14, true);
    original->setTypeInfo(new CDDType(4));
    original->getTypeInfo()->putSize(1);
    original->getTypeInfo()->putMaxEnumIndex(4);
    original->getTypeInfo()->putDefaultValue(CDDCommonVariant(2));
    CDDEnumerator entry;
    entry.putValue(2);
    entry.putDescription("two");
    entry.putHelp("");
    original->getTypeInfo()->getEnumeratorSet()->Add(entry);
    auto* actions = new CDDDefinitionList;
    actions->Add(kMethod, -1, -1);
    original->setPostEditActions(actions);
    original->putAttributesAvailable(true);
    // The address of the original's type is kept so the copy can be shown to hold a different type
    // object, not the same pointer.
    const CDDType* originalType = original->type();

    // Each change here targets a part the copy must own separately: label, class, type size,
    // enumerator set and action list.
    auto copy = CloneThenSpoil<CDDVariable>(original, [](CDDVariable& v) {
        v.putLabel("spoilt");
        v.getClass()->putClassInfo(9, false);
        v.getTypeInfo()->putSize(4);
        v.getTypeInfo()->getEnumeratorSet()->Add(CDDEnumerator());
        v.setPostEditActions(new CDDDefinitionList);
    });

    EXPECT_EQ(*copy->getLabel(), "Level\xA0\xA0|de|F\xFCllstand");
    EXPECT_EQ(*copy->getHelp(), "");
    EXPECT_EQ(*copy->getConstantUnit(), "mm");
    EXPECT_TRUE(copy->getHandling(1));
    // Only handling 1 was put, so handling 0 reads false.
    EXPECT_FALSE(copy->getHandling(0));
    EXPECT_EQ(copy->variableClass().setIndices(), (std::vector<int>{9, 14}));
    ASSERT_NE(copy->type(), nullptr);
    EXPECT_NE(copy->type(), originalType);
    EXPECT_EQ(copy->type()->getTypeCode(), 4);
    EXPECT_EQ(copy->type()->getSize(), 1);
    EXPECT_EQ(copy->type()->getMaxEnumIndex(), 4);
    EXPECT_EQ(Typed(*copy->type()->getDefaultValue()), "i:2");
    // No scaling factor was put, so the copy has none rather than a default.
    EXPECT_FALSE(copy->type()->getScalingFactor().has_value());
    ASSERT_EQ(copy->type()->enumerators().entries().size(), 1u);
    EXPECT_EQ(copy->type()->enumerators().entries()[0].getDescription(), "two");
    // putHelp with an empty text still counts as help for the enumerator.
    EXPECT_TRUE(copy->type()->enumerators().entries()[0].hasHelp());
    ASSERT_NE(copy->actions().postEdit, nullptr);
    ASSERT_EQ(copy->actions().postEdit->GetCount(), 1);
    EXPECT_EQ(copy->actions().postEdit->entries()[0].definition, kMethod);
    // Only post-edit actions were set, so the pre-edit list stays null in the copy.
    EXPECT_EQ(copy->actions().preEdit, nullptr);
    EXPECT_TRUE(copy->getAttributesAvailable());
}

TEST(Clone, CommandCopiesAddressingAndTransactions) {
    auto* original = new CDDCommand(CDDDefinition(2, "read_man_id", DD_KIND_COMMAND));
    CDDBlock block(CDDDefinition(191, "physical_block", DD_KIND_BLOCK));
    original->putBlock(block);
    // Slot, index and transaction set are handed over as new objects; the spoil replaces slot and
    // index on the original, and that must not reach the copy.
    original->setSlot(new CDDSlot(2));
    original->setIndex(new CDDIndex(10));
    original->putOperation(2);
    original->setTransactionSet(new CDDTransactionSet);
    // The transaction has an empty request and a reply with one constant data item, so the copy
    // must rebuild both lists and the item.
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    transaction.setReply(new CDDDataItemList);
    CDDDataItem constant;
    constant.putKind(0);
    constant.putConstantValue(CDDCommonVariant(0));
    transaction.getReply()->Add(constant, -1, -1);
    original->getTransactionSet()->Insert(transaction);

    auto copy = CloneThenSpoil<CDDCommand>(original, [](CDDCommand& c) {
        c.setSlot(new CDDSlot(0));
        c.setIndex(new CDDIndex(0));
        c.putOperation(3);
        c.getTransactionSet()->Insert(CDDTransaction(1));
    });

    ASSERT_NE(copy->block(), nullptr);
    EXPECT_EQ(copy->block()->definition().getID(), 191);
    ASSERT_NE(copy->slot(), nullptr);
    ASSERT_NE(copy->index(), nullptr);
    ASSERT_NE(copy->transactionSet(), nullptr);
    EXPECT_EQ(copy->slot()->getSlot(), 2);
    EXPECT_EQ(copy->index()->getIndex(), 10);
    EXPECT_EQ(copy->getOperation(), 2);
    ASSERT_EQ(copy->transactionSet()->transactions().size(), 1u);
    const CDDTransaction& kept = copy->transactionSet()->transactions()[0];
    ASSERT_NE(kept.request(), nullptr);
    ASSERT_NE(kept.reply(), nullptr);
    EXPECT_TRUE(kept.request()->items().empty());
    ASSERT_EQ(kept.reply()->items().size(), 1u);
    const CDDDataItem& item = kept.reply()->items()[0];
    EXPECT_EQ(item.getKind(), 0);
    EXPECT_EQ(Typed(*item.getConstantValue()), "i:0");
    // Mask and reference were never set on the data item, so the copy keeps them absent and empty.
    EXPECT_FALSE(item.getMask().has_value());
    EXPECT_TRUE(item.reference().getDefinition().isEmpty());
}

TEST(Clone, MenuMethodCollectionItemArrayAndRelationsCopyTheirParts) {
    auto* menu = new CDDMenu(CDDDefinition(45, "menu_setup", DD_KIND_MENU));
    menu->putAccess(1);
    menu->putLabel("Setup");
    menu->setMenuItems(new CDDMenuItemList);
    CDDMenuItem entry(kVariable);
    entry.putQualification(1, true);
    menu->getMenuItems()->Add(entry, -1, -1);
    // The spoil adds a second entry to the original's list; the copy still has one, with
    // qualification 1 only.
    auto menuCopy = CloneThenSpoil<CDDMenu>(menu, [&](CDDMenu& m) { m.getMenuItems()->Add(entry, -1, -1); });
    EXPECT_EQ(menuCopy->getAccess(), 1);
    EXPECT_EQ(*menuCopy->getLabel(), "Setup");
    EXPECT_FALSE(menuCopy->getHelp().has_value());
    ASSERT_NE(menuCopy->menuItems(), nullptr);
    ASSERT_EQ(menuCopy->menuItems()->items().size(), 1u);
    EXPECT_EQ(menuCopy->menuItems()->items()[0].getQualifications(), std::vector<std::int32_t>{1});

    auto* method = new CDDMethod(kMethod);
    method->getClass()->putClassInfo(2, true);
    // Validity is set false so that the spoil's switch to true would show in the copy if the value
    // were shared.
    method->putValidity(false);
    method->putAccess(0);
    auto methodCopy = CloneThenSpoil<CDDMethod>(method, [](CDDMethod& m) {
        m.getClass()->putClassInfo(2, false);
        m.putValidity(true);
    });
    EXPECT_EQ(methodCopy->methodClass().setIndices(), std::vector<int>{2});
    EXPECT_EQ(methodCopy->getValidity(), false);
    EXPECT_EQ(methodCopy->getAccess(), 0);

    auto* collection = new CDDCollection(CDDDefinition(1290, "coll", DD_KIND_COLLECTION));
    collection->setMemberSet(new CDDMemberSet);
    // The member is keyed by its name, and getItem finds it by that key in the copy.
    CDDMember member(CStrPP("FIRST"));
    member.putDefinition(kVariable);
    member.putDescription("first");
    collection->getMemberSet()->Add(member);
    auto collectionCopy = CloneThenSpoil<CDDCollection>(collection, [](CDDCollection& c) {
        c.getMemberSet()->getItem("FIRST")->putDescription("spoilt");
    });
    ASSERT_NE(collectionCopy->getMemberSet(), nullptr);
    ASSERT_NE(collectionCopy->getMemberSet()->getItem("FIRST"), nullptr);
    EXPECT_EQ(collectionCopy->getMemberSet()->getItem("FIRST")->getDescription(), "first");

    auto* array = new CDDItemArray(CDDDefinition(1207, "arr", DD_KIND_ITEM_ARRAY));
    array->setElementSet(new CDDElementSet);
    CDDElement element;
    element.putValue(3);
    element.putDefinition(kVariable);
    // The element is added under index 3; the spoil adds the same element under 4 on the original
    // only.
    array->getElementSet()->Add(3, element);
    auto arrayCopy = CloneThenSpoil<CDDItemArray>(array, [&](CDDItemArray& a) { a.getElementSet()->Add(4, element); });
    ASSERT_NE(arrayCopy->elementSet(), nullptr);
    ASSERT_EQ(arrayCopy->elementSet()->entries().size(), 1u);
    EXPECT_EQ(arrayCopy->elementSet()->entries()[0].index, 3);

    auto* refresh = new CDDRefresh(CDDDefinition(672, "tag_refresh", DD_KIND_REFRESH));
    refresh->setChanged(new CDDVariableDefinitionSet);
    refresh->getChanged()->Insert(kVariable);
    refresh->setReread(new CDDVariableDefinitionSet);
    // Changed holds one variable and re-read none; the spoil fills the original's re-read set, and
    // the copy's must stay at zero.
    auto refreshCopy = CloneThenSpoil<CDDRefresh>(refresh, [](CDDRefresh& r) { r.getReread()->Insert(kVariable); });
    ASSERT_NE(refreshCopy->changed(), nullptr);
    ASSERT_NE(refreshCopy->reread(), nullptr);
    EXPECT_EQ(refreshCopy->changed()->GetCount(), 1);
    EXPECT_EQ(refreshCopy->reread()->GetCount(), 0);

    auto* unit = new CDDUnit(CDDDefinition(433, "unit_rel", DD_KIND_UNIT));
    unit->putUnit(kVariable);
    unit->setReread(new CDDVariableDefinitionSet);
    // As with the refresh, only the original's re-read set gains an entry.
    auto unitCopy = CloneThenSpoil<CDDUnit>(unit, [](CDDUnit& u) { u.getReread()->Insert(kVariable); });
    EXPECT_EQ(unitCopy->getUnit(), kVariable);
    ASSERT_NE(unitCopy->reread(), nullptr);
    EXPECT_EQ(unitCopy->reread()->GetCount(), 0);

    // The block is built with a second argument of 0, and the copy's block kind reads 0.
    auto* block = new CDDBlock(CDDDefinition(191, "physical_block", DD_KIND_BLOCK), 0);
    block->putType(0);
    block->putNumber(1);
    auto blockCopy = CloneThenSpoil<CDDBlock>(block, [](CDDBlock& b) { b.putNumber(2); });
    EXPECT_EQ(blockCopy->getType(), 0);
    EXPECT_EQ(blockCopy->getNumber(), 1);
    EXPECT_EQ(blockCopy->getBlockKind(), 0);
}

// Every item class listed here is cloned from the same definition, whose kind is DD_KIND_NONE, to
// check the copy's class, class kind and definition.
TEST(Clone, KeepsTheDynamicTypeOfEveryKind) {
    const CDDDefinition d(1, "item", DD_KIND_NONE);
    std::unique_ptr<CDDObject> objects[] = {
        std::make_unique<CDDVariable>(d), std::make_unique<CDDCommand>(d), std::make_unique<CDDMenu>(d),
        std::make_unique<CDDEditDisplay>(d), std::make_unique<CDDMethod>(d), std::make_unique<CDDRefresh>(d),
        std::make_unique<CDDUnit>(d), std::make_unique<CDDWriteAsOne>(d), std::make_unique<CDDArray>(d),
        std::make_unique<CDDCollection>(d), std::make_unique<CDDItemArray>(d), std::make_unique<CDDConnection>(d),
        std::make_unique<CDDBlock>(d), std::make_unique<CDDRecord>(d), std::make_unique<CDDVariableList>(d),
        std::make_unique<CDDResponseCodes>(d),
    };
    for (const auto& object : objects) {
        std::unique_ptr<CDDObject> copy(object->Clone());
        // typeid of a reference to a polymorphic object gives its dynamic type, so the comparison
        // sees the derived class; typeid of the unique_ptrs would only give their static type.
        const CDDObject& original = *object;
        const CDDObject& cloned = *copy;
        EXPECT_EQ(typeid(cloned), typeid(original));
        EXPECT_EQ(copy->classKind(), object->classKind());
        EXPECT_EQ(copy->definition(), d);
        // The copy's definition compares equal to the original's, yet getcDefinition differs
        // between them, so the copy holds a definition of its own.
        EXPECT_NE(copy->getcDefinition(), object->getcDefinition());
    }
}

}  // namespace
