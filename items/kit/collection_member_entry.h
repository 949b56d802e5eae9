// A menu entry that stands for a member of a collection: the host names the item (by
// collection and member name), and the entry takes that item's definition and the
// member's description and help from the host's copy of the collection.
#pragma once

#include <cstdint>

#include "core/attribute_calculation.h"
#include "core/temp_object_list.h"
#include "items/kit/codes.h"

// Adds the entry at the end of the menu's entry list, which must be set already (add the
// plain entries before it with the MenuBuilder). The collection and the member object the
// host returns for the definition stay in `list` until the builder returns; the second
// copy of the collection, read for the texts, is deleted at once.
void AddCollectionMemberEntry(const CAttributeCalculation& calc, CalculationContext context, CDDMenu* menu,
                              CTempObjectList& list, std::int32_t collection, const char* member,
                              enumDDMenuItemQualificationType qualifier = kNoQualifier);
