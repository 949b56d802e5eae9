// The device menu of both main menus and its short online dialogs: simulation, reset and
// unit to bus.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/access_tests.h"
#include "items/menus/labels.h"

using namespace menu_tree;

// The service dialog is offered only under the hard-lock, view-only, service and debug codes.
CDDObject* CAttributeCalculation::CalcAttributes_Menu_S_Device(CalculationContext context, CDDObject* item) {
    // Only this builder uses kOffline access; every dialog it lists is built with kOnline.
    MenuBuilder m(*this, context, item);
    // The label is a TX text with language parts. The entries start with the standard node and
    // load items, then the short dialogs and the adjustment dialogs in menu order.
    m.Access(kOffline)
        .Label(TX("&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato"))
        .Entries({ID_std_NodeAddress, ID_std_LoadinDevice, ID_std_LoadinPC, ID_OnlineDialog_Simulation,
                  ID_OnlineDialog_Reset, ID_OnlineDialog_SetUnitToBus, ID_OnlineDialog_Adjust_BasicSetup,
                  ID_OnlineDialog_Adjust_SafetySettings, ID_OnlineDialog_Adjust_Temperature,
                  ID_OnlineDialog_Adjust_Linearisation, ID_OnlineDialog_Adjust_ExtendedCalibration,
                  ID_OnlineDialog_Adjust_ProfibusParam, ID_OnlineDialog_Adjust_Display,
                  ID_OnlineDialog_Adjust_Diagnostics, ID_OnlineDialog_Adjust_SystemParam});
    // The service dialog goes between system parameters and write locking. When ServiceCodeEntered
    // is false, the menu goes straight from system parameters to write locking.
    if (ServiceCodeEntered(m.conditions())) m.Entry(ID_OnlineDialog_Adjust_Service);
    // Write locking is added unconditionally, so it is always the last entry.
    m.Entry(ID_OnlineDialog_write_locking);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Simulation(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // There are three simulation pages: the two func1 pages and the manufacturer page built below.
    // The host simulation root lists the online variants of the same three pages.
    m.Access(kOnline)
        .Label(DeviceSimulationLabel())
        .Entries({ID_Page_simulation_input_func1, ID_Page_simulation_output_func1, ID_Page_Simulation});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_Simulation(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // These entries carry no qualifier, unlike the func1 simulation pages, which test the code.
    m.Access(kOnline)
        .Label(ManufacturerSimulationLabel())
        .Entries({ID_parSimulation, ID_parSimulationValueLevel, ID_parSimulationValueVolume});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_Reset(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The reset dialog and its only page share ResetLabel; that page holds the single reset
    // parameter.
    m.Access(kOnline).Label(ResetLabel()).Entry(ID_Page_Reset_1_1);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_Reset_1_1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOnline).Label(ResetLabel()).Entry(ID_parReset);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_SetUnitToBus(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Like reset, this is a dialog with one page, labelled the same as that page.
    m.Access(kOnline).Label(SetUnitToBusLabel()).Entry(ID_Page_SetUnitToBus_1_1);
    return m.Done();
}

// A page without entries: it gets an empty entry list.
CDDObject* CAttributeCalculation::CalcAttributes_Page_SetUnitToBus_1_1(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOnline).Label(SetUnitToBusLabel());
    return m.Done();
}
