// Parts of item objects: classes, types with their entries, menu entries, collection
// members, item-array elements, command addressing, transactions and data items.
// Ownership: an operation named set... takes the pointer and owns it (a part it replaces
// is freed); Add, Insert and put... copy what they are given. Given a temporary (or an
// object the caller hands over with std::move), they take its contents instead: the part
// then holds and logs exactly what a copy would, and the caller's object is only fit to be
// deleted. Entries move when their set grows, so growing copies no text; a set starts with
// room for four entries and then doubles, and Reserve makes room for a known number at once.
#pragma once

#include "objectmodel/api.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "objectmodel/common_variant.h"
#include "objectmodel/definition.h"
#include "objectmodel/oplog.h"
#include "objectmodel/strpp.h"

// Enumerations of the object model pass as 32-bit codes.
using enumDDVariableType = std::int32_t;            // 0 float, 2 signed, 3 unsigned, 4 enum, 5 bit enum, 7 string, 18 time stamp
using enumDDVariableClassType = std::int32_t;       // class index 0..18
using enumDDMethodClass = std::int32_t;             // class index 0..18
using enumDDVariableHandlingType = std::int32_t;    // 0 write, 1 read
using enumDDAccessType = std::int32_t;              // 0 online, 1 offline
using enumDDCommandOperationType = std::int32_t;    // 2 read, 3 write
using enumDDDataItemType = std::int32_t;            // 1 reference to a variable, 0 constant
using enumDDBlockType = std::int32_t;               // 0 physical, 1 transducer, 2 function
using enumDDBlockKind = std::int32_t;
using enumDDMenuItemQualificationType = std::int32_t;  // 1 read-only, 3 as given

// Bounds the class flags. Indices outside 0..18 are dropped by putClassInfo and read as false by
// getClassInfo, so index 19 or -1 never touches the array.
inline constexpr int kDDClassCount = 19;

namespace dd_detail {

// What an entry's text or method reads as before it is put.
inline const CStrPP& EmptyText() {
    // A function-local static is built once, on first call, and lives until the program ends. That
    // lets every getter return a const reference to it without making a temporary. Each entry
    // without a text shares this one object.
    static const CStrPP empty;
    return empty;
}
// Same scheme as EmptyText, for bit enumerators whose method was never put. The reference stays
// valid for the whole run.
inline const CDDDefinition& EmptyDefinition() {
    static const CDDDefinition empty;
    return empty;
}

// Hands a part to its owner: the part it replaces is freed; handing over the very part the
// owner already holds keeps it (it is neither freed nor taken twice).
template <typename Part>
void ReplacePart(std::unique_ptr<Part>& slot, Part* part) {
    // Three cases. When part is the held pointer, nothing happens; resetting would delete the
    // object the slot keeps. When part is another pointer, reset frees the old part and takes the
    // new one. When part is null, the current part is freed and the slot is left empty.
    if (slot.get() != part) slot.reset(part);
}

}  // namespace dd_detail

// Class flags of a variable or a method, indices 0 to 18.
class DD_API CDDClassFlags : public CDDLogged {
public:
    ~CDDClassFlags() override;
    // The operation is logged before the bounds check, so an out-of-range index still appears in
    // the log although nothing is stored. The index is logged as a DDLong and the value as a bool.
    void putClassInfo(std::int32_t index, bool value) {
        record("putClassInfo", DDLong(index), value);
        if (index >= 0 && index < kDDClassCount) flags_[index] = value;
    }
    // The range test comes first and short-circuits, so an out-of-range index reads as false
    // without indexing the array.
    bool getClassInfo(std::int32_t index) const {
        return index >= 0 && index < kDDClassCount && flags_[index];
    }
    // The indices come back in ascending order. Example: after putClassInfo(7, true) and
    // putClassInfo(2, true), the result is {2, 7}. With no flag set, the result is empty.
    std::vector<int> setIndices() const {
        std::vector<int> out;
        for (int i = 0; i < kDDClassCount; ++i)
            if (flags_[i]) out.push_back(i);
        return out;
    }

private:
    // The empty braces zero-initialize all 19 flags, so every class reads false until it is put.
    bool flags_[kDDClassCount] = {};
};

