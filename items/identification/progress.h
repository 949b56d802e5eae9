// Which items of 87 to 268 (device identification, revision counters and reset; the
// physical block) have their own builders (and methods).
#pragma once

#include <cstdint>

constexpr bool IdentificationAndPhysicalBlockBuilt(std::int32_t id) {
    return id >= 87 && id <= 231;
}
