// Creation of the definitions of all items and their registration with the host.
#include "core/attribute_calculation.h"
#include "core/catalogue.h"
#include "core/dependency_order.h"

// Prototypes reach the repository grouped by kind: blocks, item arrays, variables, commands,
// menus, methods, collections, then refresh and unit relations, in ascending id within each group.
// The two set steps come last because CreateVariableDependencySets reads definitions that the
// earlier steps stored. A second call replaces each definition in the table and registers every
// prototype again.
void CAttributeCalculation::CreateDefinitions() {
    CreateVariableListDefinitions();
    CreateBlockDefinitions();
    CreateConnectionDefinitions();
    CreateItemArrayDefinitions();
    CreateArrayDefinitions();
    CreateRecordDefinitions();
    CreateVariableDefinitions();
    CreateCommandDefinitions();
    CreateMenuDefinitions();
    CreateMethodDefinitions();
    CreateCollectionDefinitions();
    CreateRelationDefinitions();
    CreateResponseCodesDefinitions();
    CreateCommandItemSets();
    CreateVariableDependencySets();
}

namespace {
// Walks the catalogue in ascending id and hands each row of the given kinds to `define`.
template <typename Define>
void ForEachRow(std::int32_t kind, std::int32_t otherKind, Define define) {
    // Every call scans all kItemCount rows, so each step is one full pass over the catalogue.
    for (const auto& row : kCatalogue)
        if (row.kind == kind || row.kind == otherKind) define(row);
}
// Single-kind form: passing the kind as both arguments selects that kind alone.
template <typename Define>
void ForEachRow(std::int32_t kind, Define define) {
    ForEachRow(kind, kind, define);
}
}  // namespace

void CAttributeCalculation::CreateBlockDefinitions() {
    // The identifier is the row's name, stringized by the catalogue macro.
    ForEachRow(DD_KIND_BLOCK, [this](const CatalogueRow& r) { DefineBlock(CStrPP(r.identifier), r.id); });
}
void CAttributeCalculation::CreateItemArrayDefinitions() {
    ForEachRow(DD_KIND_ITEM_ARRAY, [this](const CatalogueRow& r) { DefineItemArray(CStrPP(r.identifier), r.id); });
}
void CAttributeCalculation::CreateVariableDefinitions() {
    ForEachRow(DD_KIND_VARIABLE, [this](const CatalogueRow& r) {
        DefineVariable(CStrPP(r.identifier), r.id, r.typeCode, r.classMask);
    });
}
void CAttributeCalculation::CreateCommandDefinitions() {
    ForEachRow(DD_KIND_COMMAND, [this](const CatalogueRow& r) { DefineCommand(CStrPP(r.identifier), r.id); });
}
void CAttributeCalculation::CreateMenuDefinitions() {
    ForEachRow(DD_KIND_MENU, [this](const CatalogueRow& r) { DefineMenu(CStrPP(r.identifier), r.id); });
}
void CAttributeCalculation::CreateMethodDefinitions() {
    ForEachRow(DD_KIND_METHOD, [this](const CatalogueRow& r) { DefineMethod(CStrPP(r.identifier), r.id); });
}
void CAttributeCalculation::CreateCollectionDefinitions() {
    ForEachRow(DD_KIND_COLLECTION, [this](const CatalogueRow& r) { DefineCollection(CStrPP(r.identifier), r.id); });
}
// Refresh and unit relations in one ascending run.
void CAttributeCalculation::CreateRelationDefinitions() {
    // One pass keeps refresh and unit items interleaved in ascending id, which two separate passes
    // would not.
    ForEachRow(DD_KIND_REFRESH, DD_KIND_UNIT, [this](const CatalogueRow& r) {
        if (r.kind == DD_KIND_REFRESH)
            DefineRefresh(CStrPP(r.identifier), r.id);
        else
            DefineUnit(CStrPP(r.identifier), r.id);
    });
}

