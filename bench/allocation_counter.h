// The number of heap allocations this program has made through operator new.
#pragma once

#include <cstdint>

std::uint64_t AllocationCount();
