// CAttributeCalculation: the attribute-calculation object the host drives through
// IAttributeCalculation. It keeps the host, the builder of every item id and the
// definition of every item id; every builder, validity function and method of the
// description is one of its operations.
#pragma once

#include <array>
#include <cstdint>

#include "core/item_ids.h"
#include "objectmodel/objectmodel.h"
#include "platform/attribute_calculation_interface.h"

// Order of calls: Initialize (host and builder table), then CreateDefinitions (definitions and
// registration with the host), then the Calculate entries; Detach only clears the host pointer.
class CAttributeCalculation : public IAttributeCalculation {
public:
    using Builder = CDDObject* (CAttributeCalculation::*)(CalculationContext, CDDObject*);
    using ValidityFunction = bool (CAttributeCalculation::*)(CalculationContext, CDDObject*);
    using MethodEntry = int (CAttributeCalculation::*)(CalculationContext, CDDMethod*, int, bool);

    // Leaves host_ null and both tables zeroed through their default member initializers.
    CAttributeCalculation();
    ~CAttributeCalculation() override;
    // Copying is deleted because the destructor deletes the definitions in DefinitionTable; two
    // copies would delete the same pointers.
    CAttributeCalculation(const CAttributeCalculation&) = delete;
    CAttributeCalculation& operator=(const CAttributeCalculation&) = delete;

    // ---- IAttributeCalculation, in the order of its positions ----
    void Initialize(IAttributeCalculationHost* host) override;
    bool IsReady() override;
    void Detach() override;
    // Must follow Initialize, because each step that defines items registers a prototype through
    // host_.
    void CreateDefinitions() override;
    // Every attribute entry, whatever its name, runs the same id-based dispatch, so calling the
    // variable entry on a menu object runs that menu's builder.
    CDDObject* CalculateAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateVariableAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateCommandAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateMenuAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateEditDisplayAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateMethodAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateRefreshAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateUnitAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateWriteAsOneAttributes(CalculationContext context, CDDObject* item) override;
    bool CalculateMenuValidity(CalculationContext context, CDDMenu* menu) override;
    CDDObject* CalculateArrayAttributes(CalculationContext context, CDDObject* item) override;
    bool CalculateMethodValidity(CalculationContext context, CDDMethod* method) override;
    int ExecuteMethod(CalculationContext context, CDDMethod* method, int methodArgument, bool ignoreAbort) override;
    CDDObject* CalculateCollectionAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateItemArrayAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateConnectionAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateBlockAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateRecordAttributes(CalculationContext context, CDDObject* item) override;
    bool CalculateVariableValidity(CalculationContext context, CDDVariable* variable) override;
    CDDObject* CalculateVariableListAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateResponseCodesAttributes(CalculationContext context, CDDObject* item) override;
    CDDObject* CalculateResponseAttributes(CalculationContext context, CDDObject* item) override;

    // ---- what builders, validity functions and methods read ----
    IAttributeCalculationHost* host() const { return host_; }
    // The definition of item `id` (valid after CreateDefinitions).
    const CDDDefinition& Definition(std::int32_t id) const { return *DefinitionTable[id]; }
    // Returns the raw pointer, which is null for slot 0 and before CreateDefinitions; unlike
    // Definition, it does not dereference.
    CDDDefinition* DefinitionEntry(std::int32_t id) const { return DefinitionTable[id]; }
    // Null for slot 0 and for every slot before Initialize has filled the table.
    Builder BuilderEntry(std::int32_t id) const { return BuilderTable[id]; }

    // ---- the builders, validity functions and methods of all items ----
#define DD_DECLARE_VALIDITY_VALID(name)
#define DD_DECLARE_VALIDITY_INVALID(name)
#define DD_DECLARE_VALIDITY_NONE(name)
// Only CONDITIONAL rows declare a CalcValidity_<name>; the empty expansions above drop VALID,
// INVALID and NONE rows.
#define DD_DECLARE_VALIDITY_CONDITIONAL(name) bool CalcValidity_##name(CalculationContext context, CDDObject* item);
// Each METHOD row declares two members: ExecuteMethod_<name>, with the interface's method
// signature, and MethodBody_<name>, which takes the host as an extra argument. Every other kind
// expands to nothing.
#define DD_DECLARE_METHOD_METHOD(name)                                                             \
    int ExecuteMethod_##name(CalculationContext context, CDDMethod* method, int methodArgument,     \
                             bool ignoreAbort);                                                    \
    int MethodBody_##name(CalculationContext context, CDDMethod* method, int methodArgument,       \
                          bool ignoreAbort, IAttributeCalculationHost* host);
