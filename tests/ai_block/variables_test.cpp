// The analog-input block's variables, block and unit relation as the host sees them.
#include <optional>

#include "items/kit/text.h"
#include "tests/ai_block/ai_block_fixture.h"

namespace {

// Adds no members to AiBlockFixture; it only gives these tests their own suite name.
class AiVariables : public AiBlockFixture {};

// What a builder that reads no current value leaves on its variable.
struct FixedCase {
    // Item id passed to BuiltAs and to SCOPED_TRACE, so a failing row is named by its id.
    std::int32_t id;
    // Expected set indices of the variable class, compared as a vector, so their order matters
    // too.
    std::vector<int> classes;
    // Expected type code; rows with code 0 expect no size, and code 18 also triggers the
    // range-number check in the loop.
    int type;
    // Empty where getSize() must return no value, as for all code 0 and code 18 rows here.
    std::optional<int> size;
    // Compared through Show, so "0.0" and "0" differ: the text carries the variant's type as well
    // as its value.
    const char* defaultValue;  // shown with its type; nullptr: none
    // Empty where getMaxEnumIndex() must return no value; enumerated rows carry a number, often 0.
    std::optional<std::int32_t> maxEnum;
    // Enumerator values in table order as EnumValues returns them; empty for rows with no
    // enumerators.
    std::vector<std::int32_t> enumValues;
    // Exact string Handling returns; every row here expects "r" or "wr".
    const char* handling;
};

// Every builder in this table must finish without fetching a current value; the host count after
// the loop checks this for all rows together.
TEST_F(AiVariables, FixedAttributes) {
    // Rows whose expected default is nullptr must have no default value, not an empty one.
    const std::vector<FixedCase> cases = {
        {ID_func1_AI_blk_dd_reference, {14}, 3, 4, nullptr, {}, {}, "r"},
        {ID_func1_AI_blk_dd_rev, {14}, 3, 2, nullptr, {}, {}, "r"},
        {ID_func1_AI_blk_profile, {14}, 4, 2, nullptr, 16514, {16385, 16386, 16513, 16514}, "r"},
        {ID_func1_AI_blk_profile_rev, {14}, 4, 2, "768", 0, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}, "r"},
        {ID_func1_AI_blk_execution_time, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_func1_AI_blk_num_parameters, {14}, 3, 2, nullptr, {}, {}, "r"},
        {ID_func1_AI_blk_index_view_1, {14}, 3, 2, nullptr, {}, {}, "r"},
        {ID_func1_AI_blk_num_view_lists, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_func1_AI_st_rev, {14}, 3, 2, "0", {}, {}, "r"},
        {ID_func1_AI_tag_desc, {14}, 7, 32, nullptr, {}, {}, "wr"},
        {ID_func1_AI_strategy, {14}, 3, 2, "0", {}, {}, "wr"},
        {ID_func1_AI_alert_key, {14}, 3, 1, "0", {}, {}, "wr"},
        {ID_func1_AI_blk_reserve, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_func1_AI_blk_object, {14}, 4, 1, nullptr, 2, {2}, "r"},
        {ID_func1_AI_blk_parent_class, {14}, 4, 1, nullptr, 1, {1}, "r"},
        {ID_func1_AI_blk_class, {14}, 4, 1, nullptr, 1, {1}, "r"},
        {ID_func1_AI_pv_ftime, {14}, 0, {}, "1", {}, {}, "wr"},
        {ID_func1_AI_channel, {14}, 4, 2, nullptr, 273, {273}, "wr"},
        {ID_func1_AI_target_mode, {14}, 4, 1, "8", 0, {8, 16, 128}, "wr"},
        {ID_func1_AI_actual_mode, {9, 14}, 4, 1, "8", 0, {8, 16, 128}, "r"},
        {ID_func1_AI_permitted_mode, {14}, 5, 1, "8", {}, {}, "r"},
        {ID_func1_AI_normal_mode, {14}, 4, 1, "8", 0, {8, 16, 128}, "r"},
        {ID_func1_AI_current_state_alarm_sum, {9, 14}, 5, 2, nullptr, {}, {}, "r"},
        {ID_func1_AI_disabled_state_alarm_sum, {9, 14}, 5, 2, nullptr, {}, {}, "r"},
        {ID_func1_AI_batch_id, {14}, 3, 4, "0", {}, {}, "wr"},
        {ID_func1_AI_batch_phase, {14}, 3, 2, "0", {}, {}, "wr"},
        {ID_func1_AI_out_value_DIAGNOSTIC, {9, 15}, 0, {}, "0.0", {}, {}, "r"},
        {ID_func1_AI_out_lower_range_value, {14}, 0, {}, "0.0", {}, {}, "wr"},
        {ID_func1_AI_out_decimal_point, {14}, 2, 1, "2", {}, {}, "wr"},
        {ID_func1_AI_lin_type, {14}, 4, 1, "0", 0, {0}, "wr"},
        {ID_func1_AI_FSafeType, {14}, 4, 1, "1", 0, {0, 1, 2}, "wr"},
        {ID_func1_AI_FSafeValue, {14}, 0, {}, "0", {}, {}, "wr"},
        {ID_func1_AI_hi_hi_alm_unacknowledged, {9, 14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_func1_AI_hi_hi_alm_state, {9, 14}, 4, 1, "0", 0, {0, 1}, "r"},
        {ID_func1_AI_lo_lo_alm_time_stamp, {9, 14}, 18, {}, nullptr, {}, {}, "r"},
        {ID_func1_AI_lo_alm_subcode, {9, 14}, 3, 2, nullptr, {}, {}, "r"},
        {ID_func1_AI_hi_alm_value, {9, 14}, 0, {}, nullptr, {}, {}, "r"},
        {ID_func1_AI_simulate_value, {11, 14}, 0, {}, "0.0", {}, {}, "wr"},
        {ID_func1_AI_simulation_enabled, {14}, 4, 1, "0", 0, {0, 1}, "wr"},
        {ID_func1_AI_out_unit_text, {14}, 7, 16, nullptr, {}, {}, "wr"},
    };
    // Each row builds a fresh variable, so no state is carried between rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto v = BuiltAs<CDDVariable>(c.id);
        EXPECT_EQ(v->variableClass().setIndices(), c.classes);
        // ASSERT returns from the whole test body, so a missing type stops the remaining rows from
        // being checked.
        ASSERT_NE(v->type(), nullptr);
        EXPECT_EQ(v->type()->getTypeCode(), c.type);
        EXPECT_EQ(v->type()->getSize(), c.size);
        // Both sides are mapped to "none" when absent, so a missing default matches only a nullptr
        // row and never a row with a real text.
        EXPECT_EQ(v->type()->getDefaultValue() ? Show(*v->type()->getDefaultValue()) : "none",
                  c.defaultValue ? c.defaultValue : "none");
        // No builder in the table sets an initial value, only defaults.
        EXPECT_FALSE(v->type()->getInitialValue().has_value());
        EXPECT_EQ(v->type()->getMaxEnumIndex(), c.maxEnum);
        EXPECT_EQ(EnumValues(*v), c.enumValues);
        EXPECT_EQ(Handling(*v), c.handling);
        // This depends on id order: any row whose id falls numerically between the two alarm-sum
        // ids counts as an alarm sum.
        const bool alarmSum = c.id >= ID_func1_AI_current_state_alarm_sum && c.id <= ID_func1_AI_disabled_state_alarm_sum;
        // Alarm sums put a label three times, the empty one twice before their own; the other rows
        // put two.
        EXPECT_EQ(OpsNamed(*v, "putLabel").size(), alarmSum ? 3u : 2u);
        EXPECT_EQ(OpsNamed(*v, "putHelp").size(), 2u);
        // Only the filter-time row may carry a constant unit; any other row with one fails here.
        EXPECT_FALSE(v->getConstantUnit().has_value() && c.id != ID_func1_AI_pv_ftime);
        // Type 18 rows, the time-stamp one here, must put no maximum range number at all.
        if (c.type == 18) {
            EXPECT_EQ(OpsNamed(*v, "type.putMaxRangeNo"), Lines{});
        }
        // The last logged operation marks the attributes as available, so that step must stay at
        // the end of every builder.
        EXPECT_EQ(v->log().records().back().op, "putAttributesAvailable");
    }
    // A single GetVariableValue call anywhere in the table fails this line.
    EXPECT_EQ(host.count("GetVariableValue"), 0);
}

