// The operation log of an item object: off by default; when on, every operation on the item
// and on its attached parts, in order, with typed arguments, under the part's path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objectmodel/objectmodel.h"
#include "objectmodel_test_util.h"

namespace {

using Lines = std::vector<std::string>;

// Same definitions as the clone tests, appearing as 700 and 1300 and their names in logged
// arguments.
const CDDDefinition kVariable(700, "parValue", DD_KIND_VARIABLE);
const CDDDefinition kMethod(1300, "method_reset", DD_KIND_METHOD);

// Without enable, operations on the item and on its class and type parts take effect but add no
// record.
TEST(OpLog, IsOffByDefault) {
    CDDVariable variable(kVariable);
    variable.putLabel("x");
    variable.getClass()->putClassInfo(12, true);
    variable.setTypeInfo(new CDDType(0));
    variable.getTypeInfo()->putSize(4);
    variable.putAttributesAvailable(true);
    EXPECT_TRUE(variable.log().records().empty());
    EXPECT_TRUE(*variable.getLabel() == "x");  // the operations themselves took effect
}

// A variable builder's calls as the host sees them.
TEST(OpLog, RecordsVariableOperationsInOrderWithTypedArguments) {
    CDDVariable variable(kVariable);
    // Enabled before the first operation so that every call below appears in the log.
    variable.log().enable(true);
    // Both labels are recorded: the log keeps each call, an empty text and a repeat alike, with no
    // merging.
    variable.putLabel("");
    variable.putLabel("Filter  |de|Filter  ");
    variable.getClass()->putClassInfo(9, true);
    variable.setTypeInfo(new CDDType(0));
    variable.getTypeInfo()->putScalingFactor(1.0);
    variable.getTypeInfo()->putDisplayFormat("%G");
    variable.getTypeInfo()->putDisplayFormat("8.3f");
    variable.getTypeInfo()->putMaxRangeNo(0);
    variable.getTypeInfo()->putMinValues(0, CDDCommonVariant(-99999.0));
    variable.getTypeInfo()->putMaxValues(0, CDDCommonVariant(300));
    variable.getTypeInfo()->putDefaultValue(CDDCommonVariant(1));
    variable.getTypeInfo()->putInitialValue(CDDCommonVariant(""));
    variable.putHandling(1, true);
    variable.putConstantUnit("mm");
    auto* actions = new CDDDefinitionList;
    actions->Add(kMethod, -1, -1);
    actions->Add(kMethod, -1, -1);
    variable.setPostEditActions(actions);
    variable.putAttributesAvailable(true);

    // Operations on the class part carry "class." and those on the type object "type.". Argument
    // types are those the log records, not the literals': putClassInfo's 9 logs as a long, the
    // label and display format texts as String "s:", while putInitialValue keeps the CharString
    // "c:" of its variant. setTypeInfo logs the type code, and setPostEditActions logs each
    // entry's name, duplicates included.
    EXPECT_EQ(Describe(variable.log()), (Lines{
        "putLabel s:",
        "putLabel s:Filter  |de|Filter  ",
        "class.putClassInfo l:9 b:1",
        "setTypeInfo l:0",
        "type.putScalingFactor d:1",
        "type.putDisplayFormat s:%G",
        "type.putDisplayFormat s:8.3f",
        "type.putMaxRangeNo i:0",
        "type.putMinValues i:0 d:-99999",
        "type.putMaxValues i:0 i:300",
        "type.putDefaultValue i:1",
        "type.putInitialValue c:",
        "putHandling l:1 b:1",
        "putConstantUnit s:mm",
        "setPostEditActions s:method_reset s:method_reset",
        "putAttributesAvailable b:1",
    }));
}

// Set entries log under the set's path after "type.", each as value, description and help; a help
// put as empty and a help never put both show as an empty text.
TEST(OpLog, RecordsTypeEntriesUnderTheirSetPaths) {
    CDDVariable variable(kVariable);
    variable.log().enable(true);
    variable.setTypeInfo(new CDDType(4));
    variable.getTypeInfo()->putSize(2);
    variable.getTypeInfo()->putMaxEnumIndex(4);
    CDDEnumerator entry;
    entry.putValue(4);
    entry.putDescription("four");
    entry.putHelp("");
    variable.getTypeInfo()->getEnumeratorSet()->Add(entry);
    // The mask 0x80000000 arrives as the lowest 32-bit long, so it logs as l:-2147483648 for both
    // the limit and the bit entry.
    variable.getTypeInfo()->putMaxBitEnumIndex(0x80000000);
    CDDBitEnumerator bit(0x80000000);
    bit.putDescription("top bit");
    variable.getTypeInfo()->getBitEnumeratorSet()->Add(bit);
    // The dedicated value keeps its variant's own type and is logged as the int i:-1.
    CDDDedicatedValue dedicated(CDDCommonVariant(-1));
    dedicated.putDescription("off");
    variable.getTypeInfo()->getDedicatedValues()->Add(dedicated);

    EXPECT_EQ(Describe(variable.log()), (Lines{
        "setTypeInfo l:4",
        "type.putSize i:2",
        "type.putMaxEnumIndex l:4",
        "type.enumerators.Add l:4 s:four s:",
        "type.putMaxBitEnumIndex l:-2147483648",
        "type.bitEnumerators.Add l:-2147483648 s:top bit s:",
        "type.dedicatedValues.Add i:-1 s:off s:",
    }));
}

// A new type object replaces the old one; operations on it are logged as before, and the
// old one is gone without leaving anything behind.
TEST(OpLog, FollowsAReplacedTypeObject) {
    CDDVariable variable(kVariable);
    variable.log().enable(true);
    variable.setTypeInfo(new CDDType(3));
    variable.getTypeInfo()->putSize(1);
    // Replacing the type logs a new setTypeInfo; later type operations go to the new object, and
    // nothing of the first one, such as its size 1, survives.
    variable.setTypeInfo(new CDDType(0));
    variable.getTypeInfo()->putDisplayFormat("%G");
    // Handing in the pointer already held is logged once more and leaves that type in place and
    // still logging, as the next putEditFormat shows.
    variable.setTypeInfo(variable.getTypeInfo());  // handing over the same type keeps it
    variable.getTypeInfo()->putEditFormat("%G");

    EXPECT_EQ(Describe(variable.log()), (Lines{
        "setTypeInfo l:3",
        "type.putSize i:1",
        "setTypeInfo l:0",
        "type.putDisplayFormat s:%G",
        "setTypeInfo l:0",
        "type.putEditFormat s:%G",
    }));
    EXPECT_EQ(variable.type()->getTypeCode(), 0);
    // Size 1 belonged to the replaced type; the current one never had a size put.
    EXPECT_FALSE(variable.type()->getSize().has_value());
}

TEST(OpLog, RecordsCommandMenuMethodAndOtherItemParts) {
    CDDCommand command(CDDDefinition(14, "read_profile_rev", DD_KIND_COMMAND));
    command.log().enable(true);
    command.putBlock(CDDBlock(CDDDefinition(191, "physical_block", DD_KIND_BLOCK)));
    command.setSlot(new CDDSlot(2));
    command.setIndex(new CDDIndex(0));
    command.putOperation(2);
    command.setTransactionSet(new CDDTransactionSet);
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    transaction.setReply(new CDDDataItemList);
    transaction.getReply()->Add(CDDDataItem(), -1, -1);
    command.getTransactionSet()->Insert(transaction);
    // putBlock logs the block's identifier, slot and index their numbers, and setTransactionSet no
    // argument. Insert logs three ints, here 0, 0 and 1 for an empty request and a one-item reply;
    // an inserted transaction with neither list logs 0, -1, -1 in the copy test below.
    EXPECT_EQ(Describe(command.log()), (Lines{
        "putBlock l:191",
        "setSlot l:2",
        "setIndex l:0",
        "putOperation l:2",
        "setTransactionSet",
        "transactions.Insert i:0 i:0 i:1",
    }));

    CDDMenu menu(CDDDefinition(45, "menu_setup", DD_KIND_MENU));
    menu.log().enable(true);
    auto* items = new CDDMenuItemList;
    items->Add(CDDMenuItem(kMethod), -1, -1);  // filled before it is attached: not the menu's operation
    menu.setMenuItems(items);
    CDDMenuItem entry(kVariable);
    entry.putQualification(1, true);
    menu.getMenuItems()->Add(entry, -1, -1);
    menu.putAccess(1);
    // After setMenuItems, an Add logs the entry's identifier and name, its qualification 1, then
    // the two -1 arguments passed to Add; an entry with no qualification logs none.
    EXPECT_EQ(Describe(menu.log()), (Lines{
        "setMenuItems",
        "menuItems.Add l:700 s:parValue l:1 l:-1 l:-1",
        "putAccess l:1",
    }));

    CDDMethod method(kMethod);
    method.log().enable(true);
    method.getClass()->putClassInfo(14, true);
    method.putValidity(true);
    method.putLabel("Reset");
    EXPECT_EQ(Describe(method.log()), (Lines{
        "class.putClassInfo l:14 b:1",
        "putValidity b:1",
        "putLabel s:Reset",
    }));

    CDDCollection collection(CDDDefinition(1290, "coll", DD_KIND_COLLECTION));
    collection.log().enable(true);
    collection.setMemberSet(new CDDMemberSet);
    CDDMember member(CStrPP("FIRST"));
    member.putDefinition(kVariable);
    member.putDescription("first");
    collection.getMemberSet()->Add(member);
    CDDItemArray array(CDDDefinition(1207, "arr", DD_KIND_ITEM_ARRAY));
    array.log().enable(true);
    array.setElementSet(new CDDElementSet);
    CDDElement element;
    element.putValue(3);
    element.putDefinition(kVariable);
    array.getElementSet()->Add(3, element);
    CDDUnit unit(CDDDefinition(433, "unit_rel", DD_KIND_UNIT));
    unit.log().enable(true);
    unit.putUnit(kVariable);
    unit.setReread(new CDDVariableDefinitionSet);
    CDDBlock block(CDDDefinition(191, "physical_block", DD_KIND_BLOCK));
    block.log().enable(true);
    block.putType(1);
    block.putNumber(1);
    block.putBlockKind(0);
    // Member entries log key, definition identifier, description and an empty help; the element
    // entry logs two int 3s, from the index passed and the element's value, then its identifier
    // and two empty texts.
    EXPECT_EQ(Describe(collection.log()), (Lines{"setMemberSet", "members.Add s:FIRST l:700 s:first s:"}));
    EXPECT_EQ(Describe(array.log()), (Lines{"setElementSet", "elements.Add i:3 i:3 l:700 s: s:"}));
    // setReread with an empty set logs no argument, as do setMemberSet and setElementSet.
    EXPECT_EQ(Describe(unit.log()), (Lines{"putUnit l:700", "setReread"}));
    // putNumber logs an int where putType and putBlockKind log longs.
    EXPECT_EQ(Describe(block.log()), (Lines{"putType l:1", "putNumber i:1", "putBlockKind l:0"}));
}

// A copy carries the log so far; from then on each object logs only its own operations,
// including those on its own parts.
TEST(OpLog, ACopyKeepsTheLogAndThenLogsApart) {
    // Logging is enabled on the original before cloning, so the clone starts with its two records
    // and its log switched on.
    auto original = std::make_unique<CDDVariable>(kVariable);
    original->log().enable(true);
    original->setTypeInfo(new CDDType(3));
    original->putLabel("before");

    std::unique_ptr<CDDObject> object(original->Clone());
    auto* copy = dynamic_cast<CDDVariable*>(object.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->log().enabled());
    // From here each object records only its own operations: the copy's putSize 2 and class
    // change, the original's putSize 4.
    copy->getTypeInfo()->putSize(2);
    copy->getClass()->putClassInfo(12, true);
    original->getTypeInfo()->putSize(4);

    EXPECT_EQ(Describe(copy->log()), (Lines{
        "setTypeInfo l:3",
        "putLabel s:before",
        "type.putSize i:2",
        "class.putClassInfo l:12 b:1",
    }));
    EXPECT_EQ(Describe(original->log()), (Lines{
        "setTypeInfo l:3",
        "putLabel s:before",
        "type.putSize i:4",
    }));

    // Adding an enumerator after the original is freed still logs into the copy, taking it from
    // four records to five.
    original.reset();  // the copy's parts do not log into the freed original
    copy->getTypeInfo()->getEnumeratorSet()->Add(CDDEnumerator());
    EXPECT_EQ(copy->log().records().size(), 5u);

    // Clearing drops the records, and with logging disabled a later putLabel adds none.
    copy->log().clear();
    copy->log().enable(false);
    copy->putLabel("after");
    EXPECT_TRUE(copy->log().records().empty());
}

TEST(OpLog, CopiesOfMenuCommandCollectionAndItemArrayLogTheirOwnParts) {
    CDDMenu menu(CDDDefinition(45, "menu_setup", DD_KIND_MENU));
    menu.setMenuItems(new CDDMenuItemList);
    CDDCommand command(CDDDefinition(2, "read_x", DD_KIND_COMMAND));
    command.setTransactionSet(new CDDTransactionSet);
    CDDCollection collection(CDDDefinition(1290, "coll", DD_KIND_COLLECTION));
    collection.setMemberSet(new CDDMemberSet);
    CDDItemArray array(CDDDefinition(1207, "arr", DD_KIND_ITEM_ARRAY));
    array.setElementSet(new CDDElementSet);
    CDDMethod method(kMethod);

    // Clone keeps the dynamic type, as the clone tests check, so static_cast to the known class is
    // used.
    std::unique_ptr<CDDMenu> menuCopy(static_cast<CDDMenu*>(menu.Clone()));
    std::unique_ptr<CDDCommand> commandCopy(static_cast<CDDCommand*>(command.Clone()));
    std::unique_ptr<CDDCollection> collectionCopy(static_cast<CDDCollection*>(collection.Clone()));
    std::unique_ptr<CDDItemArray> arrayCopy(static_cast<CDDItemArray*>(array.Clone()));
    std::unique_ptr<CDDMethod> methodCopy(static_cast<CDDMethod*>(method.Clone()));
    // The clones are made with logging off, and it is switched on for all ten objects only
    // afterwards, so every record below comes from operations made after the copy.
    for (CDDObject* o : std::initializer_list<CDDObject*>{&menu, &command, &collection, &array, &method,
                                                          menuCopy.get(), commandCopy.get(),
                                                          collectionCopy.get(), arrayCopy.get(), methodCopy.get()})
        o->log().enable(true);

    menuCopy->getMenuItems()->Add(CDDMenuItem(kVariable), -1, -1);
    commandCopy->getTransactionSet()->Insert(CDDTransaction(0));
    collectionCopy->getMemberSet()->Add(CDDMember(CStrPP("M")));
    arrayCopy->getElementSet()->Add(0, CDDElement());
    methodCopy->getClass()->putClassInfo(14, true);

    // The originals' logs stay empty, showing that the copies' parts report to their own copy, not
    // to the object they were cloned from.
    for (CDDObject* o : std::initializer_list<CDDObject*>{&menu, &command, &collection, &array, &method})
        EXPECT_TRUE(o->log().records().empty()) << o->definition().name().str();
    // A default member or element logs identifier 0 with empty texts, and an unqualified menu
    // entry logs only the two Add arguments after its name.
    EXPECT_EQ(Describe(menuCopy->log()), Lines{"menuItems.Add l:700 s:parValue l:-1 l:-1"});
    EXPECT_EQ(Describe(commandCopy->log()), Lines{"transactions.Insert i:0 i:-1 i:-1"});
    EXPECT_EQ(Describe(collectionCopy->log()), Lines{"members.Add s:M l:0 s: s:"});
    EXPECT_EQ(Describe(arrayCopy->log()), Lines{"elements.Add i:0 i:0 l:0 s: s:"});
    EXPECT_EQ(Describe(methodCopy->log()), Lines{"class.putClassInfo l:14 b:1"});
}

}  // namespace
