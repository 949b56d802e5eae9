// The reset functions of the device: four methods that write a FACTORY_RESET code to the
// physical block (factory settings 1, warm start 2506, bus address 2712, or a code the user
// enters), the dialog and page that offer three of them, and the measured-value menu.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/method.h"
#include "items/kit/method.h"
#include "items/kit/text.h"

namespace {

// Label of both the online reset dialog and the reset page, so a change here renames both of them.
constexpr char kMasterReset[] = "Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro";
// Help text shared by the dialog and the page in the same way as the label above.
constexpr char kMasterResetHelp[] =
    "Commands the field device electronics to reset.  |de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
    "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  |it|Genera un reset della "
    "parte elettronica degli apparecchi di campo.  |es|Efectúa un reset de la electrónica del aparato de campo.";
// Used twice: as the label of the factory-settings method and as the text of its confirmation
// prompt, so the user confirms the same wording the menu shows.
constexpr char kFactoryReset[] =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
    "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro";
// The text the warm start shows: stored without blanks before the bars, Spanish under "|sp|".
constexpr char kWarmStartMessage[] =
    "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";

// Codes that three of the methods put into ID_phys_factory_reset before the write; the
// device-specific method has no constant because the user enters its code.
constexpr int kResetToFactorySettings = 1;
constexpr int kWarmStart = 2506;
constexpr int kResetBusAddress = 2712;

// The reset methods: class 14, online, label once, validity.
CDDObject* BuildResetMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                            const char* label) {
    // The step list fixes the order in which the attributes are laid down: class, access, label,
    // validity. All four reset methods go through here, so a change of order or class reaches
    // every one of them.
    return BuildMethodInOrder(calc, context, item, {kOnline, 14, label},
                              {MethodStep::Class, MethodStep::Access, MethodStep::Label, MethodStep::Validity});
}

// The code reaches the device with the write command; the values are then committed twice.
void WriteResetAndCommit(MethodRun& run) {
    // Shared tail of all four method bodies. Each body first puts or prompts a code into
    // ID_phys_factory_reset, so the write comes after a value set in the same run.
    run.SendWriteCommand(ID_write_phys_factory_reset);
    run.CommitValues();
    run.CommitValues();
}

}  // namespace

// ---- menus ----

CDDObject* CAttributeCalculation::CalcAttributes___menu_Observe(CalculationContext context, CDDObject* item) {
    // A menu without a label that holds only the measured value; it shares no texts or entries
    // with the reset items below.
    MenuBuilder m(*this, context, item);
    m.Access(kOffline).NoLabel().Entries({ID_parMeasuredValue});
    return m.Done();
}

// The dialog holds only the reset page and repeats its label and help, so the item the user opens
// and the page it shows carry one name.
CDDObject* CAttributeCalculation::CalcAttributes_OnlineDialog_reset(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline).Label(TX(kMasterReset)).Help(TX(kMasterResetHelp)).Entries({ID_Page_reset});
    return m.Done();
}

// The page lists the diagnosis variable ahead of three reset methods; the device-specific method
// is not among its entries.
CDDObject* CAttributeCalculation::CalcAttributes_Page_reset(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label(TX(kMasterReset))
        .Help(TX(kMasterResetHelp))
        .Entries({ID_phys_diagnosis, ID_method_phys_factory_reset_params, ID_method_phys_factory_reset_warm,
                  ID_method_phys_factory_reset_address});
    return m.Done();
}

// ---- method_phys_factory_reset_params ----

CDDObject* CAttributeCalculation::CalcAttributes_method_phys_factory_reset_params(CalculationContext context,
                                                                                CDDObject* item) {
    // Label only; the code this method writes is set in its body below.
    return BuildResetMethod(*this, context, item, TX(kFactoryReset));
}

// Each Execute entry point forwards to the matching MethodBody with host(). The body takes the
// host as a parameter, so the same steps run against whichever host is handed in.
int CAttributeCalculation::ExecuteMethod_method_phys_factory_reset_params(CalculationContext context,
                                                                          CDDMethod* method, int methodArgument,
                                                                          bool ignoreAbort) {
    return MethodBody_method_phys_factory_reset_params(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_phys_factory_reset_params(CalculationContext context, CDDMethod* method,
                                                                       int methodArgument, bool ignoreAbort,
                                                                       IAttributeCalculationHost* host) {
    // Steps in order: the confirmation, then code 1 into the reset variable, then the shared
    // write. The value is set before the write is reached.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        run.Acknowledge(CStrPP(TX(kFactoryReset)), {});
        run.PutIntValue(ID_phys_factory_reset, kResetToFactorySettings);
        WriteResetAndCommit(run);
    });
}