// Placeholders of the output-scale reads: the empty label, a type, nothing else.
TEST_F(AiVariables, Placeholders) {
    // One expected result per dummy value: its type code, size and display format.
    struct Case {
        std::int32_t id;
        int type;
        std::optional<int> size;
        const char* format;
    };
    // Two integer placeholders of 2 and 1 bytes use "%u"; the float one has no size and uses "%G".
    for (const auto& c : {Case{ID_dummy_2bytes_value, 3, 2, "%u"}, Case{ID_dummy_1byte_value, 3, 1, "%u"},
                          Case{ID_dummy_float_value, 0, {}, "%G"}}) {
        SCOPED_TRACE(c.id);
        auto v = BuiltAs<CDDVariable>(c.id);
        // Exactly one label op, with the empty label; any extra put fails the Lines comparison.
        EXPECT_EQ(OpsNamed(*v, "putLabel"), Lines{"putLabel \"\""});
        EXPECT_TRUE(OpsNamed(*v, "putHelp").empty());
        // Handling here is the empty string, unlike the "r" or "wr" of the real variables.
        EXPECT_EQ(Handling(*v), "");
        EXPECT_EQ(v->variableClass().setIndices(), std::vector<int>{14});
        EXPECT_EQ(v->type()->getTypeCode(), c.type);
        EXPECT_EQ(v->type()->getSize(), c.size);
        EXPECT_EQ(v->type()->getDisplayFormat()->str(), c.format);
        // -1 here, while the filter time, which has a range, reports 0.
        EXPECT_EQ(v->type()->getMaxRangeNo(), -1);
        EXPECT_FALSE(v->type()->getDefaultValue().has_value());
    }
}

