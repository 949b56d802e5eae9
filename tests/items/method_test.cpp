// The frame of a method run, its abort rule and locals, and the two communication-error
// setting methods, as the host's builtins object sees them.
#include <stdexcept>
#include <string>

#include "items/kit/method.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Wraps two ways into a method run. Run feeds a lambda of statements into RunMethod on the
// pre-edit method's object, and Execute lets the calculator run the method's own body through
// ExecuteMethod. Both clear the host's recorded calls first, so that Calls, LastRun and the host
// counters see only that one run.
class MethodFixture : public ItemsFixture {
protected:
    // Runs `statements` in the frame on the object of method 85.
    template <typename Statements>
    int Run(bool ignoreAbort, Statements statements) {
        auto method = Object(ID_pre_edit_CommErrorSetting);
        // Without this reset, the calls of an earlier run in the same test would sit in front of
        // this run's calls and break every list comparison.
        host.resetCalls();
        // The 4 passed here reappears in the frame's opening call as "BeginMethod
        // pre_edit_CommErrorSetting 4". The int returned is what the frame's final GetResult
        // answered.
        return RunMethod(*calc, ItemContext(), static_cast<CDDMethod*>(method.get()), 4, ignoreAbort, &host,
                         statements);
    }
    // Precondition: at least one run has been recorded. The tests call it only after Run or
    // Execute.
    const RecordedRun& LastRun() const { return host.runs().back(); }
    // The builtins calls of the last run with their typed arguments, BeginMethod left out.
    Lines Calls() const {
        Lines out;
        // Each call becomes its op name followed by every argument rendered by Show, joined with
        // single spaces. For example, a read command on an item id gives `SendReadCommand
        // "read__VNX__profile_rev"`, and an int local count gives `SetLocals 0`.
        for (const auto& c : LastRun().calls) {
            if (c.op == "BeginMethod") continue;
            std::string s = c.op;
            for (const auto& a : c.args) s.append(" ").append(Show(a));
            out.push_back(s);
        }
        return out;
    }
    // Unlike Run, this passes 0 where Run passes 4 and has no statements lambda. ignoreAbort
    // defaults to false.
    int Execute(std::int32_t id, bool ignoreAbort = false) {
        auto method = Object(id);
        host.resetCalls();
        return calc->ExecuteMethod(ItemContext(), static_cast<CDDMethod*>(method.get()), 0, ignoreAbort);
    }
};

// Five statements after each of which the abort question is asked.
void FiveChecked(MethodRun& run) {
    // In the expected call list, an abort question follows each of the first five statements but
    // not the final CommitValues, which is why five questions are counted.
    run.SendReadCommand(ID_read__VNX__profile_rev);
    run.SendWriteCommand(ID_read__VNX__software_rev);
    // An empty locals collection is still handed over: each Acknowledge and PromptVariableValue is
    // preceded by a "SetLocals 0" call.
    run.Acknowledge(CStrPP("ack"), {});
    run.PromptVariableValue(CStrPP("prompt"), ID_CommError_Delay_Read, {});
    (void)run.GetVariableId(ID_CommError_Delay_Write);
    run.CommitValues();
}

// No statement sets a result, so the host's scripted initial result of 7 comes back unchanged. The
// frame alone is: create the builtins, begin with the method's name and 4, get the result, destroy
// the builtins.
TEST_F(MethodFixture, EmptyBodyIsTheFrameAlone) {
    host.script().initialResult = 7;
    EXPECT_EQ(Run(false, [](MethodRun&) {}), 7);
    EXPECT_EQ(host.callTexts(), (Lines{"CreateMethodBuiltins", "BeginMethod pre_edit_CommErrorSetting 4",
                                       "GetResult", "DestroyBuiltins"}));
    // The same item context reaches both the run and BeginMethod, and BeginMethod receives this
    // host.
    EXPECT_EQ(LastRun().context, ItemContext());
    EXPECT_EQ(LastRun().beginContext, ItemContext());
    EXPECT_EQ(LastRun().beginHost, &host);
    EXPECT_EQ(LastRun().method->getID(), ID_pre_edit_CommErrorSetting);
    // The builtins object is destroyed exactly once.
    EXPECT_EQ(LastRun().destroyed, 1);
}

