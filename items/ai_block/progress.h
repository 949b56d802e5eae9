// Which items of 269 to 432: the analog-input block have their own builders (and methods).
#pragma once

#include <cstdint>

constexpr bool AnalogInputBlockBuilt(std::int32_t id) { return id >= 269 && id <= 432; }