// Texts must reach the host byte for byte, trailing spaces and doubled spaces included.
TEST_F(AiVariables, TextsKeepTheirExactBytes) {
    auto rev = BuiltAs<CDDVariable>(ID_func1_AI_blk_dd_rev);
    EXPECT_EQ(Label(*rev), TX("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "));
    // The label's final space must be kept; trimming it would fail this line.
    EXPECT_EQ(Label(*rev).back(), ' ');
    auto profile = BuiltAs<CDDVariable>(ID_func1_AI_blk_profile);
    // Compared as a plain literal because this description is all ASCII; the multi-space gaps
    // before each language tag are part of the text.
    EXPECT_EQ(profile->type()->enumerators().entries()[2].getDescription().str(),
              "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
              "|es|PROFIBUS PA, Simple Class A");
    auto tag = BuiltAs<CDDVariable>(ID_func1_AI_tag_desc);
    EXPECT_EQ(Label(*tag), TX("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"));
    // Six bytes for "Repère" shows that TX yields one byte per accented letter.
    EXPECT_EQ(std::string(TX("Repère")).size(), 6u);  // one byte for the è in the library
    // The tag description runs the tag sync method after editing, and only that one.
    EXPECT_EQ(PostEditIds(*tag), std::vector<std::int32_t>{ID_method_sync_tag2});
    EXPECT_FALSE(tag->type()->getDefaultValue().has_value());
    auto unacknowledged = BuiltAs<CDDVariable>(ID_func1_AI_lo_alm_unacknowledged);
    // Help is put twice, first empty, then a single space, and both ops are expected in that
    // order.
    EXPECT_EQ(OpsNamed(*unacknowledged, "putHelp"), (Lines{"putHelp \"\"", "putHelp \" \""}));
    auto state = BuiltAs<CDDVariable>(ID_func1_AI_hi_hi_alm_state);
    // The three spaces before the Spanish tag are part of the expected bytes.
    EXPECT_EQ(state->type()->enumerators().entries()[1].getDescription().str(),
              TX("Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite "
                 "superiore allarme   |es|Valor límite superior de la alarma"));
}