TEST_F(MethodFixture, AbortPendingAtEachQuestion) {
    const Lines all = {"SendReadCommand \"read__VNX__profile_rev\"", "IsAbortPending",
                       "SendWriteCommand \"read__VNX__software_rev\"", "IsAbortPending",
                       "SetLocals 0", "Acknowledge \"ack\" 0", "IsAbortPending",
                       "SetLocals 0", "PromptVariableValue \"prompt\" 0 \"CommError_Delay_Read\"", "IsAbortPending",
                       "GetVariableId \"CommError_Delay_Write\"", "IsAbortPending", "CommitValues"};
    // The position in `all` of the k-th abort question.
    const std::size_t question[] = {1, 3, 6, 9, 11};
    // The host answers yes only at the k-th abort question, so each pass stops the run at a
    // different statement.
    for (int k = 1; k <= 5; ++k) {
        host.script().abortAtQuestion = k;
        host.script().initialResult = 5;
        const int result = Run(false, FiveChecked);
        // Keeps the expected calls up to and including the k-th IsAbortPending. For example, k = 3
        // gives question[2] = 6, so the first seven entries, ending with the question after
        // Acknowledge.
        Lines expected(all.begin(), all.begin() + question[k - 1] + 1);
        // An abort answered yes ends with ProcessAbort 0 and SetResult -2 before GetResult. The
        // scripted initial result of 5 is therefore replaced by -2.
        expected.insert(expected.end(), {"ProcessAbort 0", "SetResult -2", "GetResult"});
        EXPECT_EQ(Calls(), expected) << k;
        // The value returned by Run is the answer of the last recorded call, which is GetResult.
        EXPECT_EQ(result, LastRun().calls.back().answer.getInt()) << k;
        EXPECT_EQ(result, -2) << k;
        // The builtins are also destroyed exactly once when the run leaves through the abort path.
        EXPECT_EQ(LastRun().destroyed, 1) << k;

        // With ignoreAbort every statement runs and the question is asked again each time.
        Run(true, FiveChecked);
        // With ignoreAbort the yes at question k is disregarded. All statements and all five
        // questions run, and neither ProcessAbort nor SetResult appears.
        Lines complete = all;
        complete.push_back("GetResult");
        EXPECT_EQ(Calls(), complete) << k;
    }
    host.script().abortAtQuestion = 0;
    // Every question is now answered yes. ignoreAbort still lets all five be asked and nothing is
    // processed.
    host.script().abortAlways = true;
    Run(true, FiveChecked);
    EXPECT_EQ(LastRun().count("IsAbortPending"), 5);
    EXPECT_EQ(LastRun().count("ProcessAbort"), 0);
    EXPECT_EQ(LastRun().count("SetResult"), 0);
}

// AbortMethod sets -2 and ends the run with no abort question and no ProcessAbort. The
// CommitValues after it never runs, under either flag.
TEST_F(MethodFixture, AbortMethodEndsTheRunWhateverIgnoreAbortSays) {
    for (bool ignoreAbort : {false, true}) {
        const int result = Run(ignoreAbort, [](MethodRun& run) {
            run.PutIntValue(ID_CommErrorSetting, 1);
            run.AbortMethod();
            run.CommitValues();
        });
        EXPECT_EQ(Calls(), (Lines{"PutIntValue \"CommErrorSetting\" 1", "AbortMethod", "SetResult -2", "GetResult"}));
        EXPECT_EQ(result, -2);
    }
}

