// Ownership: set... takes the part (and frees the part it replaces); Add, Insert and put...
// keep copies, so the caller deletes its own object at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "objectmodel/objectmodel.h"
#include "objectmodel_test_util.h"

namespace {

// Every class is deleted through its virtual destructor.
template <typename... Classes>
constexpr bool kAllVirtual = (std::has_virtual_destructor_v<Classes> && ...);
// A class that lost its virtual destructor fails the build here: deleting an object of a derived
// type, such as a Tracked part, through a pointer to one of these classes would otherwise be
// undefined, and the counts in the tests below would mean nothing.
static_assert(kAllVirtual<CStrPP, CDDCommonVariant, CVBCollection, CDDDefinition, CDDDefinitionSet,
                          CDDVariableDefinitionSet, CDDDefinitionList, CDDTransactionRef, CDDObject,
                          CDDVariable, CDDBlock, CDDCommand, CDDMenu, CDDMethod, CDDCollection,
                          CDDItemArray, CDDRefresh, CDDUnit, CDDEditDisplay, CDDWriteAsOne, CDDArray,
                          CDDConnection, CDDRecord, CDDVariableList, CDDResponseCodes>);
// The second half of the same check; a class added to the object model belongs in one of the two
// lists.
static_assert(kAllVirtual<CDDVariableClass, CDDMethodClass, CDDType, CDDEnumerator, CDDBitEnumerator,
                          CDDDedicatedValue, CDDEnumeratorSet, CDDBitEnumeratorSet, CDDDedicatedValueSet,
                          CDDMenuItem, CDDMenuItemList, CDDMember, CDDMemberSet, CDDElement,
                          CDDElementSet, CDDIndex, CDDSlot, CDDReference, CDDDataItem, CDDDataItemList,
                          CDDTransaction, CDDTransactionSet, CDDActionLists, OpLog>);

// Entries and definitions move when the vector that holds them grows, so that growing a
// set copies none of its texts.
template <typename... Classes>
constexpr bool kAllMoveCheaply = (std::is_nothrow_move_constructible_v<Classes> && ...);
// std::vector moves its elements on growth only when their move constructor cannot throw, and
// copies them otherwise, so this check is what makes growing a set move rather than copy the
// texts.
static_assert(kAllMoveCheaply<CStrPP, CDDCommonVariant, CDDDefinition, CDDDefinitionList::Entry, CDDEnumerator,
                              CDDBitEnumerator, CDDDedicatedValue, CDDMenuItem, CDDMember, CDDElement,
                              CDDElementSet::Entry, CDDReference, CDDDataItem, CDDTransaction>);

// Shared definitions (id, name, kind) that the tests compare with by value after the caller's own
// copies are deleted.
const CDDDefinition kVariable(700, "parValue", DD_KIND_VARIABLE);
const CDDDefinition kMethod(1300, "method_reset", DD_KIND_METHOD);

// One set operation: the owner keeps the part it is given, keeps it when given the same
// part again, frees it when it is replaced (also by none) and frees the last one with itself.
template <typename Part, typename Owner, typename Held, typename... Args>
void ExpectSetTakesOwnership(const char* name, Owner* owner, void (Owner::*set)(Part*), Held held,
                             Args... args) {
    // Names the setter in any failure message, since one test runs many of these in a row.
    SCOPED_TRACE(name);
    // Counts, through its live and destroyed fields, the Tracked parts created and freed in this
    // call only.
    Tracker parts;
    {
        // The unique_ptr deletes the owner when the block ends, which is what frees the last part
        // counted after the block.
        std::unique_ptr<Owner> own(owner);
        // Part comes from the setter's parameter type, so the extra arguments (such as 0 for
        // setTypeInfo) must fit that part's constructor after the tracker.
        auto* first = new Tracked<Part>(parts, args...);
        (owner->*set)(first);
        EXPECT_EQ(held(*owner), first);
        (owner->*set)(first);
        // Setting the pointer already held must not free it: destroyed stays 0, or the owner would
        // keep a pointer to a freed part.
        EXPECT_EQ(held(*owner), first);
        EXPECT_EQ(parts.destroyed, 0);

        auto* second = new Tracked<Part>(parts, args...);
        (owner->*set)(second);
        // Replacing the first part frees it at once: destroyed becomes 1.
        EXPECT_EQ(parts.destroyed, 1);
        EXPECT_EQ(held(*owner), second);

        (owner->*set)(nullptr);
        // Setting nullptr frees the second part too: destroyed becomes 2, and the owner holds
        // nothing.
        EXPECT_EQ(parts.destroyed, 2);
        EXPECT_EQ(held(*owner), nullptr);

        (owner->*set)(new Tracked<Part>(parts, args...));
        // Only the third part is alive now, as the first two were freed above.
        EXPECT_EQ(parts.live, 1);
    }
    // The owner's destructor freed the third part: three parts made, three freed, none twice and
    // none leaked.
    EXPECT_EQ(parts.live, 0);
    EXPECT_EQ(parts.destroyed, 3);
}

// Each setter gets a fresh owner; the lambda reads the held pointer back through the owner's const
// accessors.
TEST(Ownership, SetOperationsTakeThePartAndFreeWhatTheyReplace) {
    // The trailing 0 is passed on to the part's constructor.
    ExpectSetTakesOwnership("setTypeInfo", new CDDVariable(kVariable), &CDDVariable::setTypeInfo,
                            [](const CDDVariable& v) { return v.type(); }, 0);
    ExpectSetTakesOwnership("variable setPreEditActions", new CDDVariable(kVariable), &CDDVariable::setPreEditActions,
                            [](const CDDVariable& v) { return v.actions().preEdit.get(); });
    ExpectSetTakesOwnership("variable setPostEditActions", new CDDVariable(kVariable), &CDDVariable::setPostEditActions,
                            [](const CDDVariable& v) { return v.actions().postEdit.get(); });
    ExpectSetTakesOwnership("variable setPostReadActions", new CDDVariable(kVariable), &CDDVariable::setPostReadActions,
                            [](const CDDVariable& v) { return v.actions().postRead.get(); });
    ExpectSetTakesOwnership("variable setPostWriteActions", new CDDVariable(kVariable), &CDDVariable::setPostWriteActions,
                            [](const CDDVariable& v) { return v.actions().postWrite.get(); });

    const CDDDefinition command(2, "read_x", DD_KIND_COMMAND);
    // Slot and index parts take a constructor argument (2 and 121); the transaction set takes
    // none.
    ExpectSetTakesOwnership("setSlot", new CDDCommand(command), &CDDCommand::setSlot,
                            [](const CDDCommand& c) { return c.slot(); }, 2);
    ExpectSetTakesOwnership("setIndex", new CDDCommand(command), &CDDCommand::setIndex,
                            [](const CDDCommand& c) { return c.index(); }, 121);
    ExpectSetTakesOwnership("setTransactionSet", new CDDCommand(command), &CDDCommand::setTransactionSet,
                            [](const CDDCommand& c) { return c.transactionSet(); });
    // The owner here is a transaction with number 0; request and reply are its two owned lists.
    ExpectSetTakesOwnership("setRequest", new CDDTransaction(0), &CDDTransaction::setRequest,
                            [](const CDDTransaction& t) { return t.request(); });
    ExpectSetTakesOwnership("setReply", new CDDTransaction(0), &CDDTransaction::setReply,
                            [](const CDDTransaction& t) { return t.reply(); });

    const CDDDefinition menu(45, "menu_x", DD_KIND_MENU);
    ExpectSetTakesOwnership("setMenuItems", new CDDMenu(menu), &CDDMenu::setMenuItems,
                            [](const CDDMenu& m) { return m.menuItems(); });
    ExpectSetTakesOwnership("menu setPreReadActions", new CDDMenu(menu), &CDDMenu::setPreReadActions,
                            [](const CDDMenu& m) { return m.actions().preRead.get(); });
    ExpectSetTakesOwnership("menu setPostReadActions", new CDDMenu(menu), &CDDMenu::setPostReadActions,
                            [](const CDDMenu& m) { return m.actions().postRead.get(); });
    ExpectSetTakesOwnership("menu setPreWriteActions", new CDDMenu(menu), &CDDMenu::setPreWriteActions,
                            [](const CDDMenu& m) { return m.actions().preWrite.get(); });
    ExpectSetTakesOwnership("menu setPostWriteActions", new CDDMenu(menu), &CDDMenu::setPostWriteActions,
                            [](const CDDMenu& m) { return m.actions().postWrite.get(); });

    // The owners are built from temporary definitions, which they copy.
    ExpectSetTakesOwnership("setMemberSet", new CDDCollection(CDDDefinition(1290, "coll", DD_KIND_COLLECTION)),
                            &CDDCollection::setMemberSet, [](const CDDCollection& c) { return c.memberSet(); });
    ExpectSetTakesOwnership("setElementSet", new CDDItemArray(CDDDefinition(1207, "arr", DD_KIND_ITEM_ARRAY)),
                            &CDDItemArray::setElementSet, [](const CDDItemArray& a) { return a.elementSet(); });
    const CDDDefinition refresh(672, "tag_refresh", DD_KIND_REFRESH);
    ExpectSetTakesOwnership("setChanged", new CDDRefresh(refresh), &CDDRefresh::setChanged,
                            [](const CDDRefresh& r) { return r.changed(); });
    ExpectSetTakesOwnership("refresh setReread", new CDDRefresh(refresh), &CDDRefresh::setReread,
                            [](const CDDRefresh& r) { return r.reread(); });
    ExpectSetTakesOwnership("unit setReread", new CDDUnit(CDDDefinition(433, "unit_rel", DD_KIND_UNIT)),
                            &CDDUnit::setReread, [](const CDDUnit& u) { return u.reread(); });
}

// Every object the caller hands over by reference is deleted right after the call (and
// changed before that): what the receiver holds is its own copy.
TEST(Ownership, AddInsertAndPutKeepTheirOwnCopies) {
    CDDType type(5);
    auto* enumerator = new CDDEnumerator;
    // Value 3 is the one stored; it becomes 4 only after Add, and the set still reports 3 below,
    // so Add took a copy at the time of the call.
    enumerator->putValue(3);
    enumerator->putDescription("three");
    type.getEnumeratorSet()->Add(*enumerator);
    enumerator->putValue(4);
    delete enumerator;

    auto* bit = new CDDBitEnumerator(0x80);
    auto* emptyMethod = new CDDDefinition;
    bit->putDescription("bit 7");
    // An empty default definition given as method still counts as a method: hasMethod is true and
    // the stored method isEmpty.
    bit->putMethod(*emptyMethod);
    delete emptyMethod;
    type.getBitEnumeratorSet()->Add(*bit);
    delete bit;

    auto* value = new CDDCommonVariant(-1);
    // The variant is deleted before the dedicated value is added, so the dedicated value must
    // already hold its own copy of it.
    auto* dedicated = new CDDDedicatedValue(*value);
    delete value;
    // Putting an empty help still marks help as present (hasHelp is true below), while a
    // description never put stays absent.
    dedicated->putHelp("");
    type.getDedicatedValues()->Add(*dedicated);
    delete dedicated;

    value = new CDDCommonVariant(300);
    // Default value and the first max value both copy 300; assigning 1.5 to the caller's variant
    // afterwards leaves both at 300.
    type.putDefaultValue(*value);
    type.putMaxValues(0, *value);
    *value = CDDCommonVariant(1.5);
    delete value;

    // ASSERT stops the test before entries()[0] is read from an empty set.
    ASSERT_EQ(type.enumerators().entries().size(), 1u);
    EXPECT_EQ(type.enumerators().entries()[0].getValue(), 3);
    EXPECT_EQ(type.enumerators().entries()[0].getDescription(), "three");
    EXPECT_FALSE(type.enumerators().entries()[0].hasHelp());
    ASSERT_EQ(type.bitEnumerators().entries().size(), 1u);
    EXPECT_EQ(type.bitEnumerators().entries()[0].getMask(), 0x80);
    EXPECT_TRUE(type.bitEnumerators().entries()[0].hasMethod());
    EXPECT_TRUE(type.bitEnumerators().entries()[0].getMethod().isEmpty());
    ASSERT_EQ(type.dedicatedValues().entries().size(), 1u);
    EXPECT_EQ(Typed(type.dedicatedValues().entries()[0].getValue()), "i:-1");
    EXPECT_TRUE(type.dedicatedValues().entries()[0].hasHelp());
    EXPECT_FALSE(type.dedicatedValues().entries()[0].hasDescription());
    EXPECT_EQ(Typed(*type.getDefaultValue()), "i:300");
    EXPECT_EQ(Typed(type.getMaxValues().at(0)), "i:300");

    // Menu entries, members, elements.
    auto* definition = new CDDDefinition(kVariable);
    auto* menuItem = new CDDMenuItem(*definition);
    // Qualification 1 is set before Add and cleared after it; the list still reports {1}, so it
    // copied the item.
    menuItem->putQualification(1, true);
    CDDMenuItemList menuItems;
    menuItems.Add(*menuItem, -1, -1);
    menuItem->putQualification(1, false);
    delete menuItem;
    // The member is named "FIRST"; looking up "first" finds nothing below, so names are compared
    // with case.
    CDDMember* member = new CDDMember(CStrPP("FIRST"));
    member->putDefinition(*definition);
    member->putHelp("help");
    CDDMemberSet members;
    members.Add(*member);
    delete member;
    auto* element = new CDDElement;
    element->putValue(2);
    element->putDefinition(*definition);
    CDDElementSet elements;
    elements.Add(2, *element);
    delete element;
    CDDDefinitionSet set;
    set.Insert(*definition);
    set.Insert(*definition);  // repeats are kept
    CDDDefinitionList actions;
    actions.Add(*definition, -1, -1);
    CVBCollection locals;
    // A DDLong prints as "l:7", unlike the "i:" int values above, so the stored variant kept its
    // long type.
    value = new CDDCommonVariant(DDLong(7));
    // The name is read from the definition, which is deleted two lines later; locals still reports
    // "parValue".
    locals.Add(definition->getName(), *value);
    delete value;
    delete definition;

    ASSERT_EQ(menuItems.items().size(), 1u);
    EXPECT_EQ(menuItems.items()[0].getDefinition(), kVariable);
    EXPECT_EQ(menuItems.items()[0].getQualifications(), std::vector<std::int32_t>{1});
    // getItem returns a pointer into the set, or null when no member has that name.
    CDDMember* found = members.getItem("FIRST");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getDefinition(), kVariable);
    EXPECT_EQ(found->getHelp(), "help");
    EXPECT_FALSE(found->hasDescription());
    EXPECT_EQ(members.getItem("first"), nullptr);
    ASSERT_EQ(elements.entries().size(), 1u);
    EXPECT_EQ(elements.entries()[0].element.getDefinition(), kVariable);
    EXPECT_EQ(set.GetCount(), 2);
    EXPECT_EQ(set.items()[1], kVariable);
    EXPECT_EQ(actions.entries()[0].definition, kVariable);
    ASSERT_EQ(locals.GetCount(), 1);
    EXPECT_EQ(locals.entries()[0].name, "parValue");
    EXPECT_EQ(Typed(locals.entries()[0].value), "l:7");
}

