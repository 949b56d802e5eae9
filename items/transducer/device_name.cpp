// The device name and the order code, writable under the service-parameter codes only.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// HandlingIf gives read and write while ServiceAccess holds and read only otherwise. The name is a
// 16-wide string with a fixed default.
CDDObject* CAttributeCalculation::CalcAttributes_parDeviceName(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Device Name")).Class({14}).HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead}).String(16).Default("ECHOVANE M");
    return v.Done();
}

// Built like the device name, but it has no Default, so no preset value is given for the order
// code.
CDDObject* CAttributeCalculation::CalcAttributes_parOrderCode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("order code")).Class({14}).HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead}).String(16);
    return v.Done();
}
