// The settings of the mapping and of the FAC (adders in dB, scan rates as lengths in
// millimetres or inches) and whether a customer mapping is active.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// A byte setting 0 .. 255 of the service level.
VariableBuilder& ServiceByte(VariableBuilder& v, const char* label) {
    return v.Label(label)
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(255);
}

// A scan rate: millimetres under a metric unit, inches under an imperial one; the range
// is asked for apart, tested mm, inch, m, ft.
CDDObject* ScanRate(VariableBuilder& v, const char* label) {
    v.Label(label)
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .UnitBy(FineLengthUnit)
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(0.0)
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            const auto unit = c.Select(ID_parDistanceUnit);
            if (unit.Is(kUnitMillimetre))
                max = CDDCommonVariant(9999.0);
            else if (unit.Is(kUnitInch))
                max = CDDCommonVariant(393.66063);
            else if (unit.Is(kUnitMetre))
                max = CDDCommonVariant(9999.0);
            else if (unit.Is(kUnitFoot))
                max = CDDCommonVariant(393.66063);
            else
                max = CDDCommonVariant(0.0);
        });
    return v.Done();
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_parMappingAdder(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ServiceByte(v, TX("mapping adder")).Unit("dB").Default(5);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parMappingWidth(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return ScanRate(v, TX("mapping scanrate"));
}

CDDObject* CAttributeCalculation::CalcAttributes_parMappingAverage(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ServiceByte(v, TX("mapping average")).Default(6);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parFacAdder(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ServiceByte(v, TX("FAC adder")).Unit("dB");
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parFACWidth(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return ScanRate(v, TX("FAC scan rate"));
}

CDDObject* CAttributeCalculation::CalcAttributes_parCustomerMappingValid(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("cust. map. valid"))
        .Class({9})
        .Handling({kRead})
        .Enumerated(1, 1)
        .Enumerator(0, TX("not active"))
        .Enumerator(1, TX("active"));
    return v.Done();
}
