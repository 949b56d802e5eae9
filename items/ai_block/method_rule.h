// The method rule of the block's methods (the hysteresis checks and the status-limit
// corrections): label, class, access, then validity, in this order.
#pragma once

#include "items/kit/method.h"

inline CDDObject* BuildBlockMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                   const MethodAttributes& attributes) {
    return BuildMethodInOrder(calc, context, item, attributes,
                              {MethodStep::Label, MethodStep::Class, MethodStep::Access, MethodStep::Validity});
}