TEST(Ownership, CommandKeepsCopiesOfBlockAndTransaction) {
    CDDCommand command(CDDDefinition(14, "read_profile_rev", DD_KIND_COMMAND));
    Tracker blocks;
    // The block is tracked, so deleting the caller's copy must bring live back to 0, leaving no
    // tracked block inside the command.
    auto* block = new Tracked<CDDBlock>(blocks, CDDDefinition(191, "physical_block", DD_KIND_BLOCK));
    block->putNumber(1);
    command.putBlock(*block);
    // Changed after putBlock: the command still reports number 1, so it holds a copy taken at the
    // call.
    block->putNumber(2);
    delete block;
    EXPECT_EQ(blocks.live, 0);
    ASSERT_NE(command.block(), nullptr);
    EXPECT_EQ(command.block()->definition().getID(), 191);
    EXPECT_EQ(command.block()->getNumber(), 1);

    // The command takes this set; getTransactionSet below reaches into it.
    command.setTransactionSet(new CDDTransactionSet);
    Tracker lists;
    auto* transaction = new CDDTransaction(0);
    // The transaction owns both tracked lists through its setters, so deleting it must free both.
    transaction->setRequest(new Tracked<CDDDataItemList>(lists));
    transaction->setReply(new Tracked<CDDDataItemList>(lists));
    auto* variable = new CDDDefinition(kVariable);
    // Two reply items in order; the copy must keep 0xFC first and 0x03 second.
    for (std::int32_t mask : {0xFC, 0x03}) {
        auto* item = new CDDDataItem;
        item->putKind(1);
        item->getReference()->putDefinition(*variable);
        item->putMask(mask);
        transaction->getReply()->Add(*item, -1, -1);
        delete item;
    }
    delete variable;
    // Insert copies the whole transaction, lists included.
    command.getTransactionSet()->Insert(*transaction);
    delete transaction;  // frees its own lists; the command's copy has lists of its own
    // Both tracked lists died with the caller's transaction; the inserted copy's lists are not
    // counted by lists.
    EXPECT_EQ(lists.live, 0);

    const auto& inserted = command.transactionSet()->transactions();
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0].getNumber(), 0);
    ASSERT_NE(inserted[0].request(), nullptr);
    // The request was set but never filled, so the copy has a request list that is non-null and
    // empty.
    EXPECT_TRUE(inserted[0].request()->items().empty());
    ASSERT_NE(inserted[0].reply(), nullptr);
    ASSERT_EQ(inserted[0].reply()->items().size(), 2u);
    EXPECT_EQ(inserted[0].reply()->items()[0].reference().getDefinition(), kVariable);
    EXPECT_EQ(inserted[0].reply()->items()[0].getMask(), 0xFC);
    EXPECT_EQ(inserted[0].reply()->items()[1].getMask(), 0x03);

    // A transaction assigned from another one owns copies as well.
    CDDTransaction assigned(5);
    // This tracked request must be freed when assignment replaces it: lists.live is 0 after the
    // block.
    assigned.setRequest(new Tracked<CDDDataItemList>(lists));
    {
        // A copy from the inserted transaction, so assigning it exercises copy and assignment
        // together.
        CDDTransaction source(inserted[0]);
        assigned = source;
        const CDDTransaction& self = assigned;
        // Self-assignment must keep the reply intact; it still has two items below.
        assigned = self;
    }
    EXPECT_EQ(lists.live, 0);
    ASSERT_NE(assigned.reply(), nullptr);
    EXPECT_EQ(assigned.reply()->items().size(), 2u);
    // Different pointers: assignment gave assigned a reply list of its own instead of sharing the
    // inserted one.
    EXPECT_NE(assigned.reply(), inserted[0].reply());
}

