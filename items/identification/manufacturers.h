// The manufacturer variables: the identification check's reported and required maker and
// the physical block's own manufacturer parameter carry one and the same layout of the
// manufacturer identification list.
#pragma once

#include <cstdint>

#include "core/attribute_calculation.h"

// Label, help, class index `classIndex`, an enumeration of 2 bytes with the largest index
// `maxEnumIndex`, the maker's own code as default, the whole list, read handling.
CDDObject* BuildManufacturerVariable(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                     enumDDVariableClassType classIndex, std::int32_t maxEnumIndex);
