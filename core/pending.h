// The one place that names what is not built yet. An item whose own code is pending
// still has an entry in every table: its builder only marks the attributes available,
// its validity answers true and its method runs the empty frame.
#pragma once

#include <cstdint>

#include "core/catalogue.h"

// Item subsystems whose builders and methods are pending, by id range.
constexpr bool ItemCodePending(std::int32_t id) {
    if (ItemKind(id) == DD_KIND_COMMAND) return false;  // every command is built from its description
    if (id >= 1 && id <= 86) return false;              // converter, bus-configuration and error-handling items
    return id >= 1;
}

// The conditional validity functions.
inline constexpr bool kValidityConditionsPending = false;
