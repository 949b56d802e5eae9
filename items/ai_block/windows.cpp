// The block's online menus: the output displays, the diagnosis page, the alarm windows
// with their overview, limit and summary pages, the display page with its groups and the
// simulation dialog with its pages and groups.
#include "core/attribute_calculation.h"
#include "items/kit/collection_member_entry.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"

namespace {

// OutputLabel is the title of the output displays, the diagnosis page, both alarm windows, the
// display page and its output groups, and the simulation dialog.
const char* OutputLabel() { return "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"; }

// OutputValueHelp is the help text shared by the plain output display and the bar display.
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

// The six pages of both alarm windows, in their order.
MenuBuilder& AlarmPages(MenuBuilder& m) {
    // The pages go in this order: overview, summary, then the four limit pages from hi_hi down to
    // lo_lo. The builder is returned so that callers can keep chaining.
    return m.Entries({ID_Page_alarm_overview_func1, ID_Page_alarm_sum_func1, ID_Page_alarm_hi_hi_alm_func1,
                      ID_Page_alarm_hi_alm_func1, ID_Page_alarm_lo_alm_func1, ID_Page_alarm_lo_lo_alm_func1});
}

// A limit page: unacknowledged, state, subcode, the limit (read-only) and the alarm value.
MenuBuilder& LimitPage(MenuBuilder& m, std::int32_t unacknowledged, std::int32_t state, std::int32_t subcode,
                       std::int32_t limit, std::int32_t value) {
    // Only the limit is read-only. The unacknowledged, state, subcode and value entries keep the
    // default qualifier. Each caller passes the five IDs of one alarm, for example all five hi_hi
    // IDs.
    return m.Entries({unacknowledged, state, subcode}).Entry(limit, kReadOnly).Entry(value);
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_Val_func1_out_display(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Here the output value has no qualifier, unlike the bar display, where it is read-only.
    m.Label(OutputLabel()).Access(kOnline).Help(OutputValueHelp()).Entry(ID_func1_AI_out_value);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_BarVal_out_display_func1(CalculationContext context,
                                                                         CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The bar display shows the output value together with its lower and upper output range
    // values, all three read-only.
    m.Label("Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida")
        .Access(kOnline)
        .Help(OutputValueHelp())
        .Entry(ID_func1_AI_out_value, kReadOnly)
        .Entry(ID_func1_AI_out_lower_range_value, kReadOnly)
        .Entry(ID_func1_AI_out_upper_range_value, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_diagnosis_func1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Nine block identity and mode entries keep the default qualifier. Only simulation_enabled is
    // read-only, while the simulation input page lists it with no qualifier.
    m.Label(OutputLabel())
        .Access(kOnline)
        .Entries({ID_func1_AI_blk_object, ID_func1_AI_blk_parent_class, ID_func1_AI_blk_class,
                  ID_func1_AI_blk_dd_reference, ID_func1_AI_blk_dd_rev, ID_func1_AI_blk_profile,
                  ID_func1_AI_blk_profile_rev, ID_func1_AI_st_rev, ID_func1_AI_actual_mode})
        .Entry(ID_func1_AI_simulation_enabled, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineWindow_S_alarm_func1(CalculationContext context,
                                                                           CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // AlarmPages is applied to the builder after the label and access are set. The S and M windows
    // build the same six pages under the same title.
    AlarmPages(m.Label(OutputLabel()).Access(kOnline));
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineWindow_M_alarm_func1(CalculationContext context,
                                                                           CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // This is identical to the S window: same label, access and six pages.
    AlarmPages(m.Label(OutputLabel()).Access(kOnline));
    return m.Done();
}

// Three columns of four, upper alarm first: the limits, then the states and the alarm
// values as members of func1_blank.
CDDObject* CAttributeCalculation::CalcAttributes_Page_alarm_overview_func1(CalculationContext context,
                                                                          CDDObject* item) {
    // members is declared before m, so by C++ destruction order it is destroyed after the builder.
    CTempObjectList members;
    MenuBuilder m(*this, context, item);
    // The four limits are added read-only in upper-first order (hi_hi, hi, lo, lo_lo). This is the
    // reverse of the limits tabs.
    m.Label(TX("Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis"))
        .Access(kOnline)
        .Help(TX("Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: "
                 "Zustand, Spalte 3: Alarmwert  |fr|Colonne 1 : limite, colonne 2 : état, colonne 3 : valeur "
                 "d'alarme  |it|Colonna 1: limite, colonna 2: stato, colonna 3: valore di allarme  |es|Columna 1: "
                 "límite, columna 2: estado, columna 3: valor de alarma"))
        .Entry(ID_func1_AI_hi_hi_lim, kReadOnly)
        .Entry(ID_func1_AI_hi_lim, kReadOnly)
        .Entry(ID_func1_AI_lo_lim, kReadOnly)
        .Entry(ID_func1_AI_lo_lo_lim, kReadOnly);
    // static_cast assumes that item is a CDDMenu, so this builder must only be called for menu
    // items.
    auto* menu = static_cast<CDDMenu*>(item);
    // There are four states and then four values, each in the same hi_hi, hi, lo, lo_lo order as
    // the limits. 4 limits plus 8 members gives the 12 entries of three columns of four.
    for (const char* member : {"hi_hi_alm_state", "hi_alm_state", "lo_alm_state", "lo_lo_alm_state",
                               "hi_hi_alm_value", "hi_alm_value", "lo_alm_value", "lo_lo_alm_value"})
        AddCollectionMemberEntry(*this, context, menu, members, ID_func1_blank, member);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_alarm_hi_hi_alm_func1(CalculationContext context,
                                                                           CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(TX("Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme "
               "superiore  |es|Límite superior de alarma"))
        .Access(kOnline);
    // The hi_hi unacknowledged, state, subcode, limit and value IDs are passed in the order
    // LimitPage expects.
    LimitPage(m, ID_func1_AI_hi_hi_alm_unacknowledged, ID_func1_AI_hi_hi_alm_state, ID_func1_AI_hi_hi_alm_subcode,
              ID_func1_AI_hi_hi_lim, ID_func1_AI_hi_hi_alm_value);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_alarm_hi_alm_func1(CalculationContext context,
                                                                        CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(TX("Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di "
               "avviso superiore  |es|Límite superior de advertencia"))
        .Access(kOnline);
    // The hi alarm's five IDs are passed in the same order LimitPage expects.
    LimitPage(m, ID_func1_AI_hi_alm_unacknowledged, ID_func1_AI_hi_alm_state, ID_func1_AI_hi_alm_subcode,
              ID_func1_AI_hi_lim, ID_func1_AI_hi_alm_value);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_alarm_lo_alm_func1(CalculationContext context,
                                                                        CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(TX("Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di "
               "avviso inferiore  |es|Límite inferior de advertencia"))
        .Access(kOnline);
    // The lo alarm's five IDs are passed in the same order LimitPage expects.
    LimitPage(m, ID_func1_AI_lo_alm_unacknowledged, ID_func1_AI_lo_alm_state, ID_func1_AI_lo_alm_subcode,
              ID_func1_AI_lo_lim, ID_func1_AI_lo_alm_value);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_alarm_lo_lo_alm_func1(CalculationContext context,
                                                                           CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(TX("Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme "
               "inferiore  |es|Límite inferior de alarma"))
        .Access(kOnline);
    // The lo_lo alarm's five IDs are passed in the same order LimitPage expects.
    LimitPage(m, ID_func1_AI_lo_lo_alm_unacknowledged, ID_func1_AI_lo_lo_alm_state, ID_func1_AI_lo_lo_alm_subcode,
              ID_func1_AI_lo_lo_lim, ID_func1_AI_lo_lo_alm_value);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_alarm_sum_func1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // There are four alarm sums, current, unacknowledged, unreported and disabled, all with the
    // default qualifier.
    m.Label(TX("Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"))
        .Access(kOnline)
        .Entries({ID_func1_AI_current_state_alarm_sum, ID_func1_AI_unacknowledged_state_alarm_sum,
                  ID_func1_AI_unreported_state_alarm_sum, ID_func1_AI_disabled_state_alarm_sum});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_display_func1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The page shows the bar display first, then the output group, then the input group.
    m.Label(OutputLabel())
        .Access(kOnline)
        .Entries({ID_BarVal_out_display_func1, ID_Group_display_func1_out, ID_Group_display_func1_in});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Group_display_func1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Output status quality and limit are read-only here. The simulation output group lists the
    // same pair with no qualifier, and that limit is the one SetStatusLimit corrects.
    m.Label(OutputLabel())
        .Access(kOnline)
        .Entry(ID_BarVal_out_display_func1)
        .Entry(ID_func1_AI_out_status_quality, kReadOnly)
        .Entry(ID_func1_AI_out_status_limit, kReadOnly);
    return m.Done();
}

// Ends with the current alarm sum, as the member "alarm_sum" of func1_short.
CDDObject* CAttributeCalculation::CalcAttributes_Group_display_func1_out(CalculationContext context,
                                                                        CDDObject* item) {
    CTempObjectList members;
    MenuBuilder m(*this, context, item);
    m.Label(OutputLabel())
        .Access(kOnline)
        .Entry(ID_func1_AI_actual_mode)
        .Entry(ID_func1_AI_out_status_quality, kReadOnly)
        .Entry(ID_func1_AI_out_status_limit, kReadOnly);
    // As on the overview page, item is cast to CDDMenu, and the member entry is added after the
    // three builder entries.
    AddCollectionMemberEntry(*this, context, static_cast<CDDMenu*>(item), members, ID_func1_short, "alarm_sum");
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Group_display_func1_in(CalculationContext context,
                                                                       CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The input group holds only simulation_enabled, read-only.
    m.Label(TX("Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"))
        .Access(kOnline)
        .Entry(ID_func1_AI_simulation_enabled, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_simulation_func1(CalculationContext context,
                                                                              CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The dialog has two pages: the measured-value input page first, then the output page.
    m.Label(OutputLabel())
        .Access(kOnline)
        .Entries({ID_Page_simulation_input_func1, ID_Page_simulation_output_func1});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_simulation_input_func1(CalculationContext context,
                                                                            CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(TX("Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
               "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)"))
        .Access(kOnline)
        .Entries({ID_func1_AI_simulation_enabled, ID_Group_simulate_input_func1});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Group_simulate_input_func1(CalculationContext context,
                                                                           CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(TX("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
               "|es|Valor de simulación"))
        .Access(kOnline)
        .Entries({ID_func1_AI_simulate_value, ID_func1_AI_simulate_status_quality,
                  ID_func1_AI_simulate_status_limit});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_simulation_output_func1(CalculationContext context,
                                                                             CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(TX("Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
               "|es|Simulación (salida)"))
        .Access(kOnline)
        .Entries({ID_func1_AI_target_mode, ID_func1_AI_actual_mode, ID_Group_simulate_output_func1});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Group_simulate_output_func1(CalculationContext context,
                                                                            CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label("Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida")
        .Access(kOnline)
        .Entries({ID_func1_AI_out_value, ID_func1_AI_out_status_quality, ID_func1_AI_out_status_limit});
    return m.Done();
}