TEST(Ownership, ReferencesCopyTheDefinitionTheyAreGiven) {
    auto* variable = new CDDDefinition(kVariable);
    auto* method = new CDDDefinition(kMethod);
    CDDDataItem item;
    item.getReference()->putDefinition(*variable);
    // The transaction reference takes the method definition as its command and copies it.
    CDDTransactionRef reference(0, *method);
    CDDUnit unit(CDDDefinition(433, "unit_rel", DD_KIND_UNIT));
    // putUnit stores a copy in an optional, checked below with has_value.
    unit.putUnit(*variable);
    CDDMenuItem entry;
    entry.putDefinition(*method);
    delete variable;
    delete method;

    EXPECT_EQ(item.reference().getDefinition(), kVariable);
    EXPECT_EQ(reference.getCommand(), kMethod);
    ASSERT_TRUE(unit.getUnit().has_value());
    EXPECT_EQ(*unit.getUnit(), kVariable);
    EXPECT_EQ(entry.getDefinition(), kMethod);
}

// Items whose parts are put and added either as copies or handed over with std::move.
struct Filled {
    // Default member initialisers build these five items before the constructor body fills them.
    CDDVariable variable{kVariable};
    CDDMenu menu{CDDDefinition(45, "menu_setup", DD_KIND_MENU)};
    CDDCommand command{CDDDefinition(14, "read_profile_rev", DD_KIND_COMMAND)};
    CDDCollection collection{CDDDefinition(1290, "coll", DD_KIND_COLLECTION)};
    CDDItemArray array{CDDDefinition(1207, "arr", DD_KIND_ITEM_ARRAY)};

