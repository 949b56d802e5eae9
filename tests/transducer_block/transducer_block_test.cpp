// Items 870 to 933: display limits, transducer-block parameters, revisions, headings and
// access levels, as the host sees them on the item objects and in its call log.
#include <optional>
#include <string>
#include <vector>

#include "core/device_constants.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture helpers that turn a built item object into strings or vectors, so each test can compare
// it directly with a table entry.
class TransducerBlock : public ItemsFixture {
protected:
    // "w" and "r" for the granted flags; "" when the builder put no handling at all.
    static std::string HandlingOf(const CDDVariable& v) {
        // The log check runs first, so an object whose builder never put handling gives "" without
        // its flags being read; a handling put with both flags false also gives "".
        if (OpsNamed(v, "putHandling").empty()) return "";
        // Flag 0 maps to "w" and flag 1 to "r", in that order, so both granted reads "wr" as in
        // the case tables.
        return std::string(v.getHandling(0) ? "w" : "") + (v.getHandling(1) ? "r" : "");
    }
    // "?" marks an absent label, which keeps it apart from the empty label every variable receives
    // first.
    static std::string Label(const CDDVariable& v) { return v.getLabel() ? std::string(v.getLabel()->view()) : "?"; }
    // Values come in stored order, so a comparison with a table's entries checks order as well as
    // content.
    static std::vector<std::int32_t> EnumValues(const CDDVariable& v) {
        std::vector<std::int32_t> out;
        for (const auto& e : v.type()->enumerators().entries()) out.push_back(e.getValue());
        return out;
    }
    // Same as EnumValues but for bit enumerators, giving their masks in stored order.
    static std::vector<std::int32_t> BitMasks(const CDDVariable& v) {
        std::vector<std::int32_t> out;
        for (const auto& e : v.type()->bitEnumerators().entries()) out.push_back(e.getMask());
        return out;
    }
    // An absent value becomes "none", which is how the tables assert that a default or initial
    // value was never set.
    static std::string Value(const std::optional<CDDCommonVariant>& v) { return v ? Show(*v) : "none"; }
    // An absent format becomes "none", the same convention used for values.
    static std::string Format(const std::optional<CStrPP>& f) { return f ? std::string(f->view()) : "none"; }
};

// What every constant variable of the range puts, with no current value held by the host.
struct VariableCase {
    std::int32_t id;
    // Set indices of the variable class, compared in order with setIndices().
    std::vector<int> classes;
    // Type code 5 selects the bit-enumerator checks, 3 the "%u" format checks, and 0 skips the
    // format checks here.
    int type;
    // Left absent for the type code 0 rows, where getSize() must give no value.
    std::optional<int> size;
    // Compared with HandlingOf, so "" means no handling was put.
    const char* handling;
    std::optional<std::int32_t> maxEnum;     // putMaxEnumIndex or putMaxBitEnumIndex
    std::vector<std::int32_t> entries;       // enumerator values or bit masks, in order
    const char* defaultValue;                // shown with its type
    const char* initialValue;
    // True means exactly two putHelp ops are expected; false means none at all.
    bool help;
};

