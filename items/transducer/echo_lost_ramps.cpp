// The echo-lost ramps, speeds in millimetres or inches per second. Their maximum follows
// the device's maximum sample distance, converted to the speed's length unit, while a
// service-level code is entered.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// 10000.0 unless a service-level code is entered.
void RampMax(const Conditions& c, CDDCommonVariant& max) {
    if (ServiceLevel(c))
        SampleDistanceInFineUnit(c, max, 10000.0);
    else
        max = CDDCommonVariant(10000.0);
}

CDDObject* BuildRamp(VariableBuilder& v, const char* label) {
    v.Label(label)
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .UnitBy(FineSpeedUnit)
        .Float(0)
        .EditFormat("9.3f")
        .DisplayFormat("9.3f")
        .Min(0.0)
        .MaxBy(RampMax)
        .Default(ByDistanceUnit<double>(v.conditions(), {0.0, 0.0, 0.0, 0.0, 0.0}))
        .PostReadActions({ID_setReadDevice, ID_setReadDevice_online});
    return v.Done();
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parEchoLostRampUp(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return BuildRamp(v, TX("max. fill. speed"));
}

CDDObject* CAttributeCalculation::CalcAttributes_parEchoLostRampDown(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return BuildRamp(v, TX("max. drain speed"));
}
