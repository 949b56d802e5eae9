// Items 1 to 84: the values each builder puts, as the host sees them on the item object.
#include <optional>

#include "items/kit/text.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// What a variable builder left on its object, beyond the kit's rules.
struct VariableCase {
    std::int32_t id;
    const char* label;          // the last label put; nullptr: only the empty string, once
    // Expected class indices, compared as an ordered vector with what variableClass().setIndices()
    // reports.
    std::vector<int> classes;
    // Expected type code; rows with 2 or 3 also get the generic format, scaling and range checks
    // in the loop below.
    int type;
    // An empty optional means getSize() must report no size at all.
    std::optional<int> size;
    const char* defaultValue;   // shown with its type; nullptr: none
    std::optional<std::int32_t> maxEnum;
    // Expected enumerator values in the order the entries were added; empty when the builder adds
    // none.
    std::vector<std::int32_t> enumValues;
    const char* handling;       // "" none, "r" read, "rw" write and read
};

// Answers "" when no putHandling record exists, so a variable whose handling was never put differs
// from one that cleared both flags. Otherwise it appends "w" if flag 0 is set and then "r" if flag
// 1 is set, so a read-only variable gives "r".
std::string HandlingOf(const CDDVariable& v) {
    if (OpsNamed(v, "putHandling").empty()) return "";
    return std::string(v.getHandling(0) ? "w" : "") + (v.getHandling(1) ? "r" : "");
}

class Items : public ItemsFixture {};