// Each row is built and checked against the table, and across all the builds the host's call log
// must stay empty.
TEST_F(TransducerBlock, ConstantVariables) {
    // The four mode variables share these five values, with 128 also as their max index.
    const std::vector<std::int32_t> modes = {2, 8, 16, 32, 128};
    const std::vector<std::int32_t> alarms = {0, 32768};
    // Most enumerated rows expect a max index of 0, but the profile row expects 16514, the last of
    // its four values, and the mode rows expect 128.
    const std::vector<VariableCase> cases = {
        {ID_MEASVAL_LOWER_LIMIT, {12}, 0, {}, "r", {}, {}, "0.0", "0.0", false},
        {ID_MEASVAL_UPPER_LIMIT, {12}, 0, {}, "r", {}, {}, "100.0", "100.0", false},
        {ID_MEASLEV_LOWER_LIMIT, {12}, 0, {}, "r", {}, {}, "0.0", "0.0", false},
        {ID_MEASLEV_UPPER_LIMIT, {12}, 0, {}, "r", {}, {}, "100.0", "100.0", false},
        {ID_MEASDIS_LOWER_LIMIT, {12}, 0, {}, "r", {}, {}, "0.0", "0.0", false},
        {ID_MEASDIS_UPPER_LIMIT, {12}, 0, {}, "r", {}, {}, "100.0", "100.0", false},
        {ID_ECHQUAL_LOWER_LIMIT, {12}, 0, {}, "r", {}, {}, "0.0", "0.0", false},
        {ID_ECHQUAL_UPPER_LIMIT, {12}, 0, {}, "r", {}, {}, "100.0", "100.0", false},
        {ID_trans1_blk_reserve, {14}, 3, 1, "r", {}, {}, "none", "none", true},
        {ID_trans1_blk_object, {14}, 4, 1, "r", 3, {3}, "none", "none", true},
        {ID_trans1_blk_parent_class, {14}, 4, 1, "r", 0, {240}, "240", "none", true},
        {ID_trans1_blk_class, {14}, 4, 1, "r", 0, {1, 2, 250, 251, 252, 253}, "252", "none", true},
        {ID_trans1_blk_dd_reference, {14}, 3, 4, "r", {}, {}, "none", "none", true},
        {ID_trans1_blk_dd_rev, {14}, 3, 2, "r", {}, {}, "none", "none", true},
        {ID_trans1_blk_profile, {14}, 4, 2, "r", 16514, {16385, 16386, 16513, 16514}, "none", "none", true},
        {ID_trans1_blk_profile_rev, {14}, 4, 2, "r", 0, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768},
         "607", "none", true},
        {ID_trans1_blk_execution_time, {14}, 3, 1, "r", {}, {}, "none", "none", true},
        {ID_trans1_blk_num_parameters, {14}, 3, 2, "r", {}, {}, "none", "none", true},
        {ID_trans1_blk_index_view_1, {14}, 3, 2, "r", {}, {}, "none", "none", true},
        {ID_trans1_blk_num_view_lists, {14}, 3, 1, "r", {}, {}, "none", "none", true},
        {ID_trans1_st_rev, {14}, 3, 2, "r", {}, {}, "0", "none", true},
        {ID_trans1_tag_desc, {14}, 7, 32, "wr", {}, {}, "none", "none", true},
        {ID_trans1_strategy, {14}, 3, 2, "wr", {}, {}, "0", "none", true},
        {ID_trans1_alert_key, {14}, 3, 1, "wr", {}, {}, "0", "none", true},
        {ID_trans1_target_mode, {14}, 4, 1, "wr", 128, modes, "none", "none", true},
        {ID_trans1_actual_mode, {9, 14}, 5, 1, "r", 128, modes, "none", "none", true},
        {ID_trans1_permitted_mode, {14}, 5, 1, "r", 128, modes, "none", "none", true},
        {ID_trans1_normal_mode, {14}, 4, 1, "r", 128, modes, "none", "none", true},
        {ID_trans1_current_state_alarm_sum, {9, 14}, 5, 2, "r", 0, alarms, "0", "none", true},
        {ID_trans1_unacknowledged_state_alarm_sum, {9, 14}, 5, 2, "r", 0, alarms, "0", "none", true},
        {ID_trans1_unreported_state_alarm_sum, {9, 14}, 5, 2, "r", 0, alarms, "0", "none", true},
        {ID_trans1_disabled_state_alarm_sum, {9, 14}, 5, 2, "r", 0, alarms, "0", "none", true},
        {ID_TitleDiagnosticsReset, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleBasicSetup, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleSafetySettings, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleTemperature, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleLinearisation, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleExtendedCalibration, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleProfibusParameter, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleDisplay, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleDiagnostics, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleSystemParameter, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_TitleOperationCode, {12}, 4, 1, "r", 0, {0}, "0", "none", false},
        {ID_phys_software_rev, {14}, 7, 16, "r", {}, {}, "\"01.04.00\"", "none", true},
        {ID_phys_hardware_rev, {14}, 7, 16, "r", {}, {}, "\"1.0\"", "none", true},
        {ID_parBarLowerRange, {12}, 0, {}, "", {}, {}, "0.0", "none", false},
        {ID_parShowAccess, {12}, 4, 1, "r", 0, {0, 2, 3, 4, 5, 6, 7}, "4", "4", false},
        {ID_parWriteLocking, {12}, 4, 1, "", 0, {0, 1}, "0", "none", true},
        {ID_parSoftwareVersion, {12}, 4, 1, "r", 0, {0, 1, 2}, "0", "none", false},
    };
    for (const auto& c : cases) {
        // Failures carry the item id, so the failing row can be found.
        SCOPED_TRACE(c.id);
        auto v = BuiltAs<CDDVariable>(c.id);
        const Lines labels = OpsNamed(*v, "putLabel");
        // ASSERT stops this row before labels[0] is read if fewer than two labels were put.
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0], "putLabel \"\"");
        // Help is either put twice or not at all, never once.
        EXPECT_EQ(OpsNamed(*v, "putHelp").size(), c.help ? 2u : 0u);
        EXPECT_EQ(v->variableClass().setIndices(), c.classes);
        // ASSERT, because every later check dereferences type().
        ASSERT_NE(v->type(), nullptr);
        EXPECT_EQ(v->type()->getTypeCode(), c.type);
        EXPECT_EQ(v->type()->getSize(), c.size);
        EXPECT_EQ(HandlingOf(*v), c.handling);
        // Bit-enumerated types must carry only the bit max index, and each bit entry needs a
        // method with ID 0 and empty help.
        if (c.type == 5) {
            EXPECT_EQ(v->type()->getMaxBitEnumIndex(), c.maxEnum);
            EXPECT_EQ(BitMasks(*v), c.entries);
            EXPECT_FALSE(v->type()->getMaxEnumIndex().has_value());
            for (const auto& e : v->type()->bitEnumerators().entries()) {
                EXPECT_TRUE(e.hasMethod());
                EXPECT_EQ(e.getMethod().getID(), 0);
                EXPECT_EQ(std::string(e.getHelp().view()), "");
            }
        } else {
            EXPECT_EQ(v->type()->getMaxEnumIndex(), c.maxEnum);
            EXPECT_EQ(EnumValues(*v), c.entries);
            for (const auto& e : v->type()->enumerators().entries()) EXPECT_EQ(std::string(e.getHelp().view()), "");
        }
        // For example, the blk_reserve row expects "none" for both values, so neither may be set.
        EXPECT_EQ(Value(v->type()->getDefaultValue()), c.defaultValue);
        EXPECT_EQ(Value(v->type()->getInitialValue()), c.initialValue);
        // Type code 3 gets one "%u" display and edit format, a scaling factor of 1.0 and a max
        // range of -1.
        if (c.type == 3) {
            EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"), Lines{"type.putDisplayFormat \"%u\""});
            EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), Lines{"type.putEditFormat \"%u\""});
            EXPECT_EQ(v->type()->getScalingFactor(), 1.0);
            EXPECT_EQ(v->type()->getMaxRangeNo(), -1);
        } else if (c.type != 0) {
            EXPECT_FALSE(v->type()->getScalingFactor().has_value());
            EXPECT_FALSE(v->type()->getDisplayFormat().has_value());
            EXPECT_FALSE(v->type()->getMaxRangeNo().has_value());
        }
        // These three hold for every row, and the builder's last logged op must be
        // putAttributesAvailable.
        EXPECT_TRUE(v->type()->getMinValues().empty());
        EXPECT_TRUE(v->actions().postEdit == nullptr);
        EXPECT_EQ(v->log().records().back().op, "putAttributesAvailable");
    }
    EXPECT_TRUE(host.calls().empty());  // none of these reads a current value
}

