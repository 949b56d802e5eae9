// The block's collections, online menus and offline tabs.
#include "items/kit/text.h"
#include "tests/ai_block/ai_block_fixture.h"

namespace {

// Builds the block's menus and collections and counts the host calls each build makes.
class AiPresentation : public AiBlockFixture {
protected:
    // The host's copy of a collection is what the collection's builder makes.
    void HostKnowsCollection(std::int32_t id) {
        // Puts the collection its own builder makes into the host's repository, so that menus
        // reading members through the host see the same members. The call log is then cleared, so
        // later counts cover only the menu's build.
        auto collection = BuiltAs<CDDCollection>(id);
        host.repository().setCollection(id, *collection);
        host.resetCalls();
    }
};

TEST_F(AiPresentation, Collections) {
    auto func1 = BuiltAs<CDDCollection>(ID_func1);
    // The label is put once, as the empty text.
    EXPECT_EQ(OpsNamed(*func1, "putLabel"), Lines{"putLabel \"\""});
    Lines members;
    // Each of the four members has the same description and a help that is present but empty.
    for (const auto& m : func1->memberSet()->members()) {
        members.push_back(m.getName().str() + "=" + m.getDefinition().getName().str());
        EXPECT_EQ(m.getDescription().str(), "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida");
        EXPECT_TRUE(m.hasHelp());
        EXPECT_EQ(m.getHelp().str(), "");
    }
    EXPECT_EQ(members, (Lines{"actual_mode=func1_AI_actual_mode", "simulation_enabled=func1_AI_simulation_enabled",
                              "out=func1_AI_out_value", "simulate_value=func1_AI_simulate_value"}));

    auto blank = BuiltAs<CDDCollection>(ID_func1_blank);
    Lines names;
    for (const auto& m : blank->memberSet()->members()) names.push_back(m.getName().str());
    // The blank collection has eleven members in this order: the four alarm states, then the four
    // alarm values.
    EXPECT_EQ(names, (Lines{"actual_mode", "simulation_enabled", "out", "lo_lo_alm_state", "lo_alm_state",
                            "hi_alm_state", "hi_hi_alm_state", "lo_lo_alm_value", "lo_alm_value", "hi_alm_value",
                            "hi_hi_alm_value"}));
    // Looks the member up by its name in the collection.
    const CDDMember* hiValue = blank->getMemberSet()->getItem(CStrPP("hi_alm_value"));
    ASSERT_NE(hiValue, nullptr);
    EXPECT_EQ(hiValue->getDefinition().getID(), ID_func1_AI_hi_alm_value);
    // The Italian part of the description contains two spaces in "superiore  avviso".
    EXPECT_NE(hiValue->getDescription().str().find("superiore  avviso"), std::string::npos);
    // Building collections makes no host calls at all.
    EXPECT_EQ(host.calls().size(), 0u);
}

// Twelve entries: four read-only limits, then four states and four values taken from the
// host's collection, each after collection, member, collection.
TEST_F(AiPresentation, AlarmOverviewTakesCollectionMembers) {
    HostKnowsCollection(ID_func1_blank);
    auto page = BuiltAs<CDDMenu>(ID_Page_alarm_overview_func1);
    EXPECT_EQ(Entries(*page),
              (Lines{"func1_AI_hi_hi_lim!", "func1_AI_hi_lim!", "func1_AI_lo_lim!", "func1_AI_lo_lo_lim!",
                     "func1_AI_hi_hi_alm_state", "func1_AI_hi_alm_state", "func1_AI_lo_alm_state",
                     "func1_AI_lo_lo_alm_state", "func1_AI_hi_hi_alm_value", "func1_AI_hi_alm_value",
                     "func1_AI_lo_alm_value", "func1_AI_lo_lo_alm_value"}));
    const auto& items = page->menuItems()->items();
    // The read-only limit entries carry no description or help of their own. Entries taken from
    // the collection carry the member's description and its empty help.
    EXPECT_FALSE(items[3].getDescription().has_value());
    EXPECT_FALSE(items[3].getHelp().has_value());
    EXPECT_EQ(*items[4].getDescription(),
              TX("Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
                 "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"));
    EXPECT_EQ(*items[4].getHelp(), "");
    // Each of the eight entries taken from the collection makes two collection calls and one
    // member call: 16 + 8 = 24.
    EXPECT_EQ(host.count("GetCollection"), 16);
    EXPECT_EQ(host.count("GetCollectionMember"), 8);
    Lines repository;
    for (const auto& text : host.callTexts())
        if (text.rfind("GetCollection", 0) == 0) repository.push_back(text.substr(0, text.find(' ')));
    ASSERT_EQ(repository.size(), 24u);
    // Checks the 24 repository calls in groups of three, one group per entry taken from the
    // collection.
    for (std::size_t i = 0; i < 24; i += 3)
        EXPECT_EQ((Lines{repository[i], repository[i + 1], repository[i + 2]}),
                  (Lines{"GetCollection", "GetCollectionMember", "GetCollection"}));
    EXPECT_EQ(*page->getAccess(), 0);
    // The page's help is put twice.
    EXPECT_EQ(OpsNamed(*page, "putHelp").size(), 2u);
}

TEST_F(AiPresentation, DisplayGroupEndsWithTheAlarmSumMember) {
    // The last entry of the group comes from the short collection.
    HostKnowsCollection(ID_func1_short);
    auto group = BuiltAs<CDDMenu>(ID_Group_display_func1_out);
    EXPECT_EQ(Entries(*group), (Lines{"func1_AI_actual_mode", "func1_AI_out_status_quality!",
                                      "func1_AI_out_status_limit!", "func1_AI_current_state_alarm_sum"}));
    EXPECT_EQ(*group->menuItems()->items().back().getDescription(),
              TX("Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"));
    // That one member costs three repository calls.
    EXPECT_EQ(host.count("GetCollection") + host.count("GetCollectionMember"), 3);
}

TEST_F(AiPresentation, OnlineMenus) {
    struct Case {
        std::int32_t id;
        Lines entries;
    };
    const std::vector<Case> cases = {
        {ID_Val_func1_out_display, {"func1_AI_out_value"}},
        {ID_BarVal_out_display_func1,
         {"func1_AI_out_value!", "func1_AI_out_lower_range_value!", "func1_AI_out_upper_range_value!"}},
        {ID_Page_diagnosis_func1,
         {"func1_AI_blk_object", "func1_AI_blk_parent_class", "func1_AI_blk_class", "func1_AI_blk_dd_reference",
          "func1_AI_blk_dd_rev", "func1_AI_blk_profile", "func1_AI_blk_profile_rev", "func1_AI_st_rev",
          "func1_AI_actual_mode", "func1_AI_simulation_enabled!"}},
        {ID_OnlineWindow_M_alarm_func1,
         {"Page_alarm_overview_func1", "Page_alarm_sum_func1", "Page_alarm_hi_hi_alm_func1",
          "Page_alarm_hi_alm_func1", "Page_alarm_lo_alm_func1", "Page_alarm_lo_lo_alm_func1"}},
        {ID_Page_alarm_lo_lo_alm_func1,
         {"func1_AI_lo_lo_alm_unacknowledged", "func1_AI_lo_lo_alm_state", "func1_AI_lo_lo_alm_subcode",
          "func1_AI_lo_lo_lim!", "func1_AI_lo_lo_alm_value"}},
        {ID_Group_display_func1_in, {"func1_AI_simulation_enabled!"}},
        {ID_Page_simulation_input_func1, {"func1_AI_simulation_enabled", "Group_simulate_input_func1"}},
        {ID_Group_simulate_output_func1,
         {"func1_AI_out_value", "func1_AI_out_status_quality", "func1_AI_out_status_limit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto menu = BuiltAs<CDDMenu>(c.id);
        EXPECT_EQ(Entries(*menu), c.entries);
        // Every online menu has access 0, two label puts, and putAttributesAvailable as its last
        // operation.
        EXPECT_EQ(*menu->getAccess(), 0);
        EXPECT_EQ(OpsNamed(*menu, "putLabel").size(), 2u);
        EXPECT_EQ(menu->log().records().back().op, "putAttributesAvailable");
    }
    auto s = BuiltAs<CDDMenu>(ID_OnlineWindow_S_alarm_func1);
    auto m = BuiltAs<CDDMenu>(ID_OnlineWindow_M_alarm_func1);
    // The S and M alarm windows have the same entries and the same label.
    EXPECT_EQ(Entries(*s), Entries(*m));
    EXPECT_EQ(*s->getLabel(), *m->getLabel());
    EXPECT_EQ(*BuiltAs<CDDMenu>(ID_Val_func1_out_display)->getHelp(),
              *BuiltAs<CDDMenu>(ID_BarVal_out_display_func1)->getHelp());
    // None of these menus asks the host anything.
    EXPECT_EQ(host.calls().size(), 0u);
}

// The unit text stands in both head tabs only while the output unit is 1995.
TEST_F(AiPresentation, HeadTabsListTheUnitTextFor1995) {
    for (int unit : {1995, 1342}) {
        SCOPED_TRACE(unit);
        const bool text = unit == 1995;
        host.setValue(ID_func1_AI_out_unit, CDDCommonVariant(unit));
        // Clearing the log per unit makes the GetVariableValue count below cover only this unit's
        // build of the plain tab.
        host.resetCalls();
        auto plain = BuiltAs<CDDMenu>(ID_Tab_s_func1);
        Lines expected = {"func1_AI_st_rev", "func1_AI_out_unit"};
        if (text) expected.push_back("func1_AI_out_unit_text");
        for (const char* e : {"func1_AI_pv_ftime", "Tab_s_func1_batch", "Tab_s_func1_pv_range", "Tab_s_func1_outscale",
                              "Tab_s_func1_limits", "Tab_s_func1_FSafe", "Tab_s_func1_interface"})
            expected.push_back(e);
        EXPECT_EQ(Entries(*plain), expected);
        // Building the plain tab reads the output unit exactly once.
        EXPECT_EQ(host.count("GetVariableValue"), 1);

        auto readOnly = BuiltAs<CDDMenu>(ID_Tab_m_func1);
        // The read-only tab keeps the same order, with its variables marked "!". Its range, scale,
        // limit and safety sub-tabs are the m forms, while batch and interface stay the s forms.
        expected = {"func1_AI_st_rev", "func1_AI_out_unit!"};
        if (text) expected.push_back("func1_AI_out_unit_text!");
        for (const char* e : {"func1_AI_pv_ftime!", "Tab_s_func1_batch", "Tab_m_func1_pv_range",
                              "Tab_m_func1_outscale", "Tab_m_func1_limits", "Tab_m_func1_FSafe",
                              "Tab_s_func1_interface"})
            expected.push_back(e);
        EXPECT_EQ(Entries(*readOnly), expected);
        EXPECT_EQ(*readOnly->getAccess(), 1);
    }
}

TEST_F(AiPresentation, LowerTabs) {
    struct Case {
        std::int32_t id;
        Lines entries;
    };
    const std::vector<Case> cases = {
        {ID_Tab_s_func1_batch,
         {"func1_AI_batch_id", "func1_AI_batch_unit", "func1_AI_batch_operation", "func1_AI_batch_phase"}},
        {ID_Tab_s_func1_pv_range, {"func1_AI_pv_lower_range_value", "func1_AI_pv_upper_range_value"}},
        {ID_Tab_m_func1_outscale, {"func1_AI_out_lower_range_value!", "func1_AI_out_upper_range_value!"}},
        {ID_Tab_m_func1_FSafe, {"func1_AI_FSafeType!", "func1_AI_FSafeValue!"}},
        {ID_Tab_s_func1_limits,
         {"func1_AI_lo_lo_lim", "func1_AI_lo_lim", "func1_AI_hi_lim", "func1_AI_hi_hi_lim", "func1_AI_alarm_hys"}},
        {ID_Tab_m_func1_limits,
         {"func1_AI_lo_lo_lim!", "func1_AI_lo_lim!", "func1_AI_hi_lim!", "func1_AI_hi_hi_lim!",
          "func1_AI_alarm_hys!"}},
        {ID_Tab_s_func1_interface, {"func1_AI_out_decimal_point"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto menu = BuiltAs<CDDMenu>(c.id);
        EXPECT_EQ(Entries(*menu), c.entries);
        // Every lower tab has access 1 and no help.
        EXPECT_EQ(*menu->getAccess(), 1);
        EXPECT_FALSE(menu->getHelp().has_value());
    }
    EXPECT_EQ(*BuiltAs<CDDMenu>(ID_Tab_s_func1_interface)->getLabel(),
              TX("Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
                 "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"));
    // Building the lower tabs makes no host calls.
    EXPECT_EQ(host.calls().size(), 0u);
}

}  // namespace
