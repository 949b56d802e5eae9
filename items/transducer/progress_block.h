// Which items of 870 to 933: display limits, transducer-block parameters, headings, access levels have their own builders (and methods).
#pragma once

#include <cstdint>

constexpr bool TransducerBlockBuilt(std::int32_t) { return false; }
