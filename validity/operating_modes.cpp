// Variables that only mean something in some operating modes or settings of the device:
// each is valid while another variable holds one of a few values.
#include "items/kit/conditions.h"

namespace {

// Level or ullage in customer units: "level CU" (0) or "ullage CU" (2).
bool CustomerUnitsMode(const Conditions& f) {
    return f.Equal(ID_parLevelUllageMode, 0) || f.Equal(ID_parLevelUllageMode, 2);
}

// A linearisation that works with a table: "manual" (240), "semi-automatic" (241) or "table on" (1).
bool TableLinearisation(const Conditions& f) {
    return f.Equal(ID_parLinearisation, 240) || f.Equal(ID_parLinearisation, 241) || f.Equal(ID_parLinearisation, 1);
}

// The range of mapping and its start: distance "ok" (0), "too small" (1) or "manual" (240).
bool MappingAllowed(const CAttributeCalculation& calc, CalculationContext context) {
    ValidityFrame f(calc, context);
    return f.Equal(ID_parCheckDistance, 0) || f.Equal(ID_parCheckDistance, 1) || f.Equal(ID_parCheckDistance, 240);
}

// Number of decimals and separation character: display format "decimal" (0).
bool DecimalDisplay(const CAttributeCalculation& calc, CalculationContext context) {
    ValidityFrame f(calc, context);
    return f.Equal(ID_parFormatDisplay_ft, 0);
}

// The display value and its status: only while the device reports one.
bool DisplayValueAvailable(const CAttributeCalculation& calc, CalculationContext context) {
    ValidityFrame f(calc, context);
    return f.NotEqual(ID_parPADisplayValueAvailable, 0);
}

}  // namespace

// ---- linearisation ----

bool CAttributeCalculation::CalcValidity_parTableNumber(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return CustomerUnitsMode(f) && TableLinearisation(f);
}

bool CAttributeCalculation::CalcValidity_parInputLevelManual(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_parLinearisation, 240) || f.Equal(ID_parLinearisation, 1);
}

bool CAttributeCalculation::CalcValidity_parInputVolume(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return TableLinearisation(f);
}

bool CAttributeCalculation::CalcValidity_parMaxVolume(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return (f.Equal(ID_parLinearisation, 20) || f.Equal(ID_parLinearisation, 0)) && CustomerUnitsMode(f);
}

bool CAttributeCalculation::CalcValidity_parCylinderVessel(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_parLinearisation, 20);
}

bool CAttributeCalculation::CalcValidity_parInputLevelHalfAutomatic(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_parLinearisation, 241);
}

bool CAttributeCalculation::CalcValidity_StatusCallback_StdLin(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return CustomerUnitsMode(f);
}

// ---- mapping ----

bool CAttributeCalculation::CalcValidity_parSuppressionDistance(CalculationContext context, CDDObject*) {
    return MappingAllowed(*this, context);
}

bool CAttributeCalculation::CalcValidity_parStartMappingRecord(CalculationContext context, CDDObject*) {
    return MappingAllowed(*this, context);
}

// ---- simulation: "sim. level" (1), "sim. volume" (2) ----

bool CAttributeCalculation::CalcValidity_parSimulationValueLevel(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_parSimulation, 1);
}

bool CAttributeCalculation::CalcValidity_parSimulationValueVolume(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_parSimulation, 2);
}

// ---- display ----

bool CAttributeCalculation::CalcValidity_parNoOfDecimals(CalculationContext context, CDDObject*) {
    return DecimalDisplay(*this, context);
}

bool CAttributeCalculation::CalcValidity_parSeparationCharacter(CalculationContext context, CDDObject*) {
    return DecimalDisplay(*this, context);
}

bool CAttributeCalculation::CalcValidity_parPADisplayValue(CalculationContext context, CDDObject*) {
    return DisplayValueAvailable(*this, context);
}

bool CAttributeCalculation::CalcValidity_parPADisplayValueStatus(CalculationContext context, CDDObject*) {
    return DisplayValueAvailable(*this, context);
}

// ---- output ----

// The ramp applies when the output reacts to a lost echo with "ramp %/min" (2).
bool CAttributeCalculation::CalcValidity_parRampInPercentPerMin(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_parReactionLostEcho, 2);
}

// The fail-safe default value is used only in fail-safe mode 0 ("Default value is used ...").
bool CAttributeCalculation::CalcValidity_func1_AI_FSafeValue(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_func1_AI_FSafeType, 0);
}

// The unit text is used only by unit code 1995, whose description is that very text.
bool CAttributeCalculation::CalcValidity_func1_AI_out_unit_text(CalculationContext context, CDDObject*) {
    ValidityFrame f(*this, context);
    return f.Equal(ID_func1_AI_out_unit, 1995);
}
