// The block's output (value, its diagnostic copy, the status quality and limit), the
// process-value scale and the lower value of the output scale. In the target mode MAN (16)
// the output and its status are entered by hand: they become writable, the quality offers
// the manual form and an edited status runs the status-limit correction.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/kit/decimal_point_format.h"
#include "items/ai_block/status_enumerations.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Must stay equal to the MAN enumerator value (16) in modes.cpp's ModeEnumerators, or the manual
// checks here would never match a mode the user can choose.
constexpr int kManual = 16;

// Tests the target mode, not the actual mode. So a target of 16 counts as manual even while the
// actual mode is still 8, and the output becomes writable as soon as MAN is requested.
bool Manual(const Conditions& c) { return c.Equal(ID_func1_AI_target_mode, kManual); }

// Shared by the output value and its diagnostic copy, so both show the same label.
const char* OutputValueLabel() {
    return "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
}

// Shared by the output value and its diagnostic copy, so both show the same help.
const char* OutputValueHelp() {
    return TX("Output Value: Process variable (including transfer function and damping   settings). In MAN mode "
              "the output value may be specified by an operator.  |de|Ausgangswert: Prozessgröße (einschließlich "
              "Übertragungsfunktion und Dämpfung).   In der Betriebsart MAN kann der Ausgangswert vom Bediener "
              "vorgegeben werden.  |fr|Valeur de sortie : grandeur de process (y compris fonction de transfert et "
              "amortissement).   En mode MAN, la valeur de sortie peut être imposée par l'opérateur.  |it|Valore di "
              "uscita: variabile di processo (compresa funzione di trasferimento e smorzamento).   Nel modo MAN il "
              "valore di uscita può essere impostato dall'operatore.  |es|Valor de salida: variable de proceso "
              "(incluidas función de transferencia y amortiguación).   En el modo MAN el valor de salida puede ser "
              "especificado por el operador.");
}

// Used as the help of both the status quality and the status limit.
const char* QualityHelp() {
    return TX("Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält die folgenden "
              "Qualitätszustände: Gut, Unsicher, Schlecht.  |fr|Contient les états de qualité suivants : Bon, Douteux, "
              "Mauvais.  |it|Contiene i seguenti stati di qualità: Buono, Incerto, Scarto.  |es|Contiene los "
              "siguientes estados de calidad: Bueno, Inseguro, Malo.");
}

// Read only, but read and write in the target mode MAN.
VariableBuilder& ManualHandling(VariableBuilder& v) { return v.HandlingIf(Manual, {kWrite, kRead}, {kRead}); }

// The status-limit correction after an edit, only in the target mode MAN; the list is set
// (empty) in every other mode too.
VariableBuilder& ManualStatusActions(VariableBuilder& v) {
    // The callback gets the conditions when it is evaluated. In the target mode MAN it adds the
    // offline status-limit method first and then the other one, in that order. In any other mode
    // it adds nothing.
    return v.PostEditActionsBy([](const Conditions& c, ActionList& list) {
        if (Manual(c)) {
            list.Add(ID_method_set_status_limit_1_offline);
            list.Add(ID_method_set_status_limit_1);
        }
    });
}

// The unit symbol of each customer unit, in the order they are tested.
struct CustomerUnit {
    // Compared against the value of ID_parCustomerUnit.
    int code;
    // The unit text returned for a matching code. Entry 1997 yields a single space, not nullptr.
    const char* symbol;
};
// All 32 codes are distinct, so the first match found by the linear scan is the only possible
// match, and reordering the entries does not change any result.
constexpr CustomerUnit kCustomerUnits[] = {
    {1342, "%"},     {1038, "l"},      {1041, "hl"},     {1034, "m3"},    {1035, "dm3"},   {1036, "cm3"},
    {1043, "ft3"},   {1048, "usgal"},  {1049, "i gal"},  {1088, "kg"},    {1092, "t"},     {1094, "lb"},
    {1095, "ton"},   {1010, "m"},      {1018, "ft"},     {1013, "mm"},    {1019, "inch"},  {1351, "l/s"},
    {1352, "l/min"}, {1353, "l/h"},    {1347, "m3/s"},   {1348, "m3/min"}, {1349, "m3/h"},  {1356, "Ft3/s"},
    {1362, "gal/s"}, {1363, "gal/m"},  {1364, "gal/hr"}, {1366, "mgal/d"}, {1367, "igal/s"}, {1368, "igal/m"},
    {1369, "igal/h"}, {1997, " "},
};

// The symbol of the current customer unit; none for a code outside the table.
const char* CustomerUnitSymbol(const Conditions& c) {
    // Reads the current customer-unit code from the conditions given to UnitBy.
    const auto unit = c.Select(ID_parCustomerUnit);
    for (const auto& entry : kCustomerUnits)
        if (unit.Is(entry.code)) return entry.symbol;
    // Reached only when no entry matches; for example, a code of 1000 returns nullptr.
    return nullptr;
}

}  // namespace

