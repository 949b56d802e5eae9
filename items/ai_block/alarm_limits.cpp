// The block's four alarm limits and the hysteresis check that runs after a limit or the
// hysteresis has been edited: a hysteresis that is negative or not below the span between
// the two alarm limits is replaced by 5 % of that span, and the user is told.
#include <cmath>
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/ai_block/method_rule.h"
#include "items/kit/decimal_point_format.h"
#include "items/kit/method.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Every limit: label, help, class 14, a float type with its default, the display format
// following its own value, read and write, and the two hysteresis checks after an edit.
CDDObject* Limit(VariableBuilder& v, std::int32_t self, const char* label, const char* help, double defaultValue) {
    // The four limits share these attributes; only the label, help and default differ.
    v.Label(label).Help(help).Class({14}).Float().Default(defaultValue);
    // Each of the four limits lists both checks as post-edit actions, so editing a warning limit
    // also runs them, although only the two alarm limits enter the span.
    DecimalPointFormat(v, self)
        .Handling({kRead, kWrite})
        .PostEditActions({ID_method_check_func1_AI_alarm_hys, ID_method_check_func1_AI_alarm_hys_online});
    return v.Done();
}

// Just below the largest finite float, so it stays finite once stored as a float; the upper limits
// default to it and the lower ones to its negation.
constexpr double kHighest = 3.4E+38;

// The statements of both hysteresis checks. The span and its 5 % are computed in double
// precision: the span of limits near the ends of the float range (the defaults among them)
// exceeds the float range, while its 5 % fits. A correction that is not finite (a limit
// that is infinite or not a number) is not written, and the user is not told.
void CheckHysteresis(MethodRun& run) {
    // With the default limits, 3.4e38 minus -3.4e38 gives a span of 6.8e38, above the float
    // maximum of about 3.4028e38, and a correction of 3.4e37, which fits.
    const float hi_hi_lim = static_cast<float>(run.GetFloatValue(ID_func1_AI_hi_hi_lim));
    const float lo_lo_lim = static_cast<float>(run.GetFloatValue(ID_func1_AI_lo_lo_lim));
    double span = static_cast<double>(hi_hi_lim) - static_cast<double>(lo_lo_lim);
    const float hyst = static_cast<float>(run.GetFloatValue(ID_func1_AI_alarm_hys));
    // Only the magnitude matters, so limits entered the wrong way round (lo_lo above hi_hi) give
    // the same span.
    if (span < 0.0) span = -span;
    const double corrected = span * 0.05;
    // Written as !(hyst < span) so that a hysteresis that is not a number also counts as invalid,
    // and so does one equal to the span. Limits 100 and -100 give span 200 and correction 10: a
    // hysteresis of 200 or 250 becomes 10, while 150 stays. Equal alarm limits give span 0, so
    // even a hysteresis of 0 is rewritten to 0 and the user is told.
    if ((hyst < 0.0 || !(hyst < span)) && std::isfinite(corrected)) {
        // Any finite correction fits a float: the widest span of two finite floats is about
        // 6.8e38, and its 5 % is about 3.4e37.
        const float hyst_new = static_cast<float>(corrected);
        const float fDiff = static_cast<float>(span);  // the local shown to the user keeps its float type
        run.PutFloatValue(ID_func1_AI_alarm_hys, hyst_new);
        // The ids of the hysteresis and the output unit go to the message as a long array. That
        // value keeps only the address of this local array, so the array must stay alive through
        // the Acknowledge call.
        std::int32_t var_id[2] = {0, 0};
        var_id[0] = run.GetVariableId(ID_func1_AI_alarm_hys);
        var_id[1] = run.GetVariableId(ID_func1_AI_out_unit);
        // Each named value is passed alongside the text: hi_hi_lim and lo_lo_lim are the float
        // readings, hyst the old hysteresis and hyst_new the value just written.
        run.Acknowledge(
            CStrPP(TX("The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
                      "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  "
                      "|fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite "
                      "d'alarme.  |it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto "
                      "impostata al 5 % dei valori limite.  |es|La histéresis de la alarma no es válida, por lo que se "
                      "ajustará al 5% de los límites de la alarma.")),
            {{"hi_hi_lim", CDDCommonVariant(hi_hi_lim)},
             {"lo_lo_lim", CDDCommonVariant(lo_lo_lim)},
             {"hyst", CDDCommonVariant(hyst)},
             {"hyst_new", CDDCommonVariant(hyst_new)},
             {"fDiff", CDDCommonVariant(fDiff)},
             {"var_id", CDDCommonVariant(static_cast<const std::int32_t*>(var_id))}});
    }
    // Reached whether or not a correction was made, so every check ends with a commit.
    run.CommitValues();
}

}  // namespace

// ---- method_check_func1_AI_alarm_hys (offline) ----

