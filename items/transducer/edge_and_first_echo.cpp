// Service settings of the echo evaluation: the edge detection and the first-echo factor.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// A setting 0 .. 255 dB of the service level with its default.
CDDObject* ServiceDecibels(VariableBuilder& v, const char* label, int defaultValue) {
    // Callers pass only the label and the default. The dB unit, the "3u" format and the range 0 ..
    // 255 are shared, and the object from Done is handed back for the caller to return.
    v.Label(label)
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unit("dB")
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(255)
        .Default(defaultValue);
    return v.Done();
}

}  // namespace

// Three positions on the echo: 0 front, 1 behind, 2 middle, with default 0. It is built here
// rather than through ServiceDecibels, which only makes unsigned dB numbers.
CDDObject* CAttributeCalculation::CalcAttributes_parEdgeDetectionMode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("edge detec. mode"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("front of echo"))
        .Enumerator(1, TX("behind echo"))
        .Enumerator(2, TX("middle of echo"));
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parEdgeParameter(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Default 4 dB within 0 .. 255.
    return ServiceDecibels(v, TX("edge parameter"), 4);
}

CDDObject* CAttributeCalculation::CalcAttributes_parFirstEchoFactor(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Default 20 dB, the highest of the four defaults that go through ServiceDecibels.
    return ServiceDecibels(v, TX("First Echo Fact."), 20);
}

CDDObject* CAttributeCalculation::CalcAttributes_parFefThreshold(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Default 0 dB, the lower end of the range, as for the near-distance factor below.
    return ServiceDecibels(v, TX("FEF threshold"), 0);
}

CDDObject* CAttributeCalculation::CalcAttributes_parFefNearFactor(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Identical to the threshold except for the label.
    return ServiceDecibels(v, TX("FEF at near dist"), 0);
}
