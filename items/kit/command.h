// The command rule: every command builder builds its command from its description.
#pragma once

#include "core/attribute_calculation.h"
#include "itemsets/command_descriptions.h"

CDDObject* BuildCommand(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                        const CommandDescription& description);
