// Which items of 601 to 869: transducer parameters have their own builders (and methods).
#pragma once

#include <cstdint>

constexpr bool TransducerBuilt(std::int32_t id) { return id >= 601 && id <= 869; }
