// The builders of all commands: each builds its command from its own description.
#include "core/attribute_calculation.h"
#include "items/kit/command.h"

#define COMMAND(name, operation, address, ...)                                                   \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) { \
        return BuildCommand(*this, context, item, kCommandDescriptions[ID_##name]);              \
    }
#include "itemsets/command_rows.h"
#undef COMMAND