// The alarm sums put the empty label and the class twice before their own.
TEST_F(AiVariables, AlarmSumPutsLabelAndClassTwice) {
    // The unreported-state sum is used here; it is not one of the table rows and follows the same
    // label pattern.
    auto sum = BuiltAs<CDDVariable>(ID_func1_AI_unreported_state_alarm_sum);
    Lines labels = OpsNamed(*sum, "putLabel");
    // ASSERT guards the indexed reads below from running past the end.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "putLabel \"\"");
    EXPECT_EQ(labels[1], "putLabel \"\"");
    EXPECT_EQ(Label(*sum), TX("Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non "
                              "signalée  |it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada"));
    EXPECT_EQ(sum->variableClass().setIndices(), (std::vector<int>{9, 14}));
    // The maximum bit-enum index equals the highest mask in the list below, 32768.
    EXPECT_EQ(sum->type()->getMaxBitEnumIndex(), 32768);
    std::vector<std::int32_t> masks;
    for (const auto& b : sum->type()->bitEnumerators().entries()) {
        masks.push_back(b.getMask());
        // None of these bit enumerators has a method attached.
        EXPECT_TRUE(b.getMethod().isEmpty());
    }
    // Five masks in ascending order; 8192 and 16384 are absent between 4096 and 32768.
    EXPECT_EQ(masks, (std::vector<std::int32_t>{512, 1024, 2048, 4096, 32768}));
    auto permitted = BuiltAs<CDDVariable>(ID_func1_AI_permitted_mode);
    // Permitted mode has three bit enumerators yet reports 0 as its maximum index, so the maximum
    // does not follow from the entries.
    EXPECT_EQ(permitted->type()->getMaxBitEnumIndex(), 0);
    EXPECT_EQ(permitted->type()->bitEnumerators().entries().size(), 3u);
}

// The filter time is the one variable with a range, and also the only table row with a constant
// unit.
TEST_F(AiVariables, FilterTimeRangeAndDedicatedValues) {
    auto ftime = BuiltAs<CDDVariable>(ID_func1_AI_pv_ftime);
    // Range number 0 holds the one range, read below at index 0 of the min and max lists.
    EXPECT_EQ(ftime->type()->getMaxRangeNo(), 0);
    EXPECT_EQ(Show(ftime->type()->getMinValues().at(0)), "0.0");
    EXPECT_EQ(Show(ftime->type()->getMaxValues().at(0)), "300");
    EXPECT_EQ(OpsNamed(*ftime, "putConstantUnit"), (Lines{"putConstantUnit \"\"", "putConstantUnit \"s\""}));

    auto point = BuiltAs<CDDVariable>(ID_func1_AI_out_decimal_point);
    Lines dedicated;
    // Each entry becomes "value description|help"; an empty help leaves nothing after the bar.
    for (const auto& d : point->type()->dedicatedValues().entries())
        dedicated.push_back(Show(d.getValue()) + " " + d.getDescription().str() + "|" + d.getHelp().str());
    // Eight values, 0 to 7; each description is its digit and each help is empty.
    EXPECT_EQ(dedicated, (Lines{"0 0|", "1 1|", "2 2|", "3 3|", "4 4|", "5 5|", "6 6|", "7 7|"}));
}

