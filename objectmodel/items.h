// Item objects: one class per object kind, all built from a definition.
// Every item can be copied (Clone) so that a host keeps its own copy, and keeps a log of
// the operations made on it and on its attached parts (see OpLog).
#pragma once

#include "objectmodel/api.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "objectmodel/definition.h"
#include "objectmodel/oplog.h"
#include "objectmodel/parts.h"
#include "objectmodel/strpp.h"

// The base of every item. It holds the definition, the attributes-available flag and the operation
// log, and gives subclasses record and attach for logging setters and owning logged parts.
// Assignment is deleted, so an item is duplicated only through its copy constructor or Clone.
class DD_API CDDObject {
public:
    explicit CDDObject(const CDDDefinition& definition) : definition_(definition) {}
    // Copies the definition, the flag and the log, so a copy starts with its source's history of
    // operations.
    CDDObject(const CDDObject& other);
    CDDObject& operator=(const CDDObject&) = delete;
    virtual ~CDDObject();

    // Both accessors return the same pointer to the item's own definition; changes made through it
    // are not logged.
    virtual CDDDefinition* getcDefinition() { return &definition_; }
    virtual CDDDefinition* getDefinition() { return &definition_; }
    const CDDDefinition& definition() const { return definition_; }

    // The object kind of the class (not of the definition): 0 variable, 1 command, ...
    virtual std::int32_t classKind() const = 0;
    // A deep copy of the object, with its parts and its log.
    virtual CDDObject* Clone() const = 0;

    // The flag is logged before it is stored; every put method of the items follows the same
    // order.
    void putAttributesAvailable(bool available) {
        record("putAttributesAvailable", available);
        available_ = available;
    }
    bool getAttributesAvailable() const { return available_; }

    OpLog& log() { return log_; }
    const OpLog& log() const { return log_; }

protected:
    // When logging is off, the arguments are not packed at all. Entries of the item itself have
    // the empty path, while entries of attached parts use their prefix.
    template <typename... Args>
    void record(const char* op, const Args&... args) {
        if (log_.enabled()) dd_detail::Record(log_, "", op, args...);
    }
    // Replaces the part in the slot with the given one. When the part is not null, its log is
    // pointed at this item's log under the given path. The part is returned to the caller.
    template <typename Part>
    Part* attach(std::unique_ptr<Part>& slot, Part* part, const char* path) {
        dd_detail::ReplacePart(slot, part);
        if (part) part->attachLog(&log_, path);
        return part;
    }

private:
    CDDDefinition definition_;
    // False until putAttributesAvailable is called.
    bool available_ = false;
    OpLog log_;
};

// Action lists shared by variables and menus.
struct DD_API CDDActionLists {
    // One slot per action point; a null slot means no list was set. Variables fill pre-edit,
    // post-edit, post-read and post-write. Menus fill pre-read, post-read, pre-write and
    // post-write. The other two slots of each stay null.
    std::unique_ptr<CDDDefinitionList> preEdit, postEdit, preRead, postRead, preWrite, postWrite;
    CDDActionLists() = default;
    CDDActionLists(const CDDActionLists& other);
    virtual ~CDDActionLists();
};

// A variable holds optional texts, two handling flags, a class part that always exists, an
// optional type part and action lists.
class DD_API CDDVariable : public CDDObject {
public:
    ~CDDVariable() override;
    explicit CDDVariable(const CDDDefinition& definition);
    CDDVariable(const CDDVariable& other);
    std::int32_t classKind() const override { return DD_KIND_VARIABLE; }
    // Clone uses the copy constructor, which deep-copies the type and action lists and attaches
    // the logged parts to the clone's log.
    CDDObject* Clone() const override { return new CDDVariable(*this); }