TEST_F(Items, VariableValues) {
    // One row per variable item; each field is checked against the built object in the loop below,
    // and SCOPED_TRACE names the failing id.
    const std::vector<VariableCase> cases = {
        {1, nullptr, {14}, 2, 2, nullptr, {}, {}, "r"},
        {3, nullptr, {12}, 2, 2, "17", {}, {}, ""},
        {4, nullptr, {14}, 7, 16, nullptr, {}, {}, "r"},
        {6, nullptr, {12}, 4, 1, nullptr, 0, {0}, ""},
        {7, nullptr, {14}, 7, 16, nullptr, {}, {}, "r"},
        {9, nullptr, {12}, 4, 1, nullptr, 0, {0}, ""},
        {10, nullptr, {14}, 3, 1, nullptr, {}, {}, ""},
        {11, nullptr, {14}, 3, 2, nullptr, {}, {}, ""},
        {12, nullptr, {14}, 3, 4, nullptr, {}, {}, ""},
        {13, nullptr, {14}, 2, 2, nullptr, {}, {}, "r"},
        {15, nullptr, {12}, 4, 2, nullptr, 768, {768}, ""},
        {16, nullptr, {12}, 4, 2, nullptr, 5420, {5420}, ""},
        {17, "SIFlag", {12}, 2, 1, "140", {}, {}, ""},
        {18, "SlaveType", {12}, 2, 1, "0", {}, {}, ""},
        {19, "Max_Diag_Data_Len", {12}, 2, 1, "69", {}, {}, ""},
        {20, "Max_Alarm_Len", {12}, 2, 1, "63", {}, {}, ""},
        {21, "Max_Channel_Data_Len", {12}, 2, 1, "15", {}, {}, ""},
        {22, "Diag_Upd_Delay", {12}, 2, 1, "0", {}, {}, ""},
        {23, "Alarm_Mode", {12}, 2, 1, "0", {}, {}, ""},
        {24, "Add_SI_Flag", {12}, 2, 1, "0", {}, {}, ""},
        {25, "C2_Timeout", {12}, 2, 2, "100", {}, {}, ""},
        {26, "1_6_OctetReserverd", {12}, 7, 8, "\"00000000\"", {}, {}, ""},
        {27, "Prm_Data_Len", {12}, 2, 2, "10", {}, {}, ""},
        {28, "ParamFlags", {12}, 2, 1, "16", {}, {}, ""},
        {29, "WatchDog1", {12}, 2, 1, "1", {}, {}, ""},
        {30, "WatchDog2", {12}, 2, 1, "1", {}, {}, ""},
        {31, "minTsdr", {12}, 2, 1, "11", {}, {}, ""},
        {32, "identNumber", {12}, 2, 2, "5420", {}, {}, ""},
        {33, "groupIdent", {12}, 2, 1, "0", {}, {}, ""},
        {34, "userPrm", {12}, 7, 6, "\"000000\"", {}, {}, ""},
        {35, "Modular_Station", {12}, 2, 1, "1", {}, {}, ""},
        {36, "MaxModule", {12}, 2, 1, "3", {}, {}, ""},
        {37, "AddTab", {12}, 7, 256, "\"\"", {}, {}, ""},
        {38, "SlaveUserData", {12}, 7, 256, "\"\"", {}, {}, ""},
        {39, "Main Process Value", {12}, 4, 1, "1", 1, {1}, "r"},
        {40, "Protection 01", {12}, 2, 1, "0", {}, {}, ""},
        {41, "2nd Cyclic Value", {12}, 4, 1, "2", 4, {2, 4}, "r"},
        {42, "Protection 02", {12}, 2, 1, "0", {}, {}, ""},
        {43, "Display Value", {12}, 4, 1, "3", 4, {3, 4}, "r"},
        {44, "Protection 03", {12}, 2, 1, "0", {}, {}, ""},
        {72, TX("Ignored Errors  |de|Ignorierte Fehler  |fr|Erreurs ignorées  |it|Errori ignorati  |es|Errores ignorados"),
         {12}, 4, 1, "1", 0, {0, 1}, ""},
        {73, TX("Delay Read  |de|Lese-Verzögerung  |fr|Retard de lecture  |it|Delay Read (Ritardo di lettura)  |es|Retardo de lectura"),
         {12}, 3, 4, "0", {}, {}, ""},
        {74, TX("Delay Write  |de|Schreib-Verzögerung  |fr|Retard d'écriture  |it|Delay Write (Ritardo di scrittura)  |es|Retardo de escritura"),
         {12}, 3, 4, "0", {}, {}, ""},
        {83, TX("Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  |es|Tratamiento de errores"),
         {12}, 4, 1, nullptr, 3, {0, 1, 2, 3}, ""},
        {84, nullptr, {12}, 4, 1, nullptr, 3, {0, 1, 2, 3}, ""},
    };
    // All three protection switches read 1 during this test, so each slot module's builder fetches
    // its switch once and, as SlotModuleHandlingFollowsItsProtectionSwitch shows for 1, ends with
    // only the read flag set.
    host.setValue(ID__VNXGSD_ChannelProtectionSlot01, CDDCommonVariant(1));
    host.setValue(ID__VNXGSD_ChannelProtectionSlot02, CDDCommonVariant(1));
    host.setValue(ID__VNXGSD_ChannelProtectionSlot03, CDDCommonVariant(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh object per row, built through CalculateAttributes, so records from one row never
        // reach the next.
        auto v = BuiltAs<CDDVariable>(c.id);
        // Every builder first puts the empty label; a row with a nullptr label expects that single
        // record and nothing after it.
        Lines labels = {"putLabel \"\""};
        if (c.label) labels.push_back("putLabel " + Quoted(c.label));
        EXPECT_EQ(OpsNamed(*v, "putLabel"), labels);
        EXPECT_EQ(v->variableClass().setIndices(), c.classes);
        // ASSERT rather than EXPECT: a missing type ends the whole test, not only this row,
        // because every following line dereferences type().
        ASSERT_NE(v->type(), nullptr);
        EXPECT_EQ(v->type()->getTypeCode(), c.type);
        EXPECT_EQ(v->type()->getSize(), c.size);
        // Show keeps the value's type visible, so an int 17 ("17") and a double 17 ("17.0") do not
        // compare equal; "none" stands for no default put.
        EXPECT_EQ(v->type()->getDefaultValue() ? Show(*v->type()->getDefaultValue()) : "none",
                  c.defaultValue ? c.defaultValue : "none");
        // No row in the table expects an initial value, so none may be set.
        EXPECT_FALSE(v->type()->getInitialValue().has_value());
        EXPECT_EQ(v->type()->getMaxEnumIndex(), c.maxEnum);
        std::vector<std::int32_t> values;
        for (const auto& e : v->type()->enumerators().entries()) values.push_back(e.getValue());
        EXPECT_EQ(values, c.enumValues);
        // Types 2 and 3 get the same generic attributes the kit puts for Signed and Unsigned: one
        // display and one edit format ("%d" or "%u"), scaling 1.0, max range -1 and no min or max
        // values. The other codes in the table (4 and 7) get none of these.
        if (c.type == 2 || c.type == 3) {
            const char* generic = c.type == 2 ? "\"%d\"" : "\"%u\"";
            EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"), Lines{std::string("type.putDisplayFormat ") + generic});
            EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), Lines{std::string("type.putEditFormat ") + generic});
            EXPECT_EQ(v->type()->getScalingFactor(), 1.0);
            EXPECT_EQ(v->type()->getMaxRangeNo(), -1);
            EXPECT_TRUE(v->type()->getMinValues().empty());
            EXPECT_TRUE(v->type()->getMaxValues().empty());
        } else {
            EXPECT_FALSE(v->type()->getScalingFactor().has_value());
            EXPECT_FALSE(v->type()->getDisplayFormat().has_value());
            EXPECT_FALSE(v->type()->getMaxRangeNo().has_value());
        }
        EXPECT_EQ(HandlingOf(*v), c.handling);
        // The last record is the one Done puts, so no attribute may be put after the builder
        // finished.
        EXPECT_EQ(v->log().records().back().op, "putAttributesAvailable");
    }
    // Across all rows, only the three slot modules read a current value; every other builder in
    // the table must run without asking the host for one.
    EXPECT_EQ(host.count("GetVariableValue"), 3);  // the three slot modules only
}

