// Identity of an item (id, identifier, object kind) and the sets and lists of identities.
#pragma once

#include "objectmodel/api.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "objectmodel/strpp.h"

// Object kind codes of a definition.
enum enumDDObjectKind : std::int32_t {
    DD_KIND_VARIABLE = 0,
    DD_KIND_COMMAND = 1,
    DD_KIND_MENU = 2,
    DD_KIND_EDIT_DISPLAY = 3,
    DD_KIND_METHOD = 4,
    DD_KIND_REFRESH = 5,
    DD_KIND_UNIT = 6,
    DD_KIND_WRITE_AS_ONE = 7,
    DD_KIND_ARRAY = 8,
    DD_KIND_COLLECTION = 9,
    DD_KIND_ITEM_ARRAY = 10,
    DD_KIND_CONNECTION = 11,
    DD_KIND_BLOCK = 12,
    DD_KIND_RECORD = 13,
    DD_KIND_VARIABLE_LIST = 15,
    DD_KIND_RESPONSE_CODES = 18,
    DD_KIND_NONE = -1,
};

namespace dd_detail {

// Reserve of the sets and lists: room for `count` entries beyond those held, so that a
// known number of entries is added with one allocation (a count below 1 changes nothing).
// Room made again later still at least doubles, so repeated reserves stay linear.
template <typename Entry>
void Reserve(std::vector<Entry>& entries, int count) {
    if (count <= 0) return;
    const std::size_t wanted = entries.size() + static_cast<std::size_t>(count);
    if (wanted > entries.capacity()) entries.reserve(std::max(wanted, 2 * entries.capacity()));
}

// Appends an entry. An empty set starts with room for four entries, so that the short sets
// of a description are allocated once; a full set then grows as push_back grows it, to
// twice its size, which also copies a value that is an entry of the same set safely.
template <typename Entry, typename Value>
void Append(std::vector<Entry>& entries, Value&& value) {
    if (entries.capacity() == 0) entries.reserve(4);
    entries.push_back(std::forward<Value>(value));
}

}  // namespace dd_detail

class DD_API CDDDefinition {
public:
    // An empty definition: id 0, no identifier, no kind.
    CDDDefinition() = default;
    CDDDefinition(std::int32_t id, const CStrPP& name, std::int32_t kind)
        : id_(id), kind_(kind), name_(name) {}
    CDDDefinition(const CDDDefinition&) = default;
    CDDDefinition(CDDDefinition&&) noexcept = default;
    CDDDefinition& operator=(const CDDDefinition&) = default;
    CDDDefinition& operator=(CDDDefinition&&) noexcept = default;
    virtual ~CDDDefinition();

    std::int32_t getID() const { return id_; }
    CStrPP getName() const { return name_; }
    const CStrPP& name() const { return name_; }
    std::int32_t getKind() const { return kind_; }
    bool isEmpty() const { return id_ == 0 && kind_ == DD_KIND_NONE && name_.Length() == 0; }

    friend bool operator==(const CDDDefinition& a, const CDDDefinition& b) {
        return a.id_ == b.id_ && a.kind_ == b.kind_ && a.name_ == b.name_;
    }

private:
    std::int32_t id_ = 0;
    std::int32_t kind_ = DD_KIND_NONE;
    CStrPP name_;
};

// An ordered set of definitions; Insert keeps a copy, repeats included.
class DD_API CDDDefinitionSet {
public:
    CDDDefinitionSet() = default;
    CDDDefinitionSet(const CDDDefinitionSet&) = default;
    CDDDefinitionSet& operator=(const CDDDefinitionSet&) = default;
    virtual ~CDDDefinitionSet();

    void Insert(const CDDDefinition& definition) { dd_detail::Append(items_, definition); }
    void Reserve(int count) { dd_detail::Reserve(items_, count); }
    int GetCount() const { return static_cast<int>(items_.size()); }
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    std::vector<CDDDefinition> items_;
};

// The variables of a relation (changed or re-read variables).
class DD_API CDDVariableDefinitionSet : public CDDDefinitionSet {
public:
    ~CDDVariableDefinitionSet() override;
    using CDDDefinitionSet::CDDDefinitionSet;
};

// An ordered list of definitions (the methods of an action list).
class DD_API CDDDefinitionList {
public:
    struct Entry {
        CDDDefinition definition;
        std::int32_t first;
        std::int32_t second;
    };

    CDDDefinitionList() = default;
    CDDDefinitionList(const CDDDefinitionList&) = default;
    CDDDefinitionList& operator=(const CDDDefinitionList&) = default;
    virtual ~CDDDefinitionList();

    void Add(const CDDDefinition& definition, std::int32_t first, std::int32_t second) {
        dd_detail::Append(entries_, Entry{definition, first, second});
    }
    void Reserve(int count) { dd_detail::Reserve(entries_, count); }
    int GetCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A reference to one transaction of a command.
class DD_API CDDTransactionRef {
public:
    CDDTransactionRef(int transaction, const CDDDefinition& command)
        : transaction_(transaction), command_(command) {}
    CDDTransactionRef(const CDDTransactionRef&) = default;
    CDDTransactionRef& operator=(const CDDTransactionRef&) = default;
    virtual ~CDDTransactionRef();

    int getTransaction() const { return transaction_; }
    const CDDDefinition& getCommand() const { return command_; }

private:
    int transaction_;
    CDDDefinition command_;
};