TEST_F(MethodFixture, OnlyTheFiveOperationsAreFollowedByTheQuestion) {
    // The host holds 9 beforehand. GetLongValue returning 3 shows that the PutLongValue earlier in
    // the same run is what the read sees.
    host.setValue(ID_CommError_Delay_Read, CDDCommonVariant(DDLong(9)));
    Run(false, [](MethodRun& run) {
        run.PutIntValue(ID_CommErrorSetting, 2);
        run.PutLongValue(ID_CommError_Delay_Read, 3);
        EXPECT_EQ(run.GetLongValue(ID_CommError_Delay_Read), 3);
        run.CommitValues();
        // DisplayMessage is logged with a trailing 0 but without a SetLocals before it. Only
        // Acknowledge and PromptVariableValue hand over locals.
        run.DisplayMessage(CStrPP("m"));
        // GetVariableId is the only statement here that is followed by IsAbortPending.
        EXPECT_EQ(run.GetVariableId(ID_CommError_Delay_Read), ID_CommError_Delay_Read);
    });
    EXPECT_EQ(Calls(), (Lines{"PutIntValue \"CommErrorSetting\" 2", "PutLongValue \"CommError_Delay_Read\" 3L",
                              "GetLongValue \"CommError_Delay_Read\"", "CommitValues", "DisplayMessage \"m\" 0",
                              "GetVariableId \"CommError_Delay_Read\"", "IsAbortPending", "GetResult"}));
}

// Each Acknowledge hands over its locals collection, and the host stores one collection per call
// in LastRun().locals.
TEST_F(MethodFixture, LocalsAreHandedOverBeforeAcknowledgeAndPrompt) {
    Run(false, [](MethodRun& run) {
        StringLocal text;
        int count = 0;
        std::int32_t ids[2] = {0, 0};
        run.Acknowledge(CStrPP("first"), {});  // a method without locals: an empty collection
        // These values are assigned after the first Acknowledge. The second collection shows
        // "level" and 512, the values at the time of its own call.
        text.Set("level");
        count = 512;
        ids[0] = run.GetVariableId(ID_CommError_Delay_Read);
        // The int32 array is passed as a pointer. The variant holds it as a LongArray, as checked
        // below.
        run.Acknowledge(CStrPP(text.c_str()),
                        {{"text", CDDCommonVariant(text.c_str())}, {"count", CDDCommonVariant(count)},
                         {"var_id", CDDCommonVariant(static_cast<const std::int32_t*>(ids))}});
    });
    // Two collections, one per Acknowledge; the first holds no entries.
    ASSERT_EQ(LastRun().locals.size(), 2u);
    EXPECT_EQ(LastRun().locals[0].GetCount(), 0);
    const auto& second = LastRun().locals[1].entries();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(std::string(second[0].name.view()), "text");
    EXPECT_EQ(Show(second[0].value), "\"level\"");
    EXPECT_EQ(std::string(second[1].name.view()), "count");
    EXPECT_EQ(Show(second[1].value), "512");
    EXPECT_EQ(second[2].value.getType(), CDDCommonVariant::Type::LongArray);
    EXPECT_EQ(Calls()[0], "SetLocals 0");
    EXPECT_EQ(Calls()[1], "Acknowledge \"first\" 0");
}

// StringLocal holds at most 511 characters and starts as an empty string.
TEST_F(MethodFixture, StringLocalIsBoundedAndStartsEmpty) {
    StringLocal local;
    EXPECT_STREQ(local.c_str(), "");
    const std::string long_text(600, 'x');
    // The 600 characters are cut to the 511 that fit.
    local.Set(long_text.c_str());
    EXPECT_EQ(std::string(local.c_str()), std::string(511, 'x'));
    local.Append("more");  // full: unchanged
    EXPECT_EQ(std::string(local.c_str()).size(), 511u);
    local.Set("CommErrorSetting = ");
    // "CommErrorSetting = " is 19 characters. Appending 500 more would make 519, so only 492 'y'
    // are kept and the total is 511.
    local.Append(std::string(500, 'y').c_str());  // cut to fill 511 characters
    EXPECT_EQ(std::string(local.c_str()).size(), 511u);
    // The local is full again, so this space is dropped and the last character stays 'y'.
    local.Append(" ");
    EXPECT_EQ(std::string(local.c_str()).back(), 'y');
}

