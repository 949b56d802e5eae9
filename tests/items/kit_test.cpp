// The construction rules of the variable and menu kit, shown once on the kit itself.
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture gives each test a standalone variable, not one from the item table, with logging
// enabled so that every put is recorded for Ops.
class VariableKit : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        variable = std::make_unique<CDDVariable>(CDDDefinition(9999, CStrPP("kit_variable"), DD_KIND_VARIABLE));
        variable->log().enable(true);
    }
    std::unique_ptr<CDDVariable> variable;
};

TEST_F(VariableKit, FullRuleInTheItemsOwnOrder) {
    {
        // The builder lives only in this block; Done must hand back the same object, and the
        // records are checked after the builder is gone.
        VariableBuilder v(*calc, ItemContext(), variable.get());
        // The calls are made in the item's own order, and the log below shows that each one puts
        // its attributes in that order.
        v.Class({9, 14})
            .Label(TX("Länge  |de|Länge\u00A0\u00A0|fr|x "))
            .Help("h")
            .Float(0)
            .DisplayFormat("8.3f")
            .EditFormat("8.3f")
            .Min(-99999.0)
            .Max(300)
            .Default(1)
            .Initial(2.5)
            .Handling({kRead, kWrite})
            .Unit("mm")
            .PostEditActions({ID_pre_edit_CommErrorSetting, ID_post_edit_CommErrorSetting, ID_pre_edit_CommErrorSetting});
        EXPECT_EQ(v.Done(), variable.get());
    }
    // Class first clears a fixed set of indices and then sets 9 and 14 in the given order. Label
    // and Help each put the empty string before their text. Float(0) puts its generic attributes
    // with max range 0, and the own formats follow them. Default(1) and Max(300) stay ints ("1",
    // "300"), while Min and Initial are doubles. Handling clears both flags and then sets them in
    // call order (read is 1, write is 0). The post-edit list keeps its duplicate.
    const Lines expected = {
        "class.putClassInfo 2L false", "class.putClassInfo 15L false", "class.putClassInfo 14L false",
        "class.putClassInfo 9L false", "class.putClassInfo 10L false", "class.putClassInfo 11L false",
        "class.putClassInfo 16L false", "class.putClassInfo 13L false", "class.putClassInfo 18L false",
        "class.putClassInfo 12L false", "class.putClassInfo 9L true", "class.putClassInfo 14L true",
        "putLabel \"\"", "putLabel " + Quoted(TX("Länge  |de|Länge\u00A0\u00A0|fr|x ")),
        "putHelp \"\"", "putHelp \"h\"",
        "setTypeInfo 0L", "type.putScalingFactor 1.0", "type.putDisplayFormat \"%G\"",
        "type.putEditFormat \"%G\"", "type.putMaxRangeNo 0",
        "type.putDisplayFormat \"8.3f\"", "type.putEditFormat \"8.3f\"",
        "type.putMinValues 0 -99999.0", "type.putMaxValues 0 300", "type.putDefaultValue 1",
        "type.putInitialValue 2.5",
        "putHandling 0L false", "putHandling 1L false", "putHandling 1L true", "putHandling 0L true",
        "putConstantUnit \"\"", "putConstantUnit \"mm\"",
        "setPostEditActions \"pre_edit_CommErrorSetting\" \"post_edit_CommErrorSetting\" \"pre_edit_CommErrorSetting\"",
        "putAttributesAvailable true"};
    EXPECT_EQ(Ops(*variable), expected);
    // TX stores ä as the single byte \xE4 and each no-break space as \xA0, including the trailing
    // blank.
    EXPECT_EQ(std::string(variable->getLabel()->view()), std::string("L\xE4nge  |de|L\xE4nge\xA0\xA0|fr|x "));
    // Every post-edit entry keeps both of its numbers at -1.
    for (const auto& e : variable->actions().postEdit->entries()) {
        EXPECT_EQ(e.first, -1);
        EXPECT_EQ(e.second, -1);
    }
    EXPECT_TRUE(host.calls().empty());  // a builder without conditions asks the host nothing
}

