// Which items of 934 to 1132: the menu tree have their own builders (and methods).
#pragma once

#include <cstdint>

constexpr bool MenuTreeBuilt(std::int32_t id) { return id >= 934 && id <= 1132; }