// Texts that carry blanks, non-ASCII bytes or a trailing blank, byte for byte.
TEST_F(Items, TextsArriveByteForByte) {
    // Returns the description of entry k as a std::string built from the view, so trailing blanks
    // survive; at() throws when the variable has fewer than k+1 entries.
    auto enumText = [&](std::int32_t id, std::size_t k) {
        auto v = BuiltAs<CDDVariable>(id);
        return std::string(v->type()->enumerators().entries().at(k).getDescription().view());
    };
    EXPECT_EQ(enumText(ID___VNX__DD_device_id, 0), "ECHOVANE M      ");
    // The size check catches lost padding that a visual comparison of the text would miss: the
    // description must keep its 16 bytes.
    EXPECT_EQ(enumText(ID___VNX__DD_device_id, 0).size(), 16u);
    EXPECT_EQ(enumText(ID___VNX__software_rev, 0), "01.04.*        ");
    EXPECT_EQ(enumText(ID___VNX__software_rev, 0).size(), 15u);
    EXPECT_EQ(enumText(ID___VNX__profile_rev, 0), "3.0");
    EXPECT_EQ(enumText(ID___VNX__ident_number, 0), "Echovane M / KLT 4x / PA / V4.xx");
    // The stored text holds one byte per accented letter (\xFC, \xE9). The literal is split after
    // \xFC because otherwise the hex escape would swallow the following "fe".
    EXPECT_EQ(enumText(ID_CommErrorSetting, 1),
              "Check all Errors  |de|Alle Fehler pr\xFC" "fen  |fr|V\xE9rifier toutes les erreurs  "
              "|it|Controlla tutti gli errori  |es|Comprobar todos los errores");
    EXPECT_EQ(enumText(ID_CommErrorSetting, 2), enumText(ID_CommErrorSettingSav, 2));

    // This help text ends in a blank that must be kept, contains \xE1 as a single byte, and is
    // preceded by the builder's empty reset put.
    auto shown = BuiltAs<CDDVariable>(ID_CommError_ShowIgnoredErrors);
    const std::string help(shown->getHelp()->view());
    EXPECT_EQ(help.back(), ' ');
    EXPECT_NE(help.find("visualizar\xE1n"), std::string::npos);
    EXPECT_EQ(OpsNamed(*shown, "putHelp").front(), "putHelp \"\"");

    auto write = BuiltAs<CDDVariable>(ID_CommError_Delay_Write);
    // The last 9 bytes must be exactly "escritura", with no period; Read below ends with
    // "lectura." including its period, and a help text shorter than the suffix would make substr
    // throw.
    EXPECT_EQ(std::string(write->getHelp()->view()).substr(write->getHelp()->Length() - 9), "escritura");
    auto read = BuiltAs<CDDVariable>(ID_CommError_Delay_Read);
    EXPECT_EQ(std::string(read->getHelp()->view()).substr(read->getHelp()->Length() - 8), "lectura.");
    // Both delay variables reset the unit to the empty string before putting "ms".
    for (auto* d : {read.get(), write.get()})
        EXPECT_EQ(OpsNamed(*d, "putConstantUnit"), (Lines{"putConstantUnit \"\"", "putConstantUnit \"ms\""}));
}