TEST_F(VariableKit, LabelForms) {
    // Each case holds a builder function and the label records it must leave.
    struct Case {
        const char* name;
        void (*build)(VariableBuilder&);
        Lines labels;
    } cases[] = {
        {"text", [](VariableBuilder& v) { v.Label("Level"); }, {"putLabel \"\"", "putLabel \"Level\""}},
        {"no label", [](VariableBuilder& v) { v.NoLabel(); }, {"putLabel \"\""}},
        {"empty label", [](VariableBuilder& v) { v.Label(""); }, {"putLabel \"\"", "putLabel \"\""}},
        {"put twice", [](VariableBuilder& v) { v.NoLabel().Class({14}).Class({9, 14}).Label("x"); },
         {"putLabel \"\"", "putLabel \"\"", "putLabel \"x\""}},
    };
    for (const auto& c : cases) {
        // A fresh object per case, so records from one case never reach the next.
        CDDVariable object(CDDDefinition(9999, CStrPP("v"), DD_KIND_VARIABLE));
        object.log().enable(true);
        {
            VariableBuilder v(*calc, ItemContext(), &object);
            c.build(v);
            v.Done();
        }
        EXPECT_EQ(OpsNamed(object, "putLabel"), c.labels) << c.name;
        // Help is never called here, and no help record appears, not even the empty reset.
        EXPECT_TRUE(OpsNamed(object, "putHelp").empty()) << c.name;
    }
}

// Float() without a range argument gets max range -1, where Float(0) gave 0. Own formats follow
// the generic ones in call order (edit before display here). Enumerated puts no formats or
// scaling, only its size and max enum index, and TimeStamp puts only its type.
TEST_F(VariableKit, EachTypeGetsItsOwnAttributesRightAfterTheTypeObject) {
    struct Case {
        const char* name;
        void (*build)(VariableBuilder&);
        Lines ops;
    } cases[] = {
        {"float", [](VariableBuilder& v) { v.Float(); },
         {"setTypeInfo 0L", "type.putScalingFactor 1.0", "type.putDisplayFormat \"%G\"",
          "type.putEditFormat \"%G\"", "type.putMaxRangeNo -1"}},
        {"signed", [](VariableBuilder& v) { v.Signed(2); },
         {"setTypeInfo 2L", "type.putSize 2", "type.putScalingFactor 1.0", "type.putDisplayFormat \"%d\"",
          "type.putEditFormat \"%d\"", "type.putMaxRangeNo -1"}},
        {"unsigned with own formats", [](VariableBuilder& v) { v.Unsigned(4).EditFormat("3,1u").DisplayFormat("3u"); },
         {"setTypeInfo 3L", "type.putSize 4", "type.putScalingFactor 1.0", "type.putDisplayFormat \"%u\"",
          "type.putEditFormat \"%u\"", "type.putMaxRangeNo -1", "type.putEditFormat \"3,1u\"",
          "type.putDisplayFormat \"3u\""}},
        {"enumerated", [](VariableBuilder& v) { v.Enumerated(1, 4).Default(2); },
         {"setTypeInfo 4L", "type.putSize 1", "type.putMaxEnumIndex 4L", "type.putDefaultValue 2"}},
        {"bit-enumerated", [](VariableBuilder& v) { v.BitEnumerated(2, 0); },
         {"setTypeInfo 5L", "type.putSize 2", "type.putMaxBitEnumIndex 0L"}},
        {"string", [](VariableBuilder& v) { v.String(32).Default(""); },
         {"setTypeInfo 7L", "type.putSize 32", "type.putDefaultValue \"\""}},
        {"time stamp", [](VariableBuilder& v) { v.TimeStamp(); }, {"setTypeInfo 18L"}},
    };
    for (const auto& c : cases) {
        CDDVariable object(CDDDefinition(9999, CStrPP("v"), DD_KIND_VARIABLE));
        object.log().enable(true);
        {
            VariableBuilder v(*calc, ItemContext(), &object);
            c.build(v);
            v.Done();
        }
        Lines ops = Ops(object);
        // Done's closing record is checked and then dropped, so the list compares only the type
        // attributes.
        ASSERT_EQ(ops.back(), "putAttributesAvailable true") << c.name;
        ops.pop_back();
        EXPECT_EQ(ops, c.ops) << c.name;
    }
}

