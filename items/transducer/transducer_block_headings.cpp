// Headings of the groups of the parameter matrix: read-only local enumerations with one
// entry each, whose text points to the dialog of the device menu that makes the same
// settings step by step.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// The headings differ only in their label and in the text of their one value, 0.
CDDObject* BuildHeading(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                        const char* label, const char* value) {
    // One builder serves every heading: it sets the label, class 12 and read-only handling, plus
    // an enumeration whose only entry, 0, is also the default, so the value shows the pointer
    // text.
    VariableBuilder v(calc, context, item);
    v.Label(label).Class({12}).Handling({kRead}).Enumerated(1, 0).Default(0).Enumerator(0, value);
    return v.Done();
}

}  // namespace

// Each use expands to the full definition of CalcAttributes_<name> and passes *this, the label and
// the value text to BuildHeading. A new heading also needs the matching member declared in
// CAttributeCalculation, since C++ allows an out-of-class definition only for a declared member.
#define HEADING(name, label, value)                                                                    \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) { \
        return BuildHeading(*this, context, item, label, value);                                       \
    }

// Eleven headings follow, one per group; each value text names the menu path, such as "Device,
// Reset", in English and German, separated by the "|de|" tag.
HEADING(TitleDiagnosticsReset, TX("reset  |de|Rücksetzen."),
        TX("See Menu Device, Reset  |de|siehe Menu Gerät, Rücksetzen"))
HEADING(TitleBasicSetup, TX("Basic Configuration  |de|Konfiguration Grundabgleich"),
        TX("See Menu Device, Basic Setup  |de|siehe Menu Gerät, Grundabgleich"))
HEADING(TitleSafetySettings, TX("Safety Settings Configuration  |de|Konfiguration Sicherheitseinstellungen"),
        TX("See Menu Device, Safety Settings  |de|siehe Menu Gerät, Sicherheitseinstellungen"))
HEADING(TitleTemperature, TX("Temperaturparameter Configuration  |de|Konfiguration Temperaturparameter"),
        TX("See Menu Device, Temperature Parameter  "
           "|de|siehe Menu Gerät, Temperatur Parameter"))
HEADING(TitleLinearisation, TX("Linearisation Configuration  |de|Konfiguration Linearisierung"),
        TX("See Menu Device, Linearisation  |de|siehe Menu Gerät, Linearisierung"))
HEADING(TitleExtendedCalibration, TX("Extended Calibration Configuration  |de|Konfiguration erweit. Abgleich"),
        TX("See Menu Device, Extended Calibration  |de|siehe Menu Gerät, erweit. Abgleich"))
HEADING(TitleProfibusParameter, TX("Profibus Parameters Configuration  |de|Konfiguration Profibus Parameter"),
        TX("See Menu Device, Profibus Parameters  |de|siehe Menu Gerät, Profibus Parameter"))
HEADING(TitleDisplay, TX("Display Configuration  |de|Konfiguration Anzeige"),
        TX("See Menu Device, Display  |de|siehe Menu Gerät, Anzeige"))
HEADING(TitleDiagnostics, TX("Diagnostics Configuration  |de|Konfiguration Diagnose"),
        TX("See Menu Device, Diagnostics  |de|siehe Menu Gerät, Diagnose"))
HEADING(TitleSystemParameter, TX("Systemparameter Configuration  |de|Konfiguration Systemparameter"),
        TX("See Menu Device, System Parameter  |de|siehe Menu Gerät, System Parameter"))
HEADING(TitleOperationCode, TX("Unlock parameter  |de|Freigabecode"),
        TX("See Menu Device, Write Locking  |de|siehe Menu Gerät, Schreibschutz"))

#undef HEADING
