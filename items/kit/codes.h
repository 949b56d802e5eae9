// Codes of the object model that item code names: handling flags, access and menu-entry
// qualifiers.
#pragma once

#include "objectmodel/objectmodel.h"

inline constexpr enumDDVariableHandlingType kWrite = 0;
inline constexpr enumDDVariableHandlingType kRead = 1;
inline constexpr enumDDAccessType kOnline = 0;
inline constexpr enumDDAccessType kOffline = 1;
// Qualifier of a read-only menu entry; kNoQualifier marks an entry without one.
inline constexpr enumDDMenuItemQualificationType kReadOnly = 1;
inline constexpr enumDDMenuItemQualificationType kNoQualifier = 0;
