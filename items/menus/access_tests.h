// The tests of the menu tree on the unlock parameter and on the print switch. Every
// comparison reads its own current value; a chain of codes stops at the first that holds.
#pragma once

#include <initializer_list>

#include "core/device_constants.h"
#include "core/item_ids.h"
#include "items/kit/access_groups.h"

namespace menu_tree {

using ::CodeIsOneOf;

// parOperationCode is the WHG code, the hard-lock code or above: greater than one below WHG.
inline bool CodeLocksUnlockEntry(const Conditions& c) {
    return c.Greater(ID_parOperationCode, kAccessWhgCode - 1);
}

// The print switch opens service entries while it is above 0.
inline bool PrintActive(const Conditions& c) { return c.Greater(ID_PrintActivate, 0); }

// Service codes that open the service dialog and groups: hard lock, view-only, service, debug.
inline bool ServiceCodeEntered(const Conditions& c) { return ServiceLevel(c); }

}  // namespace menu_tree