// The display limits: a single blank as label, "7.3f" after the generic "%G", a unit on the
// echo-quality limits only.
TEST_F(TransducerBlock, DisplayLimits) {
    // Walks every id from the first limit to the last by increment, so any id in between is built
    // and checked as a limit too.
    for (std::int32_t id = ID_MEASVAL_LOWER_LIMIT; id <= ID_ECHQUAL_UPPER_LIMIT; ++id) {
        SCOPED_TRACE(id);
        auto v = BuiltAs<CDDVariable>(id);
        // The second put, a single blank, is the label left in effect.
        EXPECT_EQ(OpsNamed(*v, "putLabel"), (Lines{"putLabel \"\"", "putLabel \" \""}));
        EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"),
                  (Lines{"type.putDisplayFormat \"%G\"", "type.putDisplayFormat \"7.3f\""}));
        EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), (Lines{"type.putEditFormat \"%G\"", "type.putEditFormat \"7.3f\""}));
        EXPECT_EQ(v->type()->getMaxRangeNo(), -1);
        // Only the two echo-quality ids count as echo.
        const bool echo = id == ID_ECHQUAL_LOWER_LIMIT || id == ID_ECHQUAL_UPPER_LIMIT;
        // The other limits get no putConstantUnit at all, not even the empty one.
        EXPECT_EQ(OpsNamed(*v, "putConstantUnit"),
                  (echo ? Lines{"putConstantUnit \"\"", "putConstantUnit \"mV|de|mV|fr|mV|it|mV\""} : Lines{}));
    }
}

