// The block's simulation record (value, status quality and limit, switch) and the free
// output unit text. All five are read and write in every mode; an edited simulation status
// always runs the status-limit correction.
#include "core/attribute_calculation.h"
#include "items/ai_block/status_enumerations.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// The quality and the limit builders both call this, so the two parts of the simulated status show
// the same help text.
const char* QualityHelp() {
    // Each language follows its |xx| marker within the single string, with English first. A
    // language added here then appears for both the quality and the limit variables.
    return TX("Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält die folgenden "
              "Qualitätszustände: Gut, Unsicher, Schlecht.  |fr|Contient les états de qualité suivants : Bon, Douteux, "
              "Mauvais.  |it|Contiene i seguenti stati di qualità: Buono, Incerto, Scarto.  |es|Contiene los "
              "siguientes estados de calidad: Bueno, Inseguro, Malo.");
}

}  // namespace

// The simulation value, quality and limit share the classes {11, 14}. The switch and the unit text
// use {14} alone.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_simulate_value(CalculationContext context,
                                                                        CDDObject* item) {
    // Float with default 0.0. Per the help text, the block takes this value as its input in place
    // of the transmitter output.
    VariableBuilder v(*this, context, item);
    v.Label(TX("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
               "|es|Valor de simulación"))
        .Help(TX("Simulation Value: Instead of the transmitter output value, the simulation   value is used as the "
                 "input to the function block.  |de|Simulationswert: Anstelle des Ausgangswerts des Messumformers "
                 "wird der Simulations-   wert als Eingang des Funktionsblocks verwendet.  |fr|Valeur de simulation : "
                 "au lieu de la valeur de sortie du transmetteur, la valeur   de simulation est utilisée comme entrée "
                 "du bloc fonctionnel.  |it|Valore di simulazione: al posto del valore di uscita del trasmettitore, il "
                 "valore   di simulazione viene usato come ingresso del blocco funzionale.  |es|Valor de simulación: en "
                 "lugar del valor de salida del transmisor, el valor   de simulación se usa como entrada del bloque "
                 "de función."))
        .Class({11, 14})
        .Float()
        .Default(0.0)
        .Handling({kRead, kWrite});
    return v.Done();
}

// Always the manual form of the qualities, whatever the target mode.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_simulate_status_quality(CalculationContext context,
                                                                                 CDDObject* item) {
    // The default 0 is "Bad". That value is kept by StatusQualityManual, which drops only 2 and 5,
    // so the default is always one of the offered enumerators.
    VariableBuilder v(*this, context, item);
    v.Label(TX("Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad"))
        .Help(QualityHelp())
        .Class({11, 14})
        .Enumerated(1, 0)
        .Default(0);
    // The same two post-edit methods, offline first and then online, are attached to the limit
    // variable below. An edit to either part of the simulated status runs the status-limit
    // correction in this order.
    StatusQualityManual(v)
        .PostEditActions({ID_method_set_status_limit_1_offline, ID_method_set_status_limit_1})
        .Handling({kRead, kWrite});
    return v.Done();
}

// The limits the current simulation quality allows.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_simulate_status_limit(CalculationContext context,
                                                                               CDDObject* item) {
    // No default is set here, unlike the quality.
    VariableBuilder v(*this, context, item);
    // The enumerators are not fixed. They depend on the quality's value at build time.
    v.Label("Status  |de|Status  |fr|Etat  |it|Stato  |es|Status").Help(QualityHelp()).Class({11, 14}).Enumerated(1, 3);
    // If the simulated quality is 32, only limits 0 and 3 are offered. For any other quality, such
    // as 16, all four limits 0 to 3 are offered.
    StatusLimitFor(v, ID_func1_AI_simulate_status_quality)
        .PostEditActions({ID_method_set_status_limit_1_offline, ID_method_set_status_limit_1})
        .Handling({kRead, kWrite});
    return v.Done();
}

// Default 0 leaves simulation disabled. Values 0 and 1 are the only enumerators.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_simulation_enabled(CalculationContext context,
                                                                            CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"))
        .Help(TX("Enable or disable of the Simulation  |de|Freigabe oder Sperre der Simulation  |fr|Validation ou "
                 "inhibition de la simulation  |it|Abilitazione o disabilitazione della simulazione  "
                 "|es|Habilitación o inhibición de la simulación"))
        .Class({14})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"))
        .Enumerator(1, TX("Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"))
        .Handling({kRead, kWrite});
    return v.Done();
}

// Its current text describes the output unit code 1995.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_unit_text(CalculationContext context, CDDObject* item) {
    // CalcAttributes_func1_AI_out_unit reads this variable's current string on each build and uses
    // it as the description of unit code 1995. Editing the text shows up under that code once the
    // unit item is built again.
    VariableBuilder v(*this, context, item);
    // String(16) sets the size of the text. Per the help text, a user writes a unit here when it
    // is not in the code list, and the unit code then refers to this text.
    v.Label(TX("Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  |it|Unità "
               "specificata dall'utente  |es|Unidad personalizada"))
        .Help(TX("If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user "
                 "has the possibility to write the specific   text in this parameter. The unit code is then equal to "
                 "the 'textual   unit definition'.  |de|Ist eine bestimmte Einheit des Parameters OUT nicht in der "
                 "Codeliste (siehe   allgemeine Anforderungen), kann der Anwender den spezifischen   Text in diesen "
                 "Parameter schreiben. Der Einheitencode ist dann gleich der 'textuellen   Einheitendefinition'.  "
                 "|fr|Si une unité donnée du paramètre OUT ne figure pas dans la liste des codes (voir   exigences "
                 "générales), l'utilisateur peut écrire le texte   spécifique dans ce paramètre. Le code d'unité est "
                 "alors égal à la 'définition   textuelle de l'unité'.  |it|Se un'unità specifica del parametro OUT "
                 "non si trova nella lista dei codici (vedere   requisiti generali), l'utente può scrivere il testo   "
                 "specifico in questo parametro. Il codice dell'unità è allora uguale alla 'definizione   testuale "
                 "dell'unità'.  |es|Si una unidad específica del parámetro OUT no figura en la lista de códigos (ver "
                 "  requisitos generales), el usuario puede escribir el texto   específico en este parámetro. El "
                 "código de unidad es entonces igual a la 'definición   textual de la unidad'."))
        .Class({14})
        .String(16)
        .Handling({kRead, kWrite});
    // There is no default, so the string's starting content is left to the VariableBuilder.
    return v.Done();
}
