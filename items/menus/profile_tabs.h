// The tabs of the profile tree. The base tree, its read-only twin and their offline and
// online copies share each tab's label and variables; only the access, the sub-tabs a tab
// names and the qualifier of the variables differ.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/attribute_calculation.h"
#include "items/kit/codes.h"

namespace menu_tree {

enum class ProfileTab {
    kRoot,
    kIdent,
    kOperationUnit,
    kDevice,
    kInput,
    kMeasurementWindow,
    kOutput,
    kOutputSignal,
    kOutputLimits,
    kFailSafe,
    kCertificates,
};

// A tab that names sub-tabs, never qualified.
CDDObject* BuildTabOfTabs(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                          enumDDAccessType access, ProfileTab tab, std::initializer_list<std::int32_t> subTabs);

// A tab that names the tab's variables, each with `qualifier` unless kNoQualifier.
CDDObject* BuildTabOfVariables(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                               enumDDAccessType access, ProfileTab tab, enumDDMenuItemQualificationType qualifier);

}  // namespace menu_tree
