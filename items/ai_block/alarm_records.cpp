// The four limit alarm records of the block (upper alarm, upper warning, lower warning,
// lower alarm), five read-only fields each: unacknowledged, state, time stamp, subcode and
// the output value at the time of the alarm. None of these builders asks the host.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Every field: label, help and the classes 9 and 14; read only after its type.
VariableBuilder& Field(VariableBuilder& v, const char* label, const char* help) {
    // Returns the same builder it was given, so each helper below goes on with a type and its
    // handling. All twenty fields built in this file pass through here, so changing the label,
    // help or class calls changes every alarm and warning record at once.
    return v.Label(label).Help(help).Class({9, 14});
}

// Builds the unacknowledged field of all four records; the label is the only thing that varies,
// alarm text for the two alarms and warning text for the two warnings. Its help is a single space
// rather than a multilingual string, and the value is Unsigned(1) and read only.
CDDObject* Unacknowledged(VariableBuilder& v, const char* label) {
    Field(v, label, " ").Unsigned(1).Handling({kRead});
    // Done is its own statement because the chain returns a reference to v, not the finished
    // object. Every helper here ends this way, and the calling record method passes the result
    // back unchanged.
    return v.Done();
}

// The state: 0 (no alarm) or 1 (the limit passed), default 0.
CDDObject* State(VariableBuilder& v, const char* label, const char* help, const char* none, const char* passed) {
    // The caller's none text becomes enumerator 0 and its passed text enumerator 1. The two alarm
    // records pass NoAlarm and the two warning records pass NoWarning, so one helper builds all
    // four states.
    Field(v, label, help).Enumerated(1, 0).Default(0).Enumerator(0, none).Enumerator(1, passed).Handling({kRead});
    return v.Done();
}

CDDObject* TimeStamp(VariableBuilder& v) {
    // Takes no text from its caller: label and help are fixed here. All four records therefore get
    // the same time stamp field, differing only in the context and item bound to the builder. Its
    // type comes from TimeStamp() rather than from a numeric type call.
    Field(v, "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
          TX("The time of day when a change in limit state was detected that was   unreported.  |de|Die Uhrzeit, zu "
             "der eine Änderung des Grenzwertzustands erkannt wurde, die noch   nicht gemeldet war.  |fr|L'heure à "
             "laquelle a été détecté un changement d'état de limite qui n'a   pas été signalé.  |it|L'ora in cui è "
             "stata rilevata una variazione dello stato limite non   ancora segnalata.  |es|La hora en que se "
             "detectó un cambio del estado de límite que no   había sido declarado."))
        .TimeStamp()
        .Handling({kRead});
    return v.Done();
}

CDDObject* Subcode(VariableBuilder& v, const char* help) {
    // The label Cause is fixed here and only the help, which names the record, comes from the
    // caller. The value is Unsigned(2) and read only.
    Field(v, "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa", help).Unsigned(2).Handling({kRead});
    return v.Done();
}

// Shown in the output unit through the output-scale unit relation.
CDDObject* Value(VariableBuilder& v, const char* label, const char* help) {
    // Float and read only. The label is AlarmOutputValue for the two alarm records and
    // WarningOutputValue for the two warning records, and each record supplies its own help.
    Field(v, label, help).Float().Handling({kRead});
    return v.Done();
}

// These six text helpers hold the strings that two records share, each with English first and then
// segments marked |de|, |fr|, |it| and |es|. NoAlarm and NoWarning feed State, the unacknowledged
// pair feeds Unacknowledged, and the output-value pair feeds Value.
const char* NoAlarm() { return "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"; }
const char* NoWarning() {
    return "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
}
// Goes through TX, as does UnacknowledgedWarnings, while NoAlarm, NoWarning and the two
// output-value labels return their literal directly. Used by the upper and lower alarm records.
const char* UnacknowledgedAlarms() {
    return TX("Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
              "|es|Alarmas ignoradas");
}
// Label of the unacknowledged field of the upper and lower warning records.
const char* UnacknowledgedWarnings() {
    return TX("Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non "
              "confermati  |es|Advertencias ignoradas");
}
// Label of the value field of the upper and lower alarm records; the two warning records use
// WarningOutputValue instead.
const char* AlarmOutputValue() {
    return "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
           "|es|Valor de salida de la alarma";
}
const char* WarningOutputValue() {
    return "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita "
           "avviso  |es|Valor de salida de advertencia";
}

}  // namespace

