// The physical block's operating parameters at relative indexes 1 to 7: the static
// revision counter, tag, strategy, alert key, target mode, the mode record (actual,
// permitted, normal) and the alarm-summary record. Tag, strategy, alert key and target
// mode are writable; after the tag is edited the host runs method_sync_tag2.
#include <initializer_list>

#include "core/attribute_calculation.h"
#include "items/identification/shared_texts.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

using namespace shared_texts;

namespace {

// One mode table entry. Each value is a single bit (2, 8, 16, 32 or 128), so the same number
// serves as an enumeration value and as a bit mask.
struct Entry {
    std::int32_t value;
    const char* description;
};

// The block modes, as values of the mode enumerations and as masks of the permitted modes.
const Entry (&Modes())[5] {
    // A static table built once and shared by the three mode enumerations and the permitted-mode
    // bit enumeration, so all four list the same five modes in this order. Because each value is a
    // distinct bit, modes combine in a mask: AUTO (8) plus MAN (16) plus O/S (128) gives 152.
    static const Entry kModes[5] = {
        {2, TX("Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  "
               "|es|Cascada remota ")},
        {8, "AUTO"},
        {16, "MAN"},
        {32, TX("Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
                "|it|Comando locale (il comando locale ha priorità sul comando automatico)  "
                "|es|Superposición local")},
        {128, TX("Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  "
                 "|es|Fuera de servicio")},
    };
    // Returning a reference to the 5-element array lets range-for walk it without a count. The
    // static storage keeps it alive after the return.
    return kModes;
}

// Matches the AUTO entry's value in Modes(). It is the default for the single-mode enumerations
// and for the permitted-mode mask, where 8 means only AUTO is permitted.
constexpr int kAuto = 8;

// A mode enumeration: default AUTO, largest index 0.
CDDObject* BuildMode(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item, const char* label,
                     const char* help, std::initializer_list<enumDDVariableClassType> classes,
                     std::initializer_list<enumDDVariableHandlingType> handling) {
    // Shared by the target, actual and normal mode, which differ only in label, help, class list
    // and handling, all passed through. The value is one octet, which holds the largest mode
    // value, 128. Enumerators are added after Default and before Handling, the same order the
    // other builders here use.
    VariableBuilder v(calc, context, item);
    v.Label(label).Help(help).Class(classes).Enumerated(1, 0).Default(kAuto);
    // Each mode is added as a plain enumerator, so the value holds exactly one mode. The permitted
    // mode adds the same values as bit enumerators instead.
    for (const Entry& mode : Modes()) v.Enumerator(mode.value, mode.description);
    // handling decides writability. The target mode passes {kRead, kWrite}, while the actual and
    // normal modes pass {kRead} only.
    v.Handling(handling);
    return v.Done();
}

// An alarm summary: two bits, "No Alarm" (mask 0) and the parameter modification (0x8000).
CDDObject* BuildAlarmSummary(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                             const char* label, const char* help) {
    // Shared by the four alarm summaries, which differ only in label and help. The field is 2
    // octets, and 0x8000 is the top bit of that 16-bit value. Default(0) shows as "No Alarm", the
    // entry whose mask is 0. Every summary is read-only with classes {9, 14}.
    VariableBuilder v(calc, context, item);
    v.Label(label)
        .Help(help)
        .Class({9, 14})
        .BitEnumerated(2, 0)
        .Default(0)
        .BitEnumerator(0, TX("No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"))
        .BitEnumerator(0x8000, TX("Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de "
                                  "paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros"))
        .Handling({kRead});
    return v.Done();
}

}  // namespace

// The static revision is unsigned and 2 octets wide, so it spans 0 to 65535. It starts at 0 and is
// read-only. Its label and help come from the shared_texts constants.
CDDObject* CAttributeCalculation::CalcAttributes_phys_st_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX(kStaticRevisionLabel))
        .Help(TX(kStaticRevisionHelp))
        .Class({14})
        .Unsigned(2)
        .Default(0)
        .Handling({kRead});
    return v.Done();
}

// The tag is a 32-octet string the user can write, and no Default is set. PostEditActions names
// method_sync_tag2 as the action for the host to run after each edit of this value.
CDDObject* CAttributeCalculation::CalcAttributes_phys_tag_desc(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX(kTagLabel))
        .Help(TX(kTagHelp))
        .Class({14})
        .String(32)
        .Handling({kRead, kWrite})
        .PostEditActions({ID_method_sync_tag2});
    return v.Done();
}

// The strategy is an unsigned 2-octet value (0 to 65535) with default 0, readable and writable,
// and with no enumerators restricting it.
CDDObject* CAttributeCalculation::CalcAttributes_phys_strategy(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia"))
        .Help(TX("The strategy field can be used to help group blocks. These data are   not checked or processed "
                 "by the block.  |de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert "
                 "wird nicht vom Block bearbeitet oder durch ihn geprüft.  |fr|Le champ Stratégie peut être "
                 "utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc.  "
                 "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non "
                 "viene elaborato o verificato dal blocco.  |es|El campo de estrategia se puede utilizar para la "
                 "agrupación de bloques.   Estos datos no son verificados o procesados por el bloque."))
        .Class({14})
        .Unsigned(2)
        .Default(0)
        .Handling({kRead, kWrite});
    return v.Done();
}