    // `give` hands each part over: as it is (a copy is kept) or moved.
    template <typename Give>
    explicit Filled(Give give) {
        // Logs are switched on before any part is handed over, so every put, set, Add and Insert
        // below is recorded for Seen.
        for (CDDObject* o : {static_cast<CDDObject*>(&variable), static_cast<CDDObject*>(&menu),
                             static_cast<CDDObject*>(&command), static_cast<CDDObject*>(&collection),
                             static_cast<CDDObject*>(&array)})
            o->log().enable(true);
        // Texts longer than a short-string buffer, so that a lost move shows.
        const CStrPP label("Level\xA0\xA0|de|F\xFCllstand\xA0\xA0|fr|Niveau");
        // The two adjacent literals join into one string; the split stops the hex escape \xE4 from
        // taking the following hex letters c and e into the escape.
        const CStrPP help("Distance from the sensor to the surface  |de|Abstand vom Sensor zur Oberfl\xE4" "che");
        // Returns by value, so t is reassigned a full copy before each hand-over, even after the
        // previous one moved from it.
        auto text = [](const CStrPP& t) { return t; };  // a fresh text for every hand-over

        CStrPP t = text(label);
        variable.putLabel(give(t));
        t = text(help);
        variable.putHelp(give(t));
        t = text(label);
        variable.putConstantUnit(give(t));
        // The variable takes the new type; the enumerator sets below are reached through it.
        variable.setTypeInfo(new CDDType(4));
        CDDEnumerator enumerator;
        enumerator.putValue(2);
        t = text(label);
        enumerator.putDescription(give(t));
        t = text(help);
        enumerator.putHelp(give(t));
        // give yields an lvalue or an rvalue reference, so this picks the copying or the moving
        // Add.
        variable.getTypeInfo()->getEnumeratorSet()->Add(give(enumerator));
        CDDBitEnumerator bit(0x80);
        t = text(help);
        bit.putDescription(give(t));
        // A temporary empty definition; Seen reports "method" for it, as for the copy.
        bit.putMethod(CDDDefinition());
        variable.getTypeInfo()->getBitEnumeratorSet()->Add(give(bit));
        CDDDedicatedValue dedicated{CDDCommonVariant(-1)};
        t = text(label);
        dedicated.putDescription(give(t));
        variable.getTypeInfo()->getDedicatedValues()->Add(give(dedicated));

        t = text(label);
        menu.putLabel(give(t));
        t = text(help);
        menu.putHelp(give(t));
        // The menu owns this list; getMenuItems below reaches into it.
        menu.setMenuItems(new CDDMenuItemList);
        CDDMenuItem entry(kVariable);
        entry.putQualification(1, true);
        t = text(label);
        entry.putDescription(give(t));
        t = text(help);
        entry.putHelp(give(t));
        menu.getMenuItems()->Add(give(entry), -1, -1);

        command.setTransactionSet(new CDDTransactionSet);
        CDDTransaction transaction(0);
        // Both lists are owned by the local transaction, so Insert must carry them into the set
        // whether it copies or moves.
        transaction.setRequest(new CDDDataItemList);
        transaction.setReply(new CDDDataItemList);
        for (std::int32_t mask : {0xFC, 0x03}) {
            CDDDataItem item;
            item.putKind(1);
            item.getReference()->putDefinition(kVariable);
            item.putMask(mask);
            transaction.getReply()->Add(give(item), -1, -1);
        }
        command.getTransactionSet()->Insert(give(transaction));

        collection.setMemberSet(new CDDMemberSet);
        // A name longer than a short-string buffer, so a member moved without its name shows in
        // Seen.
        CDDMember member{CStrPP("LEVEL_WITH_A_LONG_MEMBER_NAME")};
        member.putDefinition(kVariable);
        t = text(label);
        member.putDescription(give(t));
        t = text(help);
        member.putHelp(give(t));
        collection.getMemberSet()->Add(give(member));
        array.setElementSet(new CDDElementSet);
        CDDElement element;
        element.putValue(3);
        element.putDefinition(kVariable);
        t = text(label);
        element.putDescription(give(t));
        // The element's index 3 matches its value 3.
        array.getElementSet()->Add(3, give(element));
    }

