// The block's filter time, channel, modes, alarm summaries and batch data. None of these
// builders asks the host for a value.
#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Used as the label of value 128 both in ModeEnumerators and in the permitted-mode bit list.
// Sharing it keeps the out-of-service text identical in the enumerated and bit-enumerated forms.
const char* OutOfService() {
    return TX("Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio");
}

// The three modes of the target, actual and normal mode.
VariableBuilder& ModeEnumerators(VariableBuilder& v) {
    // Target, actual and normal mode all take their enumerators from here. Each value is a single
    // bit (8, 16, 128). Their default of 8 is AUTO in this table. The builder is returned so that
    // callers can chain Handling straight after it, and each caller sets its own access. The
    // permitted mode lists the same three values as bit enumerators instead, so a combined value
    // such as 8|16 = 24 there means AUTO and MAN together.
    return v.Enumerator(8, "AUTO").Enumerator(16, "MAN").Enumerator(128, OutOfService());
}

// An alarm sum: the label and the class are put twice (the first time empty and with class
// 14 alone), then the five alarm bits, read only.
CDDObject* AlarmSum(VariableBuilder& v, const char* label, const char* help) {
    // Each of the five bit enumerators is a single bit, so one value can report several at once.
    // For example, 512|4096 = 4608 is an upper limit alarm plus a lower limit warning. The four
    // alarm-sum builders differ only in label and help. A change to the bits, the classes or the
    // read-only access here therefore changes all four alarm sums together.
    v.NoLabel()
        .Class({14})
        .Label(label)
        .Help(help)
        .Class({9, 14})
        .BitEnumerated(2, 32768)
        .BitEnumerator(512, TX("Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
                               "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"))
        .BitEnumerator(1024, TX("Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement "
                                "supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de "
                                "advertencia"))
        .BitEnumerator(2048, TX("Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
                                "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"))
        .BitEnumerator(4096, TX("Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement "
                                "inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de "
                                "advertencia"))
        .BitEnumerator(32768, TX("Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de "
                                 "paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros"))
        .Handling({kRead});
    // Done is called here rather than by the caller, so each alarm-sum builder simply returns what
    // AlarmSum returns.
    return v.Done();
}

// A field of the batch record: unsigned, read and write, default 0.
CDDObject* BatchField(VariableBuilder& v, const char* label, const char* help, int size) {
    // Every batch field is unsigned, read/write, has class 14 and defaults to 0. Only label, help
    // and size vary. The callers pass a size of 4 for the batch ID and a size of 2 for unit,
    // operation and phase.
    v.Label(label).Help(help).Class({14}).Unsigned(size).Default(0).Handling({kRead, kWrite});
    return v.Done();
}

}  // namespace

// The filter time constant is limited to 0 through 300, with unit "s", a default of 1 and
// read/write access. The help text says the unit is always seconds, and the fixed Unit("s") keeps
// to that, so a maintainer changing the unit must also change the help.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_pv_ftime(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo "
            "filtro  |es|Constante de periodo de filtro")
        .Help(TX("This parameter contains the time constant for the rise time of the   output up to a value of "
                 "63.21% resulting from a jump at the filter   input. The engineering unit of this parameter is "
                 "always seconds.  |de|Dieser Parameter enthält die Zeitkonstante für den Anstieg des   Ausgangs "
                 "auf 63,21% nach einem Sprung am Filter-   eingang. Die Einheit dieses Parameters ist immer "
                 "Sekunden.  |fr|Ce paramètre contient la constante de temps de la montée de la   sortie jusqu'à "
                 "63,21% après un saut à l'entrée du   filtre. L'unité de ce paramètre est toujours la seconde.  "
                 "|it|Questo parametro contiene la costante di tempo per la salita   dell'uscita fino al 63,21% dopo "
                 "un salto all'ingresso del   filtro. L'unità di questo parametro è sempre il secondo.  |es|Este "
                 "parámetro contiene la constante de tiempo para el ascenso de la   salida hasta el 63,21% tras un "
                 "salto en la entrada del   filtro. La unidad de este parámetro es siempre el segundo."))
        .Class({14})
        .Float(0)
        .Min(0.0)
        .Max(300)
        .Default(1)
        .Unit("s")
        .Handling({kRead, kWrite});
    return v.Done();
}