// ---- method_phys_factory_reset_warm ----

CDDObject* CAttributeCalculation::CalcAttributes_method_phys_factory_reset_warm(CalculationContext context,
                                                                              CDDObject* item) {
    return BuildResetMethod(
        *this, context, item,
        TX("Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente"));
}

// Forwarding entry of the warm-start method, built the same way as the other three.
int CAttributeCalculation::ExecuteMethod_method_phys_factory_reset_warm(CalculationContext context, CDDMethod* method,
                                                                        int methodArgument, bool ignoreAbort) {
    return MethodBody_method_phys_factory_reset_warm(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_phys_factory_reset_warm(CalculationContext context, CDDMethod* method,
                                                                     int methodArgument, bool ignoreAbort,
                                                                     IAttributeCalculationHost* host) {
    // Same sequence as the factory-settings body, with the warm-start code 2506 in place of 1.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        // sz is filled with the warm-start text and handed to the prompt as a named variable,
        // together with iLen of 512; the prompt text itself is the same string.
        StringLocal sz;
        int iLen = 512;
        sz.Set(TX(kWarmStartMessage));
        run.Acknowledge(CStrPP(sz.c_str()), {{"sz", CDDCommonVariant(sz.c_str())}, {"iLen", CDDCommonVariant(iLen)}});
        run.PutIntValue(ID_phys_factory_reset, kWarmStart);
        WriteResetAndCommit(run);
    });
}

// ---- method_phys_factory_reset_address ----

CDDObject* CAttributeCalculation::CalcAttributes_method_phys_factory_reset_address(CalculationContext context,
                                                                                 CDDObject* item) {
    // The label names address 126, while the body only writes the code 2712.
    return BuildResetMethod(*this, context, item,
                            TX("Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de "
                               "l'adresse à '126'  |it|Riportare l'indirizzo su '126'  |es|Reponer dirección a "
                               "'126'"));
}

int CAttributeCalculation::ExecuteMethod_method_phys_factory_reset_address(CalculationContext context,
                                                                           CDDMethod* method, int methodArgument,
                                                                           bool ignoreAbort) {
    return MethodBody_method_phys_factory_reset_address(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_phys_factory_reset_address(CalculationContext context,
                                                                        CDDMethod* method, int methodArgument,
                                                                        bool ignoreAbort,
                                                                        IAttributeCalculationHost* host) {
    // There is no confirmation step here: the address method puts 2712 and writes at once, unlike
    // the other two fixed-code methods.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        run.PutIntValue(ID_phys_factory_reset, kResetBusAddress);
        WriteResetAndCommit(run);
    });
}

// ---- method_phys_factory_reset_device_specific ----

CDDObject* CAttributeCalculation::CalcAttributes_method_phys_factory_reset_device_specific(CalculationContext context,
                                                                                         CDDObject* item) {
    // Label of a method that the reset page does not list; its body asks the user for the code.
    return BuildResetMethod(*this, context, item,
                            TX("Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro "
                               "(spécifique à l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  "
                               "|es|Reset (específ. aparato)"));
}

int CAttributeCalculation::ExecuteMethod_method_phys_factory_reset_device_specific(CalculationContext context,
                                                                                   CDDMethod* method,
                                                                                   int methodArgument,
                                                                                   bool ignoreAbort) {
    return MethodBody_method_phys_factory_reset_device_specific(context, method, methodArgument, ignoreAbort,
                                                                host());
}

int CAttributeCalculation::MethodBody_method_phys_factory_reset_device_specific(CalculationContext context,
                                                                                CDDMethod* method,
                                                                                int methodArgument, bool ignoreAbort,
                                                                                IAttributeCalculationHost* host) {
    // The body sets no code itself: PromptVariableValue lets the user enter ID_phys_factory_reset,
    // and the shared write follows whatever was entered.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, [](MethodRun& run) {
        StringLocal sz;  // never assigned: handed over empty
        run.PromptVariableValue(CStrPP(TX("Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset")),
                                ID_phys_factory_reset, {{"sz", CDDCommonVariant(sz.c_str())}});
        WriteResetAndCommit(run);
    });
}
