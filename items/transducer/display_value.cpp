// The display value record (value, status, availability), read together by one
// slot-addressed command, and the PA profile revision.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A read-only float with no range, format or default, so it shows whatever value it is given.
CDDObject* CAttributeCalculation::CalcAttributes_parPADisplayValue(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("|en|Display value|de|eingelesener Wert")).Class({9}).Handling({kRead}).Float();
    return v.Done();
}

// Read-only Unsigned(1) with no default, unlike the availability flag below.
CDDObject* CAttributeCalculation::CalcAttributes_parPADisplayValueStatus(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("|en|Display value status|de|Status Anzeigewert")).Class({9}).Handling({kRead}).Unsigned(1);
    return v.Done();
}

// Of the three record items, only this one has a default, 0.
CDDObject* CAttributeCalculation::CalcAttributes_parPADisplayValueAvailable(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Display value available")).Class({9}).Handling({kRead}).Unsigned(1).Default(0);
    return v.Done();
}

// A read-only string in class 14, unlike the class-9 record items above, with "3.0" as its
// default.
CDDObject* CAttributeCalculation::CalcAttributes_parPAProfileRevision(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Profile Version")).Class({14}).Handling({kRead}).String(16).Default("3.0");
    return v.Done();
}
