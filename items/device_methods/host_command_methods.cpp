// Methods that give the host's own commands a place in the device's menus: the transfer
// button of the write-locking page and the device and view commands of the main menu.
// Their runs hold no statement; what the command does is the host's.
#include "core/attribute_calculation.h"
#include "items/device_methods/method_rule.h"
#include "items/kit/method.h"
#include "items/kit/text.h"

namespace {
// NoStatements does nothing with the run, not even CommitValues, so a run of any of these methods
// puts no values.
void NoStatements(MethodRun&) {}
}  // namespace

// ---- method_set ----

CDDObject* CAttributeCalculation::CalcAttributes_method_set(CalculationContext context, CDDObject* item) {
    // Only this method passes four fields, a label and a help text. The other host commands below
    // pass a label only.
    return BuildDeviceMethod(
        *this, context, item,
        {kOnline, 14, TX("Transfer  |de|Übertragen  |fr|Transférer  |it|Trasferisci  |es|Transferir"),
         TX("Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum Feldgerät.  "
            "|fr|Transférer : transfère les entrées à l'appareil de terrain.  "
            "|it|Trasferisci: Trasferisce dati all'apparecchio di campo.  "
            "|es|Transferir: transfiere entradas al aparato de campo.")});
}

int CAttributeCalculation::ExecuteMethod_method_set(CalculationContext context, CDDMethod* method, int methodArgument,
                                                    bool ignoreAbort) {
    // Execute passes this object's own host() into MethodBody, as every method here does.
    return MethodBody_method_set(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_set(CalculationContext context, CDDMethod* method, int methodArgument,
                                                 bool ignoreAbort, IAttributeCalculationHost* host) {
    // RunMethod receives the empty body, so the run itself changes no device values.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, NoStatements);
}

// ---- std_NodeAddress ----

CDDObject* CAttributeCalculation::CalcAttributes_std_NodeAddress(CalculationContext context, CDDObject* item) {
    // Every host command here is built with kOnline and has no offline twin, unlike the access
    // methods.
    return BuildDeviceMethod(*this, context, item,
                       {kOnline, 14,
                        TX("Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  "
                           "|it|Assegna indirizzo ...  |es|&Asignar dirección...")});
}

int CAttributeCalculation::ExecuteMethod_std_NodeAddress(CalculationContext context, CDDMethod* method,
                                                         int methodArgument, bool ignoreAbort) {
    // The NodeAddress method forwards with this object's host(), the same way the transfer method
    // does.
    return MethodBody_std_NodeAddress(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_std_NodeAddress(CalculationContext context, CDDMethod* method,
                                                      int methodArgument, bool ignoreAbort,
                                                      IAttributeCalculationHost* host) {
    // The NodeAddress run is empty, so it commits nothing.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, NoStatements);
}

// ---- std_LoadinDevice ----

CDDObject* CAttributeCalculation::CalcAttributes_std_LoadinDevice(CalculationContext context, CDDObject* item) {
    // The label carries a translation for each language in the same TX string, as the other host
    // commands do.
    return BuildDeviceMethod(*this, context, item,
                       {kOnline, 14,
                        TX("Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  "
                           "|it|&Carica nel dispositivo  |es|Cargar en &aparato")});
}

int CAttributeCalculation::ExecuteMethod_std_LoadinDevice(CalculationContext context, CDDMethod* method,
                                                          int methodArgument, bool ignoreAbort) {
    return MethodBody_std_LoadinDevice(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_std_LoadinDevice(CalculationContext context, CDDMethod* method,
                                                       int methodArgument, bool ignoreAbort,
                                                       IAttributeCalculationHost* host) {
    // The LoadinDevice run is empty, so it commits nothing.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, NoStatements);
}

// ---- std_LoadinPC ----

CDDObject* CAttributeCalculation::CalcAttributes_std_LoadinPC(CalculationContext context, CDDObject* item) {
    // The PC load command's descriptor has the same shape as the device load command: kOnline, 14
    // and a label.
    return BuildDeviceMethod(*this, context, item,
                       {kOnline, 14,
                        TX("Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  "
                           "|es|Cargar en &PG/PC")});
}

int CAttributeCalculation::ExecuteMethod_std_LoadinPC(CalculationContext context, CDDMethod* method,
                                                      int methodArgument, bool ignoreAbort) {
    return MethodBody_std_LoadinPC(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_std_LoadinPC(CalculationContext context, CDDMethod* method, int methodArgument,
                                                   bool ignoreAbort, IAttributeCalculationHost* host) {
    // The LoadinPC run is empty, so it commits nothing.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, NoStatements);
}

// ---- std_Funktionsleiste ----

CDDObject* CAttributeCalculation::CalcAttributes_std_Funktionsleiste(CalculationContext context, CDDObject* item) {
    // The toolbar and status bar commands have the same descriptor shape as the load commands:
    // kOnline, 14 and a label.
    return BuildDeviceMethod(*this, context, item,
                       {kOnline, 14,
                        TX("&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  "
                           "|es|Barra de &herramientas")});
}

int CAttributeCalculation::ExecuteMethod_std_Funktionsleiste(CalculationContext context, CDDMethod* method,
                                                             int methodArgument, bool ignoreAbort) {
    return MethodBody_std_Funktionsleiste(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_std_Funktionsleiste(CalculationContext context, CDDMethod* method,
                                                          int methodArgument, bool ignoreAbort,
                                                          IAttributeCalculationHost* host) {
    // The Funktionsleiste run is empty, so it commits nothing.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, NoStatements);
}

// ---- std_Statuszeile ----

CDDObject* CAttributeCalculation::CalcAttributes_std_Statuszeile(CalculationContext context, CDDObject* item) {
    return BuildDeviceMethod(*this, context, item,
                       {kOnline, 14,
                        TX("&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  "
                           "|es|Barra de &estado")});
}

int CAttributeCalculation::ExecuteMethod_std_Statuszeile(CalculationContext context, CDDMethod* method,
                                                         int methodArgument, bool ignoreAbort) {
    return MethodBody_std_Statuszeile(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_std_Statuszeile(CalculationContext context, CDDMethod* method,
                                                      int methodArgument, bool ignoreAbort,
                                                      IAttributeCalculationHost* host) {
    // The Statuszeile run is empty, so it commits nothing.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, NoStatements);
}

// ---- std_Update: each language's command text and key name "F5" are separated by a tab ----

CDDObject* CAttributeCalculation::CalcAttributes_std_Update(CalculationContext context, CDDObject* item) {
    // The F5 key name follows the tab in each language part of the update label.
    return BuildDeviceMethod(*this, context, item,
                       {kOnline, 14,
                        TX("&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  "
                           "|es|A&ctualizar\tF5")});
}

int CAttributeCalculation::ExecuteMethod_std_Update(CalculationContext context, CDDMethod* method, int methodArgument,
                                                    bool ignoreAbort) {
    return MethodBody_std_Update(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_std_Update(CalculationContext context, CDDMethod* method, int methodArgument,
                                                 bool ignoreAbort, IAttributeCalculationHost* host) {
    // The Update run is empty like the rest, so refreshing puts no values through this method.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, NoStatements);
}