// Adds no members to CDDClassFlags. It exists as a distinct type, with its own out-of-line
// destructor, for variables.
class DD_API CDDVariableClass : public CDDClassFlags {
public:
    ~CDDVariableClass() override;
};
// The counterpart of CDDVariableClass for methods. It behaves exactly like CDDClassFlags.
class DD_API CDDMethodClass : public CDDClassFlags {
public:
    ~CDDMethodClass() override;
};

// ---- entries of a type ----

class DD_API CDDEnumerator {
public:
    CDDEnumerator() = default;
    CDDEnumerator(const CDDEnumerator&) = default;
    // The move operations are noexcept, so std::vector moves entries instead of copying them when
    // it reallocates.
    CDDEnumerator(CDDEnumerator&&) noexcept = default;
    CDDEnumerator& operator=(const CDDEnumerator&) = default;
    CDDEnumerator& operator=(CDDEnumerator&&) noexcept = default;
    virtual ~CDDEnumerator();
    void putValue(std::int32_t value) { value_ = value; }
    void putDescription(const CStrPP& text) { description_ = text; }
    // Takes the caller's text instead of copying it. The caller's object is then only fit to be
    // destroyed.
    void putDescription(CStrPP&& text) { description_ = std::move(text); }
    void putHelp(const CStrPP& text) { help_ = text; }
    void putHelp(CStrPP&& text) { help_ = std::move(text); }
    std::int32_t getValue() const { return value_; }
    // A text that was never put reads as the empty string; has... tells the two apart.
    const CStrPP& getDescription() const { return description_ ? *description_ : dd_detail::EmptyText(); }
    const CStrPP& getHelp() const { return help_ ? *help_ : dd_detail::EmptyText(); }
    bool hasDescription() const { return description_.has_value(); }
    bool hasHelp() const { return help_.has_value(); }

private:
    // Reads 0 until putValue is called. Unlike the texts, there is no way to tell an unset value
    // from a put 0.
    std::int32_t value_ = 0;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

class DD_API CDDBitEnumerator {
public:
    // The constructor is explicit, so a bare integer never turns into a bit enumerator by
    // accident. Without an argument, the mask is 0.
    explicit CDDBitEnumerator(std::int32_t mask = 0) : mask_(mask) {}
    CDDBitEnumerator(const CDDBitEnumerator&) = default;
    CDDBitEnumerator(CDDBitEnumerator&&) noexcept = default;
    CDDBitEnumerator& operator=(const CDDBitEnumerator&) = default;
    CDDBitEnumerator& operator=(CDDBitEnumerator&&) noexcept = default;
    virtual ~CDDBitEnumerator();
    void putDescription(const CStrPP& text) { description_ = text; }
    void putDescription(CStrPP&& text) { description_ = std::move(text); }
    void putHelp(const CStrPP& text) { help_ = text; }
    void putHelp(CStrPP&& text) { help_ = std::move(text); }
    // There is only a copying overload; a definition given as a temporary is still copied.
    void putMethod(const CDDDefinition& method) { method_ = method; }
    std::int32_t getMask() const { return mask_; }
    const CStrPP& getDescription() const { return description_ ? *description_ : dd_detail::EmptyText(); }
    const CStrPP& getHelp() const { return help_ ? *help_ : dd_detail::EmptyText(); }
    // A method never put reads as the empty definition; hasMethod tells the two apart.
    const CDDDefinition& getMethod() const { return method_ ? *method_ : dd_detail::EmptyDefinition(); }
    bool hasMethod() const { return method_.has_value(); }
    bool hasDescription() const { return description_.has_value(); }
    bool hasHelp() const { return help_.has_value(); }

private:
    std::int32_t mask_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
    std::optional<CDDDefinition> method_;
};

class DD_API CDDDedicatedValue {
public:
    // The constructor is explicit. With no argument, the value is a default-constructed
    // CDDCommonVariant.
    explicit CDDDedicatedValue(const CDDCommonVariant& value = CDDCommonVariant()) : value_(value) {}
    CDDDedicatedValue(const CDDDedicatedValue&) = default;
    CDDDedicatedValue(CDDDedicatedValue&&) noexcept = default;
    CDDDedicatedValue& operator=(const CDDDedicatedValue&) = default;
    CDDDedicatedValue& operator=(CDDDedicatedValue&&) noexcept = default;
    virtual ~CDDDedicatedValue();
    void putDescription(const CStrPP& text) { description_ = text; }
    void putDescription(CStrPP&& text) { description_ = std::move(text); }
    void putHelp(const CStrPP& text) { help_ = text; }
    void putHelp(CStrPP&& text) { help_ = std::move(text); }
    const CDDCommonVariant& getValue() const { return value_; }
    const CStrPP& getDescription() const { return description_ ? *description_ : dd_detail::EmptyText(); }
    const CStrPP& getHelp() const { return help_ ? *help_ : dd_detail::EmptyText(); }
    bool hasDescription() const { return description_.has_value(); }
    bool hasHelp() const { return help_.has_value(); }

private:
    CDDCommonVariant value_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

class DD_API CDDEnumeratorSet : public CDDLogged {
public:
    ~CDDEnumeratorSet() override;
    void Add(const CDDEnumerator& entry) {
        // The texts come through getDescription and getHelp, so a text never put is logged as the
        // empty string. The log cannot tell an unset text from an empty one.
        record("Add", DDLong(entry.getValue()), entry.getDescription(), entry.getHelp());
        dd_detail::Append(entries_, entry);
    }
    void Add(CDDEnumerator&& entry) {
        // The entry is recorded before it is moved. Reversing the two steps would log the emptied,
        // moved-from texts.
        record("Add", DDLong(entry.getValue()), entry.getDescription(), entry.getHelp());
        dd_detail::Append(entries_, std::move(entry));
    }
    // Of the three entry sets of a type, only this one offers Reserve.
    void Reserve(int count) { dd_detail::Reserve(entries_, count); }
    const std::vector<CDDEnumerator>& entries() const { return entries_; }

private:
    std::vector<CDDEnumerator> entries_;
};

class DD_API CDDBitEnumeratorSet : public CDDLogged {
public:
    ~CDDBitEnumeratorSet() override;
    void Add(const CDDBitEnumerator& entry) {
        // Bit enumerators are identified in the log by their mask, wrapped as a DDLong.
        record("Add", DDLong(entry.getMask()), entry.getDescription(), entry.getHelp());
        dd_detail::Append(entries_, entry);
    }
    void Add(CDDBitEnumerator&& entry) {
        record("Add", DDLong(entry.getMask()), entry.getDescription(), entry.getHelp());
        dd_detail::Append(entries_, std::move(entry));
    }
    const std::vector<CDDBitEnumerator>& entries() const { return entries_; }

private:
    std::vector<CDDBitEnumerator> entries_;
};

class DD_API CDDDedicatedValueSet : public CDDLogged {
public:
    ~CDDDedicatedValueSet() override;
    void Add(const CDDDedicatedValue& entry) {
        // The dedicated value is logged as the variant itself, not converted to a DDLong like the
        // enumerator value and the mask.
        record("Add", entry.getValue(), entry.getDescription(), entry.getHelp());
        dd_detail::Append(entries_, entry);
    }
    void Add(CDDDedicatedValue&& entry) {
        // As in the other sets, the entry is read for the log before its contents are moved into
        // the vector.
        record("Add", entry.getValue(), entry.getDescription(), entry.getHelp());
        dd_detail::Append(entries_, std::move(entry));
    }
    const std::vector<CDDDedicatedValue>& entries() const { return entries_; }

private:
    std::vector<CDDDedicatedValue> entries_;
};

// The data type of a variable with its formats, ranges, values and entries.
class DD_API CDDType : public CDDLogged {
public:
    // Only the type code is fixed at construction. Every other property starts unset and reads as
    // an empty optional or an empty map.
    explicit CDDType(enumDDVariableType code) : code_(code) {}
    // The copy inherits CDDLogged's copy, so the new type, and each set it contains, starts
    // detached and logs nothing until attachLog is called.
    CDDType(const CDDType&) = default;
    ~CDDType() override;