// Texts with trailing blanks, runs of blanks, a missing German part and Windows-1252 bytes.
TEST_F(TransducerBlock, TextsArriveByteForByte) {
    // Each lambda builds a fresh object per call, so no state carries between checks.
    auto label = [&](std::int32_t id) { return Label(*BuiltAs<CDDVariable>(id)); };
    auto help = [&](std::int32_t id) { return std::string(BuiltAs<CDDVariable>(id)->getHelp()->view()); };
    // at(k) throws on a bad index instead of reading past the end.
    auto entry = [&](std::int32_t id, std::size_t k) {
        return std::string(BuiltAs<CDDVariable>(id)->type()->enumerators().entries().at(k).getDescription().view());
    };
    // Comparison is byte for byte, including the double blanks before each "|" and the escaped
    // high bytes.
    EXPECT_EQ(label(ID_trans1_tag_desc), "TAG  |fr|Rep\xE8re de l'appareil  |it|TAG  |es|TAG");
    EXPECT_EQ(label(ID_trans1_blk_dd_rev), "DD Revision  |de|DD-Revision  |fr|R\xE9vision DD  |it|Revisione DD  "
                                           "|es|Revisi\xF3n DD ");
    EXPECT_EQ(label(ID_func1_AI_alarm_hys), "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de "
                                            "l'hyst\xE9r\xE8se   |it|Isteresi valore limite  "
                                            "|es|Valor l\xEDmite de la hist\xE9resis");
    EXPECT_EQ(label(ID_preOperationCode),
              "unlock parameter|de|Freigabecode|fr|code operation|es|Freigabecode|it|Modo operativo|nl|startcode");
    EXPECT_EQ(label(ID_parWriteLocking), "write locking  |de|Schreibschutz");
    // The literal is split so the hex escape stops before "c", which is itself a hex digit.
    EXPECT_EQ(label(ID_TitleDiagnosticsReset), "reset  |de|R\xFC" "cksetzen.");
    EXPECT_EQ(entry(ID_TitleOperationCode, 0), "See Menu Device, Write Locking  |de|siehe Menu Ger\xE4t, Schreibschutz");
    EXPECT_EQ(entry(ID_parShowAccess, 0), "Locked|de|Verriegelt|fr|Verrouill\xE9");
    EXPECT_EQ(entry(ID_trans1_blk_class, 4), "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido");
    // Index 10 is the last of the eleven entries in the profile_rev row.
    EXPECT_EQ(entry(ID_trans1_blk_profile_rev, 10), "3.0");
    // Split again because "e" after the escape would be read as a hex digit.
    EXPECT_EQ(entry(ID_trans1_target_mode, 0),
              "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade d\xE9port\xE9" "e  |it|Cascata remota  "
              "|es|Cascada remota ");
    // Read directly because entry() reaches only ordinary enumerators, not bit enumerators.
    auto sum = BuiltAs<CDDVariable>(ID_trans1_disabled_state_alarm_sum);
    EXPECT_EQ(std::string(sum->type()->bitEnumerators().entries().at(1).getDescription().view()),
              "Parameter modification  |de|Parametersatz-\xC4nderung  |fr|Modification du jeu de param\xE8tres  "
              "|it|Modifica set di parametri  |es|Modificaci\xF3n de los par\xE1metros");
    for (std::int32_t id : {ID_trans1_st_rev, ID_trans1_tag_desc, ID_trans1_alert_key, ID_trans1_actual_mode,
                            ID_phys_software_rev, ID_phys_hardware_rev, ID_func1_AI_alarm_hys, ID_parWriteLocking}) {
        SCOPED_TRACE(id);
        // back() needs a non-empty help, so each listed id must have help text ending in a blank.
        EXPECT_EQ(help(id).back(), ' ');
    }
    const std::string dd = help(ID_trans1_blk_dd_reference);
    // Only a fragment is searched for, one that keeps an inner run of blanks.
    EXPECT_NE(dd.find("descripci\xF3    n del aparato"), std::string::npos);
    EXPECT_NE(help(ID_parWriteLocking)
                  .find("check   if the device parameters are accessible.  |de|Speicherstelle f\xFCr ein Pa\xDFwort"),
              std::string::npos);
}

