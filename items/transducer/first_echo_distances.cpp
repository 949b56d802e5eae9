// Service parameters of the first-echo evaluation: the near and far distances (lengths in
// millimetres or inches), the first-echo edge and the maximum amplitude over the FAC.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// A first-echo distance: its maximum follows the maximum sample distance while a
// service-level code is entered, otherwise 6500.0.
CDDObject* FirstEchoDistance(VariableBuilder& v, const char* label) {
    v.Label(label)
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .UnitBy(FineLengthUnit)
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            if (ServiceLevel(c))
                SampleDistanceInFineUnit(c, max, 6500.0);
            else
                max = CDDCommonVariant(6500.0);
        })
        .Default(ByDistanceUnit<double>(v.conditions(), {0.0, 0.0, 0.0, 0.0, 0.0}))
        .PostReadActions({ID_setReadDevice, ID_setReadDevice_online});
    return v.Done();
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parFefDistanceNear(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return FirstEchoDistance(v, TX("FEF dist. near"));
}

CDDObject* CAttributeCalculation::CalcAttributes_parFefDistanceFar(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return FirstEchoDistance(v, TX("FEF dist. far"));
}

CDDObject* CAttributeCalculation::CalcAttributes_parFefEdge(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("FEF edge"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unit("dB")
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(255)
        .Default(20);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parMaxEchoSN(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("max.ampl.o.FAC"))
        .Class({9, 14})
        .Handling({kRead})
        .Unit("dB")
        .Float()
        .DisplayFormat("3.1f")
        .EditFormat("3.1f")
        .Default(0);
    return v.Done();
}
