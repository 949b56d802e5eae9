// The block's offline parameter tabs: the plain head tab and its read-only twin, and the
// tabs beneath them. Both head tabs list the unit text only while the output unit is the
// free text (1995).
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"

namespace {

// kUnitFromText is used only in OutputUnit, where it is compared with the output unit.
constexpr int kUnitFromText = 1995;

// PvRangeLabel is shared by the plain and read-only process value scale tabs, so both show the
// same title text.
const char* PvRangeLabel() {
    return TX("Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
              "|es|Escala v. medidos");
}
// OutscaleLabel gives the plain and read-only output scale tabs one shared title.
const char* OutscaleLabel() {
    return "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
           "|es|Escala de salida";
}
// LimitsLabel gives the plain and read-only limits tabs one shared title.
const char* LimitsLabel() {
    return TX("Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
              "|es|Límites de salida");
}

// The output unit, then the unit text while the unit is 1995, with the same qualifier.
MenuBuilder& OutputUnit(MenuBuilder& m, enumDDMenuItemQualificationType qualifier) {
    // The unit entry is always added, with the qualifier the caller passes. The plain head tab
    // passes kNoQualifier and the read-only twin passes kReadOnly.
    m.Entry(ID_func1_AI_out_unit, qualifier);
    // Example: if conditions() reports out_unit equal to 1995, the head tab lists the unit and
    // then the unit text. For any other unit the text entry is left out, and the tab goes straight
    // from the unit to the entries that follow.
    if (m.conditions().Equal(ID_func1_AI_out_unit, kUnitFromText)) m.Entry(ID_func1_AI_out_unit_text, qualifier);
    return m;
}

}  // namespace

// The plain head tab lists st_rev, the unit entries and pv_ftime with no qualifier, then seven
// sub-tabs in a fixed order.
CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // st_rev is added with no qualifier in both head tabs.
    m.Label("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida").Access(kOffline).Entry(ID_func1_AI_st_rev);
    OutputUnit(m, kNoQualifier)
        .Entries({ID_func1_AI_pv_ftime, ID_Tab_s_func1_batch, ID_Tab_s_func1_pv_range, ID_Tab_s_func1_outscale,
                  ID_Tab_s_func1_limits, ID_Tab_s_func1_FSafe, ID_Tab_s_func1_interface});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_func1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida").Access(kOffline).Entry(ID_func1_AI_st_rev);
    // In the twin, the unit, the unit text and pv_ftime are read-only. Its scale, limits and
    // fail-safe sub-tabs are the read-only _m versions, while the batch and interface sub-tabs are
    // the same ones the plain head tab lists.
    OutputUnit(m, kReadOnly)
        .Entry(ID_func1_AI_pv_ftime, kReadOnly)
        .Entries({ID_Tab_s_func1_batch, ID_Tab_m_func1_pv_range, ID_Tab_m_func1_outscale, ID_Tab_m_func1_limits,
                  ID_Tab_m_func1_FSafe, ID_Tab_s_func1_interface});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_batch(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The batch tab is listed by both head tabs. Its four entries carry no qualifier.
    m.Label(TX("Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
               "|es|Información batch"))
        .Access(kOffline)
        .Entries({ID_func1_AI_batch_id, ID_func1_AI_batch_unit, ID_func1_AI_batch_operation, ID_func1_AI_batch_phase});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_pv_range(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(PvRangeLabel())
        .Access(kOffline)
        .Entries({ID_func1_AI_pv_lower_range_value, ID_func1_AI_pv_upper_range_value});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_outscale(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(OutscaleLabel())
        .Access(kOffline)
        .Entries({ID_func1_AI_out_lower_range_value, ID_func1_AI_out_upper_range_value});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_func1_pv_range(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // This is the read-only twin of the process value scale tab: the same two range values, each
    // marked kReadOnly.
    m.Label(PvRangeLabel())
        .Access(kOffline)
        .Entry(ID_func1_AI_pv_lower_range_value, kReadOnly)
        .Entry(ID_func1_AI_pv_upper_range_value, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_func1_outscale(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // This is the read-only twin of the output scale tab: the lower and upper output range values,
    // each marked kReadOnly.
    m.Label(OutscaleLabel())
        .Access(kOffline)
        .Entry(ID_func1_AI_out_lower_range_value, kReadOnly)
        .Entry(ID_func1_AI_out_upper_range_value, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_func1_FSafe(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Both fail-safe entries are read-only, and this tab is listed only by the read-only head tab.
    m.Label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di "
            "guasto  |es|Comportamiento en caso de fallo")
        .Access(kOffline)
        .Entry(ID_func1_AI_FSafeType, kReadOnly)
        .Entry(ID_func1_AI_FSafeValue, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_limits(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The limits run from lowest to highest (lo_lo, lo, hi, hi_hi), then alarm_hys. The read-only
    // twin below keeps the same order.
    m.Label(LimitsLabel())
        .Access(kOffline)
        .Entries({ID_func1_AI_lo_lo_lim, ID_func1_AI_lo_lim, ID_func1_AI_hi_lim, ID_func1_AI_hi_hi_lim,
                  ID_func1_AI_alarm_hys});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_m_func1_limits(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Label(LimitsLabel()).Access(kOffline);
    // The loop adds each ID with kReadOnly, giving the same result as a chain of Entry calls. The
    // list must keep the order of the plain limits tab.
    for (std::int32_t entry : {ID_func1_AI_lo_lo_lim, ID_func1_AI_lo_lim, ID_func1_AI_hi_lim, ID_func1_AI_hi_hi_lim,
                               ID_func1_AI_alarm_hys})
        m.Entry(entry, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_interface(CalculationContext context,
                                                                      CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Both head tabs share this tab. Its single decimal-point entry carries no qualifier.
    m.Label(TX("Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
               "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"))
        .Access(kOffline)
        .Entry(ID_func1_AI_out_decimal_point);
    return m.Done();
}
