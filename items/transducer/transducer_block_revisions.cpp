// Revision strings of the physical block, the alarm hysteresis and upper range value of
// the analog-input block, the lower range of the bar graph and the software version that
// the device's revision text selects. The two analog-input values may be written only
// while the device is unlocked for the service, debug or customer level.
#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/decimal_point_format.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Write access for the service, debug-unlock and customer codes, tested in this order.
bool WriteUnlocked(const Conditions& c) {
    // Gives true as soon as the unlock parameter equals one of the three codes, and false for any
    // other value. The unlock parameter's default and initial value is the customer code, so at
    // that value the two analog-input values below are writable.
    return c.Equal(ID_parOperationCode, kAccessServiceCode) || c.Equal(ID_parOperationCode, kAccessDebugUnlockCode) ||
           c.Equal(ID_parOperationCode, kAccessCustomerCode);
}

}  // namespace

// Read-only text of up to 16 characters with the default "01.04.00". The label and help are TX
// texts: English first, then sections marked |de|, |fr|, |it| and |es|.
CDDObject* CAttributeCalculation::CalcAttributes_phys_software_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Software Revision  |de|Software-Revision  |fr|Révision logiciel  "
            "|it|Versione software  |es|Revisión de software"))
        .Help(TX("This revision corresponds to the software or firmware that is embedded   in the "
            "Field Device.  "
            "|de|Software Revision: Revisionsstand der Software oder Firmware, die   im "
            "Feldgerät vorhanden ist.  "
            "|fr|Date de révision du logiciel ou Firmware intégré à l'appareil de terrain.  "
            "|it|Versione del software o del firmware presente nell'apparecchio di campo.  "
            "|es|Estado de la revisión del software o del firmware integrado en el   aparato "
            "de campo. "))
        .Class({14})
        .Handling({kRead})
        .String(16)
        .Default("01.04.00");
    return v.Done();
}

// Built like the software revision, with the same class, read-only handling and 16-character
// length. Only the texts and the shorter default "1.0" differ.
CDDObject* CAttributeCalculation::CalcAttributes_phys_hardware_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  "
            "|it|Versione hardware  |es|Revisión de hardware"))
        .Help(TX("Revision that corresponds to the electronics hardware of the Field Device.  "
            "|de|Hardware Revision: Revisionsstand der Elektronik des Feldgerätes.  "
            "|fr|Date de révision de l'électronique de l'appareil de terrain.  "
            "|it|Versione della parte elettronica dell'apparecchio di campo.  "
            "|es|Estado de la revisión del sistema electrónico del aparato de campo. "))
        .Class({14})
        .Handling({kRead})
        .String(16)
        .Default("1.0");
    return v.Done();
}

// Writable only while WriteUnlocked holds, otherwise read-only. The help text gives the rule this
// value serves. With an upper limit of 80 and the default 0.5, an alarm raised above 80 stays
// active until the value falls below 79.5. For the low limit the hysteresis is added instead.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_alarm_hys(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   "
            "|it|Isteresi valore limite  |es|Valor límite de la histéresis"))
        .Help(TX("Hysteresis expressed in the engineering units of the output value   scale. An "
            "alarm occurs when a value exceeds an upper limit. The alarm's   status remains "
            "true until the value drops below the limit minus the   alarm hysteresis. The "
            "directions are reversed for low limit detection.   The hysteresis is also used "
            "for the warnings.  "
            "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein "
            "Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm "
            "bleibt solange bestehen, bis der Ausgangswert unter die   Alarmgrenze minus der "
            "Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. "
            "Die Hysterese wird auch für die Warnungen   verwendet.  "
            "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une "
            "alarme est générée si la limite d'alarme supérieure est dépassée.   L'alarme "
            "persiste jusqu'à ce que la valeur de sortie descende sous   la limite d'alarme "
            "inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme "
            "inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
            "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al "
            "superamento del valore limite superiore scatta un allarme. L'allarme   permane "
            "sino a che il valore di uscita non è sceso sotto al valore   limite detratta "
            "l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. "
            "L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
            "|es|histéresis representada en unidades técnicas de la escala de valor   de "
            "salida. Una alarma se activa al superarse el valor límite superior   de alarma. "
            "Una alarma persiste hasta que el valor inicial desciende   por debajo del "
            "límite de alarma menos la histéresis. La histéresis   se suma al valor límite "
            "inferior de alarma y se utiliza también para   generar advertencias. "))
        .Class({14})
        .HandlingIf(WriteUnlocked, {kWrite, kRead}, {kRead})
        .Float(0);
    // The minimum, default and post-edit actions are set through the decimal-point formatter,
    // which receives the builder and this item's own id. The minimum of 0 keeps the hysteresis
    // from going negative. Each edit lists both the check method and its online form as follow-up
    // actions.
    DecimalPointFormat(v, ID_func1_AI_alarm_hys)
        .Min(0)
        .Default(0.5)
        .PostEditActions({ID_method_check_func1_AI_alarm_hys, ID_method_check_func1_AI_alarm_hys_online});
    return v.Done();
}

// Uses the same WriteUnlocked test as the hysteresis. The value is the 100% point of the output in
// engineering units and defaults to 100. Unlike the hysteresis, it has no minimum, no format
// helper and no post-edit action.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_upper_range_value(CalculationContext context,
                                                                              CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final"))
        .Help(TX("Upper Value (Output Signal Range): Upper range value of the process   variable "
            "(100%) in engineering units.  "
            "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes  "
            " (100%) in physikalischer Einheit.  "
            "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la "
            "grandeur de sortie (100%) en unité physique.  "
            "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore "
            "di uscita (100%) in unità fisica.  "
            "|es|Valor final (señal de salida): define el alcance final del valor   de "
            "salida (100%) en unidades técnicas. "))
        .Class({14})
        .HandlingIf(WriteUnlocked, {kWrite, kRead}, {kRead})
        .Float()
        .Default(100);
    return v.Done();
}

// The bar graph's lower end; its handling is left as the host's object carries it.
CDDObject* CAttributeCalculation::CalcAttributes_parBarLowerRange(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // A single English label with no TX wrapper or language sections, and class 12 instead of 14.
    // The float defaults to 0.0 and has no bounds.
    v.Label("Lower range").Class({12}).Float().Default(0.0);
    return v.Done();
}

// Which known software revision the device reports; the post-read methods of the
// device's revision text set it.
CDDObject* CAttributeCalculation::CalcAttributes_parSoftwareVersion(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Read-only for the user. The default 0 selects Unknown, so the value reads Unknown until it
    // is set to 1 or 2, the only two revisions listed. The label is plain English without TX.
    v.Label("Software revision")
        .Class({12})
        .Handling({kRead})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "Unknown")
        .Enumerator(1, "V01.01.XX")
        .Enumerator(2, "V01.02.XX");
    return v.Done();
}
