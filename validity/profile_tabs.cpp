// The profile tabs: the editable tab of each pair is valid under the service, debug-unlock
// or customer code; its read-only twin exactly when the editable tab is not.
#include "core/device_constants.h"
#include "items/kit/conditions.h"

namespace {

// Service, debug unlock or customer, in this order.
bool EditingCode(const Conditions& f) {
    return f.Equal(ID_parOperationCode, kAccessServiceCode) || f.Equal(ID_parOperationCode, kAccessDebugUnlockCode) ||
           f.Equal(ID_parOperationCode, kAccessCustomerCode);
}

bool EditableProfile(const CAttributeCalculation& calc, CalculationContext context) {
    ValidityFrame f(calc, context);
    return EditingCode(f);
}

// The same chain, its answer inverted.
bool ReadOnlyProfile(const CAttributeCalculation& calc, CalculationContext context) {
    ValidityFrame f(calc, context);
    return !EditingCode(f);
}

}  // namespace

bool CAttributeCalculation::CalcValidity_Tab_s_PA_Profil(CalculationContext context, CDDObject*) {
    return EditableProfile(*this, context);
}
bool CAttributeCalculation::CalcValidity_Tab_s_PA_Profil_RO(CalculationContext context, CDDObject*) {
    return ReadOnlyProfile(*this, context);
}

bool CAttributeCalculation::CalcValidity_Tab_s_PA_Profil_offline(CalculationContext context, CDDObject*) {
    return EditableProfile(*this, context);
}
bool CAttributeCalculation::CalcValidity_Tab_s_PA_Profil_RO_offline(CalculationContext context, CDDObject*) {
    return ReadOnlyProfile(*this, context);
}

bool CAttributeCalculation::CalcValidity_Tab_s_PA_Profil_online(CalculationContext context, CDDObject*) {
    return EditableProfile(*this, context);
}
bool CAttributeCalculation::CalcValidity_Tab_s_PA_Profil_RO_online(CalculationContext context, CDDObject*) {
    return ReadOnlyProfile(*this, context);
}