TEST_F(VariableKit, EntriesGetEveryTextOnceAndBitEnumeratorsAnEmptyMethod) {
    {
        VariableBuilder v(*calc, ItemContext(), variable.get());
        // The second enumerator has no help argument and ends with an empty help.
        v.Enumerated(1, 0).Enumerator(2, "two", "help of two").Enumerator(4, "four");
        v.DedicatedValue(-1, "none");
        v.Done();
    }
    const auto& enums = variable->type()->enumerators().entries();
    ASSERT_EQ(enums.size(), 2u);
    EXPECT_EQ(enums[0].getValue(), 2);
    EXPECT_EQ(std::string(enums[0].getHelp().view()), "help of two");
    EXPECT_EQ(enums[1].getValue(), 4);
    EXPECT_EQ(enums[1].getHelp().Length(), 0);
    EXPECT_EQ(*variable->type()->getMaxEnumIndex(), 0);  // the item's constant, not the count
    const auto& dedicated = variable->type()->dedicatedValues().entries();
    ASSERT_EQ(dedicated.size(), 1u);
    // The dedicated value keeps its int type: "-1", not "-1L" or "-1.0".
    EXPECT_EQ(Show(dedicated[0].getValue()), "-1");

    CDDVariable bits(CDDDefinition(9998, CStrPP("bits"), DD_KIND_VARIABLE));
    {
        VariableBuilder v(*calc, ItemContext(), &bits);
        // Neither bit enumerator gets a method, and the one without help ends with an empty help;
        // each keeps its own mask.
        v.BitEnumerated(1, 0x80).BitEnumerator(0x01, "one").BitEnumerator(0x80, "top", "h");
        v.Done();
    }
    const auto& entries = bits.type()->bitEnumerators().entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& e : entries) EXPECT_TRUE(e.getMethod().isEmpty());
    EXPECT_EQ(entries[0].getHelp().Length(), 0);
    EXPECT_EQ(entries[1].getMask(), 0x80);
}

TEST_F(VariableKit, HandlingIsResetOnlyByBuildersThatHaveIt) {
    // The write flag is set and then the log cleared, so only what the builders do is recorded.
    variable->putHandling(kWrite, true);
    variable->log().clear();
    {
        VariableBuilder v(*calc, ItemContext(), variable.get());
        // This builder has no Handling call, so it puts no handling and the stale write flag
        // survives.
        v.NoLabel().Class({12}).Signed(1);
        v.Done();
    }
    EXPECT_TRUE(OpsNamed(*variable, "putHandling").empty());
    EXPECT_TRUE(variable->getHandling(kWrite));  // untouched
    {
        VariableBuilder v(*calc, ItemContext(), variable.get());
        // Handling clears both flags before setting the ones listed, which removes the stale write
        // flag.
        v.Handling({kRead});
        v.Done();
    }
    EXPECT_FALSE(variable->getHandling(kWrite));  // no stale write flag
    EXPECT_TRUE(variable->getHandling(kRead));
}

// Conditions on current values: every comparison fetches anew, with short-circuit.
TEST_F(VariableKit, ConditionsFetchOncePerComparisonMade) {
    // Expected fetch counts, traced: for value 1 the first comparison is true, so 1 fetch. For 7
    // all three are false, so 3. In the AND form, 1 fails both ORed tests and && skips b (2
    // fetches); 2 passes its first test and then fetches b (2); 3 needs a, a and b (3).
    const std::int32_t a = ID__VNXGSD_ChannelProtectionSlot01, b = ID__VNXGSD_ChannelProtectionSlot02;
    struct Case {
        int valueA;
        int fetchesOr;      // a == 1 || a == 2 || a == 3
        bool atLeast2;      // a >= 2, as 2 <= a
        int fetchesAnd;     // (a == 2 || a == 3) && b == 0
    } cases[] = {{1, 1, false, 2}, {2, 2, true, 2}, {3, 3, true, 3}, {7, 3, true, 2}};
    for (const auto& c : cases) {
        host.setValue(a, CDDCommonVariant(c.valueA));
        host.setValue(b, CDDCommonVariant(0));
        VariableBuilder v(*calc, ItemContext(), variable.get());
        // The comparisons do not cache values, so each one that runs fetches the current value
        // again.
        const Conditions& k = v.conditions();
        host.resetCalls();
        const bool any = k.Equal(a, 1) || k.Equal(a, 2) || k.Equal(a, 3);
        EXPECT_EQ(any, c.valueA <= 3);
        EXPECT_EQ(host.count("GetVariableValue"), c.fetchesOr) << c.valueA;
        // Each fetch also asks for the repository first, so both counts are equal.
        EXPECT_EQ(host.count("GetRepository"), c.fetchesOr) << c.valueA;
        host.resetCalls();
        EXPECT_EQ(k.AtLeast(a, 2), c.atLeast2) << c.valueA;
        host.resetCalls();
        (void)((k.Equal(a, 2) || k.Equal(a, 3)) && k.Equal(b, 0));
        EXPECT_EQ(host.count("GetVariableValue"), c.fetchesAnd) << c.valueA;
        for (const auto& call : host.calls())
            if (call.op == "GetVariableValue") {
                // Every fetch is made under the item context the builder was given.
                EXPECT_EQ(call.context, ItemContext());
            }
    }
}

