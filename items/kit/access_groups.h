// The conditions that the transducer parameters share: the unlock parameter compared with
// a group of access codes, the service condition of a range-source flag and the choice of
// a value by the distance unit. Each comparison fetches its value anew (see Conditions).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/device_constants.h"
#include "core/item_ids.h"
#include "items/kit/conditions.h"

// True when the current value of `id` equals one of `values`, tested in order; every test
// fetches the value anew and the chain stops at the first match.
inline bool OneOf(const Conditions& c, std::int32_t id, std::initializer_list<int> values) {
    for (int k : values)
        if (c.Equal(id, k)) return true;
    return false;
}

// The unlock parameter equals one of the codes, tested in the given order.
inline bool CodeIsOneOf(const Conditions& c, std::initializer_list<int> codes) {
    return OneOf(c, ID_parOperationCode, codes);
}

// User parameters: a code that grants write access (customer, service, debug unlock).
inline bool UserAccess(const Conditions& c) {
    for (int k : kWriteAccessCodes)
        if (c.Equal(ID_parOperationCode, k)) return true;
    return false;
}

// Service parameters: the service or debug-unlock code.
inline bool ServiceAccess(const Conditions& c) { return CodeIsOneOf(c, {kAccessServiceCode, kAccessDebugUnlockCode}); }

// The service-level group, the one that lets a limit follow a device value.
inline bool ServiceLevel(const Conditions& c) {
    return CodeIsOneOf(c, {kAccessHardLockCode, kAccessServiceViewOnlyCode, kAccessServiceCode, kAccessDebugUnlockCode});
}

// A range-source flag that a post-read action has set, and then a service-level code; the
// access code is not asked for while the flag is 0.
inline bool ServiceCondition(const Conditions& c, std::int32_t flag) {
    return c.NotEqual(flag, 0) && ServiceLevel(c);
}

// PA codes of the distance units.
inline constexpr int kUnitMetre = 1010;
inline constexpr int kUnitFoot = 1018;
inline constexpr int kUnitInch = 1019;
inline constexpr int kUnitMillimetre = 1013;

// One value per distance unit, the last for any other unit.
template <typename T>
struct PerDistanceUnit {
    T m, ft, in, mm, other;
};

// SELECT on the distance unit: one fetch, tested m, ft, inch, mm in this order.
template <typename T>
T ByDistanceUnit(const Conditions& c, const PerDistanceUnit<T>& v) {
    const auto unit = c.Select(ID_parDistanceUnit);
    if (unit.Is(kUnitMetre)) return v.m;
    if (unit.Is(kUnitFoot)) return v.ft;
    if (unit.Is(kUnitInch)) return v.in;
    if (unit.Is(kUnitMillimetre)) return v.mm;
    return v.other;
}

// SELECT on the distance unit with the cases in the item's own order: one fetch, the first
// matching code gives the value, `other` when none matches.
template <typename T>
T SelectDistanceUnit(const Conditions& c, std::initializer_list<std::pair<int, T>> cases, T other) {
    const auto unit = c.Select(ID_parDistanceUnit);
    for (const auto& [code, value] : cases)
        if (unit.Is(code)) return value;
    return other;
}

// The device's maximum sample distance, read in the distance unit, in the fine length unit
// of the service lengths: times 1000 from m to mm, times 12 from ft to inch, unchanged in
// inch and mm; `other` for an unknown distance unit, without reading the sample distance.
inline void SampleDistanceInFineUnit(const Conditions& c, CDDCommonVariant& max, double other) {
    const auto unit = c.Select(ID_parDistanceUnit);
    if (unit.Is(kUnitMetre))
        max = c.Value(ID_parEditRangeMaxSampleDist) * CDDCommonVariant(1000.0);
    else if (unit.Is(kUnitFoot))
        max = c.Value(ID_parEditRangeMaxSampleDist) * CDDCommonVariant(12.0);
    else if (unit.Is(kUnitInch))
        max = c.Value(ID_parEditRangeMaxSampleDist);
    else if (unit.Is(kUnitMillimetre))
        max = c.Value(ID_parEditRangeMaxSampleDist);
    else
        max = CDDCommonVariant(other);
}

// Units of the service lengths and speeds: millimetres under a metric distance unit, inches
// under an imperial one.
inline const char* FineLengthUnit(const Conditions& c) {
    return ByDistanceUnit<const char*>(c, {"mm", "inch", "inch", "mm", "mm"});
}
inline const char* FineSpeedUnit(const Conditions& c) {
    return ByDistanceUnit<const char*>(c, {"mm/s", "inch/s", "inch/s", "mm/s", "mm/s"});
}
