/*
 * Keeps copies of the module's items and item sets and answers the module's questions from them,
 * logging each interface call with its arguments before acting. Items sit in a vector in arrival
 * order, with maps from id and from name to the latest index. GetBlock, GetCollection,
 * GetCollectionMember and GetVariableValue always answer new objects, using the copies set through
 * setCollection and setItemObject when present and bare objects built from the definition
 * otherwise. Current values are read live from the host's value store.
 */
#include "host/recording_repository.h"

CDDObject* NewBareItemObject(const CDDDefinition& d) {
    switch (d.getKind()) {
        case DD_KIND_COMMAND: return new CDDCommand(d);
        case DD_KIND_MENU: return new CDDMenu(d);
        case DD_KIND_EDIT_DISPLAY: return new CDDEditDisplay(d);
        case DD_KIND_METHOD: return new CDDMethod(d);
        case DD_KIND_REFRESH: return new CDDRefresh(d);
        case DD_KIND_UNIT: return new CDDUnit(d);
        case DD_KIND_WRITE_AS_ONE: return new CDDWriteAsOne(d);
        case DD_KIND_ARRAY: return new CDDArray(d);
        case DD_KIND_COLLECTION: return new CDDCollection(d);
        case DD_KIND_ITEM_ARRAY: return new CDDItemArray(d);
        case DD_KIND_CONNECTION: return new CDDConnection(d);
        case DD_KIND_BLOCK: return new CDDBlock(d, 0);
        case DD_KIND_RECORD: return new CDDRecord(d);
        case DD_KIND_VARIABLE_LIST: return new CDDVariableList(d);
        case DD_KIND_RESPONSE_CODES: return new CDDResponseCodes(d);
        default: return new CDDVariable(d);
    }
}

RecordingRepository::RecordingRepository(HostCallLog& log, const HostValueStore& values)
    : log_(log), values_(values) {}

RecordingRepository::~RecordingRepository() = default;

std::string_view RecordingRepository::Text(const CDDDefinition* definition) {
    return definition ? definition->name().view() : std::string_view("(null)");
}

// A null item is logged and refused. Otherwise a clone is stored, so the caller keeps its own
// object. A second AddItem with the same id or name points the index at the newer copy while the
// older stays in items_; two adds of id 7 give two copies and byId_[7] = 1.
bool RecordingRepository::AddItem(CDDObject* item) {
    if (!item) {
        log_.add("AddItem", {"(null)"});
        return false;
    }
    const CDDDefinition& d = item->definition();
    log_.add("AddItem", {std::to_string(d.getID()), d.name().str()});
    items_.emplace_back(item->Clone());
    byId_[d.getID()] = items_.size() - 1;
    byName_[d.name().str()] = items_.size() - 1;
    return true;
}

namespace {
// Both pointers are checked before the reference is read for the log text. On success the
// reference and set are copied by value into the record, so the caller may drop its own.
bool KeepItemSet(std::vector<ItemSetRecord>& records, HostCallLog& log, const char* op,
                 const CDDTransactionRef* reference, const CDDDefinitionSet* set) {
    if (!reference || !set) {
        log.add(op, {"(null)"});
        return false;
    }
    log.add(op, {reference->getCommand().name().str(), std::to_string(reference->getTransaction())});
    records.push_back({*reference, *set});
    return true;
}
}  // namespace

bool RecordingRepository::SetRequestItems(CDDTransactionRef* reference, CDDDefinitionSet* set) {
    return KeepItemSet(requestItems_, log_, "SetRequestItems", reference, set);
}

bool RecordingRepository::SetReplyItems(CDDTransactionRef* reference, CDDDefinitionSet* set) {
    return KeepItemSet(replyItems_, log_, "SetReplyItems", reference, set);
}

// Logs first, with Text covering a null variable, then refuses when either pointer is null.
bool RecordingRepository::SetVariableDependencies(const CDDDefinition* variable, CDDDefinitionSet* set) {
    log_.add("SetVariableDependencies", {Text(variable)});
    if (!variable || !set) return false;
    dependencies_.push_back({*variable, *set});
    return true;
}

CDDBlock* RecordingRepository::GetBlock(CalculationContext context, const CDDDefinition* block) {
    log_.add("GetBlock", {Text(block)}, context);
    // Never answers null: a null definition gives a block over a default-constructed definition.
    return block ? new CDDBlock(*block, 0) : new CDDBlock(CDDDefinition(), 0);
}

CDDCollection* RecordingRepository::GetCollection(CalculationContext context, const CDDDefinition* collection) {
    log_.add("GetCollection", {Text(collection)}, context);
    if (!collection) return new CDDCollection(CDDDefinition());
    // A collection set for this id through setCollection wins; otherwise the answer is built from
    // the definition alone.
    auto it = collections_.find(collection->getID());
    if (it != collections_.end()) return new CDDCollection(*it->second);
    return new CDDCollection(*collection);
}

CDDObject* RecordingRepository::GetCollectionMember(CalculationContext context, CDDCollection* collection,
                                                    CStrPP memberName) {
    log_.add("GetCollectionMember", {collection ? collection->definition().name().view() : "(null)",
                                     memberName.view()},
             context);
    CDDMemberSet* members = collection ? collection->getMemberSet() : nullptr;
    // Any missing step (no collection, no member set, no member of that name) gives a variable
    // over a default definition rather than null.
    const CDDMember* member = members ? members->getItem(memberName) : nullptr;
    if (!member) return new CDDVariable(CDDDefinition());
    const CDDDefinition& d = member->getDefinition();
    auto it = itemObjects_.find(d.getID());
    // A clone of the object set through setItemObject, else a bare object of the member's kind.
    if (it != itemObjects_.end()) return it->second->Clone();
    return NewBareItemObject(d);
}

CDDCommonVariant* RecordingRepository::GetVariableValue(CalculationContext context, const CDDDefinition* variable) {
    log_.add("GetVariableValue", {Text(variable)}, context);
    // The store is read at each call, so a value set on the host later is seen by the next call;
    // an item with no stored value gives an empty variant.
    const CDDCommonVariant* value = variable ? values_.find(variable->getID()) : nullptr;
    return value ? new CDDCommonVariant(*value) : new CDDCommonVariant();
}

CDDObject* RecordingRepository::item(std::int32_t id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : items_[it->second].get();
}

const CDDObject* RecordingRepository::item(std::int32_t id) const {
    // Reuses the non-const lookup, which changes nothing.
    return const_cast<RecordingRepository*>(this)->item(id);
}

CDDObject* RecordingRepository::item(std::string_view identifier) {
    auto it = byName_.find(identifier);
    return it == byName_.end() ? nullptr : items_[it->second].get();
}

const CDDObject* RecordingRepository::item(std::string_view identifier) const {
    return const_cast<RecordingRepository*>(this)->item(identifier);
}

const CDDDefinition* RecordingRepository::definition(std::string_view identifier) const {
    const CDDObject* o = item(identifier);
    return o ? &o->definition() : nullptr;
}

void RecordingRepository::setCollection(std::int32_t id, const CDDCollection& collection) {
    // Replaces any earlier entry for the id; keeping a copy means later changes to the argument do
    // not reach the answers.
    collections_[id] = std::make_unique<CDDCollection>(collection);
}

void RecordingRepository::setItemObject(std::int32_t id, const CDDObject& object) {
    // Stores a clone, replacing any earlier object for the id.
    itemObjects_[id].reset(object.Clone());
}