// Select fetches the value once, and each Is compares against that one value. 9 matches no branch
// and gets the fallback "inch". The object's log is not enabled, because only the resulting unit
// is checked.
TEST_F(VariableKit, SelectFetchesOnceAndFallsToItsLastBranch) {
    const std::int32_t unit = ID__VNXGSD_ChannelProtectionSlot01;
    for (int value : {1, 2, 9}) {
        host.setValue(unit, CDDCommonVariant(value));
        CDDVariable object(CDDDefinition(9999, CStrPP("v"), DD_KIND_VARIABLE));
        host.resetCalls();
        {
            VariableBuilder v(*calc, ItemContext(), &object);
            v.UnitBy([&](const Conditions& c) -> const char* {
                const auto s = c.Select(unit);
                if (s.Is(1)) return "m";
                if (s.Is(2)) return "mm";
                return "inch";
            });
            v.Done();
        }
        EXPECT_EQ(host.count("GetVariableValue"), 1);
        EXPECT_EQ(std::string(object.getConstantUnit()->view()), value == 1 ? "m" : value == 2 ? "mm" : "inch");
    }
}

TEST_F(VariableKit, ComputedValuesAndFormatsPassThroughTheWorkingValueAndText) {
    const std::int32_t unit = ID__VNXGSD_ChannelProtectionSlot01;
    host.setValue(unit, CDDCommonVariant(5));
    {
        VariableBuilder v(*calc, ItemContext(), variable.get());
        v.Float(0)
            .MinBy([&](const Conditions& c, CDDCommonVariant& w) {
                // Nothing assigns the working value for 5, so the value put is the working value
                // as handed in, which the test expects to show as int 1.
                if (c.Equal(unit, 1)) w = CDDCommonVariant(0.0);  // no branch assigns for 5
            })
            .MaxBy([&](const Conditions& c, CDDCommonVariant& w) {
                const CDDCommonVariant k(1000.0);
                // The int 5 times the double 1000.0 gives the double 5000.0 that is put as the max
                // value.
                w = c.Value(unit) * k;
            })
            .DisplayFormatBy([&](const Conditions& c, CStrPP& t) {
                // 5 > 3, so "8.4g" is put after the generic "%G". The edit format keeps only its
                // generic "%G".
                if (c.Greater(unit, 3)) t = "8.4g";
            });
        v.Done();
    }
    EXPECT_EQ(OpsNamed(*variable, "type.putMinValues"), Lines{"type.putMinValues 0 1"});
    EXPECT_EQ(OpsNamed(*variable, "type.putMaxValues"), Lines{"type.putMaxValues 0 5000.0"});
    EXPECT_EQ(OpsNamed(*variable, "type.putDisplayFormat"),
              (Lines{"type.putDisplayFormat \"%G\"", "type.putDisplayFormat \"8.4g\""}));
    EXPECT_EQ(OpsNamed(*variable, "type.putEditFormat"), Lines{"type.putEditFormat \"%G\""});
}

