// What the linearisation items share: the write access of the tool's variables, the
// builder of the table methods, the table-point ids and the point-by-point transfer of the
// table (used by the whole-device upload and download too).
#pragma once

#include <cstdint>

#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/access_groups.h"
#include "items/kit/conditions.h"
#include "items/kit/method.h"

namespace linearisation {

inline constexpr int kPointCount = 32;

// The X (level) and Y (volume) variables of table point n and its two commands.
constexpr std::int32_t PointX(int n) { return ID_LEInputLevelManual_1_0 + n; }
constexpr std::int32_t PointY(int n) { return ID_LE_InputVolume_1_0 + n; }
constexpr std::int32_t ReadPointCommand(int n) { return ID_read_LEInputLevelManual_1_0 + 2 * n; }
constexpr std::int32_t WritePointCommand(int n) { return ID_write_LEInputLevelManual_1_0 + 2 * n; }
static_assert(ReadPointCommand(kPointCount - 1) == ID_read_LEInputLevelManual_1_31);
static_assert(WritePointCommand(kPointCount - 1) == ID_write_LEInputLevelManual_1_31);

// The linearisation under which the device takes a table written point by point.
inline constexpr int kLinearisationManual = 240;

// The table read point by point, each point's index then reported as progress (a long).
inline void ReadTablePoints(MethodRun& run) {
    for (int n = 0; n < kPointCount; ++n) {
        run.SendReadCommand(ReadPointCommand(n));
        run.PutLongValue(ID_ProgressCallback_StdLin, n);
        run.CommitValues();
    }
}

// The table written: the customer unit taken from `unitSource` and sent, then the points
// one by one, each point's index then reported as progress (an int).
inline void WriteUnitAndTablePoints(MethodRun& run, std::int32_t unitSource) {
    run.AssignVariable(ID_parCustomerUnit, unitSource);
    run.CommitValues();
    run.SendWriteCommand(ID_write_parCustomerUnitPA);
    for (int n = 0; n < kPointCount; ++n) {
        run.SendWriteCommand(WritePointCommand(n));
        run.PutIntValue(ID_ProgressCallback_StdLin, n);
        run.CommitValues();
    }
}

// The unlock parameter holds the customer, the service or the debug code.
inline bool WriteAccessOpen(const Conditions& c) { return UserAccess(c); }

// The table methods put class 14, their label, access 0 and their validity, in this order.
CDDObject* BuildOnlineTableMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                  const char* label);

}  // namespace linearisation
