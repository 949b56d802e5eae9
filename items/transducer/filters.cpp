// Signal-processing parameters of the transducer: the low-pass filter bounds, the envelope
// statistics, the empty limiter, the delay timer and the echo and jump delays. All but the
// read-only delay timer can be written with the service or debug-unlock code only.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Lower bound of the low pass in seconds, 0 .. 10000, default 1. It pairs with the maximum below,
// whose default of 12 is larger.
CDDObject* CAttributeCalculation::CalcAttributes_parFilterConstMin(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("min. low pass")
        .Unit("s")
        .Class({9, 14})
        .Float(0)
        .DisplayFormat("6.1f")
        .EditFormat("6.1f")
        .Min(0)
        .Max(10000)
        .Default(1)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Same range and format as the minimum; only the label and the default of 12 differ.
CDDObject* CAttributeCalculation::CalcAttributes_parFilterConstMax(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("max. low pass")
        .Unit("s")
        .Class({9, 14})
        .Float(0)
        .DisplayFormat("6.1f")
        .EditFormat("6.1f")
        .Min(0)
        .Max(10000)
        .Default(12)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// A length: millimetres under a metric distance unit, inches under an imperial one.
CDDObject* CAttributeCalculation::CalcAttributes_parInnovationFiltConstMax(CalculationContext context,
                                                                           CDDObject* item) {
    // Its bound is picked once from v.conditions(): 10000 in millimetres or 393.701 in inches,
    // equal since 10000 / 25.4 ≈ 393.701. Default 5.
    VariableBuilder v(*this, context, item);
    // Takes its unit from FineLengthUnit, whereas the jump delay slope builds its unit with a
    // callback of its own.
    v.Label("delta at min.")
        .UnitBy(FineLengthUnit)
        .Class({14})
        .Float(0)
        .DisplayFormat("6.3f")
        .EditFormat("6.3f")
        .Min(0)
        .Max(ByDistanceUnit<double>(v.conditions(), {10000.0, 393.701, 393.701, 10000.0, 10000.0}))
        .Default(5)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// A count 0 .. 255 with Default and Initial both 2. The down count below starts at 4.
CDDObject* CAttributeCalculation::CalcAttributes_parHkStatCountPos(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("env. stat. up")
        .Class({9, 14})
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(255)
        .Default(2)
        .Initial(2)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Same as the up count except that its default and initial value are 4.
CDDObject* CAttributeCalculation::CalcAttributes_parHkStatCountNeg(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("env. stat. down")
        .Class({9, 14})
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(255)
        .Default(4)
        .Initial(4)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Two states, 0 OFF and 1 ON. Default(1) makes the limiter start ON.
CDDObject* CAttributeCalculation::CalcAttributes_parClipDistanceToEmpty(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("empty limiter")
        .Class({9, 14})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, "OFF")
        .Enumerator(1, "ON")
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// The only item in this file without HandlingIf, so it is read-only under every code. It is in
// class 9 only and spans 0 .. 65535, the largest value that fits in 16 bits.
CDDObject* CAttributeCalculation::CalcAttributes_parDelayTimer(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("delay timer")
        .Unit("s")
        .Class({9})
        .Unsigned(2, 0)
        .DisplayFormat("5u")
        .EditFormat("5u")
        .Min(0)
        .Max(65535)
        .Default(0)
        .Initial(0)
        .Handling({kRead});
    return v.Done();
}

// Seconds 0 .. 65535, with Default and Initial 10. The lost delay below uses 60, and the jump
// delay base uses 600.
CDDObject* CAttributeCalculation::CalcAttributes_parEchoFoundDelay(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("echo found delay")
        .Unit("s")
        .Class({9, 14})
        .Unsigned(2, 0)
        .DisplayFormat("5u")
        .EditFormat("5u")
        .Min(0)
        .Max(65535)
        .Default(10)
        .Initial(10)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Default and Initial 60, six times the found delay's 10, over the same range 0 .. 65535.
CDDObject* CAttributeCalculation::CalcAttributes_parEchoLostDelay(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("echo lost delay")
        .Unit("s")
        .Class({9, 14})
        .Unsigned(2, 0)
        .DisplayFormat("5u")
        .EditFormat("5u")
        .Min(0)
        .Max(65535)
        .Default(60)
        .Initial(60)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// Default and Initial 600 s, ten times the echo-lost delay.
CDDObject* CAttributeCalculation::CalcAttributes_parJumpDelayBase(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("min. jump delay")
        .Unit("s")
        .Class({9, 14})
        .Unsigned(2, 0)
        .DisplayFormat("5u")
        .EditFormat("5u")
        .Min(0)
        .Max(65535)
        .Default(600)
        .Initial(600)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}

// A speed: millimetres per second under a metric distance unit, inches per second under an
// imperial one.
CDDObject* CAttributeCalculation::CalcAttributes_parJumpDelaySlope(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // A speed whose unit and bound both follow the distance unit. The bound is 65.535 mm/s or 2.58
    // in/s, where 65.535 / 25.4 ≈ 2.58.
    v.Label("jump delay")
        .UnitBy([](const Conditions& c) {
            // Picks the speed unit from the same five distance-unit slots as the maximum below:
            // mm/s in the first, fourth and fifth slots and in/s in the second and third.
            return ByDistanceUnit<const char*>(c, {"mm/s", "in/s", "in/s", "mm/s", "mm/s"});
        })
        .Class({9, 14})
        .Float(0)
        .DisplayFormat("3.3f")
        .EditFormat("3.3f")
        .Min(0)
        .Max(ByDistanceUnit<double>(v.conditions(), {65.535, 2.58, 2.58, 65.535, 65.535}))
        .Default(0)
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead});
    return v.Done();
}