// An exception other than the abort signal passes out of Run unchanged. The builtins are still
// destroyed once, and no SetResult is made for it.
TEST_F(MethodFixture, BuiltinsAreReleasedOnEveryPathOut) {
    EXPECT_THROW(Run(false, [](MethodRun&) { throw std::runtime_error("not the abort signal"); }),
                 std::runtime_error);
    EXPECT_EQ(LastRun().destroyed, 1);
    EXPECT_EQ(LastRun().count("SetResult"), 0);
}

// ---- the two communication-error setting methods ----

TEST_F(MethodFixture, BuildersOfTheTwoMethods) {
    // Both communication-error methods are built the same way: access 1, ten class infos set to
    // false followed by 14 set to true, the definition's own name as label, validity, then
    // attributes available.
    for (std::int32_t id : {ID_pre_edit_CommErrorSetting, ID_post_edit_CommErrorSetting}) {
        auto method = BuiltAs<CDDMethod>(id);
        const std::string name(calc->Definition(id).name().view());
        const Lines expected = {"putAccess 1L", "class.putClassInfo 2L false", "class.putClassInfo 15L false",
                                "class.putClassInfo 14L false", "class.putClassInfo 9L false",
                                "class.putClassInfo 10L false", "class.putClassInfo 11L false",
                                "class.putClassInfo 16L false", "class.putClassInfo 13L false",
                                "class.putClassInfo 18L false", "class.putClassInfo 12L false",
                                "class.putClassInfo 14L true", "putLabel \"" + name + "\"", "putValidity true",
                                "putAttributesAvailable true"};
        EXPECT_EQ(Ops(*method), expected);
    }
    // Building either method makes no host call.
    EXPECT_TRUE(host.calls().empty());
}

// The choice items run from kFirst to kLast with consecutive ids. Every loop here walks them by
// incrementing the id.
class CommErrorMethods : public MethodFixture {
protected:
    static constexpr std::int32_t kFirst = ID_CommError_0000_009F, kLast = ID_CommError_00D0_00FF;
    // The default pattern is 0 for the four listed choices and 1 for every other choice.
    static int DefaultChoice(std::int32_t id) {
        return id == ID_CommError_00B0_00B0 || id == ID_CommError_00B2_00B2 || id == ID_CommError_00B5_00B5 ||
                       id == ID_CommError_00B8_00B8
                   ? 0
                   : 1;
    }
    std::string Name(std::int32_t id) const { return std::string(calc->Definition(id).name().view()); }
    void SetChoices(int (*value)(std::int32_t)) {
        for (std::int32_t id = kFirst; id <= kLast; ++id) host.setValue(id, CDDCommonVariant(value(id)));
    }
    // Gives one "GetIntValue" text per choice from kFirst through last, in id order. Reads(kFirst)
    // is a single read.
    Lines Reads(std::int32_t last) const {
        Lines out;
        for (std::int32_t id = kFirst; id <= last; ++id) out.push_back("GetIntValue " + Name(id));
        return out;
    }
    Lines Puts(int (*value)(std::int32_t)) const {
        Lines out;
        for (std::int32_t id = kFirst; id <= kLast; ++id)
            out.push_back("PutIntValue " + Name(id) + " " + std::to_string(value(id)));
        return out;
    }
    // The host calls between BeginMethod and GetResult.
    Lines Statements() const {
        // Drops the first two texts and the last two texts of the frame, leaving only the method's
        // statements. The EXPECT_GE states the size this slicing needs.
        Lines texts = host.callTexts();
        EXPECT_GE(texts.size(), 4u);
        return Lines(texts.begin() + 2, texts.end() - 2);
    }
    // Dereferences the host's stored value, so the id must have been given a value first.
    int Choice(std::int32_t id) const { return host.value(id)->getInt(); }
};

