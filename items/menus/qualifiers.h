// The menu-entry qualifier that only the software revision at the head of a menu carries;
// the module passes it on and the host gives it its meaning.
#pragma once

#include "items/kit/codes.h"

namespace menu_tree {
inline constexpr enumDDMenuItemQualificationType kRevisionHead = 3;
}