// preOperationCode: editable unless the unlock parameter holds the hard-lock code; one host
// read per calculation, nothing cached.
TEST_F(TransducerBlock, CodeEntryHandling) {
    // Only the hard-lock code makes the item read-only; 0 and the hard-lock code plus one stay
    // writable, so the test is an exact match.
    const struct {
        int code;
        const char* handling;
    } cases[] = {{kAccessHardLockCode, "r"},       {kAccessWhgCode, "wr"},     {kAccessCustomerCode, "wr"},
                 {kAccessServiceCode, "wr"},        {kAccessDebugUnlockCode, "wr"}, {kAccessServiceViewOnlyCode, "wr"},
                 {0, "wr"},                         {kAccessHardLockCode + 1, "wr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        host.setValue(ID_parOperationCode, CDDCommonVariant(c.code));
        // Reset after setValue, so the log holds only this build's calls.
        host.resetCalls();
        auto v = BuiltAs<CDDVariable>(ID_preOperationCode);
        EXPECT_EQ(HandlingOf(*v), c.handling);
        // One repository lookup and one read per build shows nothing is cached between builds.
        EXPECT_EQ(host.callTexts(), (Lines{"GetRepository", "GetVariableValue parOperationCode"}));
    }
    // Built again with the last row's value, the hard-lock code plus one.
    auto v = BuiltAs<CDDVariable>(ID_preOperationCode);
    // One read is left from the loop's last build and one comes from this build.
    EXPECT_EQ(host.count("GetVariableValue"), 2);  // the second calculation reads again
    // Both flags are cleared first, then both are set for the writable code.
    EXPECT_EQ(OpsNamed(*v, "putHandling"),
              (Lines{"putHandling 0L false", "putHandling 1L false", "putHandling 0L true", "putHandling 1L true"}));
    // The generic "%u" is put first, then replaced by "5u"; the edit format follows the same
    // pattern.
    EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"), (Lines{"type.putDisplayFormat \"%u\"", "type.putDisplayFormat \"5u\""}));
    EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), (Lines{"type.putEditFormat \"%u\"", "type.putEditFormat \"5u\""}));
    EXPECT_EQ(OpsNamed(*v, "type.putMinValues"), Lines{"type.putMinValues 0 0"});
    EXPECT_EQ(OpsNamed(*v, "type.putMaxValues"), Lines{"type.putMaxValues 0 41736"});
    // Default and initial value agree for this item.
    EXPECT_EQ(Value(v->type()->getDefaultValue()), "8461");
    EXPECT_EQ(Value(v->type()->getInitialValue()), "8461");
    EXPECT_EQ(OpsNamed(*v, "setPostEditActions"),
              Lines{"setPostEditActions \"preOperationCodeModified\" \"preOperationCodeModified_online\""});
}

// The analog-input hysteresis and upper range value: writable for the service, debug-unlock
// and customer codes, tested in this order and stopping at the first that holds.
TEST_F(TransducerBlock, AnalogInputHandlingFollowsTheCode) {
    // The read count shows the order: the service code stops after 1 read, debug-unlock after 2,
    // customer after 3, and any other code reads three times and ends read-only.
    const struct {
        int code;
        const char* handling;
        int reads;
    } cases[] = {{kAccessServiceCode, "wr", 1},      {kAccessDebugUnlockCode, "wr", 2}, {kAccessCustomerCode, "wr", 3},
                 {kAccessServiceViewOnlyCode, "r", 3}, {kAccessWhgCode, "r", 3},       {kAccessHardLockCode, "r", 3},
                 {0, "r", 3}};
    // Both ids follow the same code rule.
    for (std::int32_t id : {ID_func1_AI_alarm_hys, ID_func1_AI_out_upper_range_value}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(id) + " " + std::to_string(c.code));
            host.setValue(ID_parOperationCode, CDDCommonVariant(c.code));
            host.resetCalls();
            auto v = BuiltAs<CDDVariable>(id);
            EXPECT_EQ(HandlingOf(*v), c.handling);
            int reads = 0;
            // Only reads of parOperationCode are counted; each match adds 1 through the bool.
            for (const auto& text : host.callTexts()) reads += text == "GetVariableValue parOperationCode";
            EXPECT_EQ(reads, c.reads);
        }
    }
    // Built with the last row's code, 0, which is enough for the type checks below.
    auto upper = BuiltAs<CDDVariable>(ID_func1_AI_out_upper_range_value);
    EXPECT_EQ(Value(upper->type()->getDefaultValue()), "100");  // an integer, not a double
    EXPECT_EQ(upper->type()->getMaxRangeNo(), -1);
    EXPECT_EQ(Format(upper->type()->getDisplayFormat()), "%G");
}

