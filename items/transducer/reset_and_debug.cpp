// The device's reset parameter and the direct-access debug parameters; the latter open
// only to the debug-unlock code.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// True only for the debug-unlock code, so every other code, the service code included, leaves the
// debug parameters read only.
bool DebugAccess(const Conditions& c) { return CodeIsOneOf(c, {kAccessDebugUnlockCode}); }

// Shared base of both debug indices: range 0..255, default 0, writing gated by the debug code. It
// returns the builder so that each caller can chain its own display and edit formats before
// calling Done.
VariableBuilder& DebugIndex(VariableBuilder& v, const char* label) {
    return v.Label(label)
        .Class({2})
        .HandlingIf(DebugAccess, {kWrite, kRead}, {kRead})
        .Unsigned(1, 0)
        .Min(0)
        .Max(255)
        .Default(0);
}

}  // namespace

// The range is 0..65535, shown in five places, and the method-table-modified action runs after
// each edit. It is writable with a user code, read only otherwise; the help text points the user
// to the manual for the reset codes.
CDDObject* CAttributeCalculation::CalcAttributes_parReset(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("reset|de|Ruecksetzen|fr|Remise à zero|es|Ruecksetzen|it|reset|nl|reset"))
        .Help(TX("for reset codesee manual|de|Zur Codeeingabesiehe Betriebsanl.|fr|pour code r.à.z.voir mise en "
                 "serv.|es|código de borradover manual|it|per codice resetvedi manuale|nl|voor resetcodezie handboek"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Unsigned(2, 0)
        .DisplayFormat("5u")
        .EditFormat("5u")
        .Min(0)
        .Max(65535)
        .Default(0)
        .PostEditActions({ID_method_table_modified});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parDaaIndex1(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    DebugIndex(v, TX("Debug index 1")).DisplayFormat("3u").EditFormat("3u");
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parDaaIndex2(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    DebugIndex(v, TX("Debug index 2")).DisplayFormat("3u").EditFormat("3,1u");
    return v.Done();
}

// A float bounded to ±10,000,000 and shown with one decimal; like the two indices, it can be
// written only after the debug-unlock code.
CDDObject* CAttributeCalculation::CalcAttributes_parDaaRdWrValue(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Debug value"))
        .Class({9, 2})
        .HandlingIf(DebugAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("10.1f")
        .EditFormat("10.1f")
        .Min(-10000000.0)
        .Max(10000000.0)
        .Default(0);
    return v.Done();
}