    void putLabel(const CStrPP& text) { record("putLabel", text); label_ = text; }
    // The move overload records the text before moving it, so the log holds the value and not an
    // emptied string.
    void putLabel(CStrPP&& text) { record("putLabel", text); label_ = std::move(text); }
    void putHelp(const CStrPP& text) { record("putHelp", text); help_ = text; }
    void putHelp(CStrPP&& text) { record("putHelp", text); help_ = std::move(text); }
    void putConstantUnit(const CStrPP& text) { record("putConstantUnit", text); unit_ = text; }
    void putConstantUnit(CStrPP&& text) { record("putConstantUnit", text); unit_ = std::move(text); }
    // Every call is logged, but only handlings 0 and 1 are stored; other values change nothing.
    void putHandling(enumDDVariableHandlingType handling, bool value) {
        record("putHandling", DDLong(handling), value);
        if (handling == 0 || handling == 1) handling_[handling] = value;
    }
    // Always a valid pointer to the member class part, whose changes are logged under class.
    CDDVariableClass* getClass() { return &class_; }
    // Null until setTypeInfo is given a type.
    CDDType* getTypeInfo() { return type_.get(); }
    void setTypeInfo(CDDType* type);
    // Each action setter passes the slot of its action point and its own name as the log
    // operation.
    void setPreEditActions(CDDDefinitionList* list) { setActions(actions_.preEdit, list, "setPreEditActions"); }
    void setPostEditActions(CDDDefinitionList* list) { setActions(actions_.postEdit, list, "setPostEditActions"); }
    void setPostReadActions(CDDDefinitionList* list) { setActions(actions_.postRead, list, "setPostReadActions"); }
    void setPostWriteActions(CDDDefinitionList* list) { setActions(actions_.postWrite, list, "setPostWriteActions"); }

    // An empty optional means the text was never put, which differs from an empty text that was
    // put.
    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const std::optional<CStrPP>& getConstantUnit() const { return unit_; }
    bool getHandling(enumDDVariableHandlingType handling) const;
    const CDDVariableClass& variableClass() const { return class_; }
    const CDDType* type() const { return type_.get(); }
    const CDDActionLists& actions() const { return actions_; }

private:
    void setActions(std::unique_ptr<CDDDefinitionList>& slot, CDDDefinitionList* list, const char* op);

    std::optional<CStrPP> label_, help_, unit_;
    bool handling_[2] = {false, false};
    CDDVariableClass class_;
    // Owned and attached to this variable's log under type.; null when no type was set.
    std::unique_ptr<CDDType> type_;
    CDDActionLists actions_;
};

// A block owns no parts, so the memberwise copy suffices; through CDDObject it also copies the
// log.
class DD_API CDDBlock : public CDDObject {
public:
    ~CDDBlock() override;
    // The block kind is always present and is 0 unless given; type and number are optional and
    // start unset.
    explicit CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind = 0)
        : CDDObject(definition), blockKind_(kind) {}
    CDDBlock(const CDDBlock&) = default;
    std::int32_t classKind() const override { return DD_KIND_BLOCK; }
    CDDObject* Clone() const override { return new CDDBlock(*this); }

    void putType(enumDDBlockType type) { record("putType", DDLong(type)); type_ = type; }
    void putNumber(int number) { record("putNumber", number); number_ = number; }
    void putBlockKind(enumDDBlockKind kind) { record("putBlockKind", DDLong(kind)); blockKind_ = kind; }
    const std::optional<enumDDBlockType>& getType() const { return type_; }
    const std::optional<int>& getNumber() const { return number_; }
    enumDDBlockKind getBlockKind() const { return blockKind_; }

private:
    std::optional<enumDDBlockType> type_;
    std::optional<int> number_;
    enumDDBlockKind blockKind_;
};

