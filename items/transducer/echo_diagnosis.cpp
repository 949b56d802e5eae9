// Read-only service values of the present echo evaluation.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A read-only signed dB value with default 0, shown with format "3.1i", like the amplitude over
// the map below.
CDDObject* CAttributeCalculation::CalcAttributes_parCurrentAmplitude(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("pres. amplitude")).Class({9}).Handling({kRead}).Unit("dB").Signed(1).DisplayFormat("3.1i").EditFormat("3.1i").Default(0);
    return v.Done();
}

// Built the same way as the present amplitude; only the label differs.
CDDObject* CAttributeCalculation::CalcAttributes_parAmplitudeOverSuppression(CalculationContext context,
                                                                            CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("ampl. over map.")).Class({9}).Handling({kRead}).Unit("dB").Signed(1).DisplayFormat("3.1i").EditFormat("3.1i").Default(0);
    return v.Done();
}

// Same as the two amplitudes above, but shown with the wider "4.1i" format.
CDDObject* CAttributeCalculation::CalcAttributes_parAmplitudeOverFAC(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("ampl. over FAC")).Class({9}).Handling({kRead}).Unit("dB").Signed(1).DisplayFormat("4.1i").EditFormat("4.1i").Default(0);
    return v.Done();
}

// The one length in this file. FineLengthUnit picks its unit from the distance unit, and it is a
// float, not a signed integer like the amplitudes.
CDDObject* CAttributeCalculation::CalcAttributes_parUnfilteredDistance(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("unfilt. distance"))
        .Class({9})
        .Handling({kRead})
        .UnitBy(FineLengthUnit)
        .Float()
        .DisplayFormat("8.2f")
        .EditFormat("8.2f")
        .Default(0);
    return v.Done();
}

// Unsigned rather than signed like the amplitudes, yet also in dB with default 0 and the wider
// "4u" format.
CDDObject* CAttributeCalculation::CalcAttributes_parCalcEdgeParameter(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("pres. edge param")).Class({9}).Handling({kRead}).Unit("dB").Unsigned(1).DisplayFormat("4u").EditFormat("4u").Default(0);
    return v.Done();
}

// A float in dB shown with "5.1f", unlike the integer amplitudes. Like every value in this file it
// is read-only through Handling({kRead}).
CDDObject* CAttributeCalculation::CalcAttributes_parCurrentFirstEchoFactor(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("present FEF")).Class({9}).Handling({kRead}).Unit("dB").Float().DisplayFormat("5.1f").EditFormat("5.1f").Default(0);
    return v.Done();
}