    // Every operation the items logged, then what their parts hold.
    std::vector<std::string> Seen() const {
        // Logs come first, in the fixed item order, then texts in a fixed order; the two Filled
        // objects are compared line by line, so the order must match.
        std::vector<std::string> out;
        for (const CDDObject* o : {static_cast<const CDDObject*>(&variable), static_cast<const CDDObject*>(&menu),
                                   static_cast<const CDDObject*>(&command),
                                   static_cast<const CDDObject*>(&collection), static_cast<const CDDObject*>(&array)})
            for (auto& line : Describe(o->log())) out.push_back(line);
        // Keeps std::string copies, so the result outlives the CStrPP texts it was read from.
        auto add = [&out](const CStrPP& text) { out.push_back(text.str()); };
        add(*variable.getLabel());
        add(*variable.getHelp());
        add(*variable.getConstantUnit());
        const CDDType& type = *variable.type();
        add(type.enumerators().entries().at(0).getDescription());
        add(type.enumerators().entries().at(0).getHelp());
        add(type.bitEnumerators().entries().at(0).getDescription());
        // Recorded as a word, since the empty method has no text to compare.
        out.push_back(type.bitEnumerators().entries().at(0).hasMethod() ? "method" : "no method");
        add(type.dedicatedValues().entries().at(0).getDescription());
        out.push_back(Typed(type.dedicatedValues().entries().at(0).getValue()));
        const CDDMenuItem& entry = menu.menuItems()->items().at(0);
        add(entry.getDefinition().name());
        add(*entry.getDescription());
        add(*entry.getHelp());
        // The count of qualifications: 1 when the entry kept the qualification set in the
        // constructor.
        out.push_back(std::to_string(entry.getQualifications().size()));
        for (const CDDDataItem& item : command.transactionSet()->transactions().at(0).reply()->items()) {
            add(item.reference().getDefinition().name());
            // Masks are kept as numbers, so both reply items and their order show.
            out.push_back(std::to_string(*item.getMask()));
        }
        const CDDMember& member = collection.memberSet()->members().at(0);
        add(member.getName());
        add(member.getDescription());
        add(member.getHelp());
        add(array.elementSet()->entries().at(0).element.getDescription());
        return out;
    }
};