// A command holds a block copied on putBlock, optional slot, index and operation, and a
// transaction set whose operations are logged under transactions.
class DD_API CDDCommand : public CDDObject {
public:
    ~CDDCommand() override;
    explicit CDDCommand(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDCommand(const CDDCommand& other);
    std::int32_t classKind() const override { return DD_KIND_COMMAND; }
    CDDObject* Clone() const override { return new CDDCommand(*this); }

    void putBlock(const CDDBlock& block);
    void setSlot(CDDSlot* slot);
    void setIndex(CDDIndex* index);
    // The operation is logged as a long, like the enumeration values put into the other items.
    void putOperation(enumDDCommandOperationType operation) {
        record("putOperation", DDLong(operation));
        operation_ = operation;
    }
    void setTransactionSet(CDDTransactionSet* set);
    // Gives non-const access for filling the set in place; once attached, the set's operations
    // reach this command's log.
    CDDTransactionSet* getTransactionSet() { return transactions_.get(); }

    const CDDBlock* block() const { return block_.get(); }
    const CDDSlot* slot() const { return slot_.get(); }
    const CDDIndex* index() const { return index_.get(); }
    const std::optional<enumDDCommandOperationType>& getOperation() const { return operation_; }
    const CDDTransactionSet* transactionSet() const { return transactions_.get(); }

private:
    // Slot and index are owned but not attached to the log; only their replacement is recorded.
    std::unique_ptr<CDDBlock> block_;
    std::unique_ptr<CDDSlot> slot_;
    std::unique_ptr<CDDIndex> index_;
    std::optional<enumDDCommandOperationType> operation_;
    std::unique_ptr<CDDTransactionSet> transactions_;
};

// A menu holds optional access, label and help, an owned menu item list logged under menuItems.,
// and action lists.
class DD_API CDDMenu : public CDDObject {
public:
    ~CDDMenu() override;
    explicit CDDMenu(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDMenu(const CDDMenu& other);
    std::int32_t classKind() const override { return DD_KIND_MENU; }
    CDDObject* Clone() const override { return new CDDMenu(*this); }

    void putAccess(enumDDAccessType access) { record("putAccess", DDLong(access)); access_ = access; }
    void putLabel(const CStrPP& text) { record("putLabel", text); label_ = text; }
    void putLabel(CStrPP&& text) { record("putLabel", text); label_ = std::move(text); }
    void putHelp(const CStrPP& text) { record("putHelp", text); help_ = text; }
    void putHelp(CStrPP&& text) { record("putHelp", text); help_ = std::move(text); }
    void setMenuItems(CDDMenuItemList* list);
    // Null until setMenuItems is given a list.
    CDDMenuItemList* getMenuItems() { return items_.get(); }
    void setPreReadActions(CDDDefinitionList* list) { setActions(actions_.preRead, list, "setPreReadActions"); }
    void setPostReadActions(CDDDefinitionList* list) { setActions(actions_.postRead, list, "setPostReadActions"); }
    void setPreWriteActions(CDDDefinitionList* list) { setActions(actions_.preWrite, list, "setPreWriteActions"); }
    void setPostWriteActions(CDDDefinitionList* list) { setActions(actions_.postWrite, list, "setPostWriteActions"); }

    const std::optional<enumDDAccessType>& getAccess() const { return access_; }
    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const CDDMenuItemList* menuItems() const { return items_.get(); }
    const CDDActionLists& actions() const { return actions_; }

private:
    void setActions(std::unique_ptr<CDDDefinitionList>& slot, CDDDefinitionList* list, const char* op);

    std::optional<enumDDAccessType> access_;
    std::optional<CStrPP> label_, help_;
    std::unique_ptr<CDDMenuItemList> items_;
    CDDActionLists actions_;
};

// A method holds optional access, label, help and validity, and a class part attached under class.
// from construction on.
class DD_API CDDMethod : public CDDObject {
public:
    ~CDDMethod() override;
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod& other);
    std::int32_t classKind() const override { return DD_KIND_METHOD; }
    CDDObject* Clone() const override { return new CDDMethod(*this); }

    void putAccess(enumDDAccessType access) { record("putAccess", DDLong(access)); access_ = access; }
    void putLabel(const CStrPP& text) { record("putLabel", text); label_ = text; }
    void putLabel(CStrPP&& text) { record("putLabel", text); label_ = std::move(text); }
    void putHelp(const CStrPP& text) { record("putHelp", text); help_ = text; }
    void putHelp(CStrPP&& text) { record("putHelp", text); help_ = std::move(text); }
    CDDMethodClass* getClass() { return &class_; }
    // Validity is optional, so a value that was never put can be told from false.
    void putValidity(bool valid) { record("putValidity", valid); validity_ = valid; }