// Display format of the limits (tested on themselves) and of the output value (tested on its
// diagnostic copy), by current value and decimal point.
TEST_F(AiVariables, DecimalPointFormat) {
    // A current value and a decimal point give an expected format and the number of value fetches
    // the build makes.
    struct Case {
        CDDCommonVariant value;
        int point;
        const char* format;
        // The host count expects one more fetch than this, so 1 here means two GetVariableValue
        // calls.
        int valueFetches;
    };
    // Example: 12.5 with point 2 gives ".2f" after three fetches, while 3.4E+38 with point 2 gives
    // ".3g" after only two. Point 8 gives "7.4f" and point -1 gives "8.4g".
    const std::vector<Case> cases = {
        {CDDCommonVariant(3.4E+38), 2, ".3g", 1},  {CDDCommonVariant(-3.4E+38), 2, ".3g", 2},
        {CDDCommonVariant(12.5), 2, ".2f", 2},     {CDDCommonVariant(-1.0E+10), 0, ".1g", 2},
        {CDDCommonVariant(1.5E9), 7, ".8g", 1},    {CDDCommonVariant(5.0), 8, "7.4f", 2},
        {CDDCommonVariant(1.5E9), -1, "8.4g", 1},  {CDDCommonVariant(999999999), 3, ".3f", 2},
        {CDDCommonVariant(-999999999), 1, ".1f", 2},
    };
    // The same cases run for both outer limits, so the rule must not depend on which limit is
    // built.
    for (std::int32_t limit : {ID_func1_AI_hi_hi_lim, ID_func1_AI_lo_lo_lim}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(limit) + " " + Show(c.value) + " " + std::to_string(c.point));
            // The limit's own value and the decimal point are both set before the build, because
            // the format depends on both.
            host.setValue(limit, c.value);
            host.setValue(ID_func1_AI_out_decimal_point, CDDCommonVariant(c.point));
            // Clearing the recorded calls makes the count below cover only this build.
            host.resetCalls();
            auto v = BuiltAs<CDDVariable>(limit);
            EXPECT_EQ(v->type()->getDisplayFormat()->str(), c.format);
            // The edit format stays "%G" whatever the value and point are.
            EXPECT_EQ(v->type()->getEditFormat()->str(), "%G");
            EXPECT_EQ(host.count("GetVariableValue"), c.valueFetches + 1);
        }
    }
    for (const auto& c : cases) {
        // The output value itself is set to 0.0, so a matching format can only come from the
        // diagnostic copy's value.
        host.setValue(ID_func1_AI_out_value, CDDCommonVariant(0.0));
        host.setValue(ID_func1_AI_out_value_DIAGNOSTIC, c.value);
        host.setValue(ID_func1_AI_out_decimal_point, CDDCommonVariant(c.point));
        auto v = BuiltAs<CDDVariable>(ID_func1_AI_out_value);
        EXPECT_EQ(v->type()->getDisplayFormat()->str(), c.format);
        // The first display format put is "%G"; only the final one, read above, carries the
        // computed format.
        EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat").front(), "type.putDisplayFormat \"%G\"");
    }
}

TEST_F(AiVariables, LimitsAreEditableAndRunTheHysteresisCheck) {
    // All four limits share handling, post-edit methods and the absence of a constant unit.
    for (std::int32_t limit : {ID_func1_AI_hi_hi_lim, ID_func1_AI_hi_lim, ID_func1_AI_lo_lim, ID_func1_AI_lo_lo_lim}) {
        SCOPED_TRACE(limit);
        auto v = BuiltAs<CDDVariable>(limit);
        EXPECT_EQ(Handling(*v), "wr");
        // Four handling puts, in this order; the final handling is still "wr".
        EXPECT_EQ(OpsNamed(*v, "putHandling"), (Lines{"putHandling 0L false", "putHandling 1L false",
                                                      "putHandling 1L true", "putHandling 0L true"}));
        // Both hysteresis checks run after an edit, offline first, then online.
        EXPECT_EQ(PostEditIds(*v), (std::vector<std::int32_t>{ID_method_check_func1_AI_alarm_hys,
                                                              ID_method_check_func1_AI_alarm_hys_online}));
        // Upper limits default to 3.4E+38 and lower ones to -3.4E+38, stored as Double.
        const double expected = limit == ID_func1_AI_hi_hi_lim || limit == ID_func1_AI_hi_lim ? 3.4E+38 : -3.4E+38;
        EXPECT_EQ(v->type()->getDefaultValue()->getType(), CDDCommonVariant::Type::Double);
        EXPECT_EQ(v->type()->getDefaultValue()->getDouble(), expected);
        EXPECT_FALSE(v->getConstantUnit().has_value());
    }
}