// The alert key is unsigned and one octet wide, so its representable range 0 to 255 matches the
// range stated in its help. It defaults to 0 and is readable and writable.
CDDObject* CAttributeCalculation::CalcAttributes_phys_alert_key(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma"))
        .Help(TX("The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or "
                 "events generated by a block.  |de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten "
                 "Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt "
                 "werden kann.  |fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par "
                 "l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par un bloc.  "
                 "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato "
                 "per la disposizione di allarmi o eventi generati   da un blocco.  |es|El parámetro de alarma (0 "
                 "255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o "
                 "eventos generados   por un bloque. "))
        .Class({14})
        .Unsigned(1)
        .Default(0)
        .Handling({kRead, kWrite});
    return v.Done();
}

// This is the only writable mode. It uses class {14}, handling {kRead, kWrite} and the AUTO
// default supplied by BuildMode.
CDDObject* CAttributeCalculation::CalcAttributes_phys_target_mode(CalculationContext context, CDDObject* item) {
    return BuildMode(*this, context, item,
                     TX("Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino"),
                     TX("Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  |fr|Mode "
                        "pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  |es|Modos de "
                        "destino: Modo ajustable para el bloque."),
                     {14}, {kRead, kWrite});
}

// Read-only, and it uses the class list {9, 14} that the alarm summaries also use, while the
// target and normal modes use only {14}.
CDDObject* CAttributeCalculation::CalcAttributes_phys_actual_mode(CalculationContext context, CDDObject* item) {
    return BuildMode(
        *this, context, item,
        TX("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"),
        TX("The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the "
           "actual with the target indicates whether   the target was achieved. The actual mode is set by the "
           "block.  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich "
           "des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus "
           "wird durch den Block gesetzt.  |fr|Le mode actuel indique le mode de fonctionnement qui peut être "
           "réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été "
           "atteint. Le mode actuel est activé par le bloc.  |it|Il modo attuale indica il modo operativo in "
           "corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è "
           "stato raggiunto. Il modo attuale viene impostato dal gruppo.  |es|El modo actual indica el modo de "
           "operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si "
           "ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. "),
        {9, 14}, {kRead});
}

// Built inline rather than through BuildMode because it needs bit enumerators: a one-octet mask in
// which any combination of the five mode bits can be set. For example, 0x98 = 128 + 16 + 8 permits
// O/S, MAN and AUTO. The default kAuto (8) permits only AUTO, and the value is read-only.
CDDObject* CAttributeCalculation::CalcAttributes_phys_permitted_mode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido"))
        .Help(TX("The permitted mode attribute is the part of the mode parameter that   indicates what mode of "
                 "operation is allowed for the block.  |de|Dieser Teil des Modusparameters zeigt an, welcher "
                 "Modus für den Block   möglich ist.  |fr|Cette partie du paramètre de mode indique le mode "
                 "possible pour le bloc.  |it|Questa parte del parametro indica il modo consentito per il gruppo.  "
                 "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de "
                 "servicio es compatible con el bloque. "))
        .Class({14})
        .BitEnumerated(1, 0)
        .Default(kAuto);
    // Adds the same table as BitEnumerator entries. The single-bit values are what let them
    // combine in this mask without overlap.
    for (const Entry& mode : Modes()) v.BitEnumerator(mode.value, mode.description);
    v.Handling({kRead});
    return v.Done();
}

// Same enumeration and AUTO default as the target mode, but read-only.
CDDObject* CAttributeCalculation::CalcAttributes_phys_normal_mode(CalculationContext context, CDDObject* item) {
    return BuildMode(
        *this, context, item,
        TX("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal"),
        TX("To help an operator select the normal mode of operation from those   available, a normal mode "
           "attribute is provided in the mode parameter.   This attribute may be used by a human interface "
           "application to help   guide the operator in setting the operation mode of a block. The   normal mode "
           "is the desired operating mode of the block.  |de|Um dem Operator eine Hilfe bei der Auswahl des "
           "normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur "
           "Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  |fr|Pour assister "
           "l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est "
           "fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  "
           "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene "
           "messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo "
           "desiderato.  |es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro "
           "de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación "
           "deseado. "),
        {14}, {kRead});
}

// Each of the four summaries is a read-only 2-octet bit field with the entries 0 and 0x8000, built
// by BuildAlarmSummary.
CDDObject* CAttributeCalculation::CalcAttributes_phys_current_state_alarm_sum(CalculationContext context,
                                                                            CDDObject* item) {
    return BuildAlarmSummary(
        *this, context, item,
        TX("Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
           "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual"),
        TX("The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  |fr|Alarme "
           "groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  "
           "|es|La alarma agrupada para el status de alarma ACTUAL."));
}

// Same field layout as the current-state summary; only the label and help text differ.
CDDObject* CAttributeCalculation::CalcAttributes_phys_unacknowledged_state_alarm_sum(CalculationContext context,
                                                                                   CDDObject* item) {
    return BuildAlarmSummary(
        *this, context, item,
        TX("Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
           "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar"),
        TX("The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
           "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  |it|Allarme cumulativo per stato di allarme "
           "NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO."));
}

// A reading of 0x8000 shows the parameter-modification bit set in this summary, and 0 shows as No
// Alarm.
CDDObject* CAttributeCalculation::CalcAttributes_phys_unreported_state_alarm_sum(CalculationContext context,
                                                                               CDDObject* item) {
    return BuildAlarmSummary(
        *this, context, item,
        TX("Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
           "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada"),
        TX("The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
           "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme NON "
           "SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA."));
}

// A value with both bits clear matches only the mask-0 entry and shows as No Alarm.
CDDObject* CAttributeCalculation::CalcAttributes_phys_disabled_state_alarm_sum(CalculationContext context,
                                                                             CDDObject* item) {
    return BuildAlarmSummary(
        *this, context, item,
        TX("Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
           "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada"),
        TX("The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  |fr|Somme "
           "d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
           "|es|Alarma agrupada para el status de alarma DESACTIVADA."));
}
