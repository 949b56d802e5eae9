// The hysteresis check and the status-limit correction as the host's builtins see them.
#include <limits>

#include "items/kit/text.h"
#include "tests/ai_block/ai_block_fixture.h"

namespace {

// Sets the limits the hysteresis methods read and compares runs by their sequence of builtin
// calls.
class AiMethods : public AiBlockFixture {
protected:
    // Writes the three host values that every hysteresis run reads first, through the calls in
    // kReads.
    void Limits(double hi_hi, double lo_lo, double hysteresis) {
        host.setValue(ID_func1_AI_hi_hi_lim, CDDCommonVariant(hi_hi));
        host.setValue(ID_func1_AI_lo_lo_lim, CDDCommonVariant(lo_lo));
        host.setValue(ID_func1_AI_alarm_hys, CDDCommonVariant(hysteresis));
    }
    // The calls of the last run, the message left out.
    Lines ShortCalls() const {
        // Acknowledge lines carry the message arguments. Cutting them down to the bare name lets
        // the case tables compare only the order of calls; the message itself is checked in
        // HysteresisMessageAndLocals.
        Lines out = Calls();
        for (auto& line : out)
            if (line.rfind("Acknowledge", 0) == 0) line = "Acknowledge";
        return out;
    }
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The three reads that open each hysteresis run, in this order.
const Lines kReads = {"GetFloatValue \"func1_AI_hi_hi_lim\"", "GetFloatValue \"func1_AI_lo_lo_lim\"",
                      "GetFloatValue \"func1_AI_alarm_hys\""};

// The call sequence of a run that corrects the hysteresis. After the reads comes the put with the
// written value as shown (for example "5f"), then two variable-id lookups each followed by an
// abort check, then six locals, the message, one more abort check, the commit and the result.
Lines Corrected(const char* written) {
    Lines out = kReads;
    for (const std::string& s : {std::string("PutFloatValue \"func1_AI_alarm_hys\" ") + written,
                                std::string("GetVariableId \"func1_AI_alarm_hys\""), std::string("IsAbortPending"),
                                std::string("GetVariableId \"func1_AI_out_unit\""), std::string("IsAbortPending"),
                                std::string("SetLocals 6"), std::string("Acknowledge"),
                                std::string("IsAbortPending"), std::string("CommitValues"), std::string("GetResult")})
        out.push_back(s);
    return out;
}

// The table expects a positive hysteresis below the span between the two limits, taken in either
// order, to stand. Any other hysteresis becomes 5 % of that span: limits 100 and 0 (or 0 and 100)
// give 5, and limits 50 and 50 give 0.
TEST_F(AiMethods, HysteresisCheck) {
    struct Case {
        double hi_hi, lo_lo, hysteresis;
        Lines calls;
    };
    Lines stands = kReads;
    stands.push_back("CommitValues");
    stands.push_back("GetResult");
    // A run that changes nothing still commits and reads its result, as `stands` shows.
    const std::vector<Case> cases = {
        {100, 0, 2, stands},
        {100, 0, 100, Corrected("5f")},
        {100, 0, -1, Corrected("5f")},
        {0, 100, 2, stands},
        {0, 100, 100, Corrected("5f")},
        {50, 50, 0, Corrected("0f")},
        // The defaults: the span 6.8E+38 exceeds the float range, its 5 % does not.
        {3.4E+38, -3.4E+38, 1.0E+30, stands},
        {3.4E+38, -3.4E+38, 3.4E+38, stands},
        {3.4E+38, -3.4E+38, -1, Corrected("3.4e+37f")},
        // No correction can be formed from an infinite or undefined limit: nothing is written.
        {kInfinity, 0, -1, stands},
        {0, -kInfinity, -1, stands},
        {kNaN, 0, 2, stands},
    };
    // The online and offline variants must make identical calls for each case.
    for (std::int32_t method : {ID_method_check_func1_AI_alarm_hys, ID_method_check_func1_AI_alarm_hys_online}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(method) + ": " + std::to_string(c.hi_hi) + " " + std::to_string(c.lo_lo) +
                         " " + std::to_string(c.hysteresis));
            Limits(c.hi_hi, c.lo_lo, c.hysteresis);
            // Execute answering 3 shows that the method leaves the run's result as the script
            // started it.
            host.script().initialResult = 3;
            EXPECT_EQ(Execute(method), 3);
            EXPECT_EQ(ShortCalls(), c.calls);
            EXPECT_EQ(host.runs().back().destroyed, 1);
        }
    }
}