// The 26 error classes: help put twice as the empty string, Ignore/Check, no default.
TEST_F(Items, ErrorClassChoices) {
    // Built with TX so that the comparison uses the same byte form the builders store.
    const std::string ignore = TX("Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar");
    const std::string check = TX("Check  |de|Prüfen  |fr|Contrôler  |it|Verifica  |es|Comprobar");
    // Walks the contiguous id range from the first to the last error class, both ends included.
    for (std::int32_t id = ID_CommError_0000_009F; id <= ID_CommError_00D0_00FF; ++id) {
        SCOPED_TRACE(id);
        auto v = BuiltAs<CDDVariable>(id);
        EXPECT_EQ(OpsNamed(*v, "putHelp"), (Lines{"putHelp \"\"", "putHelp \"\""}));
        const auto labels = OpsNamed(*v, "putLabel");
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0], "putLabel \"\"");
        // The second label carries no German section, yet keeps the two-blank separator before
        // "|fr|".
        EXPECT_EQ(labels[1].find("|de|"), std::string::npos);
        EXPECT_NE(labels[1].find("  |fr|"), std::string::npos);
        EXPECT_EQ(v->variableClass().setIndices(), std::vector<int>{12});
        EXPECT_EQ(v->type()->getTypeCode(), 4);
        EXPECT_EQ(v->type()->getSize(), 1);
        EXPECT_EQ(v->type()->getMaxEnumIndex(), 1);
        EXPECT_FALSE(v->type()->getDefaultValue().has_value());
        EXPECT_TRUE(OpsNamed(*v, "putHandling").empty());
        EXPECT_TRUE(OpsNamed(*v, "putConstantUnit").empty());
        // Each enumerator is added with its value as a long, its description and an empty help, in
        // value order 0 then 1.
        EXPECT_EQ(OpsNamed(*v, "type.enumerators.Add"),
                  (Lines{"type.enumerators.Add 0L " + Quoted(ignore.c_str()) + " \"\"",
                         "type.enumerators.Add 1L " + Quoted(check.c_str()) + " \"\""}));
    }
    auto first = BuiltAs<CDDVariable>(ID_CommError_00B4_00B4);
    EXPECT_EQ(std::string(first->getLabel()->view()),
              "Invalid Area  |fr|Zone invalide  |it|Area non valida  |es|\xC1rea no v\xE1lida");
}

TEST_F(Items, SlotModuleHandlingFollowsItsProtectionSwitch) {
    // Each slot module paired with the switch it reads; the loop below sets that switch to each
    // tested value in turn.
    struct Slot { std::int32_t module, protection; } slots[] = {
        {ID__VNXGSD_ChannelSetup01, ID__VNXGSD_ChannelProtectionSlot01},
        {ID__VNXGSD_ChannelSetup02, ID__VNXGSD_ChannelProtectionSlot02},
        {ID__VNXGSD_ChannelSetup03, ID__VNXGSD_ChannelProtectionSlot03}};
    // Only switch value 0 sets both flags; 1, 255 and -1 alike set only flag 1. Every case first
    // clears flag 0 and then flag 1, so the reset comes before any set.
    struct Case { int protection; Lines handling; } cases[] = {
        {0, {"putHandling 0L false", "putHandling 1L false", "putHandling 0L true", "putHandling 1L true"}},
        {1, {"putHandling 0L false", "putHandling 1L false", "putHandling 1L true"}},
        {255, {"putHandling 0L false", "putHandling 1L false", "putHandling 1L true"}},
        {-1, {"putHandling 0L false", "putHandling 1L false", "putHandling 1L true"}},
    };
    for (const auto& s : slots)
        for (const auto& c : cases) {
            host.setValue(s.protection, CDDCommonVariant(c.protection));
            auto object = Object(s.module);
            // The write flag is set and then the log is cleared, so the expected records start at
            // the builder's own reset and the clearing of that flag is proven on the object.
            static_cast<CDDVariable*>(object.get())->putHandling(0, true);  // a stale write flag
            object->log().clear();
            host.resetCalls();
            calc->CalculateAttributes(ItemContext(), object.get());
            EXPECT_EQ(OpsNamed(*object, "putHandling"), c.handling) << s.module << " " << c.protection;
            // Each build asks the host for the repository and then exactly one value, that of the
            // paired switch, named by its definition.
            EXPECT_EQ(host.callTexts(), (Lines{"GetRepository", "GetVariableValue " +
                                                                   std::string(calc->Definition(s.protection).name().view())}));
        }
}

TEST_F(Items, ActionListsOfCommErrorSetting) {
    auto v = BuiltAs<CDDVariable>(ID_CommErrorSetting);
    // Both action lists hold one method, named by its definition; the post-read and post-write
    // lists stay unset.
    EXPECT_EQ(OpsNamed(*v, "setPreEditActions"), Lines{"setPreEditActions \"pre_edit_CommErrorSetting\""});
    EXPECT_EQ(OpsNamed(*v, "setPostEditActions"), Lines{"setPostEditActions \"post_edit_CommErrorSetting\""});
    EXPECT_FALSE(v->actions().postRead);
    EXPECT_FALSE(v->actions().postWrite);
    auto sav = BuiltAs<CDDVariable>(ID_CommErrorSettingSav);
    // The saved copy of the setting gets no edit actions at all.
    EXPECT_FALSE(sav->actions().preEdit);
    EXPECT_FALSE(sav->actions().postEdit);
}

