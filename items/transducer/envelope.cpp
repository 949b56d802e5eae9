// The smoothing width of the echo envelope and the envelope's energy.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

CDDObject* CAttributeCalculation::CalcAttributes_parFilterBreite(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // A length in FineLengthUnit with no Default set. Its maximum comes from the callback below,
    // which is given the Conditions.
    v.Label(TX("env. smoothing"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .UnitBy(FineLengthUnit)
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        // Tested mm, inch, m, ft: metric units in millimetres, imperial ones in inches.
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            const auto unit = c.Select(ID_parDistanceUnit);
            // Millimetre and metre give 5000.0, inch and foot give 196.85, the same length, since
            // 5000 / 25.4 ≈ 196.85. Any other unit gives 0.0, equal to Min, so only 0 fits the
            // range.
            if (unit.Is(kUnitMillimetre))
                max = CDDCommonVariant(5000.0);
            else if (unit.Is(kUnitInch))
                max = CDDCommonVariant(196.85);
            else if (unit.Is(kUnitMetre))
                max = CDDCommonVariant(5000.0);
            else if (unit.Is(kUnitFoot))
                max = CDDCommonVariant(196.85);
            else
                max = CDDCommonVariant(0.0);
        });
    return v.Done();
}

// A read-only dB float with no range or default, so nothing bounds the value it shows.
CDDObject* CAttributeCalculation::CalcAttributes_parEnvelopeEnergy(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("envel. energy")).Class({9}).Handling({kRead}).Unit("dB").Float().DisplayFormat("9.3f").EditFormat("9.3f");
    return v.Done();
}
