// Read-only service values of the firmware and of the measuring algorithm.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// All six values here share class 9, read-only handling and an English-only TX label. This one is
// a text of up to 32 characters, twice the length of the revision strings.
CDDObject* CAttributeCalculation::CalcAttributes_parDisplayVersion(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("display version")).Class({9}).Handling({kRead}).String(32);
    return v.Done();
}

// The only one of the six with a unit, shown in milliseconds.
CDDObject* CAttributeCalculation::CalcAttributes_parCalculatedCycleTime(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("calc. cycle time")).Class({9}).Handling({kRead}).Unit("ms").Unsigned(2);
    return v.Done();
}

// The application software and parameter versions are plain numbers, not texts like the revision
// strings.
CDDObject* CAttributeCalculation::CalcAttributes_parSwVersion(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sw. vers. appl.")).Class({9}).Handling({kRead}).Unsigned(2);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parParamVersion(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("para. vers. appl")).Class({9}).Handling({kRead}).Unsigned(2);
    return v.Done();
}

// Both algorithm values use Unsigned(4) where the cycle time and the two version numbers use
// Unsigned(2), and none of the six sets a default.
CDDObject* CAttributeCalculation::CalcAttributes_parErrorStateOfAlgorithm(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("err. state alg.")).Class({9}).Handling({kRead}).Unsigned(4);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parStateOfAlgorithm(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("state algorithm")).Class({9}).Handling({kRead}).Unsigned(4);
    return v.Done();
}