    // Every put records first and assigns second. When logging is off, record costs only the test.
    void putSize(int size) { record("putSize", size); size_ = size; }
    void putScalingFactor(double factor) { record("putScalingFactor", factor); scaling_ = factor; }
    void putDisplayFormat(const CStrPP& format) { record("putDisplayFormat", format); display_ = format; }
    void putEditFormat(const CStrPP& format) { record("putEditFormat", format); edit_ = format; }
    void putMaxRangeNo(int number) { record("putMaxRangeNo", number); maxRangeNo_ = number; }
    // Any int works as a range key; putting the same range again replaces the earlier value. For
    // example, putMinValues(1, a) followed by putMinValues(1, b) leaves one entry, 1 → b. Both
    // calls are logged.
    void putMinValues(int range, const CDDCommonVariant& value) { record("putMinValues", range, value); min_[range] = value; }
    void putMaxValues(int range, const CDDCommonVariant& value) { record("putMaxValues", range, value); max_[range] = value; }
    void putDefaultValue(const CDDCommonVariant& value) { record("putDefaultValue", value); default_ = value; }
    void putInitialValue(const CDDCommonVariant& value) { record("putInitialValue", value); initial_ = value; }
    // The index is stored as a plain int32 but logged as a DDLong, matching how the class flags
    // log their indices.
    void putMaxEnumIndex(std::int32_t index) { record("putMaxEnumIndex", DDLong(index)); maxEnum_ = index; }
    void putMaxBitEnumIndex(std::int32_t index) { record("putMaxBitEnumIndex", DDLong(index)); maxBitEnum_ = index; }

