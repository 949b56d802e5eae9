/*
 * Implements the out-of-line members of the item classes and of some parts: deep copy
 * constructors, setters that replace an owned part, and the log entries those setters write. Each
 * owned part is copied through copyOf, so a copy never shares a part with its source. Each part
 * that writes to a log is attached again to the copy's own log after copying. The setters record
 * their operation first and then replace the part, so each log entry describes the call as it was
 * made.
 */
#include "objectmodel/items.h"

#include <algorithm>

namespace {
// Copies the owned part with its copy constructor; a null part stays null.
template <typename T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& p) {
    return p ? std::make_unique<T>(*p) : nullptr;
}
}  // namespace

// ---- parts ----

void CDDType::onAttach() {
    // Each of the type's three value collections writes into the type's log under its own path
    // prefix, so their entries can be told apart.
    enumerators_.attachLog(log_, "type.enumerators.");
    bitEnumerators_.attachLog(log_, "type.bitEnumerators.");
    dedicated_.attachLog(log_, "type.dedicatedValues.");
}

// Keeps each qualifier at most once. True adds the qualifier only when it is absent, false removes
// it when present, and repeating a call changes nothing.
void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qualifier, bool value) {
    auto it = std::find(qualifiers_.begin(), qualifiers_.end(), qualifier);
    if (value && it == qualifiers_.end()) qualifiers_.push_back(qualifier);
    if (!value && it != qualifiers_.end()) qualifiers_.erase(it);
}

void CDDMenuItemList::recordAdd(const CDDMenuItem& item, std::int32_t first, std::int32_t second) {
    // The Add entry holds the item's id as a long, its name, each qualifier as a long, then first
    // and second. The argument count therefore varies: an item with two qualifiers gives six
    // arguments.
    std::vector<CDDCommonVariant> args{CDDCommonVariant(DDLong(item.getDefinition().getID())),
                                       CDDCommonVariant(item.getDefinition().name())};
    for (auto q : item.getQualifications()) args.emplace_back(DDLong(q));
    args.emplace_back(DDLong(first));
    args.emplace_back(DDLong(second));
    log_->add(path_, "Add", std::move(args));
}

// Searches the members in order for an exact name match; returns the first match, or null when
// none matches.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (auto& m : members_)
        if (m.getName() == name) return &m;
    return nullptr;
}

CDDTransaction::CDDTransaction(const CDDTransaction& other)
    : number_(other.number_), request_(copyOf(other.request_)), reply_(copyOf(other.reply_)) {}

CDDTransaction& CDDTransaction::operator=(const CDDTransaction& other) {
    // The self check skips re-copying the request and reply into themselves.
    if (this != &other) {
        number_ = other.number_;
        request_ = copyOf(other.request_);
        reply_ = copyOf(other.reply_);
    }
    return *this;
}

void CDDTransactionSet::recordInsert(const CDDTransaction& transaction) {
    // A missing list is logged as -1, so it can be told from a present but empty list, which is
    // logged as 0.
    auto count = [](const CDDDataItemList* l) { return l ? static_cast<int>(l->items().size()) : -1; };
    record("Insert", transaction.getNumber(), count(transaction.request()), count(transaction.reply()));
}

// ---- items ----

CDDObject::CDDObject(const CDDObject& other)
    : definition_(other.definition_), available_(other.available_), log_(other.log_) {}

// Each of the six action lists is deep-copied on its own; an absent list stays absent.
CDDActionLists::CDDActionLists(const CDDActionLists& o)
    : preEdit(copyOf(o.preEdit)), postEdit(copyOf(o.postEdit)), preRead(copyOf(o.preRead)),
      postRead(copyOf(o.postRead)), preWrite(copyOf(o.preWrite)), postWrite(copyOf(o.postWrite)) {}

namespace {
// When logging is off, no arguments are built. Otherwise the entry lists the name of each
// definition in list order; a null list and an empty list both give an entry with no arguments.
void logActions(OpLog& log, const char* op, const CDDDefinitionList* list) {
    if (!log.enabled()) return;
    std::vector<CDDCommonVariant> args;
    if (list)
        for (const auto& e : list->entries()) args.emplace_back(e.definition.getName());
    log.add("", op, std::move(args));
}
}  // namespace

// The class part writes into this variable's log under the prefix class.; the log is a member of
// the base, so it already exists here.
CDDVariable::CDDVariable(const CDDDefinition& definition) : CDDObject(definition) {
    class_.attachLog(&log(), "class.");
}

// The definition, availability flag and log come from CDDObject's copy constructor. The texts and
// action lists are copied by value, and the type is deep-copied.
CDDVariable::CDDVariable(const CDDVariable& o)
    : CDDObject(o), label_(o.label_), help_(o.help_), unit_(o.unit_), class_(o.class_),
      type_(copyOf(o.type_)), actions_(o.actions_) {
    handling_[0] = o.handling_[0];
    handling_[1] = o.handling_[1];
    // After copying, the logged parts are attached to this object's log, so operations on the
    // copy's parts are recorded in the copy and not in the source.
    class_.attachLog(&log(), "class.");
    if (type_) type_->attachLog(&log(), "type.");
}

