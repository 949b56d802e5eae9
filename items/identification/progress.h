// Which items of 87 to 268 (device identification, revision counters and reset; the
// physical block) have their own builders (and methods). Still pending: the three variables
// that carry the manufacturer identification list (96, 97, 216).
#pragma once

#include <cstdint>

constexpr bool IdentificationAndPhysicalBlockBuilt(std::int32_t id) {
    return (id >= 87 && id <= 95) || (id >= 98 && id <= 215) || (id >= 217 && id <= 231);
}