    // These pointers refer to members of this type, so they are valid exactly as long as the type
    // object. Entries added through them log only while that set is attached to an enabled log.
    CDDEnumeratorSet* getEnumeratorSet() { return &enumerators_; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &bitEnumerators_; }
    CDDDedicatedValueSet* getDedicatedValues() { return &dedicated_; }
    const CDDEnumeratorSet& enumerators() const { return enumerators_; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return bitEnumerators_; }
    const CDDDedicatedValueSet& dedicatedValues() const { return dedicated_; }

    enumDDVariableType getTypeCode() const { return code_; }
    // An empty optional means the property was never put. This is distinct from a put 0, so
    // callers must test it before dereferencing.
    const std::optional<int>& getSize() const { return size_; }
    const std::optional<double>& getScalingFactor() const { return scaling_; }
    const std::optional<CStrPP>& getDisplayFormat() const { return display_; }
    const std::optional<CStrPP>& getEditFormat() const { return edit_; }
    const std::optional<int>& getMaxRangeNo() const { return maxRangeNo_; }
    // std::map keeps ranges in ascending key order. Ranges put for the minimum need not match
    // those put for the maximum.
    const std::map<int, CDDCommonVariant>& getMinValues() const { return min_; }
    const std::map<int, CDDCommonVariant>& getMaxValues() const { return max_; }
    const std::optional<CDDCommonVariant>& getDefaultValue() const { return default_; }
    const std::optional<CDDCommonVariant>& getInitialValue() const { return initial_; }
    const std::optional<std::int32_t>& getMaxEnumIndex() const { return maxEnum_; }
    const std::optional<std::int32_t>& getMaxBitEnumIndex() const { return maxBitEnum_; }

protected:
    // Overrides the hook that attachLog calls after it has stored the log and the path.
    void onAttach() override;

private:
    enumDDVariableType code_;
    std::optional<int> size_;
    std::optional<double> scaling_;
    std::optional<CStrPP> display_;
    std::optional<CStrPP> edit_;
    std::optional<int> maxRangeNo_;
    std::map<int, CDDCommonVariant> min_;
    std::map<int, CDDCommonVariant> max_;
    std::optional<CDDCommonVariant> default_;
    std::optional<CDDCommonVariant> initial_;
    std::optional<std::int32_t> maxEnum_;
    std::optional<std::int32_t> maxBitEnum_;
    // The three sets are held by value, so they are created, copied and destroyed together with
    // the type.
    CDDEnumeratorSet enumerators_;
    CDDBitEnumeratorSet bitEnumerators_;
    CDDDedicatedValueSet dedicated_;
};

// ---- menu entries ----

class DD_API CDDMenuItem {
public:
    CDDMenuItem() = default;
    // The constructor is explicit, so a definition is never silently converted into a menu item.
    explicit CDDMenuItem(const CDDDefinition& definition) : definition_(definition) {}
    CDDMenuItem(const CDDMenuItem&) = default;
    CDDMenuItem(CDDMenuItem&&) noexcept = default;
    CDDMenuItem& operator=(const CDDMenuItem&) = default;
    CDDMenuItem& operator=(CDDMenuItem&&) noexcept = default;
    virtual ~CDDMenuItem();