bool CDDVariable::getHandling(enumDDVariableHandlingType handling) const {
    // Only handlings 0 and 1 are stored; any other value reads false instead of indexing outside
    // the two-element array.
    return (handling == 0 || handling == 1) && handling_[handling];
}

void CDDVariable::setTypeInfo(CDDType* type) {
    // The type code is read before the type is handed to the slot; a null type is logged as -1.
    record("setTypeInfo", DDLong(type ? type->getTypeCode() : -1));
    attach(type_, type, "type.");
}

void CDDVariable::setActions(std::unique_ptr<CDDDefinitionList>& slot, CDDDefinitionList* list, const char* op) {
    // The list's names are logged before the slot receives the list.
    logActions(log(), op, list);
    dd_detail::ReplacePart(slot, list);
}

CDDCommand::CDDCommand(const CDDCommand& o)
    : CDDObject(o), block_(copyOf(o.block_)), slot_(copyOf(o.slot_)), index_(copyOf(o.index_)),
      operation_(o.operation_), transactions_(copyOf(o.transactions_)) {
    // Only the transaction set writes to a log, so it is the only part attached again; block, slot
    // and index are plain copies.
    if (transactions_) transactions_->attachLog(&log(), "transactions.");
}

void CDDCommand::putBlock(const CDDBlock& block) {
    record("putBlock", DDLong(block.definition().getID()));
    // The block is copied, not adopted, so the caller keeps its own block. The copy is not
    // attached to this command's log.
    block_ = std::make_unique<CDDBlock>(block);
}

void CDDCommand::setSlot(CDDSlot* slot) {
    // A null slot is logged as -1; setIndex below does the same for a null index.
    record("setSlot", DDLong(slot ? slot->getSlot() : -1));
    dd_detail::ReplacePart(slot_, slot);
}

void CDDCommand::setIndex(CDDIndex* index) {
    record("setIndex", DDLong(index ? index->getIndex() : -1));
    dd_detail::ReplacePart(index_, index);
}

void CDDCommand::setTransactionSet(CDDTransactionSet* set) {
    record("setTransactionSet");
    attach(transactions_, set, "transactions.");
}

CDDMenu::CDDMenu(const CDDMenu& o)
    : CDDObject(o), access_(o.access_), label_(o.label_), help_(o.help_), items_(copyOf(o.items_)),
      actions_(o.actions_) {
    // The copied menu item list is attached to this menu's log under menuItems.
    if (items_) items_->attachLog(&log(), "menuItems.");
}

void CDDMenu::setMenuItems(CDDMenuItemList* list) {
    record("setMenuItems");
    attach(items_, list, "menuItems.");
}

void CDDMenu::setActions(std::unique_ptr<CDDDefinitionList>& slot, CDDDefinitionList* list, const char* op) {
    logActions(log(), op, list);
    dd_detail::ReplacePart(slot, list);
}

CDDMethod::CDDMethod(const CDDDefinition& definition) : CDDObject(definition) {
    class_.attachLog(&log(), "class.");
}

CDDMethod::CDDMethod(const CDDMethod& o)
    : CDDObject(o), access_(o.access_), label_(o.label_), help_(o.help_), class_(o.class_),
      validity_(o.validity_) {
    // The class part is attached under class. again, as in CDDVariable, so the copy's class
    // changes go to the copy's log.
    class_.attachLog(&log(), "class.");
}

CDDCollection::CDDCollection(const CDDCollection& o)
    : CDDObject(o), label_(o.label_), help_(o.help_), members_(copyOf(o.members_)) {
    // The copied member set is attached to this collection's log under members.
    if (members_) members_->attachLog(&log(), "members.");
}

void CDDCollection::setMemberSet(CDDMemberSet* set) {
    record("setMemberSet");
    attach(members_, set, "members.");
}

CDDItemArray::CDDItemArray(const CDDItemArray& o)
    : CDDObject(o), label_(o.label_), help_(o.help_), elements_(copyOf(o.elements_)) {
    // The copied element set is attached to this item array's log under elements.
    if (elements_) elements_->attachLog(&log(), "elements.");
}

void CDDItemArray::setElementSet(CDDElementSet* set) {
    record("setElementSet");
    attach(elements_, set, "elements.");
}

// Both sets are deep-copied. They have no log attachment to renew.
CDDRefresh::CDDRefresh(const CDDRefresh& o)
    : CDDObject(o), changed_(copyOf(o.changed_)), reread_(copyOf(o.reread_)) {}

void CDDRefresh::setChanged(CDDVariableDefinitionSet* set) {
    record("setChanged");
    dd_detail::ReplacePart(changed_, set);
}

void CDDRefresh::setReread(CDDVariableDefinitionSet* set) {
    record("setReread");
    dd_detail::ReplacePart(reread_, set);
}

CDDUnit::CDDUnit(const CDDUnit& o) : CDDObject(o), unit_(o.unit_), reread_(copyOf(o.reread_)) {}

// Replaces the re-read set; as in CDDRefresh, the set is not attached to the log.
void CDDUnit::setReread(CDDVariableDefinitionSet* set) {
    record("setReread");
    dd_detail::ReplacePart(reread_, set);
}
