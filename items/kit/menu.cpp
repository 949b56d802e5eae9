/*
 * Builder steps for a menu object, with two flags tracking progress. accessPut_ lets access be put
 * only once. entriesOpen_ makes help and action lists fail their assertions once the entry list
 * exists, and every entry step attaches that list first through OpenEntries. Done asserts that
 * access was put, attaches an empty list if no entry did, and marks the attributes available.
 */
#include "items/kit/menu.h"

#include <utility>

MenuBuilder& MenuBuilder::Access(enumDDAccessType access) {
    assert(!accessPut_ && "access is put once");
    accessPut_ = true;
    menu_->putAccess(access);
    return *this;
}

MenuBuilder& MenuBuilder::Label(const char* text) {
    // The label is put twice, the empty string first and then the text.
    menu_->putLabel(CStrPP(""));
    menu_->putLabel(CStrPP(text));
    return *this;
}

MenuBuilder& MenuBuilder::NoLabel() {
    menu_->putLabel(CStrPP(""));
    return *this;
}

MenuBuilder& MenuBuilder::Help(const char* text) {
    // Label has no such assertion, so a label may still follow the entries.
    assert(!entriesOpen_ && "help comes before the entries");
    menu_->putHelp(CStrPP(""));
    menu_->putHelp(CStrPP(text));
    return *this;
}

MenuBuilder& MenuBuilder::PreReadActions(std::initializer_list<std::int32_t> methods) {
    assert(!entriesOpen_ && "action lists come before the entries");
    // NewActionList builds the list from the given method ids through the calculation object.
    menu_->setPreReadActions(NewActionList(calc_, methods));
    return *this;
}

MenuBuilder& MenuBuilder::PostReadActions(std::initializer_list<std::int32_t> methods) {
    assert(!entriesOpen_ && "action lists come before the entries");
    menu_->setPostReadActions(NewActionList(calc_, methods));
    return *this;
}

MenuBuilder& MenuBuilder::PreWriteActions(std::initializer_list<std::int32_t> methods) {
    assert(!entriesOpen_ && "action lists come before the entries");
    menu_->setPreWriteActions(NewActionList(calc_, methods));
    return *this;
}

MenuBuilder& MenuBuilder::PostWriteActions(std::initializer_list<std::int32_t> methods) {
    assert(!entriesOpen_ && "action lists come before the entries");
    menu_->setPostWriteActions(NewActionList(calc_, methods));
    return *this;
}

void MenuBuilder::OpenEntries() {
    // Only the first call creates the list, so later entry steps all append to the same list.
    if (entriesOpen_) return;
    entriesOpen_ = true;
    menu_->setMenuItems(new CDDMenuItemList());
}

MenuBuilder& MenuBuilder::Entry(std::int32_t item, enumDDMenuItemQualificationType qualifier) {
    OpenEntries();
    // The entry is built from the item's definition; an entry with kNoQualifier gets no
    // qualification.
    CDDMenuItem entry(calc_.Definition(item));
    if (qualifier != kNoQualifier) entry.putQualification(qualifier, true);
    menu_->getMenuItems()->Add(std::move(entry), -1, -1);
    return *this;
}

MenuBuilder& MenuBuilder::Entries(std::initializer_list<std::int32_t> items) {
    OpenEntries();
    menu_->getMenuItems()->Reserve(static_cast<int>(items.size()));
    // Each id goes through Entry, so entries follow the list's order without a qualifier.
    for (auto item : items) Entry(item);
    return *this;
}

MenuBuilder& MenuBuilder::EntryRange(std::int32_t first, std::int32_t last) {
    OpenEntries();
    // The reserve count is last - first + 1; for first 5 and last 7 that is 3 entries, ids 5, 6
    // and 7. When last is below first, the loop adds nothing.
    menu_->getMenuItems()->Reserve(last - first + 1);
    for (std::int32_t item = first; item <= last; ++item) Entry(item);
    return *this;
}

CDDObject* MenuBuilder::Done() {
    assert(accessPut_ && "every menu puts its access");
    // A menu that never added an entry still gets an empty entry list here.
    OpenEntries();
    menu_->putAttributesAvailable(true);
    return menu_;
}
