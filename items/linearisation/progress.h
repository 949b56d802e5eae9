// Which items of 1133 to 1341: linearisation table and configuration-tool integration have their own builders (and methods).
#pragma once

#include <cstdint>

constexpr bool LinearisationBuilt(std::int32_t id) { return id >= 1133 && id <= 1341; }