// A part handed over with std::move ends as a copy would: the same log, the same texts,
// definitions and lists, and the caller's emptied object is deleted safely.
TEST(Ownership, HandedOverPartsEndAsCopiesWould) {
    // Returning an lvalue reference makes every put and Add copy the part.
    const Filled copied([](auto& part) -> auto& { return part; });
    // auto&& with std::move yields an rvalue reference, so every put and Add takes the moving
    // overload.
    const Filled moved([](auto& part) -> auto&& { return std::move(part); });
    const auto seen = copied.Seen();
    EXPECT_EQ(moved.Seen(), seen);
    // The first log line is the variable's putLabel, the first hand-over in the constructor, with
    // its full text.
    EXPECT_EQ(seen.front(), "putLabel s:Level\xA0\xA0|de|F\xFCllstand\xA0\xA0|fr|Niveau");
    // The last command log line is the transaction Insert, equal whether the transaction was
    // copied or moved.
    EXPECT_EQ(Describe(moved.command.log()).back(), "transactions.Insert i:0 i:0 i:2");
}

// Reserve keeps what a list holds and makes room for the count given: adding that many
// entries leaves the first in place. A count below 1 changes nothing.
TEST(Ownership, ReserveMakesRoomAndKeepsTheEntries) {
    CDDDefinitionList list;
    list.Add(kMethod, -1, -1);
    // A count of 0 or below leaves the list as it is: one entry.
    list.Reserve(0);
    list.Reserve(-3);
    EXPECT_EQ(list.GetCount(), 1);
    list.Reserve(20);
    // Kept to check that the adds below never move the entries.
    const CDDDefinitionList::Entry* first = &list.entries().front();
    // Twenty adds after one entry make 21, so Reserve(20) had to make room beyond the entry
    // already held, not just for 20 in total.
    for (int i = 0; i < 20; ++i) list.Add(kVariable, i, -1);
    EXPECT_EQ(&list.entries().front(), first);
    ASSERT_EQ(list.GetCount(), 21);
    EXPECT_EQ(list.entries()[0].definition, kMethod);
    // The last add passed i = 19 as first.
    EXPECT_EQ(list.entries()[20].first, 19);
}