// ---- menus ----

TEST_F(Items, MenuValues) {
    // The expected label and the ids of the menu entries, in their order.
    struct Case {
        std::int32_t id;
        const char* label;
        std::vector<std::int32_t> entries;
    };
    std::vector<std::int32_t> all, application, access, resource;
    // Entry lists of the larger menus are contiguous id ranges, both ends included; menu 75 lists
    // all of 46 to 71.
    for (std::int32_t id = 46; id <= 71; ++id) all.push_back(id);
    for (std::int32_t id = 47; id <= 53; ++id) application.push_back(id);
    for (std::int32_t id = 54; id <= 64; ++id) access.push_back(id);
    for (std::int32_t id = 65; id <= 70; ++id) resource.push_back(id);
    const std::vector<Case> cases = {
        {45, "Channel Module Setup", {39, 41, 43}},
        {75, " ", all},
        {76, " ", {73, 74}},
        {77, TX("Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  |es|Tratamiento de errores"),
         {78, 79, 80, 81, 82}},
        {78, TX("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General"), {83, 73, 74, 72}},
        {79, TX("Application  |de|Anwendung  |fr|Application  |it|Applicazione  |es|Aplicación"), application},
        {80, TX("Access  |de|Zugriff  |fr|Accès  |it|Accesso  |es|Acceso"), access},
        {81, TX("Resource  |de|Ressource  |fr|Ressources  |it|Risorsa  |es|Recurso"), resource},
        {82, TX("Other  |de|Sonstige  |fr|Divers  |it|Altre  |es|Otros"), {46, 71}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto m = BuiltAs<CDDMenu>(c.id);
        EXPECT_EQ(OpsNamed(*m, "putLabel"), (Lines{"putLabel \"\"", "putLabel " + Quoted(c.label)}));
        // Every menu in the table puts access 1, the value the kit puts for kOffline (see
        // MenuWithoutEntriesOrLabelStillGetsItsList).
        EXPECT_EQ(OpsNamed(*m, "putAccess"), Lines{"putAccess 1L"});
        EXPECT_TRUE(OpsNamed(*m, "putHelp").empty());
        std::vector<std::int32_t> entries;
        // Entries are read in list order; no entry carries a qualification.
        for (const auto& e : m->menuItems()->items()) {
            entries.push_back(e.getDefinition().getID());
            EXPECT_TRUE(e.getQualifications().empty());
        }
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(m->log().records().back().op, "putAttributesAvailable");
    }
    // None of these menu builders has a condition, so building them asks the host nothing.
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(calc->CalculateMenuValidity(ItemContext(), BuiltAs<CDDMenu>(45).get()));
}

// ---- the four read commands of the physical block ----

TEST_F(Items, ConverterReadCommands) {
    // Each command's expected index and the ids of its reply variables, in reply order.
    struct Case { std::int32_t id; int index; std::vector<std::int32_t> reply; };
    const std::vector<Case> cases = {
        {2, 10, {1}},
        {5, 11, {4}},
        {8, 8, {7}},
        {14, 0, {10, 10, 10, 10, 12, 11, 11, 13, 10, 11, 11, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The calls are reset before each build, so the text below shows only this command's
        // lookups: the repository, then the physical block by name.
        host.resetCalls();
        auto command = BuiltAs<CDDCommand>(c.id);
        EXPECT_EQ(host.callTexts(), (Lines{"GetRepository", "GetBlock physical_block"}));
        ASSERT_NE(command->block(), nullptr);
        EXPECT_EQ(command->block()->definition().getID(), ID_physical_block);
        EXPECT_EQ(command->slot(), nullptr);
        EXPECT_EQ(command->index()->getIndex(), c.index);
        // All four commands put the same operation code.
        EXPECT_EQ(command->getOperation(), 2);
        const auto& transactions = command->transactionSet()->transactions();
        ASSERT_EQ(transactions.size(), 1u);
        EXPECT_EQ(transactions[0].getNumber(), 0);
        EXPECT_TRUE(transactions[0].request()->items().empty());
        std::vector<std::int32_t> reply;
        // Each reply item must have kind 1 and mask 0. Ids are collected with duplicates kept, so
        // command 14's list checks both the order and how often a variable repeats.
        for (const auto& d : transactions[0].reply()->items()) {
            EXPECT_EQ(d.getKind(), 1);
            EXPECT_EQ(d.getMask(), 0);
            reply.push_back(d.reference().getDefinition().getID());
        }
        EXPECT_EQ(reply, c.reply);
    }
}

}  // namespace
