/*
 * Checks the definitions CreateDefinitions registers against the catalogue table: ids, names and
 * kinds, the order and grouping of AddItem calls on a recording host, the type and classes of
 * sample variable prototypes, the table's counts of kinds, types and class masks, the order of
 * variable dependency sets, and a second CreateDefinitions. Tests on CoreFixture use the fixture's
 * calc and host. The others build their own RecordingHost and CAttributeCalculation and call
 * Initialize before CreateDefinitions.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "tests/core/core_fixture.h"

TEST_F(CoreFixture, EveryIdHasItsDefinition) {
    // Id 0 is outside the catalogue and has no entry.
    EXPECT_EQ(calc->DefinitionEntry(0), nullptr);
    for (const auto& row : kCatalogue) {
        const CDDDefinition* d = calc->DefinitionEntry(row.id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getID(), row.id);
        EXPECT_EQ(d->getName(), CStrPP(row.identifier));
        EXPECT_EQ(d->getKind(), row.kind);
    }
    EXPECT_EQ(calc->Definition(26).getName(), CStrPP("_VNXGSD_1_6_OctetReserverd"));
    EXPECT_EQ(calc->Definition(499).getName(), CStrPP("parNoJumpWindowWith"));
}

TEST(Definitions, RegistrationOrderAndHostCalls) {
    RecordingHost host;
    CAttributeCalculation calc;
    calc.Initialize(&host);
    calc.CreateDefinitions();
    // 1341 for the items, 2 × 429 for the command item sets and a single one for the dependency
    // loop: 1341 + 858 + 1 = 2200.
    EXPECT_EQ(host.count("GetRepository"), 2200);
    const auto& items = host.repository().items();
    ASSERT_EQ(items.size(), 1341u);
    std::vector<int> firstSeven;
    for (int i = 0; i < 7; ++i) firstSeven.push_back(items[i]->definition().getID());
    // The six blocks form the opening kind-12 group; 135 starts the kind-10 group.
    EXPECT_EQ(firstSeven, (std::vector<int>{103, 111, 136, 191, 315, 464, 135}));
    EXPECT_EQ(items.back()->definition().getID(), 1321);
    // Grouped by kind in the order of the steps, each group ascending.
    const std::vector<int> kindOrder = {12, 10, 0, 1, 2, 4, 9, -1};
    // Folds kinds 5 and 6 into -1, so the two relation kinds are checked as one last run.
    auto group = [](int kind) { return kind == 5 || kind == 6 ? -1 : kind; };
    std::size_t g = 0;
    int previous = 0;
    std::vector<int> variables;
    for (const auto& item : items) {
        int kind = group(item->definition().getKind());
        // On a change g moves one step only, so a kind that skips a group or comes back after its
        // group fails the ASSERT_EQ; previous resets so each group restarts its ascending check.
        if (kind != kindOrder[g]) {
            ++g;
            previous = 0;
            // Stops before kindOrder is read past its end when more groups appear than listed.
            ASSERT_LT(g, kindOrder.size());
            ASSERT_EQ(kind, kindOrder[g]);
        }
        EXPECT_GT(item->definition().getID(), previous);
        previous = item->definition().getID();
        if (kind == 0) variables.push_back(previous);
        // The item's class kind matches its definition's kind.
        EXPECT_EQ(item->classKind(), item->definition().getKind());
    }
    EXPECT_EQ(variables.front(), 1);
    EXPECT_EQ(variables.back(), 1341);
    // The relations, one ascending run over both kinds.
    std::vector<int> relations;
    for (const auto& item : items)
        if (group(item->definition().getKind()) == -1) relations.push_back(item->definition().getID());
    // Nineteen ids, the 14 of kind 5 and the 5 of kind 6 together, rising across both kinds.
    EXPECT_EQ(relations, (std::vector<int>{352, 433, 434, 435, 672, 673, 1127, 1128, 1129, 1130, 1312, 1314, 1315,
                                           1316, 1317, 1318, 1319, 1320, 1321}));
    // Every AddItem comes right after its own GetRepository, before any item set.
    const auto& calls = host.calls();
    // The first 2 × 1341 calls alternate, so each AddItem fetches its own repository.
    for (std::size_t i = 0; i < 2 * 1341; i += 2) {
        EXPECT_EQ(calls[i].op, "GetRepository");
        EXPECT_EQ(calls[i + 1].op, "AddItem");
    }
}

TEST_F(CoreFixture, PrototypesCarryTheCatalogueTypeAndClasses) {
    // Each case: variable id, expected type code and the indices set in its variable class.
    struct Case { int id; int type; std::vector<int> classes; } cases[] = {
        {1, 2, {14}},     {473, 0, {15}},     {271, 3, {14}}, {272, 3, {14}},
        {316, 2, {14}},   {1341, 2, {12}},    {822, 4, {2, 9}},   {351, 4, {11, 14}},
    };
    for (const auto& c : cases) {
        const auto* variable = dynamic_cast<const CDDVariable*>(host.repository().item(c.id));
        ASSERT_NE(variable, nullptr) << c.id;
        EXPECT_EQ(variable->type()->getTypeCode(), c.type) << c.id;
        EXPECT_EQ(variable->variableClass().setIndices(), c.classes) << c.id;
    }
    // The six blocks that open the registration all have block kind 0.
    for (int block : {103, 111, 136, 191, 315, 464}) {
        const auto* b = dynamic_cast<const CDDBlock*>(host.repository().item(block));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getBlockKind(), 0);
    }
}

TEST(Catalogue, CountsOfKindsTypesAndMasks) {
    std::map<int, int> kinds, types, masks;
    for (const auto& row : kCatalogue) {
        ++kinds[row.kind];
        if (row.kind == DD_KIND_VARIABLE) {
            ++types[row.typeCode];
            ++masks[static_cast<int>(row.classMask)];
        }
    }
    // The kind counts add up to 1341, one row per definition: 567 + 429 + 246 + 54 + 14 + 5 + 14 +
    // 6 + 6.
    EXPECT_EQ(kinds, (std::map<int, int>{{0, 567}, {1, 429}, {2, 246}, {4, 54}, {5, 14}, {6, 5}, {9, 14}, {10, 6}, {12, 6}}));
    // Types and masks are counted over variables only, so each map adds up to 567.
    EXPECT_EQ(types, (std::map<int, int>{{0, 150}, {2, 50}, {3, 161}, {4, 150}, {5, 18}, {7, 34}, {18, 4}}));
    EXPECT_EQ(masks, (std::map<int, int>{{4, 10}, {512, 37}, {516, 3}, {1024, 1}, {4096, 264}, {16384, 186},
                                         {16896, 57}, {18432, 4}, {32768, 1}, {33280, 4}}));
    std::set<std::string> names;
    for (const auto& row : kCatalogue) names.insert(row.identifier);
    // std::string comparison is case-sensitive, so the two identifiers below, differing only in
    // case, count as two names.
    EXPECT_EQ(names.size(), 1341u);
    EXPECT_EQ(CatalogueEntry(172).identifier, std::string("OnlineDialog_reset"));
    EXPECT_EQ(CatalogueEntry(940).identifier, std::string("OnlineDialog_Reset"));
}

TEST(Definitions, DependencySetsInTheDescriptionsOrder) {
    RecordingHost host;
    CAttributeCalculation calc;
    calc.Initialize(&host);
    calc.CreateDefinitions();
    const auto& sets = host.repository().dependencies();
    // One dependency set per variable, the 567 of the kind count.
    ASSERT_EQ(sets.size(), 567u);
    EXPECT_EQ(sets[0].variable.getID(), 224);
    EXPECT_EQ(sets[1].variable.getID(), 230);
    EXPECT_EQ(sets[2].variable.getID(), 216);
    EXPECT_EQ(sets.back().variable.getID(), 1341);
    std::set<int> seen;
    for (const auto& s : sets) {
        // Every set is registered empty.
        EXPECT_EQ(s.set.GetCount(), 0);
        EXPECT_EQ(s.variable.getKind(), DD_KIND_VARIABLE);
        seen.insert(s.variable.getID());
    }
    // 567 distinct ids in 567 sets means no variable gets two sets.
    EXPECT_EQ(seen.size(), 567u);
    // The standard variables come late, right after 404.
    for (std::size_t i = 0; i + 1 < sets.size(); ++i) {
        // Variable 1 follows 404 directly.
        if (sets[i].variable.getID() == 404) {
            EXPECT_EQ(sets[i + 1].variable.getID(), 1);
        }
    }
    // One repository for the whole loop: the last GetRepository before the first set.
    const auto texts = host.callTexts();
    std::size_t first = 0;
    while (texts[first].rfind("SetVariableDependencies", 0) != 0) ++first;
    // The dependency loop fetches the repository once, right after the last SetReplyItems, and
    // never again.
    EXPECT_EQ(texts[first - 1], "GetRepository");
    EXPECT_EQ(texts[first - 2].rfind("SetReplyItems", 0), 0u);
    for (std::size_t i = first; i < texts.size(); ++i) EXPECT_NE(texts[i], "GetRepository");
}

TEST(Definitions, ASecondCallReplacesWithoutLeaking) {
    RecordingHost host;
    CAttributeCalculation calc;
    calc.Initialize(&host);
    calc.CreateDefinitions();
    // Runs the creation again on the same object; lookups still answer afterwards.
    calc.CreateDefinitions();
    EXPECT_EQ(calc.Definition(1341).getName(), CStrPP("parDisplayHidden"));
}
