// The validity switches and the method-execution switch: each serves exactly the ids of
// its own kind and hands the request to the function of that very item.
#include "core/attribute_calculation.h"
#include "core/catalogue.h"
#include "core/shared_helpers.h"

namespace {

using ValidityMap = std::array<CAttributeCalculation::ValidityFunction, kTableSize>;
using MethodMap = std::array<CAttributeCalculation::MethodEntry, kTableSize>;

// Built at compile time, one table per kind: every catalogue row is expanded, only rows whose kind
// equals Kind are kept, and the row's validity column picks the function stored at the row's id.
template <std::int32_t Kind>
constexpr ValidityMap MakeValidityMap() {
    // Value-initialised, so every id that no row fills stays a null member pointer, which
    // ServeValidity then reports as illegal.
    ValidityMap map{};
#define DD_TARGET_VALID(id, name) map[id] = &CAttributeCalculation::AnswerValid;
#define DD_TARGET_INVALID(id, name) map[id] = &CAttributeCalculation::AnswerInvalid;
#define DD_TARGET_CONDITIONAL(id, name) map[id] = &CAttributeCalculation::CalcValidity_##name;
#define DD_TARGET_NONE(id, name)
// A row of another kind or one marked NONE expands to nothing and leaves its entry null.
#define DD_ROW(kind, id, name, type, mask, validity) \
    if constexpr (catalogue_detail::KIND_##kind == Kind) { DD_TARGET_##validity(id, name) }
#include "core/catalogue_rows.h"
#undef DD_ROW
#undef DD_TARGET_VALID
#undef DD_TARGET_INVALID
#undef DD_TARGET_CONDITIONAL
#undef DD_TARGET_NONE
    return map;
}

// Only METHOD rows get an entry, ExecuteMethod_<name>; every other kind expands to nothing, so
// those ids stay null and ExecuteMethod reports them.
constexpr MethodMap MakeMethodMap() {
    MethodMap map{};
#define DD_METHOD_TARGET_METHOD(id, name) map[id] = &CAttributeCalculation::ExecuteMethod_##name;
#define DD_METHOD_TARGET_VARIABLE(id, name)
#define DD_METHOD_TARGET_COMMAND(id, name)
#define DD_METHOD_TARGET_MENU(id, name)
#define DD_METHOD_TARGET_BLOCK(id, name)
#define DD_METHOD_TARGET_ITEM_ARRAY(id, name)
#define DD_METHOD_TARGET_COLLECTION(id, name)
#define DD_METHOD_TARGET_REFRESH(id, name)
#define DD_METHOD_TARGET_UNIT(id, name)
#define DD_ROW(kind, id, name, type, mask, validity) DD_METHOD_TARGET_##kind(id, name)
#include "core/catalogue_rows.h"
#undef DD_ROW
    return map;
}

// A variable id looked up in the menu table is null there, so each Calculate...Validity serves
// only ids of its own kind.
constexpr ValidityMap kVariableValidity = MakeValidityMap<DD_KIND_VARIABLE>();
constexpr ValidityMap kMenuValidity = MakeValidityMap<DD_KIND_MENU>();
constexpr ValidityMap kMethodValidity = MakeValidityMap<DD_KIND_METHOD>();
constexpr MethodMap kMethodEntries = MakeMethodMap();

// Shared start of the validity report texts; ExecuteMethod writes the same prefix inline.
constexpr char kReportPrefix[] = ":   0,  0 : ";

void Report(IAttributeCalculationHost* host, const CStrPP& text) { host->ReportError(text)->Show(); }

}  // namespace

// Serves an id of the map's kind; reports any other id that is not negative.
bool CAttributeCalculation::ServeValidity(const ValidityFunction* map, CalculationContext context, CDDObject* item,
                                          const char* description) {
    const std::int32_t id = item->getcDefinition()->getID();
    // A negative id answers false without any report.
    if (id < 0) return false;
    // The bound is checked first, so map[id] is never read past kTableSize entries.
    if (id < kTableSize && map[id]) return (this->*map[id])(context, item);
    // The report reads prefix, then the caller's description, then the item's identifier, e.g. the
    // menu text followed directly by the item's name.
    CStrPP identifier = item->getcDefinition()->getName();
    CStrPP descriptionText(description);
    CStrPP prefix(kReportPrefix);
    CStrPP head = prefix + descriptionText;
    CStrPP text = head + identifier;
    Report(host_, text);
    return false;
}

bool CAttributeCalculation::CalculateVariableValidity(CalculationContext context, CDDVariable* variable) {
    return ServeValidity(kVariableValidity.data(), context, variable,
                         "illegal object ID (calculate Variable validity) for object ");
}

bool CAttributeCalculation::CalculateMethodValidity(CalculationContext context, CDDMethod* method) {
    return ServeValidity(kMethodValidity.data(), context, method,
                         "illegal object ID (calculate Method validity) for object ");
}

bool CAttributeCalculation::CalculateMenuValidity(CalculationContext context, CDDMenu* menu) {
    return ServeValidity(kMenuValidity.data(), context, menu,
                         "illegal object ID (calculate Menu validity) for object ");
}

// Same lookup as ServeValidity over the method table; -1 stands both for a negative id and for an
// unserved id, and only the latter is reported.
int CAttributeCalculation::ExecuteMethod(CalculationContext context, CDDMethod* method, int methodArgument,
                                         bool ignoreAbort) {
    const std::int32_t id = method->getcDefinition()->getID();
    if (id < 0) return -1;
    if (id < kTableSize && kMethodEntries[id])
        return (this->*kMethodEntries[id])(context, method, methodArgument, ignoreAbort);
    CStrPP text(":   0,  0 : illegal method ID (execute)");
    Report(host_, text);
    return -1;
}