// The channel offers a single choice: the enumerator 273, labelled "pv". The same number 273 is
// also the second argument to Enumerated, so both places must change together if the channel
// number ever changes.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_channel(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal")
        .Help(TX("The number of the channel that is connected to this function   block. It defines the associated "
                 "transducer block.  |de|Die Nummer des Kanals, der mit diesem Funktions-   block verbunden ist. Sie "
                 "legt den zugehörigen Transducer Block fest.  |fr|Le numéro de la voie reliée à ce bloc   "
                 "fonctionnel. Il définit le bloc transducteur associé.  |it|Il numero del canale collegato a questo "
                 "blocco   funzionale. Definisce il blocco trasduttore associato.  |es|El número del canal conectado "
                 "a este bloque   de función. Define el bloque transductor asociado."))
        .Class({14})
        .Enumerated(2, 273)
        .Enumerator(273, "pv")
        .Handling({kRead, kWrite});
    return v.Done();
}

// The target mode is the only one of the three mode variables that is writable. Its default is 8,
// which is AUTO in ModeEnumerators. In output.cpp, Manual reads this variable, so setting it to 16
// (MAN) makes the output and its status writable.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_target_mode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino")
        .Help(TX("Defines the target mode of the block.  |de|Legt den Zielmodus des Blocks fest.  |fr|Définit le "
                 "mode cible du bloc.  |it|Definisce il modo di destinazione del blocco.  |es|Define el modo de "
                 "destino del bloque."))
        .Class({14})
        .Enumerated(1, 0)
        .Default(8);
    // Access is set after the enumerators so that it chains onto the builder that ModeEnumerators
    // returns.
    ModeEnumerators(v).Handling({kRead, kWrite});
    return v.Done();
}

// The actual mode has class {9, 14}, whereas target and normal mode have {14} alone. It is read
// only, because its help says the block sets it. The manual-mode checks in output.cpp look at the
// target mode, not at this one.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_actual_mode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual")
        .Help(TX("The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of "
                 "the actual with the target indicates whether   the target was achieved. The actual mode is set by "
                 "the block.  |de|Das Attribut aktueller Modus gibt die Betriebsart an, die der Block   erreichen "
                 "kann. Der Vergleich mit dem Zielmodus zeigt, ob   der Zielmodus erreicht wurde. Der aktuelle Modus "
                 "wird vom Block gesetzt.  |fr|L'attribut mode actuel indique le mode de fonctionnement que le bloc  "
                 " peut atteindre. La comparaison avec le mode cible indique si   celui-ci a été atteint. Le mode "
                 "actuel est réglé par le bloc.  |it|L'attributo modo attuale indica il modo operativo che il blocco "
                 "  può raggiungere. Il confronto con il modo di destinazione indica se   questo è stato raggiunto. "
                 "Il modo attuale viene impostato dal blocco.  |es|El atributo modo actual indica el modo de "
                 "operación que el bloque   puede alcanzar. La comparación con el modo de destino indica si   éste "
                 "se ha alcanzado. El modo actual lo ajusta el bloque."))
        .Class({9, 14})
        .Enumerated(1, 0)
        .Default(8);
    ModeEnumerators(v).Handling({kRead});
    return v.Done();
}

