/*
 * Implements the host-facing lifecycle and the attribute dispatch of CAttributeCalculation.
 * Initialize stores the host and fills BuilderTable from the catalogue rows, so the table is empty
 * until it runs. The eighteen Calculate*Attributes entries all forward to Dispatch, which picks
 * the builder from the item's definition id rather than from which entry was called. The
 * destructor deletes the definitions that CreateDefinitions stored. DataCategoryTable is computed
 * here at compile time.
 */
#include "core/attribute_calculation.h"

#include "core/catalogue.h"

CAttributeCalculation::CAttributeCalculation() = default;

// The object owns every definition in DefinitionTable; slots never filled are null, and deleting
// null does nothing.
CAttributeCalculation::~CAttributeCalculation() {
    for (auto*& definition : DefinitionTable) {
        delete definition;
        definition = nullptr;
    }
    host_ = nullptr;
}

// The host is only stored, not owned: neither Detach nor the destructor deletes it. Calling
// Initialize again assigns the same builder slots again.
void CAttributeCalculation::Initialize(IAttributeCalculationHost* host) {
    host_ = host;
    FillBuilderTable();
    OnInitialized();
}

// Answers true whether or not Initialize or CreateDefinitions has run.
bool CAttributeCalculation::IsReady() { return true; }

// After Detach, host_ is null, and the definition steps reach the host through it, so Detach
// belongs after the last such call.
void CAttributeCalculation::Detach() { host_ = nullptr; }

// Each catalogue row expands to one assignment, so every item id from 1 to kItemCount gets
// CalcAttributes_<identifier>; slot 0 keeps the null from the member initializer.
void CAttributeCalculation::FillBuilderTable() {
#define DD_ROW(kind, id, name, type, mask, validity) \
    BuilderTable[id] = &CAttributeCalculation::CalcAttributes_##name;
#include "core/catalogue_rows.h"
#undef DD_ROW
}

// Every attribute entry dispatches on the item id alone. An object whose class is not
// the class of its item's kind is returned unchanged: a builder would otherwise work on
// an object of the wrong class.
CDDObject* CAttributeCalculation::Dispatch(CalculationContext context, CDDObject* item) {
    // Neither item nor its definition is checked for null, so callers must pass both.
    const std::int32_t id = item->getcDefinition()->getID();
    // Example: an id of 0 or above kItemCount fails IsItemId, and a menu object carrying a
    // variable's id fails the kind test; both come back unchanged, which also keeps the call below
    // off null slots.
    if (!IsItemId(id) || item->classKind() != ItemKind(id)) return item;
    // Calls the member pointer on this object and returns whatever object that builder returns.
    return (this->*BuilderTable[id])(context, item);
}

CDDObject* CAttributeCalculation::CalculateAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateVariableAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateCommandAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateMenuAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateEditDisplayAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateMethodAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateRefreshAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateUnitAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateWriteAsOneAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateArrayAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateCollectionAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateItemArrayAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateConnectionAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateBlockAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateRecordAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateVariableListAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateResponseCodesAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }
CDDObject* CAttributeCalculation::CalculateResponseAttributes(CalculationContext c, CDDObject* i) { return Dispatch(c, i); }

// Both ignore the context and the item, so the answer depends only on which of the two a row is
// mapped to.
bool CAttributeCalculation::AnswerValid(CalculationContext, CDDObject*) { return true; }
bool CAttributeCalculation::AnswerInvalid(CalculationContext, CDDObject*) { return false; }

namespace {
// Every id from ID__VNXGSD_SIFlag through ID__VNXGSD_ChannelProtectionSlot03 inclusive gets 3,
// ID__VNXGSD_C1_Timeout gets 3 on its own, and ID_isOnline gets 4; every other slot keeps 0 from
// the value initialization. An id at or past kTableSize would stop compilation, because indexing
// out of range is not allowed in constant evaluation.
constexpr std::array<std::uint16_t, kTableSize> MakeDataCategories() {
    std::array<std::uint16_t, kTableSize> table{};
    for (std::int32_t id = ID__VNXGSD_SIFlag; id <= ID__VNXGSD_ChannelProtectionSlot03; ++id) table[id] = 3;
    table[ID__VNXGSD_C1_Timeout] = 3;
    table[ID_isOnline] = 4;
    return table;
}
}  // namespace

// The header's extern declaration, seen first through the include, gives this constexpr definition
// external linkage, so every file reads this one table.
constexpr std::array<std::uint16_t, kTableSize> DataCategoryTable = MakeDataCategories();