// A text per entry, longer than any short-string buffer, so that a copy from freed or
// moved-from storage shows.
CStrPP EntryText(int i) {
    // About fifty characters, past any short-string buffer, with i making each text distinct.
    std::string text = "entry ";
    text += std::to_string(i);
    text += " of a set, with a text longer than a short-string buffer";
    return CStrPP(text.c_str());
}

// Ids start at 1 for entry 0; the name is the entry's text.
CDDDefinition EntryDefinition(int i) { return CDDDefinition(i + 1, EntryText(i), DD_KIND_VARIABLE); }

// One kind of set: filled with `held` entries, then given its own first entry again, for
// every count up to 8, so also when it is full and grows on that add. The new entry is a
// copy of the first as it was.
template <typename Set, typename Fill, typename AddFirst, typename Key>
void ExpectAddsItsOwnEntry(const char* name, Fill fill, AddFirst addFirst, Key key) {
    SCOPED_TRACE(name);
    // Counts 1 to 8 cover the add that fills a set and the add that grows it, whatever its growth
    // step.
    for (int held = 1; held <= 8; ++held) {
        SCOPED_TRACE(held);
        Set set;
        // Entries 0 to held-1, each with its own text.
        for (int i = 0; i < held; ++i) fill(set, i);
        // The argument refers into the set's own storage, so the set must read it before its
        // storage moves or is rewritten.
        addFirst(set);
        EXPECT_EQ(key(set, 0), EntryText(0).str());
        // The new entry sits at index held, the old count: with held = 3 it is entry 3, and
        // entries 0 and 3 both read the text of entry 0.
        EXPECT_EQ(key(set, held), EntryText(0).str());
    }
}