CDDObject* CAttributeCalculation::CalcAttributes_method_check_func1_AI_alarm_hys(CalculationContext context,
                                                                               CDDObject* item) {
    // The offline and online checks differ only in the first field given to BuildBlockMethod; both
    // run CheckHysteresis.
    return BuildBlockMethod(*this, context, item, {kOffline, 2, ""});
}

int CAttributeCalculation::ExecuteMethod_method_check_func1_AI_alarm_hys(CalculationContext context,
                                                                         CDDMethod* method, int methodArgument,
                                                                         bool ignoreAbort) {
    // Delegates with the calculation's own host; the body takes the host as a parameter, so it can
    // also be run against another host.
    return MethodBody_method_check_func1_AI_alarm_hys(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_check_func1_AI_alarm_hys(CalculationContext context, CDDMethod* method,
                                                                      int methodArgument, bool ignoreAbort,
                                                                      IAttributeCalculationHost* host) {
    // methodArgument and ignoreAbort are passed through unchanged; the statements are the same as
    // those of the online check.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, CheckHysteresis);
}

// ---- method_check_func1_AI_alarm_hys_online ----

CDDObject* CAttributeCalculation::CalcAttributes_method_check_func1_AI_alarm_hys_online(CalculationContext context,
                                                                                      CDDObject* item) {
    return BuildBlockMethod(*this, context, item, {kOnline, 2, ""});
}

int CAttributeCalculation::ExecuteMethod_method_check_func1_AI_alarm_hys_online(CalculationContext context,
                                                                                CDDMethod* method,
                                                                                int methodArgument,
                                                                                bool ignoreAbort) {
    return MethodBody_method_check_func1_AI_alarm_hys_online(context, method, methodArgument, ignoreAbort, host());
}

int CAttributeCalculation::MethodBody_method_check_func1_AI_alarm_hys_online(CalculationContext context,
                                                                             CDDMethod* method, int methodArgument,
                                                                             bool ignoreAbort,
                                                                             IAttributeCalculationHost* host) {
    // Same statements as the offline body.
    return RunMethod(*this, context, method, methodArgument, ignoreAbort, host, CheckHysteresis);
}

// ---- the four limits ----

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_hi_lim(CalculationContext context, CDDObject* item) {
    // Each limit starts a VariableBuilder over the given item and hands it to Limit, which returns
    // the finished object.
    VariableBuilder v(*this, context, item);
    return Limit(v, ID_func1_AI_hi_hi_lim,
                 TX("Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme "
                    "superiore  |es|Límite superior de alarma"),
                 TX("The setting for the upper alarm limit in engineering units  |de|Die Einstellung des oberen "
                    "Alarmgrenzwerts in technischen Einheiten  |fr|Le réglage de la limite d'alarme supérieure en "
                    "unités techniques  |it|L'impostazione del valore limite superiore di allarme in unità tecniche  "
                    "|es|El ajuste del límite superior de alarma en unidades técnicas"),
                 kHighest);
}

// Warning limit: it has the same attributes and post-edit checks, but CheckHysteresis never reads
// it.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_hi_lim(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return Limit(v, ID_func1_AI_hi_lim,
                 TX("Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di "
                    "avviso superiore  |es|Límite superior de advertencia"),
                 TX("The setting for the upper warning limit in engineering units  |de|Die Einstellung des oberen "
                    "Warngrenzwerts in technischen Einheiten  |fr|Le réglage de la limite d'avertissement supérieure "
                    "en unités techniques  |it|L'impostazione del valore limite superiore di avviso in unità tecniche  "
                    "|es|El ajuste del límite superior de advertencia en unidades técnicas"),
                 kHighest);
}

// Warning limit like hi_lim; it never enters the hysteresis span.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_lim(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return Limit(v, ID_func1_AI_lo_lim,
                 TX("Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di "
                    "avviso inferiore  |es|Límite inferior de advertencia"),
                 TX("The setting for the lower warning limit in engineering units  |de|Die Einstellung des unteren "
                    "Warngrenzwerts in technischen Einheiten  |fr|Le réglage de la limite d'avertissement inférieure "
                    "en unités techniques  |it|L'impostazione del valore limite inferiore di avviso in unità tecniche  "
                    "|es|El ajuste del límite inferior de advertencia en unidades técnicas"),
                 -kHighest);
}

// Lower alarm limit: together with hi_hi_lim it sets the span that the hysteresis check measures
// against.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_lo_lo_lim(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    return Limit(v, ID_func1_AI_lo_lo_lim,
                 TX("Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme "
                    "inferiore  |es|Límite inferior de alarma"),
                 TX("The setting for the lower alarm limit in engineering units  |de|Die Einstellung des unteren "
                    "Alarmgrenzwerts in technischen Einheiten  |fr|Le réglage de la limite d'alarme inférieure en "
                    "unités techniques  |it|L'impostazione del valore limite inferiore di allarme in unità tecniche  "
                    "|es|El ajuste del límite inferior de alarma en unidades técnicas"),
                 -kHighest);
}
