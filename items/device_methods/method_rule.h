// The method rule of the device-wide and transducer methods: class, label (and help), then
// access and validity, in this order.
#pragma once

#include "items/kit/method.h"

inline CDDObject* BuildDeviceMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                    const MethodAttributes& attributes) {
    return BuildMethodInOrder(calc, context, item, attributes,
                              {MethodStep::Class, MethodStep::Label, MethodStep::Access, MethodStep::Validity});
}
