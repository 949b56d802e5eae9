// The profile tabs and their read-only twins; the helpers serve the offline and online
// copies as well.
#include "items/menus/profile_tabs.h"

#include "items/kit/menu.h"
#include "items/kit/text.h"

namespace menu_tree {

namespace {

// Each of the eleven tabs maps to one label, and every caller passing the same tab gets that
// label, so a change here reaches the base tab, its read-only twin and every copy at once.
const char* Label(ProfileTab tab) {
    switch (tab) {
        case ProfileTab::kRoot:
            return TX("Ultrasonic Level Meter  |de|Ultraschall Füllstandsmeßeinrichtung");
        case ProfileTab::kIdent:
            return TX("Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  "
                      "|es|Identificación");
        case ProfileTab::kOperationUnit:
            return TX("Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  "
                      "|es|Unidad operativa");
        case ProfileTab::kDevice:
            return TX("Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato");
        case ProfileTab::kInput:
            return TX("Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada");
        case ProfileTab::kMeasurementWindow:
            return TX("Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  "
                      "|it|Scala di valori di misura  |es|Escala v. medidos");
        case ProfileTab::kOutput:
            return TX("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida");
        case ProfileTab::kOutputSignal:
            return TX("Output Signal  |de|Ausgangssignal  |fr|Signal de sortie  |it|Segnale di uscita  "
                      "|es|Señal de salida");
        case ProfileTab::kOutputLimits:
            return TX("Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  "
                      "|it|Limiti di uscita  |es|Límites de salida");
        case ProfileTab::kFailSafe:
            return TX("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
                      "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo");
        case ProfileTab::kCertificates:
            return TX("Certificates and Approvals  |de|Zertifikate und Zulassungen  "
                      "|fr|Certificats et homologations  |it|Certificati e omologazioni  "
                      "|es|Certificados y homologaciones");
    }
    // Reached only when tab holds a value outside the eleven enumerators, for example one cast
    // from an integer; that tab then gets an empty label.
    return "";
}

// Adds the variables in list order, all with the one qualifier the caller passes, so a tab is
// either wholly qualified or wholly unqualified.
void AddVariables(MenuBuilder& m, std::initializer_list<std::int32_t> variables,
                  enumDDMenuItemQualificationType qualifier) {
    for (auto variable : variables) m.Entry(variable, qualifier);
}

// Only the seven tabs that hold variables have a case, and each one returns the call, so no case
// falls through. The root, identification, input and output tabs name sub-tabs instead and reach
// the default.
void AddVariables(MenuBuilder& m, ProfileTab tab, enumDDMenuItemQualificationType qualifier) {
    switch (tab) {
        case ProfileTab::kOperationUnit:
            return AddVariables(m, {ID_phys_tag_desc, ID_phys_descriptor, ID_phys_message}, qualifier);
        case ProfileTab::kDevice:
            return AddVariables(m,
                                {ID_phys_device_man_id, ID_phys_device_ser_num, ID_phys_software_rev,
                                 ID_phys_hardware_rev, ID_phys_install_date, ID_phys_st_rev},
                                qualifier);
        case ProfileTab::kMeasurementWindow:
            return AddVariables(m, {ID_func1_AI_pv_lower_range_value, ID_func1_AI_pv_upper_range_value}, qualifier);
        case ProfileTab::kOutputSignal:
            return AddVariables(m,
                                {ID_func1_AI_out_lower_range_value, ID_func1_AI_out_upper_range_value,
                                 ID_func1_AI_out_unit, ID_func1_AI_out_unit_text, ID_func1_AI_pv_ftime,
                                 ID_func1_AI_out_decimal_point},
                                qualifier);
        case ProfileTab::kOutputLimits:
            return AddVariables(m,
                                {ID_func1_AI_lo_lo_lim, ID_func1_AI_lo_lim, ID_func1_AI_hi_lim, ID_func1_AI_hi_hi_lim,
                                 ID_func1_AI_alarm_hys},
                                qualifier);
        case ProfileTab::kFailSafe:
            return AddVariables(m, {ID_func1_AI_FSafeType, ID_func1_AI_FSafeValue}, qualifier);
        case ProfileTab::kCertificates:
            return AddVariables(m, {ID_phys_device_certification}, qualifier);
        default:
            // With NDEBUG defined the assert is gone and the function just returns, so a wrong
            // call to BuildTabOfVariables yields a tab with a label and access but no entries.
            assert(false && "a tab of sub-tabs has no variables");
            return;
    }
}

}  // namespace

// The base and offline tabs put their access first, the online copies after the entries.
CDDObject* BuildTabOfTabs(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                          enumDDAccessType access, ProfileTab tab, std::initializer_list<std::int32_t> subTabs) {
    // Any access other than kOffline or kOnline sets no access at all, and in both branches the
    // label comes before the sub-tabs. Sub-tabs are added without a qualifier, so a tree becomes
    // read-only only through the twin sub-tabs it names.
    MenuBuilder m(calc, context, item);
    if (access == kOffline) m.Access(access);
    m.Label(Label(tab)).Entries(subTabs);
    if (access == kOnline) m.Access(access);
    return m.Done();
}

CDDObject* BuildTabOfVariables(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                               enumDDAccessType access, ProfileTab tab, enumDDMenuItemQualificationType qualifier) {
    // The access rule is the same as in BuildTabOfTabs. The variables between the label and the
    // access depend only on the tab, so every caller passing the same tab gets the same variables,
    // differing only in access and qualifier.
    MenuBuilder m(calc, context, item);
    if (access == kOffline) m.Access(access);
    m.Label(Label(tab));
    AddVariables(m, tab, qualifier);
    if (access == kOnline) m.Access(access);
    return m.Done();
}

}  // namespace menu_tree

