// The host's observe, trend, diagnosis and simulation roots with their pages.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/access_tests.h"
#include "items/menus/labels.h"

using namespace menu_tree;

namespace {

// This has the same shape as the adjustment pages' helper: online access, a label and unqualified
// entries. Because it sits in an unnamed namespace, it is local to this file.
CDDObject* BuildView(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                     const char* label, std::initializer_list<std::int32_t> entries) {
    MenuBuilder m(calc, context, item);
    m.Access(kOnline).Label(label).Entries(entries);
    return m.Done();
}

// A simulation page of the analog-input block: editable under the customer, service and
// debug codes, otherwise every entry read-only.
CDDObject* BuildSimulationPage(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                               const char* label, std::initializer_list<std::int32_t> entries) {
    MenuBuilder m(calc, context, item);
    m.Access(kOnline).Label(label).Entries({});  // the empty list, then the test
    // Example: under the service code, editable is true and every entry gets kNoQualifier. Under
    // the view-only service code or the hard-lock code, it is false and each entry gets kReadOnly.
    const bool editable =
        CodeIsOneOf(m.conditions(), {kAccessCustomerCode, kAccessServiceCode, kAccessDebugUnlockCode});
    // The qualifier is decided once before the loop, so a page never mixes editable and read-only
    // entries. The entries keep the order of the list.
    for (auto entry : entries) m.Entry(entry, editable ? kNoQualifier : kReadOnly);
    return m.Done();
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_DTM_observe_menu(CalculationContext context, CDDObject* item) {
    // The observe root lists three pages, each built by a method below.
    return BuildView(*this, context, item, "Observe|de|Beobachten",
                     {ID_DTM_Observe_MeasuredValue, ID_DTM_Observe_AIBlock, ID_DTM_Observe_DisplayValue});
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_Observe_MeasuredValue(CalculationContext context,
                                                                         CDDObject* item) {
    // The measured value is followed by level, distance, echo quality and the current error, all
    // without qualifier.
    return BuildView(*this, context, item, "Measured value|de|Messwert",
                     {ID_parMeasuredValue, ID_parMeasuredLevel, ID_parMeasuredDistance, ID_parEchoQuality,
                      ID_parActualError});
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_Observe_AIBlock(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The label is set here, and the entries follow one by one from the loop.
    m.Access(kOnline).Label("Output|de|Ausgang");
    // All five output entries get kReadOnly whatever code is entered. On the simulation pages,
    // some of the same AI values become editable under the customer, service and debug codes.
    for (auto entry : {ID_func1_AI_out_value, ID_func1_AI_actual_mode, ID_func1_AI_out_status_quality,
                       ID_func1_AI_out_status_limit, ID_func1_AI_simulation_enabled})
        m.Entry(entry, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_Observe_DisplayValue(CalculationContext context,
                                                                        CDDObject* item) {
    return BuildView(*this, context, item, "Display value",
                     {ID_parPADisplayValue, ID_parPADisplayValueStatus, ID_parPADisplayValueAvailable});
}

// The trend and diagnosis roots have no label text: only the empty label.
CDDObject* CAttributeCalculation::CalcAttributes_DTM_trend_menu(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // NoLabel takes the place of the Label call. The entries mix device parameters with the AI
    // output value.
    m.Access(kOnline)
        .NoLabel()
        .Entries({ID_parMeasuredValue, ID_parMeasuredLevel, ID_parMeasuredDistance, ID_parEchoQuality,
                  ID_func1_AI_out_value});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_diagnosis_menu(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The diagnosis root lists two online windows and no pages.
    m.Access(kOnline).NoLabel().Entries({ID_OnlineWindow_diagnosis, ID_OnlineWindow_S_alarm_func1});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_Simulation_menu(CalculationContext context, CDDObject* item) {
    // This lists the online variants of the simulation pages, whereas the device-menu simulation
    // dialog lists the other three page IDs. Both use DeviceSimulationLabel.
    return BuildView(*this, context, item, DeviceSimulationLabel(),
                     {ID_Page_simulation_input_func1_online, ID_Page_simulation_output_func1_online,
                      ID_Page_Simulation_online});
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_simulation_input_func1_online(CalculationContext context,
                                                                                  CDDObject* item) {
    // This goes through BuildSimulationPage, so the enable, value and two status entries all
    // follow its single code test.
    return BuildSimulationPage(*this, context, item,
                               TX("Simulation (Measured Value)  |de|Simulation (Meßwert)  "
                                  "|fr|Simulation (Valeur de mesure)  |it|Simulazione (valore di misura)  "
                                  "|es|Simulación (valor medido)"),
                               {ID_func1_AI_simulation_enabled, ID_func1_AI_simulate_value,
                                ID_func1_AI_simulate_status_quality, ID_func1_AI_simulate_status_limit});
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_simulation_output_func1_online(CalculationContext context,
                                                                                   CDDObject* item) {
    // The output page includes ID_func1_AI_target_mode, so the mode entry is under the same code
    // test as the output values.
    return BuildSimulationPage(*this, context, item,
                               TX("Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  "
                                  "|it|Simulazione (uscita)  |es|Simulación (salida)"),
                               {ID_func1_AI_target_mode, ID_func1_AI_actual_mode, ID_func1_AI_out_value,
                                ID_func1_AI_out_status_quality, ID_func1_AI_out_status_limit});
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_Simulation_online(CalculationContext context, CDDObject* item) {
    // This is built with BuildView rather than BuildSimulationPage, so these three entries carry
    // no qualifier whichever code is entered, unlike the two func1 pages.
    return BuildView(*this, context, item, ManufacturerSimulationLabel(),
                     {ID_parSimulation, ID_parSimulationValueLevel, ID_parSimulationValueVolume});
}
