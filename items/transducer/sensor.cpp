// The sensor type the device reports, the sensor detection switch and a window (index and
// value) on the device's sensor table.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Read only; the codes with a text are 0 unknown, 1 to 6 the listed sizes and types, and 253 user
// specific, so codes 7 to 252 have no entry. The default is 1.
CDDObject* CAttributeCalculation::CalcAttributes_parSensorType(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sensor type"))
        .Class({9, 2})
        .Handling({kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, TX("|en|unknown"))
        .Enumerator(1, TX("|en|1.5''"))
        .Enumerator(2, TX("|en|2''"))
        .Enumerator(3, TX("|en|4''"))
        .Enumerator(4, TX("|en|SRH91"))
        .Enumerator(5, TX("|en|SRH92"))
        .Enumerator(6, TX("|en|SRH91F"))
        .Enumerator(253, TX("|en|user specific"));
    return v.Done();
}

// Service-gated switch with 0 off and 1 on; the default is on.
CDDObject* CAttributeCalculation::CalcAttributes_parSensorDetection(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sens.detection"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, TX("off"))
        .Enumerator(1, TX("on"));
    return v.Done();
}

// The index into the sensor table, 0..255 with default 20. Together with the table value below it
// forms the window the file describes, and both can be written under service access only.
CDDObject* CAttributeCalculation::CalcAttributes_parSensorTableIndex(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sensor tab.index"))
        .Class({2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Unsigned(1, 0)
        .DisplayFormat("3u")
        .EditFormat("3u")
        .Min(0)
        .Max(255)
        .Default(20);
    return v.Done();
}

// A float bounded to ±99999, shown with three decimals, default 0; like the sensor type it carries
// the two classes 9 and 2.
CDDObject* CAttributeCalculation::CalcAttributes_parSensorTableValue(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("sensor tab.value"))
        .Class({9, 2})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .Float(0)
        .DisplayFormat("9.3f")
        .EditFormat("9.3f")
        .Min(-99999.0)
        .Max(99999.0)
        .Default(0);
    return v.Done();
}
