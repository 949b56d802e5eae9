// The one place that names what is not built yet. An item whose own code is pending
// still has an entry in every table: its builder only marks the attributes available,
// and its method runs the empty frame. Each item subsystem says in its own progress
// header which of its items are built.
#pragma once

#include <cstdint>

#include "core/catalogue.h"
#include "items/identification/progress.h"
#include "items/ai_block/progress.h"
#include "items/device_methods/progress.h"
#include "items/transducer/progress.h"
#include "items/transducer/progress_block.h"
#include "items/menus/progress.h"
#include "items/linearisation/progress.h"

constexpr bool ItemBuilt(std::int32_t id) {
    return ItemKind(id) == DD_KIND_COMMAND ||  // every command is built from its description
           (id >= 1 && id <= 86) ||             // converter, bus-configuration and error-handling items
           IdentificationAndPhysicalBlockBuilt(id) ||
           AnalogInputBlockBuilt(id) ||
           DeviceMethodsAndFirstTransducerBuilt(id) ||
           TransducerBuilt(id) ||
           TransducerBlockBuilt(id) ||
           MenuTreeBuilt(id) ||
           LinearisationBuilt(id);
}

constexpr bool ItemCodePending(std::int32_t id) { return id >= 1 && !ItemBuilt(id); }