    void putDefinition(const CDDDefinition& definition) { definition_ = definition; }
    void putQualification(enumDDMenuItemQualificationType qualifier, bool value);
    void putDescription(const CStrPP& text) { description_ = text; }
    void putDescription(CStrPP&& text) { description_ = std::move(text); }
    void putHelp(const CStrPP& text) { help_ = text; }
    void putHelp(CStrPP&& text) { help_ = std::move(text); }

    const CDDDefinition& getDefinition() const { return definition_; }
    const std::vector<std::int32_t>& getQualifications() const { return qualifiers_; }
    // Unlike the type entries, a menu item hands out its texts as optionals. An unset text reads
    // as an empty optional, not as the empty string.
    const std::optional<CStrPP>& getDescription() const { return description_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }

private:
    CDDDefinition definition_;
    std::vector<std::int32_t> qualifiers_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

class DD_API CDDMenuItemList : public CDDLogged {
public:
    ~CDDMenuItemList() override;
    CDDMenuItemList() = default;
    void Add(const CDDMenuItem& item, std::int32_t first, std::int32_t second) {
        // The logging test happens here, so the out-of-line recordAdd runs only when the log is
        // on.
        if (logging()) recordAdd(item, first, second);
        // The two int32 arguments reach only the log; the stored item does not keep them.
        dd_detail::Append(items_, item);
    }
    void Add(CDDMenuItem&& item, std::int32_t first, std::int32_t second) {
        // The item is recorded before it is moved, so the log sees its texts intact.
        if (logging()) recordAdd(item, first, second);
        dd_detail::Append(items_, std::move(item));
    }
    void Reserve(int count) { dd_detail::Reserve(items_, count); }
    const std::vector<CDDMenuItem>& items() const { return items_; }

private:
    void recordAdd(const CDDMenuItem& item, std::int32_t first, std::int32_t second);
    std::vector<CDDMenuItem> items_;
};

// ---- collection members and item-array elements ----

class DD_API CDDMember {
public:
    CDDMember() = default;
    // Takes the name by value and moves it in, so a temporary or a moved name costs no text copy.
    explicit CDDMember(CStrPP name) : name_(std::move(name)) {}
    CDDMember(const CDDMember&) = default;
    CDDMember(CDDMember&&) noexcept = default;
    CDDMember& operator=(const CDDMember&) = default;
    CDDMember& operator=(CDDMember&&) noexcept = default;
    virtual ~CDDMember();