template <typename Item, typename... Extra>
void CAttributeCalculation::DefineItem(const CStrPP& identifier, std::int32_t id, std::int32_t kind, Extra... extra) {
    // The new definition is allocated before the old entry is deleted, so if allocation throws,
    // the table still holds the old definition.
    auto* definition = new CDDDefinition(id, identifier, kind);
    delete DefinitionTable[id];  // a second CreateDefinitions replaces, never leaks
    DefinitionTable[id] = definition;
    // The prototype is constructed from the stored definition plus any extra arguments;
    // DefineBlock passes enumDDBlockKind{0}.
    Register(new Item(*definition, extra...));
}

// Hands the prototype to the host and deletes it at once: the host keeps its own copy.
void CAttributeCalculation::Register(CDDObject* prototype) {
    // host_ is dereferenced unchecked here, so it must be non-null.
    host_->GetRepository()->AddItem(prototype);
    delete prototype;
}

void CAttributeCalculation::DefineVariable(CStrPP identifier, std::int32_t id, std::int32_t typeCode,
                                           std::uint32_t classMask) {
    // The same steps as DefineItem, written out because a variable also needs a type and class
    // flags before it is registered.
    auto* definition = new CDDDefinition(id, identifier, DD_KIND_VARIABLE);
    delete DefinitionTable[id];
    DefinitionTable[id] = definition;
    auto* variable = new CDDVariable(*definition);
    // The variable receives a new CDDType built from the row's type code.
    variable->setTypeInfo(new CDDType(typeCode));
    // Bit i of classMask sets class index i. Example: classMask 5 (binary 101) puts 1 at indexes 0
    // and 2 and 0 at every other index; bits at or above kDDClassCount are never read.
    for (std::int32_t index = 0; index < kDDClassCount; ++index)
        variable->getClass()->putClassInfo(index, (classMask >> index) & 1u);
    Register(variable);
}

void CAttributeCalculation::DefineCommand(CStrPP identifier, std::int32_t id) {
    DefineItem<CDDCommand>(identifier, id, DD_KIND_COMMAND);
}
void CAttributeCalculation::DefineMenu(CStrPP identifier, std::int32_t id) {
    DefineItem<CDDMenu>(identifier, id, DD_KIND_MENU);
}
void CAttributeCalculation::DefineMethod(CStrPP identifier, std::int32_t id) {
    DefineItem<CDDMethod>(identifier, id, DD_KIND_METHOD);
}
void CAttributeCalculation::DefineBlock(CStrPP identifier, std::int32_t id) {
    // The only kind given an extra constructor argument.
    DefineItem<CDDBlock>(identifier, id, DD_KIND_BLOCK, enumDDBlockKind{0});
}
void CAttributeCalculation::DefineItemArray(CStrPP identifier, std::int32_t id) {
    DefineItem<CDDItemArray>(identifier, id, DD_KIND_ITEM_ARRAY);
}
void CAttributeCalculation::DefineCollection(CStrPP identifier, std::int32_t id) {
    DefineItem<CDDCollection>(identifier, id, DD_KIND_COLLECTION);
}
void CAttributeCalculation::DefineRefresh(CStrPP identifier, std::int32_t id) {
    DefineItem<CDDRefresh>(identifier, id, DD_KIND_REFRESH);
}
void CAttributeCalculation::DefineUnit(CStrPP identifier, std::int32_t id) {
    DefineItem<CDDUnit>(identifier, id, DD_KIND_UNIT);
}

// One empty dependency set per variable, in the description's own order, on one repository.
void CAttributeCalculation::CreateVariableDependencySets() {
    // The repository is fetched once and reused for every set.
    IHostRepository* repository = host_->GetRepository();
    // The sequence comes from kVariableDependencyOrder, not from ascending id; each id must index
    // a slot that an earlier step filled, or a null definition is passed.
    for (std::int32_t id : kVariableDependencyOrder) {
        // Each set is a new, empty one and is deleted as soon as the call returns, so the
        // repository must not hold on to the pointer.
        auto* set = new CDDDefinitionSet();
        repository->SetVariableDependencies(DefinitionTable[id], set);
        delete set;
    }
}
