// Used by the registry layers only: an operation that runs out of memory, or meets any
// other failure of the standard library, answers ERROR_NOT_ENOUGH_MEMORY instead of
// throwing through the layer's C-style interface.
#pragma once

#include <cstdint>
#include <exception>

#include "platform/registry.h"

namespace platform {

template <typename Operation>
std::int32_t Guarded(Operation operation) noexcept {
    try {
        return operation();
    } catch (const std::exception&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

}  // namespace platform