// The output and its status follow the target mode; the limit list follows the quality.
TEST_F(AiVariables, OutputStatusFollowsTheTargetMode) {
    // Both the quality and the limit list these post-edit methods, offline first, but only in
    // manual mode.
    const std::vector<std::int32_t> methods = {ID_method_set_status_limit_1_offline, ID_method_set_status_limit_1};
    // Of the three modes only 16 counts as manual; 8 and 128 give the same read-only result.
    for (int mode : {16, 8, 128}) {
        SCOPED_TRACE(mode);
        const bool manual = mode == 16;
        host.setValue(ID_func1_AI_target_mode, CDDCommonVariant(mode));
        auto value = BuiltAs<CDDVariable>(ID_func1_AI_out_value);
        auto quality = BuiltAs<CDDVariable>(ID_func1_AI_out_status_quality);
        auto limit = BuiltAs<CDDVariable>(ID_func1_AI_out_status_limit);
        auto diagnostic = BuiltAs<CDDVariable>(ID_func1_AI_out_value_DIAGNOSTIC);
        // Value, quality and limit become writable only in manual mode.
        for (const auto* v : {value.get(), quality.get(), limit.get()}) EXPECT_EQ(Handling(*v), manual ? "wr" : "r");
        // The diagnostic copy stays read-only in every mode.
        EXPECT_EQ(Handling(*diagnostic), "r");
        // Manual mode offers 23 qualities; the other modes offer 25.
        EXPECT_EQ(quality->type()->enumerators().entries().size(), manual ? 23u : 25u);
        EXPECT_EQ(PostEditIds(*quality), manual ? methods : std::vector<std::int32_t>{});
        EXPECT_EQ(PostEditIds(*limit), manual ? methods : std::vector<std::int32_t>{});
        // The post-edit list is set exactly once, even when it is empty.
        EXPECT_EQ(OpsNamed(*limit, "setPostEditActions").size(), 1u);
        EXPECT_EQ(Show(*quality->type()->getDefaultValue()), "0");
        EXPECT_FALSE(limit->type()->getDefaultValue().has_value());
    }
    host.setValue(ID_func1_AI_target_mode, CDDCommonVariant(16));
    auto manual = BuiltAs<CDDVariable>(ID_func1_AI_out_status_quality);
    // In manual mode the enumerators come in this order, not sorted by value.
    EXPECT_EQ(EnumValues(*manual), (std::vector<std::int32_t>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                                               20, 21, 22, 23, 0, 1, 3, 4, 6, 7}));
    // The trailing space of the first description is kept.
    EXPECT_EQ(manual->type()->enumerators().entries()[0].getDescription().str(),
              "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");
}

