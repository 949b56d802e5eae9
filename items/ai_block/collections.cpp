// The block's three collections: named groups of block variables that menus take members
// of by collection and member name. None has a label text; every member's help is empty.
#include "core/attribute_calculation.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"

// Builds a four-member collection from mode, simulation and output variables. The member names are
// what menus use to find members, so renaming one breaks any menu that names it. The name "out"
// maps to ID_func1_AI_out_value, so member names need not match the variable IDs. All four entries
// share the one text in output, so editing it changes the text of every member at once.
CDDObject* CAttributeCalculation::CalcAttributes_func1(CalculationContext, CDDObject* item) {
    const char* output = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
    return BuildCollection(*this, item, nullptr,
                           {{"actual_mode", ID_func1_AI_actual_mode, output},
                            {"simulation_enabled", ID_func1_AI_simulation_enabled, output},
                            {"out", ID_func1_AI_out_value, output},
                            {"simulate_value", ID_func1_AI_simulate_value, output}});
}

// Builds a one-member collection that holds only the current-state alarm sum, under the member
// name "alarm_sum". The unacknowledged, unreported and disabled alarm sums built in modes.cpp are
// not members here.
CDDObject* CAttributeCalculation::CalcAttributes_func1_short(CalculationContext, CDDObject* item) {
    return BuildCollection(*this, item, nullptr,
                           {{"alarm_sum", ID_func1_AI_current_state_alarm_sum,
                             TX("Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  "
                                "|es|Alarma agrupada")}});
}

// Builds an eleven-member collection: actual mode, simulation, output, then the four limit states
// and the four limit values, each group ordered lo_lo, lo, hi, hi_hi. The first three members use
// the same member names and IDs as the collection in CalcAttributes_func1, but each has its own
// text here. Menus find members by collection and member name, so a renamed or dropped entry
// breaks any menu that names it.
CDDObject* CAttributeCalculation::CalcAttributes_func1_blank(CalculationContext, CDDObject* item) {
    return BuildCollection(
        *this, item, nullptr,
        {{"actual_mode", ID_func1_AI_actual_mode,
          "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"},
         {"simulation_enabled", ID_func1_AI_simulation_enabled,
          TX("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación")},
         {"out", ID_func1_AI_out_value,
          "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"},
         {"lo_lo_alm_state", ID_func1_AI_lo_lo_alm_state,
          TX("Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
             "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma")},
         {"lo_alm_state", ID_func1_AI_lo_alm_state,
          TX("Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement "
             "inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de "
             "advertencia")},
         {"hi_alm_state", ID_func1_AI_hi_alm_state,
          TX("Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement "
             "supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de "
             "advertencia")},
         {"hi_hi_alm_state", ID_func1_AI_hi_hi_alm_state,
          TX("Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
             "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma")},
         {"lo_lo_alm_value", ID_func1_AI_lo_lo_alm_value,
          TX("Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
             "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma")},
         {"lo_alm_value", ID_func1_AI_lo_alm_value,
          TX("Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement "
             "inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia")},
         {"hi_alm_value", ID_func1_AI_hi_alm_value,
          TX("Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement "
             "supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia")},
         {"hi_hi_alm_value", ID_func1_AI_hi_hi_alm_value,
          TX("Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
             "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma")}});
}