// The diagnostic copy is read only in every mode, unlike the output value itself, which
// ManualHandling makes writable in MAN. Its default is 0.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_value_DIAGNOSTIC(CalculationContext context,
                                                                              CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(OutputValueLabel()).Help(OutputValueHelp()).Class({9, 15}).Float().Default(0.0).Handling({kRead});
    return v.Done();
}

// The display format follows the diagnostic copy of the value, not the value itself.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_value(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(OutputValueLabel()).Help(OutputValueHelp()).Class({9, 15}).Float().Default(0.0);
    // Passes the diagnostic copy's ID rather than this variable's own ID.
    DecimalPointFormat(v, ID_func1_AI_out_value_DIAGNOSTIC);
    // Access is applied last: read only, or read and write when the target mode is 16.
    ManualHandling(v);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_status_quality(CalculationContext context,
                                                                            CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad"))
        .Help(QualityHelp())
        .Class({9, 15})
        .Enumerated(1, 0)
        .Default(0);
    // The enumerator set is chosen once, from the conditions of this build. Target mode 16 gets
    // the manual form; every other value gets the full form.
    if (Manual(v.conditions()))
        StatusQualityManual(v);
    else
        StatusQualityFull(v);
    // Editing the quality in MAN queues the same status-limit methods as editing the status limit.
    ManualStatusActions(v);
    // The quality shares its access rule with the output value: writable only in the target mode
    // MAN.
    ManualHandling(v);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_status_limit(CalculationContext context,
                                                                          CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unlike the quality, the status limit sets no Default. Its enumerators come from
    // StatusLimitFor, which is keyed to the quality's ID, so the limit choices depend on the
    // quality variable.
    v.Label("Status  |de|Status  |fr|Etat  |it|Stato  |es|Status").Help(QualityHelp()).Class({9, 15}).Enumerated(1, 3);
    StatusLimitFor(v, ID_func1_AI_out_status_quality);
    ManualStatusActions(v);
    ManualHandling(v);
    return v.Done();
}

// The unit text follows the customer unit through CustomerUnitSymbol and is looked up each time
// the attributes are built. Together with the lower value's default of 0, the default range is 0
// to 100.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_pv_upper_range_value(CalculationContext context,
                                                                              CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final")
        .Help(TX("Defines the operational upper range value of the input value (100%)   in engineering units.  "
                 "|de|Legt den oberen Bereichswert des Eingangswerts (100%)   in technischen Einheiten fest.  "
                 "|fr|Définit la valeur supérieure de la plage de la valeur d'entrée (100%)   en unités techniques.  "
                 "|it|Definisce il valore superiore del campo del valore di ingresso (100%)   in unità tecniche.  "
                 "|es|Define el valor superior del rango del valor de entrada (100%)   en unidades técnicas."))
        .Class({14})
        .Float()
        .Default(100.0)
        .Handling({kRead, kWrite})
        .UnitBy(CustomerUnitSymbol);
    return v.Done();
}

// Gets its unit the same way as the upper value, through CustomerUnitSymbol. Its default of 0 is
// the bottom of the default 0 to 100 range.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_pv_lower_range_value(CalculationContext context,
                                                                              CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial")
        .Help(TX("Defines the operational lower range value of the input value (0%)   in engineering units.  "
                 "|de|Legt den unteren Bereichswert des Eingangswerts (0%)   in technischen Einheiten fest.  "
                 "|fr|Définit la valeur inférieure de la plage de la valeur d'entrée (0%)   en unités techniques.  "
                 "|it|Definisce il valore inferiore del campo del valore di ingresso (0%)   in unità tecniche.  "
                 "|es|Define el valor inferior del rango del valor de entrada (0%)   en unidades técnicas."))
        .Class({14})
        .Float()
        .Default(0.0)
        .Handling({kRead, kWrite})
        .UnitBy(CustomerUnitSymbol);
    return v.Done();
}

// Unlike the process-value range limits, this output lower value has no UnitBy, so it shows no
// customer-unit symbol.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_out_lower_range_value(CalculationContext context,
                                                                               CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label("Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial")
        .Help(TX("Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in "
                 "engineering units.  |de|Anfangswert (Ausgangssignalbereich): Unterer Bereichswert der "
                 "Prozess-   größe (0%) in technischen Einheiten.  |fr|Valeur initiale (plage du signal de sortie) : "
                 "valeur inférieure de la grandeur   de process (0%) en unités techniques.  |it|Valore iniziale (campo "
                 "del segnale di uscita): valore inferiore della variabile   di processo (0%) in unità tecniche.  "
                 "|es|Valor inicial (rango de la señal de salida): valor inferior de la variable   de proceso (0%) en "
                 "unidades técnicas."))
        .Class({14})
        .Float()
        .Default(0.0)
        .Handling({kRead, kWrite});
    return v.Done();
}
