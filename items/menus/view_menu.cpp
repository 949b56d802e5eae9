// The view menu with its display and device-status windows; the measured-value page shows
// its bar only for customer-unit modes with linear or horizontal-cylinder linearisation.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/labels.h"

using namespace menu_tree;

namespace {

// Values of the level/ullage mode and of the linearisation that the bar display needs.
constexpr int kLevelCustomerUnits = 0;
// These values are compared by equality with the level/ullage mode and the linearisation in
// Page_display_measure. A mode or linearisation with any other value hides the bar.
constexpr int kUllageCustomerUnits = 2;
constexpr int kLinear = 0;
constexpr int kHorizontalCylinder = 20;

// Sets the label, then online access, then the entries, all without a qualifier. Unlike the
// parameter-table groups, the access comes after the label and is online.
CDDObject* BuildView(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                     const char* label, std::initializer_list<std::int32_t> entries) {
    MenuBuilder m(calc, context, item);
    m.Label(label).Access(kOnline).Entries(entries);
    return m.Done();
}

}  // namespace

// The view menu lists its three windows before the three standard entries.
CDDObject* CAttributeCalculation::CalcAttributes_Menu_S_View(CalculationContext context, CDDObject* item) {
    return BuildView(*this, context, item, TX("View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver"),
                     {ID_OnlineWindow_display, ID_OnlineWindow_S_alarm_func1, ID_OnlineWindow_diagnosis,
                      ID_std_Funktionsleiste, ID_std_Statuszeile, ID_std_Update});
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineWindow_display(CalculationContext context, CDDObject* item) {
    return BuildView(*this, context, item,
                     TX("Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  "
                        "|it|Visualizza valori di misura/processo  |es|Visualizar valores medidos"),
                     {ID_Page_display_measure, ID_Page_display_func1, ID_Page_display_value});
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_display_measure(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    const Conditions& c = m.conditions();
    m.Label(TX("Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido"))
        .Access(kOnline);
    // The mode counts only when it equals one of the two customer-unit values.
    const bool customerUnits =
        c.Equal(ID_parLevelUllageMode, kLevelCustomerUnits) || c.Equal(ID_parLevelUllageMode, kUllageCustomerUnits);
    // For example, mode 2 with linearisation 20 adds the bar before group_1, and so does mode 2
    // with linearisation 0. Mode 1, or any other linearisation, leaves only group_1, which is
    // added in every case.
    if (customerUnits && (c.Equal(ID_parLinearisation, kLinear) || c.Equal(ID_parLinearisation, kHorizontalCylinder)))
        m.Entry(ID_BarVal_measuredValue);
    m.Entry(ID_group_1);
    return m.Done();
}

// The value, then the lower and the upper end of the bar.
CDDObject* CAttributeCalculation::CalcAttributes_BarVal_measuredValue(CalculationContext context, CDDObject* item) {
    // The upper end is the maximum volume, the same parameter that the parameter table's
    // linearisation group lists.
    return BuildView(*this, context, item, MeasuredValueLabel(),
                     {ID_parMeasuredValue, ID_parBarLowerRange, ID_parMaxVolume});
}

CDDObject* CAttributeCalculation::CalcAttributes_group_1(CalculationContext context, CDDObject* item) {
    // This view is built with an empty label. Each of its five value windows has a builder below
    // that wraps one parameter under its own label.
    return BuildView(*this, context, item, "",
                     {ID_Val_parMeasuredValue, ID_Val_parMeasuredDistance, ID_Val_parMeasuredLevel,
                      ID_Val_parEchoQuality, ID_Val_parActualError});
}

CDDObject* CAttributeCalculation::CalcAttributes_Val_parMeasuredValue(CalculationContext context, CDDObject* item) {
    // Reuses the bar's measured-value label, so both read alike.
    return BuildView(*this, context, item, MeasuredValueLabel(), {ID_parMeasuredValue});
}

CDDObject* CAttributeCalculation::CalcAttributes_Val_parMeasuredDistance(CalculationContext context, CDDObject* item) {
    return BuildView(*this, context, item,
                     "measured dist.|de|gemessene Dist.|fr|distance mesuree|es|gemessene Dist.|it|Distanza mis.|nl|meetafstand",
                     {ID_parMeasuredDistance});
}

CDDObject* CAttributeCalculation::CalcAttributes_Val_parMeasuredLevel(CalculationContext context, CDDObject* item) {
    return BuildView(*this, context, item,
                     "measured level|de|gemess. Fuellst.|fr|niveau mesure|es|gemess. Fuellst.|it|Livello mis.|nl|gemeten niveau",
                     {ID_parMeasuredLevel});
}

CDDObject* CAttributeCalculation::CalcAttributes_Val_parEchoQuality(CalculationContext context, CDDObject* item) {
    return BuildView(*this, context, item,
                     TX("echo quality|de|Echoqualitaet|fr|Qualite echo|es|Echoqualitaet|it|Qualità eco|nl|echokwaliteit"),
                     {ID_parEchoQuality});
}

CDDObject* CAttributeCalculation::CalcAttributes_Val_parActualError(CalculationContext context, CDDObject* item) {
    return BuildView(*this, context, item,
                     "present error|de|aktueller Fehler|fr|defaut actuel|es|aktueller Fehler|it|errore attuale|nl|actuele fout",
                     {ID_parActualError});
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_display_value(CalculationContext context, CDDObject* item) {
    // The page and its one window share this label, and the window lists the same display-value
    // trio that ends the PROFIBUS group.
    return BuildView(*this, context, item, "display value", {ID_Val_parPADisplayValue});
}

CDDObject* CAttributeCalculation::CalcAttributes_Val_parPADisplayValue(CalculationContext context, CDDObject* item) {
    return BuildView(*this, context, item, "display value",
                     {ID_parPADisplayValue, ID_parPADisplayValueStatus, ID_parPADisplayValueAvailable});
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineWindow_diagnosis(CalculationContext context, CDDObject* item) {
    // Lists the general, physical-block and func1 diagnosis pages in that order.
    return BuildView(*this, context, item,
                     TX("Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  "
                        "|es|Estado del aparato"),
                     {ID_Page_diagnosis_general, ID_Page_diagnosis_phys_block, ID_Page_diagnosis_func1});
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_diagnosis_general(CalculationContext context, CDDObject* item) {
    // The tag number and the device identity values come first, ending with the diagnosis value.
    return BuildView(*this, context, item, TX("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General"),
                     {ID_parTagNumber, ID_phys_device_man_id, ID_phys_device_id, ID_phys_device_ser_num,
                      ID_phys_software_rev, ID_phys_hardware_rev, ID_phys_install_date, ID_phys_diagnosis});
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_diagnosis_phys_block(CalculationContext context,
                                                                         CDDObject* item) {
    // The physical block's object, class, reference and profile values come first, ending with
    // ID_phys_st_rev and the actual mode.
    return BuildView(*this, context, item,
                     TX("Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico"),
                     {ID_phys_blk_object, ID_phys_blk_parent_class, ID_phys_blk_class, ID_phys_blk_dd_reference,
                      ID_phys_blk_dd_rev, ID_phys_blk_profile, ID_phys_blk_profile_rev, ID_phys_st_rev,
                      ID_phys_actual_mode});
}