    void putDefinition(const CDDDefinition& definition) { definition_ = definition; }
    void putDescription(const CStrPP& text) { description_ = text; }
    void putDescription(CStrPP&& text) { description_ = std::move(text); }
    void putHelp(const CStrPP& text) { help_ = text; }
    void putHelp(CStrPP&& text) { help_ = std::move(text); }
    const CStrPP& getName() const { return name_; }
    const CDDDefinition& getDefinition() const { return definition_; }
    // Returns a copy, an empty CStrPP when unset, instead of a reference. Each call copies the
    // text.
    CStrPP getDescription() const { return description_ ? *description_ : CStrPP(); }
    CStrPP getHelp() const { return help_ ? *help_ : CStrPP(); }
    bool hasDescription() const { return description_.has_value(); }
    bool hasHelp() const { return help_.has_value(); }

private:
    CStrPP name_;
    CDDDefinition definition_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

class DD_API CDDMemberSet : public CDDLogged {
public:
    ~CDDMemberSet() override;
    void Add(const CDDMember& member) {
        // Both overloads log before appending. The rvalue overload therefore reads the member
        // before its contents are taken.
        recordAdd(member);
        dd_detail::Append(members_, member);
    }
    void Add(CDDMember&& member) {
        recordAdd(member);
        dd_detail::Append(members_, std::move(member));
    }
    void Reserve(int count) { dd_detail::Reserve(members_, count); }
    // The member of that name, or null.
    CDDMember* getItem(const CStrPP& name);
    const std::vector<CDDMember>& members() const { return members_; }

private:
    void recordAdd(const CDDMember& member) {
        // The test sits inside recordAdd, so the getters that build the record run only while
        // logging is on. The definition is logged by its ID as a DDLong.
        if (logging())
            record("Add", member.getName(), DDLong(member.getDefinition().getID()), member.getDescription(),
                   member.getHelp());
    }
    std::vector<CDDMember> members_;
};

class DD_API CDDElement {
public:
    CDDElement() = default;
    CDDElement(const CDDElement&) = default;
    CDDElement(CDDElement&&) noexcept = default;
    CDDElement& operator=(const CDDElement&) = default;
    CDDElement& operator=(CDDElement&&) noexcept = default;
    virtual ~CDDElement();
    void putValue(int index) { index_ = index; }
    void putDefinition(const CDDDefinition& definition) { definition_ = definition; }
    void putDescription(const CStrPP& text) { description_ = text; }
    void putDescription(CStrPP&& text) { description_ = std::move(text); }
    void putHelp(const CStrPP& text) { help_ = text; }
    void putHelp(CStrPP&& text) { help_ = std::move(text); }
    int getValue() const { return index_; }
    const CDDDefinition& getDefinition() const { return definition_; }
    const CStrPP& getDescription() const { return description_ ? *description_ : dd_detail::EmptyText(); }
    const CStrPP& getHelp() const { return help_ ? *help_ : dd_detail::EmptyText(); }
    bool hasDescription() const { return description_.has_value(); }
    bool hasHelp() const { return help_.has_value(); }

private:
    int index_ = 0;
    CDDDefinition definition_;
    std::optional<CStrPP> description_;
    std::optional<CStrPP> help_;
};

class DD_API CDDElementSet : public CDDLogged {
public:
    ~CDDElementSet() override;
    // Pairs the index given to Add with the element, which carries its own value. The two can
    // differ, and both are logged.
    struct Entry {
        int index;
        CDDElement element;
    };
    CDDElementSet() = default;
    // The index is taken by const reference and copied into the Entry. The caller's int need not
    // outlive the call.
    void Add(const int& index, const CDDElement& element) {
        recordAdd(index, element);
        dd_detail::Append(entries_, Entry{index, element});
    }
    void Add(const int& index, CDDElement&& element) {
        recordAdd(index, element);
        dd_detail::Append(entries_, Entry{index, std::move(element)});
    }
    void Reserve(int count) { dd_detail::Reserve(entries_, count); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void recordAdd(int index, const CDDElement& element) {
        // Without an explicit logging test, the record call itself skips the work when logging is
        // off. Texts never put are logged as the empty string.
        record("Add", index, element.getValue(), DDLong(element.getDefinition().getID()),
               element.getDescription(), element.getHelp());
    }
    std::vector<Entry> entries_;
};

// ---- command addressing, transactions and data items ----

class DD_API CDDIndex {
public:
    // Explicit, so an integer is never silently taken for an index.
    explicit CDDIndex(std::int32_t index) : index_(index) {}
    virtual ~CDDIndex();
    std::int32_t getIndex() const { return index_; }

private:
    std::int32_t index_;
};

class DD_API CDDSlot {
public:
    explicit CDDSlot(std::int32_t slot) : slot_(slot) {}
    virtual ~CDDSlot();
    std::int32_t getSlot() const { return slot_; }

private:
    std::int32_t slot_;
};

class DD_API CDDReference {
public:
    CDDReference() = default;
    CDDReference(const CDDReference&) = default;
    CDDReference(CDDReference&&) noexcept = default;
    CDDReference& operator=(const CDDReference&) = default;
    CDDReference& operator=(CDDReference&&) noexcept = default;
    virtual ~CDDReference();
    void putDefinition(const CDDDefinition& definition) { definition_ = definition; }
    const CDDDefinition& getDefinition() const { return definition_; }

private:
    CDDDefinition definition_;
};

class DD_API CDDDataItem {
public:
    CDDDataItem() = default;
    CDDDataItem(const CDDDataItem&) = default;
    CDDDataItem(CDDDataItem&&) noexcept = default;
    CDDDataItem& operator=(const CDDDataItem&) = default;
    CDDDataItem& operator=(CDDDataItem&&) noexcept = default;
    virtual ~CDDDataItem();
    void putKind(enumDDDataItemType kind) { kind_ = kind; }
    // Returns a pointer to the data item's own reference. Filling in the definition through it
    // changes this item, and the pointer stays valid only while the item lives.
    CDDReference* getReference() { return &reference_; }
    void putMask(std::int32_t mask) { mask_ = mask; }
    void putConstantValue(const CDDCommonVariant& value) { constant_ = value; }

