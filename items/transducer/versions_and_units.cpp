// The protocol and software version text, the serial number and the temperature unit.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Read-only text of up to 16 characters with the default "V01.02.0x (PA)". The label is one TX
// text with six language sections.
CDDObject* CAttributeCalculation::CalcAttributes_parProtSoftVersionString(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("protocol+sw-no.|de|Protokoll+SW-Nr.|fr|protoc. +n°sw|es|Protokoll+SW-Nr.|it|protocol.+sw ver|nl|protoc.en "
               "SW.nr."))
        .Class({14})
        .Handling({kRead})
        .String(16)
        .Default("V01.02.0x (PA)");
    return v.Done();
}

// Writable only while ServiceAccess holds, otherwise read-only. No default is set for the 16
// characters.
CDDObject* CAttributeCalculation::CalcAttributes_parSerialNumber(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("serial no.|de|Seriennummer|fr|numero de serie|es|Seriennummer|it|Num. di serie|nl|serienummer"))
        .Class({14})
        .HandlingIf(ServiceAccess, {kWrite, kRead}, {kRead})
        .String(16);
    return v.Done();
}

// Writable under UserAccess. The default 1001 selects °C and 1002 selects °F. These two codes are
// the only enumerators, so no other value has a name.
CDDObject* CAttributeCalculation::CalcAttributes_parTemperatureUnit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("temperature unit|de|Temperatureinh.|fr|Unité de Temp.|es|Temperatureinh.|it|unità temp.|nl|temp. eenheid"))
        .Class({14})
        .HandlingIf(UserAccess, {kWrite, kRead}, {kRead})
        .Enumerated(2, 0)
        .Default(1001)
        .Enumerator(1001, TX("°C"))
        .Enumerator(1002, TX("°F"));
    return v.Done();
}