// The same for a set whose entries carry a description: `make(i)` gives entry i, which
// then gets its text as description.
template <typename Set, typename Make>
void ExpectAddsItsOwnDescribedEntry(const char* name, Make make) {
    ExpectAddsItsOwnEntry<Set>(
        name,
        [&make](Set& s, int i) {
            // make gives the bare entry; its text is put as description here, so every set is
            // checked through getDescription.
            auto entry = make(i);
            entry.putDescription(EntryText(i));
            s.Add(entry);
        },
        [](Set& s) { s.Add(s.entries()[0]); },
        [](const Set& s, int k) { return s.entries()[k].getDescription().str(); });
}

// Each call covers one kind of set, with its own add call and its own way of reading an entry's
// text.
TEST(Ownership, AddingAnEntryOfTheSetItselfCopiesIt) {
    ExpectAddsItsOwnEntry<CDDDefinitionSet>(
        "definition set", [](CDDDefinitionSet& s, int i) { s.Insert(EntryDefinition(i)); },
        [](CDDDefinitionSet& s) { s.Insert(s.items()[0]); },
        [](const CDDDefinitionSet& s, int k) { return s.items()[k].name().str(); });
    ExpectAddsItsOwnEntry<CDDDefinitionList>(
        "definition list", [](CDDDefinitionList& s, int i) { s.Add(EntryDefinition(i), i, -1); },
        [](CDDDefinitionList& s) { s.Add(s.entries()[0].definition, s.entries()[0].first, -1); },
        [](const CDDDefinitionList& s, int k) { return s.entries()[k].definition.name().str(); });
    ExpectAddsItsOwnDescribedEntry<CDDEnumeratorSet>("enumerators", [](int i) {
        CDDEnumerator entry;
        entry.putValue(i);
        return entry;
    });
    ExpectAddsItsOwnDescribedEntry<CDDBitEnumeratorSet>("bit enumerators",
                                                        [](int i) { return CDDBitEnumerator(1 << i); });
    ExpectAddsItsOwnDescribedEntry<CDDDedicatedValueSet>("dedicated values",
                                                         [](int i) { return CDDDedicatedValue{CDDCommonVariant(i)}; });
    ExpectAddsItsOwnEntry<CDDMenuItemList>(
        "menu items", [](CDDMenuItemList& s, int i) { s.Add(CDDMenuItem(EntryDefinition(i)), -1, -1); },
        [](CDDMenuItemList& s) { s.Add(s.items()[0], -1, -1); },
        [](const CDDMenuItemList& s, int k) { return s.items()[k].getDefinition().name().str(); });
    // Members are told apart by name, so each name is the entry's long text.
    ExpectAddsItsOwnEntry<CDDMemberSet>(
        "members", [](CDDMemberSet& s, int i) { s.Add(CDDMember(EntryText(i))); },
        [](CDDMemberSet& s) { s.Add(s.members()[0]); },
        [](const CDDMemberSet& s, int k) { return s.members()[k].getName().str(); });
    ExpectAddsItsOwnEntry<CDDElementSet>(
        "elements",
        [](CDDElementSet& s, int i) {
            CDDElement element;
            element.putValue(i);
            element.putDescription(EntryText(i));
            s.Add(i, element);
        },
        [](CDDElementSet& s) { s.Add(s.entries()[0].index, s.entries()[0].element); },
        [](const CDDElementSet& s, int k) { return s.entries()[k].element.getDescription().str(); });
    ExpectAddsItsOwnEntry<CDDDataItemList>(
        "data items",
        [](CDDDataItemList& s, int i) {
            CDDDataItem item;
            item.getReference()->putDefinition(EntryDefinition(i));
            s.Add(item, -1, -1);
        },
        [](CDDDataItemList& s) { s.Add(s.items()[0], -1, -1); },
        [](const CDDDataItemList& s, int k) { return s.items()[k].reference().getDefinition().name().str(); });
    ExpectAddsItsOwnEntry<CDDTransactionSet>(
        "transactions",
        [](CDDTransactionSet& s, int i) {
            // Each transaction carries its text in the definition of the one request item; Insert
            // must copy the request list with it.
            CDDTransaction transaction(i);
            transaction.setRequest(new CDDDataItemList);
            CDDDataItem item;
            item.getReference()->putDefinition(EntryDefinition(i));
            transaction.getRequest()->Add(item, -1, -1);
            s.Insert(transaction);
        },
        [](CDDTransactionSet& s) { s.Insert(s.transactions()[0]); },
        [](const CDDTransactionSet& s, int k) {
            // An empty string when the request is missing, so a copy that lost its request fails
            // the comparison instead of reading through null.
            const CDDDataItemList* request = s.transactions()[k].request();
            return request ? request->items().at(0).reference().getDefinition().name().str() : std::string();
        });
}

}  // namespace