TEST_F(CommErrorMethods, PreEditDerivesTheSettingFromTheChoices) {
    auto zero = [](std::int32_t) { return 0; };
    auto one = [](std::int32_t) { return 1; };
    // The default pattern with 00B0 flipped to 1.
    auto defaultButB0 = [](std::int32_t id) { return id == ID_CommError_00B0_00B0 ? 1 : DefaultChoice(id); };
    struct Case {
        const char* name;
        int setting;
        int (*choices)(std::int32_t);
        // Each stop is one pass of reads from kFirst up to that id. For "all check", every choice
        // is 1: the first pass ends at kFirst, a second runs to kLast, and then 1 is written.
        std::vector<std::int32_t> stops;  // the last choice read by each test
        int derived;                       // -1: not written
    } cases[] = {
        {"user specific stays", 3, zero, {}, -1},
        {"all ignore", 1, zero, {kLast}, 0},
        {"all check", 2, one, {kFirst, kLast}, 1},
        {"default pattern", 0, DefaultChoice, {kFirst, ID_CommError_00B0_00B0, kLast}, 2},
        {"default except 00B0", 2, defaultButB0,
         {kFirst, ID_CommError_00B2_00B2, ID_CommError_00B0_00B0}, 3},
        {"outside 0 to 3", 9, one, {kFirst, kLast}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetChoices(c.choices);
        // The saved setting is preset to -5, so the check below proves the method copied the
        // setting into it.
        host.setValue(ID_CommErrorSetting, CDDCommonVariant(c.setting));
        host.setValue(ID_CommErrorSettingSav, CDDCommonVariant(-5));
        const int result = Execute(ID_pre_edit_CommErrorSetting);
        // The method reads the setting, saves it, and reads it again before any choice. With
        // setting 3 the choices are never read.
        Lines expected = {"GetIntValue CommErrorSetting", "PutIntValue CommErrorSettingSav " + std::to_string(c.setting),
                          "GetIntValue CommErrorSetting"};
        for (auto stop : c.stops) {
            Lines reads = Reads(stop);
            expected.insert(expected.end(), reads.begin(), reads.end());
        }
        if (c.derived >= 0) expected.push_back("PutIntValue CommErrorSetting " + std::to_string(c.derived));
        expected.push_back("CommitValues");
        EXPECT_EQ(Statements(), expected);
        EXPECT_EQ(Choice(ID_CommErrorSettingSav), c.setting);
        // Where no value is derived, the setting keeps its old value. A setting of 9 with all
        // choices 1 is derived to 1, the same as setting 2.
        EXPECT_EQ(Choice(ID_CommErrorSetting), c.derived >= 0 ? c.derived : c.setting);
        EXPECT_EQ(result, 0);
        // Execute asks no abort question and hands over no locals for this method.
        EXPECT_EQ(host.count("IsAbortPending"), 0);
        EXPECT_EQ(host.count("SetLocals"), 0);
    }
}

TEST_F(CommErrorMethods, PostEditAppliesTheSetting) {
    auto zero = [](std::int32_t) { return 0; };
    auto one = [](std::int32_t) { return 1; };
    struct Case {
        const char* name;
        int setting, saved;
        // Given exactly as the expected call texts.
        Lines resets;                  // writes before the choices
        int (*choices)(std::int32_t);  // nullptr: no choice written
        bool compares;
    } cases[] = {
        {"1 to 0", 0, 1, {"PutLongValue CommError_ShowIgnoredErrors 1"}, zero, true},
        {"0 unchanged", 0, 0, {}, zero, true},
        {"2 unchanged", 2, 2, {}, DefaultChoice, true},
        {"0 to 2", 2, 0,
         {"PutLongValue CommError_ShowIgnoredErrors 1", "PutLongValue CommError_Delay_Read 0",
          "PutLongValue CommError_Delay_Write 0"},
         DefaultChoice, true},
        {"0 to 1", 1, 0, {}, one, false},
        {"user specific", 3, 1, {}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every choice starts as id % 2, so a run that writes no choice leaves this pattern
        // visible afterwards.
        SetChoices([](std::int32_t id) { return id % 2; });
        host.setValue(ID_CommErrorSetting, CDDCommonVariant(c.setting));
        host.setValue(ID_CommErrorSettingSav, CDDCommonVariant(c.saved));
        // Starts at 0, so that a reset written as 1 is seen by the check below.
        host.setValue(ID_CommError_ShowIgnoredErrors, CDDCommonVariant(0));
        Execute(ID_post_edit_CommErrorSetting, true);
        const std::string text = std::to_string(c.setting);
        // The host turns the setting into text, and that text goes into the displayed message.
        Lines expected = {"GetIntValue CommErrorSetting", "ValueToText " + text, "GetIntValue CommErrorSetting"};
        // The setting and the saved setting are compared only in the cases marked compares. Cases
        // "0 to 1" and "user specific" skip that comparison.
        if (c.compares) expected.insert(expected.end(), {"GetIntValue CommErrorSetting", "GetIntValue CommErrorSettingSav"});
        expected.insert(expected.end(), c.resets.begin(), c.resets.end());
        if (c.choices) {
            Lines puts = Puts(c.choices);
            expected.insert(expected.end(), puts.begin(), puts.end());
        }
        // The message is "CommErrorSetting = ", the text, and one trailing space.
        expected.push_back("DisplayMessage CommErrorSetting = " + text + " ");
        expected.push_back("CommitValues");
        EXPECT_EQ(Statements(), expected);
        for (std::int32_t id = kFirst; id <= kLast; ++id)
            EXPECT_EQ(Choice(id), c.choices ? c.choices(id) : id % 2) << id;
        // ShowIgnoredErrors ends at 1 only in the cases that wrote resets.
        EXPECT_EQ(Choice(ID_CommError_ShowIgnoredErrors), c.resets.empty() ? 0 : 1);
    }
    // The resets are written as longs.
    host.setValue(ID_CommErrorSetting, CDDCommonVariant(2));
    host.setValue(ID_CommErrorSettingSav, CDDCommonVariant(3));
    Execute(ID_post_edit_CommErrorSetting);
    // Show marks longs with L: the delay holds a long, while the 00B5 choice holds an int 0.
    EXPECT_EQ(Show(*host.value(ID_CommError_Delay_Write)), "0L");
    EXPECT_EQ(Show(*host.value(ID_CommError_00B5_00B5)), "0");
}

TEST_F(CommErrorMethods, PostEditMessageIsBounded) {
    host.setValue(ID_CommErrorSetting, CDDCommonVariant(3));
    // Between the 19-character prefix and the trailing space, 491 characters is the most the text
    // can hold within 511 characters (19 + 491 + 1 = 511).
    for (std::size_t length : {std::size_t{491}, std::size_t{492}, std::size_t{2000}}) {
        // The scripted text is `length` 't' characters, whatever the value passed.
        host.script().valueToText = [length](int) { return CStrPP(std::string_view(std::string(length, 't'))); };
        Execute(ID_post_edit_CommErrorSetting);
        const auto& calls = LastRun().calls;
        auto shown = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == "DisplayMessage"; });
        ASSERT_NE(shown, calls.end());
        const std::string message(shown->args[0].getString().view());
        EXPECT_EQ(message.rfind("CommErrorSetting = ", 0), 0u);
        if (length <= 491) {
            // 491 fits exactly: the message keeps its trailing space.
            EXPECT_EQ(message.size(), 19 + length + 1);
            EXPECT_EQ(message.back(), ' ');
        } else {
            // With 492 or more, the message is cut at 511, so the trailing space is lost and it
            // ends in 't'.
            EXPECT_EQ(message.size(), 511u);
            EXPECT_EQ(message.back(), 't');
        }
    }
}

}  // namespace