// Unlike the other mode variables, the permitted mode is bit-enumerated, so several modes can be
// set at once. Its default of 8 sets only the AUTO bit. It is read only here.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_permitted_mode(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido"))
        .Help(TX("The permitted mode attribute is the part of the mode parameter that   indicates what mode of "
                 "operation is allowed for the block.  |de|Das Attribut erlaubter Modus ist der Teil des "
                 "Modusparameters, der   angibt, welche Betriebsarten für den Block zulässig sind.  |fr|L'attribut "
                 "mode autorisé est la partie du paramètre mode qui   indique les modes de fonctionnement permis pour "
                 "le bloc.  |it|L'attributo modo permesso è la parte del parametro modo che   indica quali modi "
                 "operativi sono consentiti per il blocco.  |es|El atributo modo permitido es la parte del parámetro "
                 "modo que   indica qué modos de operación están permitidos para el bloque."))
        .Class({14})
        .BitEnumerated(1, 0)
        .Default(8)
        .BitEnumerator(8, "AUTO")
        .BitEnumerator(16, "MAN")
        .BitEnumerator(128, OutOfService())
        .Handling({kRead});
    return v.Done();
}

// The normal mode has the same enumerators and the same default of 8 (AUTO) as the target mode,
// but it is read only.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_normal_mode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal")
        .Help(TX("To help an operator select the normal mode of operation from those   available, a normal mode "
                 "attribute is provided in the mode parameter.   This attribute may be used by a human interface "
                 "application to help   guide the operator in setting the operation mode of a block. The   normal "
                 "mode is the desired operating mode of the block.  |de|Als Hilfe für den Bediener bei der Wahl der "
                 "normalen Betriebsart   enthält der Modusparameter das Attribut Normalmodus.   Eine "
                 "Bedienoberfläche kann es nutzen, um den Bediener   beim Einstellen der Betriebsart eines Blocks zu "
                 "führen. Der   Normalmodus ist die gewünschte Betriebsart des Blocks.  |fr|Pour aider l'opérateur à "
                 "choisir le mode de fonctionnement normal,   le paramètre mode contient l'attribut mode normal.   Une "
                 "interface de contrôle-commande peut l'utiliser pour guider   l'opérateur dans le réglage du mode "
                 "d'un bloc. Le   mode normal est le mode de fonctionnement souhaité du bloc.  |it|Per aiutare "
                 "l'operatore a scegliere il modo operativo normale,   il parametro modo contiene l'attributo modo "
                 "normale.   Un'interfaccia operatore può usarlo per guidare   l'operatore nell'impostazione del "
                 "modo di un blocco. Il   modo normale è il modo operativo desiderato del blocco.  |es|Para ayudar "
                 "al operador a elegir el modo de operación normal,   el parámetro modo contiene el atributo modo "
                 "normal.   Una interfaz de manejo puede usarlo para guiar   al operador al ajustar el modo de un "
                 "bloque. El   modo normal es el modo de operación deseado del bloque."))
        .Class({14})
        .Enumerated(1, 0)
        .Default(8);
    ModeEnumerators(v).Handling({kRead});
    return v.Done();
}

// The current-state alarm sum is also the sole member of the collection built by
// CalcAttributes_func1_short, where it is named "alarm_sum".
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_current_state_alarm_sum(CalculationContext context,
                                                                                 CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return AlarmSum(v,
                    TX("Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
                       "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual"),
                    TX("The alarm sum of the current alarm state.  |de|Der Summenalarm des aktuellen Alarmzustands.  "
                       "|fr|L'alarme groupée de l'état d'alarme actuel.  |it|L'allarme cumulativo dello stato di "
                       "allarme attuale.  |es|La alarma agrupada del estado de alarma actual."));
}

// Like the other alarm sums, this one gets its bits, classes and read-only access from AlarmSum;
// only the texts passed below are its own.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_unacknowledged_state_alarm_sum(CalculationContext context,
                                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return AlarmSum(v,
                    TX("Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non "
                       "acquittée  |it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar"),
                    TX("The alarm sum of the unacknowledged alarm state.  |de|Der Summenalarm des unquittierten "
                       "Alarmzustands.  |fr|L'alarme groupée de l'état d'alarme non acquitté.  |it|L'allarme "
                       "cumulativo dello stato di allarme non confermato.  |es|La alarma agrupada del estado de "
                       "alarma sin confirmar."));
}

