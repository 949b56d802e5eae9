// What the linearisation items share: the write access of the tool's variables, the
// builder of the table methods, and the table-point ids.
#pragma once

#include <cstdint>

#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/access_groups.h"
#include "items/kit/conditions.h"

namespace linearisation {

inline constexpr int kPointCount = 32;

// The X (level) and Y (volume) variables of table point n and its two commands.
constexpr std::int32_t PointX(int n) { return ID_LEInputLevelManual_1_0 + n; }
constexpr std::int32_t PointY(int n) { return ID_LE_InputVolume_1_0 + n; }
constexpr std::int32_t ReadPointCommand(int n) { return ID_read_LEInputLevelManual_1_0 + 2 * n; }
constexpr std::int32_t WritePointCommand(int n) { return ID_write_LEInputLevelManual_1_0 + 2 * n; }

// The unlock parameter holds the customer, the service or the debug code.
inline bool WriteAccessOpen(const Conditions& c) { return UserAccess(c); }

// The table methods put class 14, their label, access 0 and their validity, in this order.
CDDObject* BuildOnlineTableMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                  const char* label);

}  // namespace linearisation
