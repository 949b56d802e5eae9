// The rules of the structural items: blocks, item arrays, collections, refresh relations
// and unit relations. Each builder is one call with the item's constant data; none of them
// asks the host for anything.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/attribute_calculation.h"

// Block type (0 physical, 1 transducer, 2 function), block number and block kind.
CDDObject* BuildBlock(CDDObject* item, enumDDBlockType type, int number, enumDDBlockKind kind);

// One element of an item array: its index, its variable, its description and help.
struct ArrayElement {
    int index;
    std::int32_t variable;
    const char* description = "";
    const char* help = "";
};
// The label put once, then the elements in ascending index order.
CDDObject* BuildItemArray(const CAttributeCalculation& calc, CDDObject* item, const char* label,
                          std::initializer_list<ArrayElement> elements);

// One member of a collection: its name, the item it names, its description and help.
struct CollectionMember {
    const char* name;
    std::int32_t item;
    const char* description = "";
    const char* help = "";
};
// The label (the empty string, then the text when there is one; null for none), then the
// members in order.
CDDObject* BuildCollection(const CAttributeCalculation& calc, CDDObject* item, const char* label,
                           std::initializer_list<CollectionMember> members);

// The re-read set first, then the set of the variables whose change triggers it.
CDDObject* BuildRefresh(const CAttributeCalculation& calc, CDDObject* item, std::initializer_list<std::int32_t> reread,
                        std::initializer_list<std::int32_t> changed);

// The unit variable, then the variables shown in that unit.
CDDObject* BuildUnitRelation(const CAttributeCalculation& calc, CDDObject* item, std::int32_t unit,
                             std::initializer_list<std::int32_t> reread);