// The display format of the hysteresis from its own value (bounds exclusive) and the output's
// decimal places; the host calls in their order.
TEST_F(TransducerBlock, HysteresisDisplayFormat) {
    // For example, 0.5 with 2 places gives ".2f", 1e9 with 2 gives ".3g" and -1e12 with 7 gives
    // ".8g", so the g precision is places plus one; with 8 or -1 places the result is "7.4f", or
    // "8.4g" above the bound.
    const struct {
        double value;
        int places;
        const char* format;
    } cases[] = {{0.5, 0, ".0f"},         {0.5, 2, ".2f"},         {0.5, 7, ".7f"},          {999999999.0, 2, ".2f"},
                 {-999999999.0, 2, ".2f"}, {1e9, 2, ".3g"},         {-1e9, 2, ".3g"},         {1e12, 0, ".1g"},
                 {-1e12, 7, ".8g"},        {0.5, 8, "7.4f"},        {0.5, -1, "7.4f"},        {1e12, 8, "8.4g"}};
    // Set once, so every build passes the handling check with a single code read.
    host.setValue(ID_parOperationCode, CDDCommonVariant(kAccessServiceCode));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.places));
        host.setValue(ID_func1_AI_alarm_hys, CDDCommonVariant(c.value));
        host.setValue(ID_func1_AI_out_decimal_point, CDDCommonVariant(c.places));
        host.resetCalls();
        auto v = BuiltAs<CDDVariable>(ID_func1_AI_alarm_hys);
        EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"),
                  (Lines{"type.putDisplayFormat \"%G\"", std::string("type.putDisplayFormat ") + Quoted(c.format)}));
        // Only the display format is recalculated; the edit format keeps the generic "%G".
        EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), Lines{"type.putEditFormat \"%G\""});
        // Each host read comes after its own GetRepository call.
        Lines expected = {"GetRepository", "GetVariableValue parOperationCode", "GetRepository",
                          "GetVariableValue func1_AI_alarm_hys"};
        if (c.value <= 999999999.0) {  // not above: the lower bound is asked with a new read
            expected.push_back("GetRepository");
            expected.push_back("GetVariableValue func1_AI_alarm_hys");
        }
        // The decimal places are read last, after the value's bound checks.
        expected.push_back("GetRepository");
        expected.push_back("GetVariableValue func1_AI_out_decimal_point");
        EXPECT_EQ(host.callTexts(), expected);
    }
    auto v = BuiltAs<CDDVariable>(ID_func1_AI_alarm_hys);
    // Max range 0 here, where the other items in this test group get -1.
    EXPECT_EQ(v->type()->getMaxRangeNo(), 0);
    EXPECT_EQ(OpsNamed(*v, "type.putMinValues"), Lines{"type.putMinValues 0 0"});
    // A min value is put, but no max values.
    EXPECT_TRUE(v->type()->getMaxValues().empty());
    EXPECT_EQ(Value(v->type()->getDefaultValue()), "0.5");
    EXPECT_EQ(OpsNamed(*v, "setPostEditActions"),
              Lines{"setPostEditActions \"method_check_func1_AI_alarm_hys\" "
                    "\"method_check_func1_AI_alarm_hys_online\""});
}

// parWriteLocking and parBarLowerRange leave the handling the host's object carries.
TEST_F(TransducerBlock, HandlingLeftAlone) {
    // For each id, the test grants flag 0 itself, runs the calculation and expects the flags and
    // the single putHandling op to be unchanged.
    for (std::int32_t id : {ID_parWriteLocking, ID_parBarLowerRange}) {
        SCOPED_TRACE(id);
        auto object = Object(id);
        auto* v = static_cast<CDDVariable*>(object.get());
        v->putHandling(0, true);
        // The host's object is calculated directly, not through BuiltAs, so a handling set
        // beforehand survives unless the calculation puts its own.
        calc->CalculateAttributes(ItemContext(), v);
        EXPECT_TRUE(v->getHandling(0));
        EXPECT_FALSE(v->getHandling(1));
        EXPECT_EQ(OpsNamed(*v, "putHandling").size(), 1u);  // only the test's own
    }
}

}  // namespace