TEST_F(AiMethods, HysteresisMessageAndLocals) {
    // A hysteresis of 200 exceeds the span of 100, so it is corrected to 5 and the message is
    // shown.
    Limits(100, 0, 200);
    Execute(ID_method_check_func1_AI_alarm_hys);
    const auto& run = host.runs().back();
    for (const auto& c : run.calls)
        if (c.op == "Acknowledge") {
            EXPECT_EQ(c.args[0].getString().str(),
                      TX("The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit "
                         "value.  |de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte "
                         "eingestellt!  |fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de "
                         "la valeur limite d'alarme.  |it|L'isteresi per l'elaborazione dell'allarme non è valida e "
                         "viene, pertanto impostata al 5 % dei valori limite.  |es|La histéresis de la alarma no es "
                         "válida, por lo que se ajustará al 5% de los límites de la alarma."));
            // The message's second argument shows as "0".
            EXPECT_EQ(Show(c.args[1]), "0");
        }
    // The run sets locals once; its six entries match the "SetLocals 6" call. var_id holds a long
    // array and is written as "long[]" rather than shown.
    ASSERT_EQ(run.locals.size(), 1u);
    Lines locals;
    for (const auto& [name, value] : run.locals[0].entries())
        locals.push_back(name.str() + "=" + (value.getType() == CDDCommonVariant::Type::LongArray ? "long[]" : Show(value)));
    EXPECT_EQ(locals, (Lines{"hi_hi_lim=100f", "lo_lo_lim=0f", "hyst=200f", "hyst_new=5f", "fDiff=100f",
                             "var_id=long[]"}));
    // The corrected value reaches the host through the commit.
    EXPECT_DOUBLE_EQ(host.value(ID_func1_AI_alarm_hys)->getDouble(), 5.0);

    // At the default limits the correction is finite; the span handed over stays a float.
    Limits(3.4E+38, -3.4E+38, -1);
    Execute(ID_method_check_func1_AI_alarm_hys_online);
    ASSERT_EQ(host.runs().back().locals.size(), 1u);
    locals.clear();
    // var_id is left out here; only the float locals are compared.
    for (const auto& [name, value] : host.runs().back().locals[0].entries())
        if (name.str() != "var_id") locals.push_back(name.str() + "=" + Show(value));
    // The span 6.8E+38 overflows a float and shows as "inff", while 5 % of it, 3.4e+37, is still
    // finite and is written.
    EXPECT_EQ(locals, (Lines{"hi_hi_lim=3.4e+38f", "lo_lo_lim=-3.4e+38f", "hyst=-1f", "hyst_new=3.4e+37f",
                             "fDiff=inff"}));
    // Compared as a float, since the value is written as one.
    EXPECT_FLOAT_EQ(static_cast<float>(host.value(ID_func1_AI_alarm_hys)->getDouble()), 3.4E+37f);
}

// An abort at the second check ends the run before the message, after the correction.
TEST_F(AiMethods, HysteresisAbort) {
    Limits(100, 0, 100);
    // The second abort check answers abort. The put has already happened by then, and the run ends
    // with ProcessAbort and result -2 instead of the locals, the message and the commit.
    host.script().abortAtQuestion = 2;
    EXPECT_EQ(Execute(ID_method_check_func1_AI_alarm_hys_online), -2);
    Lines expected = kReads;
    for (const char* s : {"PutFloatValue \"func1_AI_alarm_hys\" 5f", "GetVariableId \"func1_AI_alarm_hys\"",
                          "IsAbortPending", "GetVariableId \"func1_AI_out_unit\"", "IsAbortPending", "ProcessAbort 0",
                          "SetResult -2", "GetResult"})
        expected.push_back(s);
    EXPECT_EQ(Calls(), expected);

    Limits(100, 0, 100);
    // With `ignoreAbort` set, every abort check still runs but the run continues, so its calls are
    // the same as those of an uninterrupted correction.
    host.script().abortAlways = true;
    Execute(ID_method_check_func1_AI_alarm_hys, true);
    EXPECT_EQ(ShortCalls(), Corrected("5f"));
}