// ---- upper alarm ----

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_hi_alm_unacknowledged(CalculationContext context,
                                                                                  CDDObject* item) {
    // Each record method builds a fresh builder on the stack, bound to this calculator, the
    // calculation context and the item, and hands it to one shared helper. The builder lives only
    // for the call, and the helper's Done result is returned as is.
    VariableBuilder v(*this, context, item);
    // The alarm records pass the alarm text here; the upper and lower warning records pass
    // UnacknowledgedWarnings to the same helper.
    return Unacknowledged(v, UnacknowledgedAlarms());
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_hi_alm_state(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Only the label, help and passed text are specific to the upper alarm. The none text NoAlarm
    // is shared with the lower alarm state.
    return State(v,
                 TX("Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
                    "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"),
                 TX("Status: The status for the upper alarm.  |de|Status: Der Zustand des oberen Alarms.  |fr|Etat : "
                    "l'état de l'alarme supérieure.  |it|Stato: lo stato dell'allarme superiore.  |es|Status: el "
                    "estado de la alarma superior."),
                 NoAlarm(),
                 TX("Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite "
                    "superiore allarme   |es|Valor límite superior de la alarma"));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_hi_alm_time_stamp(CalculationContext context,
                                                                              CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Nothing record-specific is passed, so this field is the same as the other three time stamps.
    return TimeStamp(v);
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_hi_alm_subcode(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The help names the upper alarm; the label Cause comes from Subcode.
    return Subcode(v, TX("Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache des oberen Alarms.  "
                         "|fr|Cause : la cause de l'alarme supérieure.  |it|Causa: la causa dell'allarme superiore.  "
                         "|es|Causa: la causa de la alarma superior."));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_hi_alm_value(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // AlarmOutputValue is the label here and in the lower alarm record; only the help names the
    // upper alarm.
    return Value(v, AlarmOutputValue(),
                 TX("Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der "
                    "Ausgangswert zum Zeitpunkt des oberen Alarms  |fr|Valeur de sortie d'alarme : la valeur de sortie "
                    "au moment de l'alarme supérieure  |it|Valore di uscita allarme: il valore di uscita al momento "
                    "dell'allarme superiore  |es|Valor de salida de la alarma: el valor de salida en el momento de la "
                    "alarma superior"));
}

// ---- upper warning ----

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_alm_unacknowledged(CalculationContext context,
                                                                               CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The warning text goes to the same helper the alarms use, as it does in the lower warning
    // record.
    return Unacknowledged(v, UnacknowledgedWarnings());
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_alm_state(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The warnings pass NoWarning as the none text, so enumerator 0 reads No Warning here instead
    // of No Alarm.
    return State(v,
                 TX("Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement "
                    "supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de "
                    "advertencia"),
                 TX("Status: The status for upper warning.  |de|Status: Der Zustand der oberen Warnung.  |fr|Etat : "
                    "l'état de l'avertissement supérieur.  |it|Stato: lo stato dell'avviso superiore.  |es|Status: el "
                    "estado de la advertencia superior."),
                 NoWarning(),
                 TX("Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
                    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_alm_time_stamp(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The same field as the upper alarm time stamp; only the context and item differ.
    return TimeStamp(v);
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_alm_subcode(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The help names the upper warning and is the only difference from the other three subcode
    // fields.
    return Subcode(v, TX("Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der oberen Warnung.  "
                         "|fr|Cause : la cause de l'avertissement supérieur.  |it|Causa: la causa dell'avviso "
                         "superiore.  |es|Causa: la causa de la advertencia superior."));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_alm_value(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // WarningOutputValue labels the value field of both warning records; only the help tells them
    // apart.
    return Value(v, WarningOutputValue(),
                 TX("Warning Output Value: The output value at the time of the upper warning  "
                    "|de|Warn-Ausgangswert: Der Ausgangswert zum Zeitpunkt der oberen Warnung  |fr|Valeur de sortie "
                    "d'avertissement : la valeur de sortie au moment de l'avertissement supérieur  |it|Valore di "
                    "uscita avviso: il valore di uscita al momento dell'avviso superiore  |es|Valor de salida de "
                    "advertencia: el valor de salida en el momento de la advertencia superior"));
}

// ---- lower warning ----

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_alm_unacknowledged(CalculationContext context,
                                                                               CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The same unacknowledged field as the upper warning, with the warning text.
    return Unacknowledged(v, UnacknowledgedWarnings());
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_alm_state(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The lower warning pairs NoWarning with its own label, help and passed text.
    return State(v,
                 TX("Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement "
                    "inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de "
                    "advertencia"),
                 TX("Status: The status for lower warning.  |de|Status: Der Zustand der unteren Warnung.  |fr|Etat : "
                    "l'état de l'avertissement inférieur.  |it|Stato: lo stato dell'avviso inferiore.  |es|Status: el "
                    "estado de la advertencia inferior."),
                 NoWarning(),
                 TX("Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
                    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_alm_time_stamp(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return TimeStamp(v);
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_alm_subcode(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return Subcode(v, TX("Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der unteren Warnung.  "
                         "|fr|Cause : la cause de l'avertissement inférieur.  |it|Causa: la causa dell'avviso "
                         "inferiore.  |es|Causa: la causa de la advertencia inferior."));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_alm_value(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Only the help separates this from the upper warning value; label, type and handling are the
    // same.
    return Value(v, WarningOutputValue(),
                 TX("Warning Output Value: The output value at the time of the lower warning  "
                    "|de|Warn-Ausgangswert: Der Ausgangswert zum Zeitpunkt der unteren Warnung  |fr|Valeur de sortie "
                    "d'avertissement : la valeur de sortie au moment de l'avertissement inférieur  |it|Valore di "
                    "uscita avviso: il valore di uscita al momento dell'avviso inferiore  |es|Valor de salida de "
                    "advertencia: el valor de salida en el momento de la advertencia inferior"));
}

// ---- lower alarm ----

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_lo_alm_unacknowledged(CalculationContext context,
                                                                                  CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The lower alarm mirrors the upper alarm and uses the alarm text for its unacknowledged
    // field.
    return Unacknowledged(v, UnacknowledgedAlarms());
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_lo_alm_state(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // NoAlarm again; the upper and lower alarm states are the only two records that use it.
    return State(v,
                 TX("Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
                    "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"),
                 TX("Status: The status for the lower alarm.  |de|Status: Der Zustand des unteren Alarms.  |fr|Etat : "
                    "l'état de l'alarme inférieure.  |it|Stato: lo stato dell'allarme inferiore.  |es|Status: el "
                    "estado de la alarma inferior."),
                 NoAlarm(),
                 TX("Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite "
                    "inferiore allarme   |es|Valor límite inferior de la alarma"));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_lo_alm_time_stamp(CalculationContext context,
                                                                              CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return TimeStamp(v);
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_lo_alm_subcode(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The help names the lower alarm; type and handling match the other three subcodes.
    return Subcode(v, TX("Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache des unteren Alarms.  "
                         "|fr|Cause : la cause de l'alarme inférieure.  |it|Causa: la causa dell'allarme inferiore.  "
                         "|es|Causa: la causa de la alarma inferior."));
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_lo_alm_value(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The last of the twenty fields; it shares the AlarmOutputValue label with the upper alarm,
    // and only its help differs.
    return Value(v, AlarmOutputValue(),
                 TX("Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Der "
                    "Ausgangswert zum Zeitpunkt des unteren Alarms  |fr|Valeur de sortie d'alarme : la valeur de "
                    "sortie au moment de l'alarme inférieure  |it|Valore di uscita allarme: il valore di uscita al "
                    "momento dell'allarme inferiore  |es|Valor de salida de la alarma: el valor de salida en el "
                    "momento de la alarma inferior"));
}
