// Display limits: a lower and an upper limit for each of the measured value, level,
// distance and echo quality. Local read-only floating-point values that only the host
// keeps; the unit relations of the distance and customer units make the host read them
// again when a unit changes.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Only the echo-quality limits carry a unit of their own.
constexpr char kEchoQualityUnit[] = "mV|de|mV|fr|mV|it|mV";

// Every limit: a single blank as label, read only, shown and edited as "7.3f", no range,
// the same double as default and initial value.
CDDObject* BuildDisplayLimit(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                             double value, const char* unit) {
    VariableBuilder v(calc, context, item);
    v.Label(" ").Class({12}).Handling({kRead});
    if (unit != nullptr) v.Unit(unit);
    v.Float().DisplayFormat("7.3f").EditFormat("7.3f").Default(value).Initial(value);
    return v.Done();
}

}  // namespace

#define DISPLAY_LIMIT(name, value, unit)                                                               \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) { \
        return BuildDisplayLimit(*this, context, item, value, unit);                                   \
    }

DISPLAY_LIMIT(MEASVAL_LOWER_LIMIT, 0.0, nullptr)
DISPLAY_LIMIT(MEASVAL_UPPER_LIMIT, 100.0, nullptr)
DISPLAY_LIMIT(MEASLEV_LOWER_LIMIT, 0.0, nullptr)
DISPLAY_LIMIT(MEASLEV_UPPER_LIMIT, 100.0, nullptr)
DISPLAY_LIMIT(MEASDIS_LOWER_LIMIT, 0.0, nullptr)
DISPLAY_LIMIT(MEASDIS_UPPER_LIMIT, 100.0, nullptr)
DISPLAY_LIMIT(ECHQUAL_LOWER_LIMIT, 0.0, kEchoQualityUnit)
DISPLAY_LIMIT(ECHQUAL_UPPER_LIMIT, 100.0, kEchoQualityUnit)

#undef DISPLAY_LIMIT