// Shares every attribute except label and help with the other three alarm sums, through AlarmSum.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_unreported_state_alarm_sum(CalculationContext context,
                                                                                    CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return AlarmSum(v,
                    TX("Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
                       "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada"),
                    TX("The alarm sum of the unreported alarm state.  |de|Der Summenalarm des ungemeldeten "
                       "Alarmzustands.  |fr|L'alarme groupée de l'état d'alarme non signalé.  |it|L'allarme "
                       "cumulativo dello stato di allarme non segnalato.  |es|La alarma agrupada del estado de alarma "
                       "no declarado."));
}

// Fourth user of AlarmSum, built in the same way as the current, unacknowledged and unreported
// alarm sums.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_disabled_state_alarm_sum(CalculationContext context,
                                                                                  CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return AlarmSum(v,
                    TX("Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
                       "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada"),
                    TX("The alarm sum of the disabled alarm state.  |de|Der Summenalarm des deaktivierten "
                       "Alarmzustands.  |fr|L'alarme groupée de l'état d'alarme désactivé.  |it|L'allarme cumulativo "
                       "dello stato di allarme disattivato.  |es|La alarma agrupada del estado de alarma "
                       "desactivado."));
}

// The batch ID is the only batch field with size 4; unit, operation and phase pass 2.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_batch_id(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return BatchField(
        v, "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
        TX("Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms "
           "...) to the batch.  |de|Kennzeichnet eine bestimmte Charge, um anlagenbezogene   Informationen (z.B. "
           "Störungen, Alarme ...) der Charge zuordnen zu können.  |fr|Identifie un lot donné afin de pouvoir lui "
           "affecter des   informations relatives à l'installation (p.ex. défauts, alarmes ...).  |it|Identifica un "
           "determinato lotto per poter assegnare ad esso   informazioni relative all'impianto (p.es. guasti, "
           "allarmi ...).  |es|Identifica un lote determinado para poder asignarle   información relativa a la "
           "instalación (p.ej. fallos, alarmas ...)."),
        4);
}

// Size 2, like the batch operation and batch phase fields.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_batch_unit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return BatchField(
        v, "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
        TX("Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, "
           "drier).  |de|Kennzeichnet die aktive Teilrezeptprozedur oder die zugehörige   Teilanlage (z.B. Reaktor, "
           "Zentrifuge, Trockner).  |fr|Identifie la procédure d'unité de recette active ou l'unité   associée (p.ex. "
           "réacteur, centrifugeuse, séchoir).  |it|Identifica la procedura d'unità della ricetta attiva o l'unità   "
           "associata (p.es. reattore, centrifuga, essiccatore).  |es|Identifica el procedimiento de unidad de la "
           "receta activa o la unidad   asociada (p.ej. reactor, centrífuga, secador)."),
        2);
}

// Size 2; otherwise built exactly like the other batch fields, through BatchField.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_batch_operation(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return BatchField(v, "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
                      TX("Identifies the active Control Recipe Operation.  |de|Kennzeichnet die aktive "
                         "Rezeptoperation.  |fr|Identifie l'opération de recette active.  |it|Identifica l'operazione "
                         "della ricetta attiva.  |es|Identifica la operación de la receta activa."),
                      2);
}

// Size 2; the last of the four batch fields, all of which default to 0 and are read/write.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_batch_phase(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return BatchField(v, "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
                      TX("Identifies the active Control Recipe Phase.  |de|Kennzeichnet die aktive Rezeptphase.  "
                         "|fr|Identifie la phase de recette active.  |it|Identifica la fase della ricetta attiva.  "
                         "|es|Identifica la fase de la receta activa."),
                      2);
}