using namespace menu_tree;

// ---- the base tree ----

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_PA_Profil(CalculationContext context, CDDObject* item) {
    // Every builder in the base tree passes kOffline and, for variable tabs, kNoQualifier. The
    // root names four sub-tabs, each built below.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kRoot,
                          {ID_Tab_s_ident, ID_Tab_s_input, ID_Tab_s_output, ID_Tab_s_certificates});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident(CalculationContext context, CDDObject* item) {
    // Identification splits into the operation-unit and device tabs, whose variables come from
    // AddVariables.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kIdent,
                          {ID_Tab_s_ident_opunit, ID_Tab_s_ident_device});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_opunit(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOperationUnit, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_device(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kDevice, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input(CalculationContext context, CDDObject* item) {
    // The input tab has a single sub-tab: the measurement window with the lower and upper range
    // values.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kInput, {ID_Tab_s_input_measwindow});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_measwindow(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kMeasurementWindow, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output(CalculationContext context, CDDObject* item) {
    // The fail-safe sub-tab keeps its func1 id but is labelled and filled as
    // ProfileTab::kFailSafe.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kOutput,
                          {ID_Tab_s_output_signal, ID_Tab_s_output_limits, ID_Tab_s_func1_FSafe});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_signal(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputSignal, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_limits(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputLimits, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_FSafe(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kFailSafe, kNoQualifier);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_certificates(CalculationContext context, CDDObject* item) {
    // The certificates tab holds one variable, the device certification.
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kCertificates, kNoQualifier);
}

// ---- the read-only twins ----

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_PA_Profil_RO(CalculationContext context, CDDObject* item) {
    // The twin root shares the base root's label but names only _RO sub-tabs, so every tab reached
    // from it is read-only. A tab added to the base tree needs a twin here as well.
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kRoot,
                          {ID_Tab_s_ident_RO, ID_Tab_s_input_RO, ID_Tab_s_output_RO, ID_Tab_s_certificates_RO});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_RO(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kIdent,
                          {ID_Tab_s_ident_opunit_RO, ID_Tab_s_ident_device_RO});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_opunit_RO(CalculationContext context, CDDObject* item) {
    // Identical to the base tab except for kReadOnly, which AddVariables puts on each of the three
    // variables.
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOperationUnit, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_ident_device_RO(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kDevice, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_RO(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kInput, {ID_Tab_s_input_measwindow_RO});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_input_measwindow_RO(CalculationContext context,
                                                                         CDDObject* item) {
    // Both range values become read-only.
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kMeasurementWindow, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_RO(CalculationContext context, CDDObject* item) {
    return BuildTabOfTabs(*this, context, item, kOffline, ProfileTab::kOutput,
                          {ID_Tab_s_output_signal_RO, ID_Tab_s_output_limits_RO, ID_Tab_s_func1_FSafe_RO});
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_signal_RO(CalculationContext context, CDDObject* item) {
    // All six output-signal variables, from the range ends through the unit text, filter time and
    // decimal point, become read-only.
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputSignal, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_output_limits_RO(CalculationContext context, CDDObject* item) {
    // The four limits and the alarm hysteresis become read-only.
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kOutputLimits, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_func1_FSafe_RO(CalculationContext context, CDDObject* item) {
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kFailSafe, kReadOnly);
}

CDDObject* CAttributeCalculation::CalcAttributes_Tab_s_certificates_RO(CalculationContext context, CDDObject* item) {
    // The last twin; like its base, it holds only the certification variable, here read-only.
    return BuildTabOfVariables(*this, context, item, kOffline, ProfileTab::kCertificates, kReadOnly);
}
