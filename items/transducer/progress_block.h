// Which items of 870 to 933: display limits, transducer-block parameters, headings, access levels have their own builders (and methods).
#pragma once

#include <cstdint>

// Every variable of the range; its commands are built with all others.
constexpr bool TransducerBlockBuilt(std::int32_t id) {
    return (id >= 870 && id <= 890) || id == 892 || id == 895 || id == 898 || id == 901 || (id >= 904 && id <= 910) ||
           (id >= 914 && id <= 933);
}
