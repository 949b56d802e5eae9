// Service parameters of the measurement itself: zero distance, sonic speed, temperature
// coefficient and the reset of the maximum measured temperature. Units and limits follow
// the distance unit; each depending attribute asks for it anew, in its own order of cases.
#include <utility>

#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

using Case = std::pair<int, double>;

// Metric first: mm, inch, m, ft.
double MetricFirst(const Conditions& c, double metric, double imperial) {
    // Each case pairs a distance unit with the value to use under it: millimetre and metre take
    // the metric value, inch and foot the imperial one. The trailing metric value is passed as the
    // fallback when no case matches.
    return SelectDistanceUnit<double>(
        c, {Case{kUnitMillimetre, metric}, Case{kUnitInch, imperial}, Case{kUnitMetre, metric}, Case{kUnitFoot, imperial}},
        metric);
}

// Imperial first: ft, m, inch, mm.
template <typename T>
T ImperialFirst(const Conditions& c, T metric, T imperial) {
    // Gives the same mapping as MetricFirst with the cases in reverse order. It is a template so
    // that it can pick unit texts as well as numbers.
    return SelectDistanceUnit<T>(c,
                                 {std::pair<int, T>{kUnitFoot, imperial}, std::pair<int, T>{kUnitMetre, metric},
                                  std::pair<int, T>{kUnitInch, imperial}, std::pair<int, T>{kUnitMillimetre, metric}},
                                 metric);
}

}  // namespace

// The value is shown in the fine length unit, millimetres or inches. Its default therefore lists
// 700 under the metric units and 27.559 (700 / 25.4 in) under the imperial ones.
CDDObject* CAttributeCalculation::CalcAttributes_parZeroDistance(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("zero distance"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .UnitBy(FineLengthUnit)
        .Float(0)
        .DisplayFormat("8.3f")
        .EditFormat("8.3f")
        .MinBy([](const Conditions& c, CDDCommonVariant& min) {
            // −200 mm equals −7.874 in (200 / 25.4), so the lower bound is the same length in
            // whichever fine unit is shown.
            min = CDDCommonVariant(MetricFirst(c, -200.0, -7.8740000000000006));
        })
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // Likewise, 2000 mm equals 78.74 in.
            max = CDDCommonVariant(MetricFirst(c, 2000.0, 78.74000000000001));
        })
        .Default(ByDistanceUnit<double>(v.conditions(), {700.0, 27.559, 27.559, 700.0, 700.0}));
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parSonicSpeed(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sonic speed"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("6.1f")
        .EditFormat("6.1f")
        .Min(0.0)
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) {
            // 1500 m/s equals 4921.26 ft/s (1500 × 3.28084). The bound and the unit text map the
            // distance units the same way, so a metric unit pairs 1500 with m/s.
            max = CDDCommonVariant(MetricFirst(c, 1500.0, 4921.26));
        })
        .UnitBy([](const Conditions& c) { return ImperialFirst<const char*>(c, "m/s", "ft/s"); });
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parTempCoefficient(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Bounds and unit text all come from ImperialFirst. Metric distance units give m/s/°C with 0
    // to 10, and imperial ones give ft/s/F with 32 to 91.055.
    v.Label(TX("temp.coefficient"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("5.1f")
        .EditFormat("5.1f")
        .MinBy([](const Conditions& c, CDDCommonVariant& min) { min = CDDCommonVariant(ImperialFirst(c, 0.0, 32.0)); })
        .MaxBy([](const Conditions& c, CDDCommonVariant& max) { max = CDDCommonVariant(ImperialFirst(c, 10.0, 91.055)); })
        .UnitBy([](const Conditions& c) { return ImperialFirst<const char*>(c, TX("m/s/°C"), "ft/s/F"); });
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parClearMaxMeasTemp(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // A two-value enumeration with default 0 ("keep"). Like every parameter in this file, it is
    // writable only under ServiceAccess.
    v.Label(TX("clear maxim.temp"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("keep"))
        .Enumerator(1, TX("erase"));
    return v.Done();
}