    // Returns the optional by value. An empty optional means putKind was never called.
    std::optional<enumDDDataItemType> getKind() const { return kind_; }
    const CDDReference& reference() const { return reference_; }
    const std::optional<std::int32_t>& getMask() const { return mask_; }
    const std::optional<CDDCommonVariant>& getConstantValue() const { return constant_; }

private:
    std::optional<enumDDDataItemType> kind_;
    CDDReference reference_;
    std::optional<std::int32_t> mask_;
    std::optional<CDDCommonVariant> constant_;
};

// Does not derive from CDDLogged, so adding data items is never recorded, not even when its
// transaction's set is logging.
class DD_API CDDDataItemList {
public:
    CDDDataItemList() = default;
    virtual ~CDDDataItemList();
    // The two int32 arguments are ignored: they are neither stored nor logged.
    void Add(const CDDDataItem& item, std::int32_t, std::int32_t) { dd_detail::Append(items_, item); }
    void Add(CDDDataItem&& item, std::int32_t, std::int32_t) { dd_detail::Append(items_, std::move(item)); }
    void Reserve(int count) { dd_detail::Reserve(items_, count); }
    const std::vector<CDDDataItem>& items() const { return items_; }

private:
    std::vector<CDDDataItem> items_;
};

class DD_API CDDTransaction {
public:
    explicit CDDTransaction(int number = 0) : number_(number) {}
    // Declared rather than defaulted: the unique_ptr members make a defaulted copy ill-formed.
    CDDTransaction(const CDDTransaction& other);
    // Moving transfers ownership of both lists and leaves the source's request and reply null.
    CDDTransaction(CDDTransaction&&) noexcept = default;
    CDDTransaction& operator=(const CDDTransaction& other);
    CDDTransaction& operator=(CDDTransaction&&) noexcept = default;
    virtual ~CDDTransaction();

    // Takes ownership of list. Passing the list already held keeps it; passing another frees the
    // old one; passing null frees it and leaves no request.
    void setRequest(CDDDataItemList* list) { dd_detail::ReplacePart(request_, list); }
    void setReply(CDDDataItemList* list) { dd_detail::ReplacePart(reply_, list); }
    // Null until setRequest has been given a list. Callers must check before use.
    CDDDataItemList* getRequest() { return request_.get(); }
    CDDDataItemList* getReply() { return reply_.get(); }
    const CDDDataItemList* request() const { return request_.get(); }
    const CDDDataItemList* reply() const { return reply_.get(); }
    int getNumber() const { return number_; }

private:
    // Defaults to 0 when the transaction is built without a number.
    int number_;
    std::unique_ptr<CDDDataItemList> request_;
    std::unique_ptr<CDDDataItemList> reply_;
};

class DD_API CDDTransactionSet : public CDDLogged {
public:
    ~CDDTransactionSet() override;
    CDDTransactionSet() = default;
    void Insert(const CDDTransaction& transaction) {
        if (logging()) recordInsert(transaction);
        // Appends through CDDTransaction's declared copy constructor, since its owned lists cannot
        // be copied member by member.
        dd_detail::Append(transactions_, transaction);
    }
    void Insert(CDDTransaction&& transaction) {
        // The transaction is recorded before it is moved. After the move, its request and reply
        // would be null.
        if (logging()) recordInsert(transaction);
        dd_detail::Append(transactions_, std::move(transaction));
    }
    const std::vector<CDDTransaction>& transactions() const { return transactions_; }

private:
    void recordInsert(const CDDTransaction& transaction);
    std::vector<CDDTransaction> transactions_;
};
