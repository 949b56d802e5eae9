/*
 * Gathers the ids of every item the other validity tests treat as conditional, then asks each
 * remaining variable, menu and method in the host repository and expects it valid with no fetch,
 * counting them per kind. parDisplayHidden is pinned as invalid with no fetches under several
 * code, print and linearisation settings. The last test calls the calculator directly on a bare
 * object built from an id, a stale name and a kind, and compares that answer and its fetches with
 * Ask on the same id.
 */
#include <set>

#include "tests/validity/validity_fixture.h"

namespace {

std::set<std::int32_t> ConditionalItems() {
    std::set<std::int32_t> ids;
    // Blocks 2 to 20 give 19 transducer and 19 function counters, 38 ids in all; the set keeps one
    // copy of any id that two families share.
    for (int n = 2; n <= 20; ++n) ids.insert({TransducerCounter(n), FunctionCounter(n)});
    for (const auto* family : {&kOperatingModeItems, &kEchoServiceParameters, &kServiceValues, &kServiceCodeOnly,
                               &kBasicSetupSwitches, &kLinearisationSwitches})
        ids.insert(family->begin(), family->end());
    for (const auto& [editable, twin] : kProfileTabPairs) ids.insert({editable, twin});
    return ids;
}

}  // namespace

// With no current value at the host, a condition would fetch; the constant items fetch nothing.
TEST_F(ValidityTest, EveryItemWithoutAConditionIsValidWithoutAHostCall) {
    const std::set<std::int32_t> conditional = ConditionalItems();
    // Checked before the loop, so a family that grew, shrank or began to overlap another stops the
    // test here instead of causing many separate per-item failures.
    ASSERT_EQ(conditional.size(), 150u);
    int variables = 0, menus = 0, methods = 0;
    for (const auto& item : host.repository().items()) {
        const std::int32_t id = item->definition().getID();
        const std::int32_t kind = item->classKind();
        if (kind != DD_KIND_VARIABLE && kind != DD_KIND_MENU && kind != DD_KIND_METHOD) continue;
        // parDisplayHidden is in no family yet answers invalid, so it is skipped here and checked
        // in its own test.
        if (conditional.count(id) || id == ID_parDisplayHidden) continue;
        EXPECT_EQ(Ask(id), (Answer{true, {}})) << Name(id);
        variables += kind == DD_KIND_VARIABLE;
        menus += kind == DD_KIND_MENU;
        methods += kind == DD_KIND_METHOD;
    }
    // The per-kind totals catch an item that moves into or out of the conditional set without
    // failing any single Ask.
    EXPECT_EQ(variables, 422);
    EXPECT_EQ(menus, 240);
    EXPECT_EQ(methods, 54);
    EXPECT_TRUE(host.errorReports().empty());
}

TEST_F(ValidityTest, DisplayHiddenIsNeverValidAndReadsNothing) {
    EXPECT_EQ(Ask(ID_parDisplayHidden), (Answer{false, {}}));
    Set(ID_parOperationCode, 52918);
    Set(ID_PrintActivate, 1);
    Set(ID_parLinearisation, 0);
    EXPECT_EQ(Ask(ID_parDisplayHidden), (Answer{false, {}}));
}

// The answer depends on the item id alone: an object with a stale name and no attributes
// gets the same answer as the host's own object.
TEST_F(ValidityTest, TheItemObjectIsNotConsulted) {
    Set(ID_parOperationCode, 41736);
    Set(ID_PrintActivate, 0);
    for (std::int32_t id : {ID_parFilterConstMin, ID_parCurrentAmplitude, ID_Tab_s_PA_Profil_RO}) {
        const Answer own = Ask(id);
        const std::int32_t kind = calc->Definition(id).getKind();
        std::unique_ptr<CDDObject> stale(NewBareItemObject(CDDDefinition(id, CStrPP("stale"), kind)));
        // Cleared after Ask, so FetchedSinceReset sees only the fetches of the direct call below.
        host.resetCalls();
        const bool valid = kind == DD_KIND_MENU ? calc->CalculateMenuValidity(kContext, static_cast<CDDMenu*>(stale.get()))
                                                : calc->CalculateVariableValidity(kContext, static_cast<CDDVariable*>(stale.get()));
        EXPECT_EQ((Answer{valid, FetchedSinceReset(id)}), own) << Name(id);
    }
}