// The expected calls are built from two rules. The simulated limit is reset to 0 when the
// simulated quality is 32 or 48. The output limit is reset to 0 only when the target mode is 16
// and the output quality is 32 or 48. For example, {48, 16, 32} resets both.
TEST_F(AiMethods, StatusLimitCorrection) {
    struct Case {
        int simulated, mode, output;
        Lines puts;
    };
    const std::string sim = "PutIntValue \"func1_AI_simulate_status_limit\" 0";
    const std::string out = "PutIntValue \"func1_AI_out_status_limit\" 0";
    const std::vector<Case> cases = {
        {32, 8, 32, {sim}}, {16, 16, 48, {out}}, {48, 16, 32, {sim, out}}, {16, 128, 16, {}}, {0, 16, 16, {}},
    };
    for (std::int32_t method : {ID_method_set_status_limit_1, ID_method_set_status_limit_1_offline}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(method) + ": " + std::to_string(c.simulated) + " " + std::to_string(c.mode) +
                         " " + std::to_string(c.output));
            host.setValue(ID_func1_AI_simulate_status_quality, CDDCommonVariant(c.simulated));
            host.setValue(ID_func1_AI_target_mode, CDDCommonVariant(c.mode));
            host.setValue(ID_func1_AI_out_status_quality, CDDCommonVariant(c.output));
            host.script().abortAlways = true;  // never asked: these bodies have no abort check
            Execute(method);
            Lines expected = {"GetIntValue \"func1_AI_simulate_status_quality\""};
            if (c.simulated == 32 || c.simulated == 48) expected.push_back(sim);
            expected.push_back("GetIntValue \"func1_AI_target_mode\"");
            expected.push_back("GetIntValue \"func1_AI_out_status_quality\"");
            if (c.mode == 16 && (c.output == 32 || c.output == 48)) expected.push_back(out);
            expected.push_back("CommitValues");
            expected.push_back("GetResult");
            EXPECT_EQ(Calls(), expected);
        }
    }
}

TEST_F(AiMethods, MethodAttributes) {
    struct Case {
        std::int32_t id;
        int access;
    };
    // Access is 1 for the plain hysteresis check and the offline status method, and 0 for the
    // other two.
    for (const auto& c : {Case{ID_method_check_func1_AI_alarm_hys, 1}, Case{ID_method_check_func1_AI_alarm_hys_online, 0},
                          Case{ID_method_set_status_limit_1, 0}, Case{ID_method_set_status_limit_1_offline, 1}}) {
        SCOPED_TRACE(c.id);
        auto method = BuiltAs<CDDMethod>(c.id);
        EXPECT_EQ(*method->getAccess(), c.access);
        EXPECT_EQ(OpsNamed(*method, "putLabel"), Lines{"putLabel \"\""});
        EXPECT_FALSE(method->getHelp().has_value());
        EXPECT_EQ(method->getValidity(), true);
        // The method class ends with index 2 as its only set index.
        EXPECT_EQ(method->methodClass().setIndices(), std::vector<int>{2});
        // Label, class (reset, then index 2), access, validity.
        Lines order;
        for (const auto& r : method->log().records())
            if (order.empty() || order.back() != r.op) order.push_back(r.op);
        EXPECT_EQ(order,
                  (Lines{"putLabel", "class.putClassInfo", "putAccess", "putValidity", "putAttributesAvailable"}));
    }
}

}  // namespace