#define DD_DECLARE_METHOD_VARIABLE(name)
#define DD_DECLARE_METHOD_COMMAND(name)
#define DD_DECLARE_METHOD_MENU(name)
#define DD_DECLARE_METHOD_BLOCK(name)
#define DD_DECLARE_METHOD_ITEM_ARRAY(name)
#define DD_DECLARE_METHOD_COLLECTION(name)
#define DD_DECLARE_METHOD_REFRESH(name)
#define DD_DECLARE_METHOD_UNIT(name)
// Each row of any kind declares CalcAttributes_<name> with the Builder signature, whose address
// FillBuilderTable takes. The row's kind and validity tokens are pasted onto the macro names above
// to pick the extra declarations, so a token without a matching DD_DECLARE_ macro does not
// compile.
#define DD_ROW(kind, id, name, type, mask, validity)                      \
    CDDObject* CalcAttributes_##name(CalculationContext context, CDDObject* item); \
    DD_DECLARE_VALIDITY_##validity(name) DD_DECLARE_METHOD_##kind(name)
#include "core/catalogue_rows.h"
#undef DD_ROW

    // The validity of every item whose answer is a constant.
    bool AnswerValid(CalculationContext context, CDDObject* item);
    // The signatures match ValidityFunction, so either can be stored wherever a validity function
    // is expected.
    bool AnswerInvalid(CalculationContext context, CDDObject* item);

private:
    // Called from Initialize; assigns one slot per catalogue row.
    void FillBuilderTable();
    // An empty hook that Initialize calls last.
    void OnInitialized() {}
    // Private: callers reach it through the attribute entries.
    CDDObject* Dispatch(CalculationContext context, CDDObject* item);
    bool ServeValidity(const ValidityFunction* map, CalculationContext context, CDDObject* item,
                       const char* description);

    // Catalogue steps, in the order CreateDefinitions runs them.
    void CreateVariableListDefinitions() {}
    // The steps with empty inline bodies create nothing, but CreateDefinitions still calls each of
    // them in its place in the sequence.
    void CreateBlockDefinitions();
    void CreateConnectionDefinitions() {}
    void CreateItemArrayDefinitions();
    void CreateArrayDefinitions() {}
    void CreateRecordDefinitions() {}
    void CreateVariableDefinitions();
    void CreateCommandDefinitions();
    void CreateMenuDefinitions();
    void CreateMethodDefinitions();
    void CreateCollectionDefinitions();
    void CreateRelationDefinitions();
    void CreateResponseCodesDefinitions() {}
    void CreateCommandItemSets();
    // Runs last and reads DefinitionTable, so the definitions it looks up must already have been
    // created.
    void CreateVariableDependencySets();

    // Each Define* creates one definition and registers one prototype; a repeated id replaces the
    // earlier definition in the table.
    void DefineVariable(CStrPP identifier, std::int32_t id, std::int32_t typeCode, std::uint32_t classMask);
    void DefineCommand(CStrPP identifier, std::int32_t id);
    void DefineMenu(CStrPP identifier, std::int32_t id);
    void DefineMethod(CStrPP identifier, std::int32_t id);
    void DefineBlock(CStrPP identifier, std::int32_t id);
    void DefineItemArray(CStrPP identifier, std::int32_t id);
    void DefineCollection(CStrPP identifier, std::int32_t id);
    void DefineRefresh(CStrPP identifier, std::int32_t id);
    void DefineUnit(CStrPP identifier, std::int32_t id);
    // Creates the definition, keeps it in the table and registers a prototype built from it.
    template <typename Item, typename... Extra>
    void DefineItem(const CStrPP& identifier, std::int32_t id, std::int32_t kind, Extra... extra);
    void Register(CDDObject* prototype);

    // Not owned; null before Initialize and after Detach or destruction.
    IAttributeCalculationHost* host_ = nullptr;
    // Indexed by item id; assigned by FillBuilderTable.
    Builder BuilderTable[kTableSize] = {};
    // Owned: DefineItem and DefineVariable delete an entry when they replace it, and the
    // destructor deletes the rest. Because it is indexed by item id up to kItemCount, kTableSize
    // must exceed kItemCount.
    CDDDefinition* DefinitionTable[kTableSize] = {};
};

// The category code of every item id (0 ordinary, 3 bus configuration, 4 online state).
extern const std::array<std::uint16_t, kTableSize> DataCategoryTable;