TEST_F(AiVariables, StatusLimitFollowsItsQuality) {
    const std::vector<std::int32_t> good = {0, 3};
    const std::vector<std::int32_t> full = {0, 1, 2, 3};
    // A quality value, the limit list it yields, and the fetch count for the simulated limit.
    struct Case {
        int quality;
        std::vector<std::int32_t> limits;
        int fetches;
    };
    // Qualities 32 and 48 give only limits 0 and 3; 16, 0 and 7 give all four. Only quality 32
    // needs a single fetch.
    const std::vector<Case> cases = {{32, good, 1}, {48, good, 2}, {16, full, 2}, {0, full, 2}, {7, full, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        host.setValue(ID_func1_AI_out_status_quality, CDDCommonVariant(c.quality));
        // Both qualities get the same value, so the output limit and the simulated limit can be
        // compared directly.
        host.setValue(ID_func1_AI_simulate_status_quality, CDDCommonVariant(c.quality));
        host.setValue(ID_func1_AI_target_mode, CDDCommonVariant(8));
        auto out = BuiltAs<CDDVariable>(ID_func1_AI_out_status_limit);
        EXPECT_EQ(EnumValues(*out), c.limits);
        // The maximum enum index stays 3 whether two or four limits are offered.
        EXPECT_EQ(out->type()->getMaxEnumIndex(), 3);
        // The output quality is changed before the simulated build, so a matching list shows the
        // simulated limit follows the simulated quality. For 32 the output becomes 0, which alone
        // would give the full list.
        host.setValue(ID_func1_AI_out_status_quality, CDDCommonVariant(c.quality == 32 ? 0 : 32));
        host.resetCalls();
        auto simulated = BuiltAs<CDDVariable>(ID_func1_AI_simulate_status_limit);
        EXPECT_EQ(EnumValues(*simulated), c.limits);
        // The count covers only this build, because the calls were reset just above.
        EXPECT_EQ(host.count("GetVariableValue"), c.fetches);
        EXPECT_EQ(Handling(*simulated), "wr");
        // The simulated limit is writable and has the status-limit methods even in mode 8.
        EXPECT_EQ(PostEditIds(*simulated),
                  (std::vector<std::int32_t>{ID_method_set_status_limit_1_offline, ID_method_set_status_limit_1}));
    }
    auto quality = BuiltAs<CDDVariable>(ID_func1_AI_simulate_status_quality);
    // The simulated quality offers 23 entries, the same count as the manual output quality.
    EXPECT_EQ(quality->type()->enumerators().entries().size(), 23u);
    EXPECT_EQ(Handling(*quality), "wr");
}

TEST_F(AiVariables, ProcessValueUnitFollowsTheCustomerUnit) {
    // Unit codes and the constant-unit puts they cause: 1342 gives "%", 1997 gives a single space,
    // and 1995 or the unknown 4711 leave only the empty put.
    const std::vector<std::pair<int, Lines>> cases = {
        {1342, {"putConstantUnit \"\"", "putConstantUnit \"%\""}},
        {1049, {"putConstantUnit \"\"", "putConstantUnit \"i gal\""}},
        {1356, {"putConstantUnit \"\"", "putConstantUnit \"Ft3/s\""}},
        {1997, {"putConstantUnit \"\"", "putConstantUnit \" \""}},
        {1995, {"putConstantUnit \"\""}},
        {4711, {"putConstantUnit \"\""}},
    };
    for (const auto& [unit, puts] : cases) {
        SCOPED_TRACE(unit);
        host.setValue(ID_parCustomerUnit, CDDCommonVariant(unit));
        // Both range values follow the same unit, each with exactly one fetch per build.
        for (std::int32_t id : {ID_func1_AI_pv_upper_range_value, ID_func1_AI_pv_lower_range_value}) {
            host.resetCalls();
            auto v = BuiltAs<CDDVariable>(id);
            EXPECT_EQ(OpsNamed(*v, "putConstantUnit"), puts);
            EXPECT_EQ(host.count("GetVariableValue"), 1);
            EXPECT_EQ(Handling(*v), "wr");
        }
    }
    // The upper range value defaults to 100.0; the customer unit set by the last case has no
    // effect on it.
    EXPECT_EQ(Show(*BuiltAs<CDDVariable>(ID_func1_AI_pv_upper_range_value)->type()->getDefaultValue()), "100.0");
}

// The unit-code table: 537 profile codes, then the special codes; 1995 takes the free text.
TEST_F(AiVariables, OutputUnitTable) {
    // The free text is set before the build, because entry 1995 takes it as its description.
    host.setValue(ID_func1_AI_out_unit_text, CDDCommonVariant(CStrPP("bbl/week")));
    auto unit = BuiltAs<CDDVariable>(ID_func1_AI_out_unit);
    const auto& entries = unit->type()->enumerators().entries();
    // 542 entries: 537 profile codes plus 5 special codes.
    ASSERT_EQ(entries.size(), 542u);
    EXPECT_EQ(entries[0].getValue(), 1000);
    EXPECT_EQ(entries[0].getDescription().str(), "K");
    // Codes 1000 to 1520 are contiguous at indices 0 to 520, 521 entries in all.
    EXPECT_EQ(entries[520].getValue(), 1520);
    // After a gap, codes 1551 to 1566 fill indices 521 to 536, 16 entries, for 537 in total.
    EXPECT_EQ(entries[521].getValue(), 1551);
    EXPECT_EQ(entries[536].getValue(), 1566);
    EXPECT_EQ(entries[536].getDescription().str(), TX("mg/m³"));
    std::vector<std::int32_t> last;
    for (std::size_t i = 537; i < 542; ++i) last.push_back(entries[i].getValue());
    // The special codes are not in ascending order, and 1995 comes last.
    EXPECT_EQ(last, (std::vector<std::int32_t>{1996, 1998, 1999, 1997, 1995}));
    // Entry 540 is code 1997, whose single-space description matches the unit put in the
    // process-value test.
    EXPECT_EQ(entries[540].getDescription().str(), " ");
    EXPECT_EQ(entries[541].getDescription().str(), "bbl/week");
    EXPECT_EQ(entries[541].getHelp().str(), "");
    // Only the profile part is checked to ascend strictly; the special codes are excluded.
    for (std::size_t i = 1; i < 537; ++i) EXPECT_LT(entries[i - 1].getValue(), entries[i].getValue());
    // Maps a profile code to its index; valid only for 1000-1520 and 1551-1566. Example: 1558
    // gives 1558 - 1551 + 521 = 528.
    auto at = [&](std::int32_t code) -> const CDDEnumerator& { return entries[code <= 1520 ? code - 1000 : code - 1551 + 521]; };
    // Two different codes, 1274 and 1422, share the description "pH"; codes 1558 and 1565 likewise
    // share "mg/l".
    EXPECT_EQ(at(1274).getDescription().str(), "pH");
    EXPECT_EQ(at(1422).getDescription().str(), "pH");
    EXPECT_EQ(at(1558).getDescription().str(), "mg/l");
    EXPECT_EQ(at(1565).getDescription().str(), "mg/l");
    // The trailing space is part of the description.
    EXPECT_EQ(at(1052).getDescription().str(), "bbl (liq) ");
    EXPECT_EQ(at(1499).getDescription().str(), TX("µm³/min "));
    EXPECT_EQ(at(1342).getDescription().str(), "%");
    EXPECT_EQ(at(1038).getDescription().str(), "l  |fr|Litre  |it|Litro  |es|L");
    EXPECT_EQ(at(1077).getHelp().str(), "Hertz; 1 Hz = 1 s-1");
    EXPECT_EQ(at(1139).getHelp().str(), "");
    // rfind with start 0 checks that the help begins with this text.
    EXPECT_EQ(at(1010).getHelp().str().rfind("Meter; SI  |fr|", 0), 0u);
    // This help has no Spanish part.
    EXPECT_EQ(at(1560).getHelp().str().find("|es|"), std::string::npos);
    EXPECT_EQ(Show(*unit->type()->getDefaultValue()), "1342");
    // The maximum enum index is 0 even with 542 entries.
    EXPECT_EQ(unit->type()->getMaxEnumIndex(), 0);
    EXPECT_EQ(Handling(*unit), "wr");
    EXPECT_EQ(unit->variableClass().setIndices(), (std::vector<int>{11, 14}));
    // Building the whole table fetches exactly one value.
    EXPECT_EQ(host.count("GetVariableValue"), 1);

    // An empty free text still yields all 542 entries; only the last description becomes empty.
    host.setValue(ID_func1_AI_out_unit_text, CDDCommonVariant(CStrPP("")));
    auto empty = BuiltAs<CDDVariable>(ID_func1_AI_out_unit);
    ASSERT_EQ(empty->type()->enumerators().entries().size(), 542u);
    EXPECT_EQ(empty->type()->enumerators().entries().back().getDescription().str(), "");
}

TEST_F(AiVariables, BlockAndUnitRelation) {
    auto block = Built(ID_function_block_1);
    // The block puts exactly these four ops, in this order.
    EXPECT_EQ(Ops(*block), (Lines{"putType 2L", "putNumber 1", "putBlockKind 0L", "putAttributesAvailable true"}));

    // The relation ties the output unit to the values it scales.
    auto relation = BuiltAs<CDDUnit>(ID_AI_1_OUT_SCALE_UNIT);
    EXPECT_EQ(relation->getUnit()->getID(), ID_func1_AI_out_unit);
    std::vector<std::int32_t> reread;
    for (const auto& d : relation->reread()->items()) reread.push_back(d.getID());
    // All 13 items are re-read in this order when the unit changes.
    EXPECT_EQ(reread, (std::vector<std::int32_t>{ID_func1_AI_out_value, ID_func1_AI_out_upper_range_value,
                                                 ID_func1_AI_out_lower_range_value, ID_func1_AI_alarm_hys,
                                                 ID_func1_AI_hi_hi_lim, ID_func1_AI_hi_lim, ID_func1_AI_lo_lim,
                                                 ID_func1_AI_lo_lo_lim, ID_func1_AI_hi_hi_alm_value,
                                                 ID_func1_AI_hi_alm_value, ID_func1_AI_lo_alm_value,
                                                 ID_func1_AI_lo_lo_alm_value, ID_func1_AI_FSafeValue}));
    // Neither the block nor the relation makes any host call.
    EXPECT_EQ(host.calls().size(), 0u);
}

}  // namespace