TEST_F(VariableKit, ConditionalActionEntriesKeepTheirPlace) {
    const std::int32_t mode = ID__VNXGSD_ChannelProtectionSlot01;
    for (int value : {0, 1}) {
        host.setValue(mode, CDDCommonVariant(value));
        CDDVariable object(CDDDefinition(9999, CStrPP("v"), DD_KIND_VARIABLE));
        {
            VariableBuilder v(*calc, ItemContext(), &object);
            // The list keeps call order. With mode 0 the middle entry is skipped, giving 2
            // entries, both pre_edit; with mode 1 there are 3.
            v.PostReadActionsBy([&](const Conditions& c, ActionList& list) {
                list.Add(ID_pre_edit_CommErrorSetting);
                if (c.Equal(mode, 1)) list.Add(ID_post_edit_CommErrorSetting);
                list.Add(ID_pre_edit_CommErrorSetting);
            });
            v.Done();
        }
        const auto& entries = object.actions().postRead->entries();
        ASSERT_EQ(entries.size(), value == 1 ? 3u : 2u);
        EXPECT_EQ(entries.front().definition.getID(), ID_pre_edit_CommErrorSetting);
        EXPECT_EQ(entries.back().definition.getID(), ID_pre_edit_CommErrorSetting);
    }
}

// ---- menus ----

TEST_F(ItemsFixture, MenuKitRule) {
    // The order is label, help and the two action lists, then setMenuItems and the entries. Access
    // is put last because it was called after the entries. An entry with kReadOnly carries 1L
    // before its two -1L values; the others carry only the two -1L values. kOnline puts access 0.
    const std::int32_t mode = ID__VNXGSD_ChannelProtectionSlot01;
    for (int value : {0, 1}) {
        host.setValue(mode, CDDCommonVariant(value));
        CDDMenu menu(CDDDefinition(9999, CStrPP("kit_menu"), DD_KIND_MENU));
        menu.log().enable(true);
        host.resetCalls();
        {
            MenuBuilder m(*calc, ItemContext(), &menu);
            m.Label(" ").Help("h").PreReadActions({ID_pre_edit_CommErrorSetting}).PostReadActions({ID_post_edit_CommErrorSetting});
            m.Entry(ID_CommError_Delay_Read, kReadOnly);
            if (m.conditions().Equal(mode, 1)) m.Entry(ID_Page_CommError_General);
            m.Entry(ID_post_edit_CommErrorSetting).Access(kOnline);
            EXPECT_EQ(m.Done(), &menu);
        }
        Lines expected = {"putLabel \"\"", "putLabel \" \"", "putHelp \"\"", "putHelp \"h\"",
                          "setPreReadActions \"pre_edit_CommErrorSetting\"",
                          "setPostReadActions \"post_edit_CommErrorSetting\"", "setMenuItems",
                          "menuItems.Add 73L \"CommError_Delay_Read\" 1L -1L -1L"};
        if (value == 1) expected.push_back("menuItems.Add 78L \"Page_CommError_General\" -1L -1L");
        expected.push_back("menuItems.Add 86L \"post_edit_CommErrorSetting\" -1L -1L");
        expected.push_back("putAccess 0L");
        expected.push_back("putAttributesAvailable true");
        EXPECT_EQ(Ops(menu), expected) << value;
        // The one condition costs exactly one fetch, whatever its result.
        EXPECT_EQ(host.count("GetVariableValue"), 1);
    }
}

TEST_F(ItemsFixture, MenuWithoutEntriesOrLabelStillGetsItsList) {
    CDDMenu menu(CDDDefinition(9999, CStrPP("kit_menu"), DD_KIND_MENU));
    menu.log().enable(true);
    {
        MenuBuilder m(*calc, ItemContext(), &menu);
        // Records follow call order, so access comes before the label. NoLabel puts only the empty
        // reset.
        m.Access(kOffline).NoLabel();
        m.Done();
    }
    // setMenuItems is put even when there are no entries, so the menu always has a list, and that
    // list is empty.
    EXPECT_EQ(Ops(menu), (Lines{"putAccess 1L", "putLabel \"\"", "setMenuItems", "putAttributesAvailable true"}));
    ASSERT_NE(menu.menuItems(), nullptr);
    EXPECT_TRUE(menu.menuItems()->items().empty());
}

}  // namespace
