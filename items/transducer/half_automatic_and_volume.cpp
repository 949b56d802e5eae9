// The input level of the semi-automatic linearisation and the simulated volume, whose range
// follows the customer unit.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// One bound of the simulated volume, chosen by a fresh request for the customer unit; the
// imperial bounds are literals of their own, mm and every other unit give an int bound.
void SimulationVolumeBound(const Conditions& c, CDDCommonVariant& bound, double sign) {
    const auto unit = c.Select(ID_parCustomerUnit);
    if (unit.Is(kUnitMetre))
        bound = CDDCommonVariant(sign * 999.999);
    else if (unit.Is(kUnitFoot))
        bound = CDDCommonVariant(sign * 3280.8);
    else if (unit.Is(kUnitInch))
        bound = CDDCommonVariant(sign * 39369.6);
    else
        bound = CDDCommonVariant(sign < 0 ? -999999 : 999999);
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parInputLevelHalfAutomatic(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("input level|de|Eingabe Fuellst.|fr|entree niveau|es|Eingabe Fuellst.|it|Dato livello|nl|invoer niveau"))
        .Class({9, 14})
        .Handling({kRead})
        .Float()
        .DisplayFormat("9.3f")
        .EditFormat("9.3f");
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parSimulationValueVolume(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sim. value volume|de|Simulationsvolumen"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .MinBy([](const Conditions& c, CDDCommonVariant& min) { SimulationVolumeBound(c, min, -1.0); })
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) { SimulationVolumeBound(c, max, 1.0); });
    return v.Done();
}
