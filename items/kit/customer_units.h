// The customer units: the 32 unit codes the customer-unit variables offer, with their
// symbols, in the order of the enumeration.
#pragma once

#include <cstdint>
#include <iterator>

#include "items/kit/variable.h"

struct CustomerUnit {
    std::int32_t code;
    const char* symbol;
};

inline constexpr CustomerUnit kCustomerUnits[] = {
    {1342, "%"},
    {1038, "l"},
    {1041, "hl"},
    {1034, "m3"},
    {1035, "dm3"},
    {1036, "cm3"},
    {1043, "ft3"},
    {1048, "usgal"},
    {1049, "i gal"},
    {1088, "kg"},
    {1092, "t"},
    {1094, "lb"},
    {1095, "ton"},
    {1010, "m"},
    {1018, "ft"},
    {1013, "mm"},
    {1019, "inch"},
    {1351, "l/s"},
    {1352, "l/min"},
    {1353, "l/h"},
    {1347, "m3/s"},
    {1348, "m3/min"},
    {1349, "m3/h"},
    {1356, "Ft3/s"},
    {1362, "gal/s"},
    {1363, "gal/m"},
    {1364, "gal/hr"},
    {1366, "mgal/d"},
    {1367, "igal/s"},
    {1368, "igal/m"},
    {1369, "igal/h"},
    {1997, " "},
};

// The type of a customer-unit variable: enumerated, 2 bytes, largest index 0, default 1342
// (%), then the 32 units.
inline VariableBuilder& CustomerUnitType(VariableBuilder& v) {
    v.Enumerated(2, 0).Default(1342).ReserveEnumerators(static_cast<int>(std::size(kCustomerUnits)));
    for (const auto& unit : kCustomerUnits) v.Enumerator(unit.code, unit.symbol);
    return v;
}
