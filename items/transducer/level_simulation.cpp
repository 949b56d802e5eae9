// The simulation switch of the transducer block and the simulated level.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Builds the simulation switch. The default 0 keeps simulation off, and the values 1 and 2 choose
// whether a level or a volume is simulated.
CDDObject* CAttributeCalculation::CalcAttributes_parSimulation(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // HandlingIf gives write and read while UserAccess holds for the current conditions, and read
    // only otherwise. The simulated level below uses the same gate.
    v.Label(TX("simulation|de|Simulation|fr|simulation|es|Simulation|it|simulazione|nl|simulatie"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("sim. off|de|Sim. aus|fr|simul. inact.|es|sim, conectada|it|sim. disattiva|nl|sim. off"))
        .Enumerator(1, TX("sim. level|de|Sim. Fuellstand|fr|simul. niveau|es|sim, nivel|it|sim. livello|nl|sim. level"))
        .Enumerator(2, TX("sim. volume|de|Sim. Volumen|fr|simul. volume|es|sim, volumen|it|sim. volume|nl|sim. volume"));
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parSimulationValueLevel(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("simulation value|de|Simulationswert|fr|valeur simulat.|es|Simulationswert|it|Val. di simul.|nl|simulatiewaarde"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .MinBy([](const Conditions& c, CDDCommonVariant& min) {
            // The lower bound is the same −2 m in each distance unit (−6.562 ft, −78.74 in, −2000
            // mm), so the simulated level may sit slightly below zero.
            min = CDDCommonVariant(ByDistanceUnit<double>(c, {-2.0, -6.562, -78.74, -2000.0, -2.0}));
        })
        // The simulated level reaches up to the device's maximum measuring distance.
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) { max = c.Value(ID_parAbsMaxMessDist); })
        .PostReadActions({ID_setAbsMax, ID_setAbsMax_online});
    return v.Done();
}