    const std::optional<enumDDAccessType>& getAccess() const { return access_; }
    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const CDDMethodClass& methodClass() const { return class_; }
    const std::optional<bool>& getValidity() const { return validity_; }

private:
    std::optional<enumDDAccessType> access_;
    std::optional<CStrPP> label_, help_;
    CDDMethodClass class_;
    std::optional<bool> validity_;
};

// A collection owns a member set, which is logged under members.
class DD_API CDDCollection : public CDDObject {
public:
    ~CDDCollection() override;
    explicit CDDCollection(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDCollection(const CDDCollection& other);
    std::int32_t classKind() const override { return DD_KIND_COLLECTION; }
    CDDObject* Clone() const override { return new CDDCollection(*this); }

    void putLabel(const CStrPP& text) { record("putLabel", text); label_ = text; }
    void putLabel(CStrPP&& text) { record("putLabel", text); label_ = std::move(text); }
    void putHelp(const CStrPP& text) { record("putHelp", text); help_ = text; }
    void putHelp(CStrPP&& text) { record("putHelp", text); help_ = std::move(text); }
    void setMemberSet(CDDMemberSet* set);
    // Null until setMemberSet is given a set; the collection then holds the set.
    CDDMemberSet* getMemberSet() { return members_.get(); }

    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const CDDMemberSet* memberSet() const { return members_.get(); }

private:
    std::optional<CStrPP> label_, help_;
    std::unique_ptr<CDDMemberSet> members_;
};

// An item array owns an element set, which is logged under elements.
class DD_API CDDItemArray : public CDDObject {
public:
    ~CDDItemArray() override;
    explicit CDDItemArray(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDItemArray(const CDDItemArray& other);
    std::int32_t classKind() const override { return DD_KIND_ITEM_ARRAY; }
    CDDObject* Clone() const override { return new CDDItemArray(*this); }

    void putLabel(const CStrPP& text) { record("putLabel", text); label_ = text; }
    void putLabel(CStrPP&& text) { record("putLabel", text); label_ = std::move(text); }
    void putHelp(const CStrPP& text) { record("putHelp", text); help_ = text; }
    void putHelp(CStrPP&& text) { record("putHelp", text); help_ = std::move(text); }
    void setElementSet(CDDElementSet* set);
    CDDElementSet* getElementSet() { return elements_.get(); }

    const std::optional<CStrPP>& getLabel() const { return label_; }
    const std::optional<CStrPP>& getHelp() const { return help_; }
    const CDDElementSet* elementSet() const { return elements_.get(); }

private:
    std::optional<CStrPP> label_, help_;
    std::unique_ptr<CDDElementSet> elements_;
};

// A relation whose variables, when changed, make the host re-read others.
class DD_API CDDRefresh : public CDDObject {
public:
    ~CDDRefresh() override;
    explicit CDDRefresh(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDRefresh(const CDDRefresh& other);
    std::int32_t classKind() const override { return DD_KIND_REFRESH; }
    CDDObject* Clone() const override { return new CDDRefresh(*this); }

    // Both sets are owned but not logged; only their replacement is recorded.
    void setChanged(CDDVariableDefinitionSet* set);
    void setReread(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getChanged() { return changed_.get(); }
    CDDVariableDefinitionSet* getReread() { return reread_.get(); }
    const CDDVariableDefinitionSet* changed() const { return changed_.get(); }
    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }

private:
    // Each stays null until its setter is given a set.
    std::unique_ptr<CDDVariableDefinitionSet> changed_, reread_;
};

// A relation from a unit variable to the variables shown in that unit.
class DD_API CDDUnit : public CDDObject {
public:
    ~CDDUnit() override;
    explicit CDDUnit(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDUnit(const CDDUnit& other);
    std::int32_t classKind() const override { return DD_KIND_UNIT; }
    CDDObject* Clone() const override { return new CDDUnit(*this); }

    // Only the unit's id is logged, although the whole definition is stored.
    void putUnit(const CDDDefinition& unit) { record("putUnit", DDLong(unit.getID())); unit_ = unit; }
    void setReread(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getReread() { return reread_.get(); }
    const std::optional<CDDDefinition>& getUnit() const { return unit_; }
    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }

private:
    // Unset until putUnit is called.
    std::optional<CDDDefinition> unit_;
    std::unique_ptr<CDDVariableDefinitionSet> reread_;
};

// Kinds the object model knows and this description does not use: bare objects.
#define DD_BARE_ITEM_CLASS(Name, Kind)                                          \
    class DD_API Name : public CDDObject {                                      \
    public:                                                                     \
        ~Name() override;                                                       \
        explicit Name(const CDDDefinition& definition) : CDDObject(definition) {} \
        std::int32_t classKind() const override { return Kind; }               \
        CDDObject* Clone() const override { return new Name(*this); }          \
    };
// Each expanded class holds nothing beyond CDDObject. Its implicit copy constructor, used by
// Clone, copies the definition, the flag and the log.
DD_BARE_ITEM_CLASS(CDDEditDisplay, DD_KIND_EDIT_DISPLAY)
DD_BARE_ITEM_CLASS(CDDWriteAsOne, DD_KIND_WRITE_AS_ONE)
DD_BARE_ITEM_CLASS(CDDArray, DD_KIND_ARRAY)
DD_BARE_ITEM_CLASS(CDDConnection, DD_KIND_CONNECTION)
DD_BARE_ITEM_CLASS(CDDRecord, DD_KIND_RECORD)
DD_BARE_ITEM_CLASS(CDDVariableList, DD_KIND_VARIABLE_LIST)
DD_BARE_ITEM_CLASS(CDDResponseCodes, DD_KIND_RESPONSE_CODES)
#undef DD_BARE_ITEM_CLASS
