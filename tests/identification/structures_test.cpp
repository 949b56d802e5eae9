// Blocks, item arrays, menus and method items of the device identification and the
// physical block, as the host sees them.
#include "items/kit/text.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Ids = std::vector<std::int32_t>;

// Adds nothing to ItemsFixture; it only groups the structure tests, and each test builds its items
// through the fixture's BuiltAs, Ops and host record.
class IdentificationStructures : public ItemsFixture {};

TEST_F(IdentificationStructures, BlocksPutTypeNumberAndKindOnly) {
    // Each block is paired with the type number it must put: both physical blocks expect 0, the
    // transducer block 1 and the function block 2.
    const struct { std::int32_t id; int type; } cases[] = {
        {ID_id_physical_block, 0}, {ID_id_transducer_block, 1}, {ID_id_function_block, 2}, {ID_physical_block, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Each block is built twice with a fresh BuiltAs per pass, so a second build must again
        // log the same four operations and nothing more.
        for (int pass = 0; pass < 2; ++pass) {
            auto block = BuiltAs<CDDBlock>(c.id);
            // The whole log must be exactly these four lines; longs carry a trailing L, so a
            // function block logs "putType 2L".
            EXPECT_EQ(Ops(*block), (Lines{"putType " + std::to_string(c.type) + "L", "putNumber 1",
                                          "putBlockKind 0L", "putAttributesAvailable true"}));
            // The getters must agree with the logged type, and with number 1 for every block.
            EXPECT_EQ(block->getType(), c.type);
            EXPECT_EQ(block->getNumber(), 1);
        }
    }
    // Four blocks built twice each make eight builds, and none of them may have reached the host.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(IdentificationStructures, RevisionCounterArraysNumberTwentyBlocks) {
    // Each array is paired with the ID of its first element; the remaining elements are expected
    // at the IDs that follow it.
    const struct { std::int32_t array, first; } cases[] = {{ID_id_trans_st_rev, ID_id_trans01_st_rev},
                                                           {ID_id_func_st_rev, ID_id_func01_st_rev}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.array);
        auto array = BuiltAs<CDDItemArray>(c.array);
        // Only the empty label is put, and only once; no real label text follows it.
        EXPECT_EQ(OpsNamed(*array, "putLabel"), Lines{"putLabel \"\""});
        EXPECT_FALSE(array->getHelp().has_value());
        const auto& entries = array->elementSet()->entries();
        // ASSERT rather than EXPECT, so the loop below never indexes past a shorter set.
        ASSERT_EQ(entries.size(), 20u);
        for (int n = 1; n <= 20; ++n) {
            const auto& e = entries[n - 1];
            EXPECT_EQ(e.index, n);
            EXPECT_EQ(e.element.getValue(), n);
            // Element n refers to first + n - 1, so entry 20 of the transducer array must refer to
            // ID_id_trans01_st_rev + 19.
            EXPECT_EQ(e.element.getDefinition().getID(), c.first + n - 1);
            EXPECT_TRUE(e.element.hasDescription());
            // Description and help are present on every element but are both empty texts.
            EXPECT_EQ(e.element.getDescription(), CStrPP(""));
            EXPECT_EQ(e.element.getHelp(), CStrPP(""));
        }
        EXPECT_TRUE(array->getAttributesAvailable());
    }
    EXPECT_TRUE(host.calls().empty());
}

// Expected shape of one menu: its label, whether help is put, its items in order and the subset of
// them that is qualified.
struct MenuCase {
    std::int32_t id;
    const char* label;  // nullptr: only the empty label
    // True when help is put, which the test counts as two putHelp operations.
    bool help;
    Ids entries;
    // Items whose qualification list is exactly {1}, in menu order; every other item must have no
    // qualifications.
    Ids readOnly;
};

TEST_F(IdentificationStructures, MenusAreOfflineWithTheirEntries) {
    const std::vector<MenuCase> cases = {
        {ID___menu_Observe, nullptr, false, {ID_parMeasuredValue}, {}},
        {ID_OnlineDialog_reset, TX("Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro"),
         true, {ID_Page_reset}, {}},
        {ID_Page_reset, TX("Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro"), true,
         {ID_phys_diagnosis, ID_method_phys_factory_reset_params, ID_method_phys_factory_reset_warm,
          ID_method_phys_factory_reset_address},
         {}},
        {ID_Tab_m_ident, nullptr, false, {ID_Tab_m_ident_opunit, ID_Tab_m_ident_device}, {}},
        {ID_Tab_m_ident_opunit, nullptr, false, {ID_phys_tag_desc, ID_phys_descriptor, ID_phys_message},
         {ID_phys_tag_desc}},
        {ID_Tab_m_ident_device, TX("Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"), false,
         {ID_phys_device_man_id, ID_phys_device_id, ID_phys_device_ser_num, ID_phys_software_rev,
          ID_phys_hardware_rev, ID_phys_blk_profile_rev, ID_phys_st_rev, ID_phys_ident_number, ID_phys_install_date},
         {ID_phys_ident_number, ID_phys_install_date}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto menu = BuiltAs<CDDMenu>(c.id);
        // Every menu in these cases reports access 1.
        EXPECT_EQ(menu->getAccess(), 1);
        const Lines labels = OpsNamed(*menu, "putLabel");
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels[0], "putLabel \"\"");
        // The empty label always comes first; the observe menu stops there, and every other menu
        // puts a second label, giving one line or two.
        EXPECT_EQ(labels.size(), c.id == ID___menu_Observe ? 1u : 2u);
        // With a nullptr label the second label line is counted above but its text is left
        // unchecked.
        if (c.label) {
            EXPECT_EQ(labels.back(), std::string("putLabel ") + Quoted(c.label));
        }
        // Help is put as a pair or not at all.
        EXPECT_EQ(OpsNamed(*menu, "putHelp").size(), c.help ? 2u : 0u);
        Ids entries, readOnly;
        for (const auto& item : menu->menuItems()->items()) {
            entries.push_back(item.getDefinition().getID());
            // An item with any qualification must carry exactly {1} and is also collected as
            // read-only; unqualified items count only as entries.
            if (!item.getQualifications().empty()) {
                EXPECT_EQ(item.getQualifications(), std::vector<std::int32_t>{1});
                readOnly.push_back(item.getDefinition().getID());
            }
        }
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(readOnly, c.readOnly);
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(IdentificationStructures, MethodItems) {
    // Expected access, the single class index that must be set, and the relative order of the four
    // attribute steps for each method.
    const struct {
        std::int32_t id;
        int access;
        int classIndex;
        Lines order;  // the attribute operations in the order put
    } cases[] = {
        {ID_std_LoadRevisionCounters, 1, 2, {"putLabel", "class.putClassInfo", "putAccess", "putValidity"}},
        {ID_method_phys_factory_reset_params, 0, 14, {"class.putClassInfo", "putAccess", "putLabel", "putValidity"}},
        {ID_method_phys_factory_reset_warm, 0, 14, {"class.putClassInfo", "putAccess", "putLabel", "putValidity"}},
        {ID_method_phys_factory_reset_address, 0, 14, {"class.putClassInfo", "putAccess", "putLabel", "putValidity"}},
        {ID_method_phys_factory_reset_device_specific, 0, 14,
         {"class.putClassInfo", "putAccess", "putLabel", "putValidity"}},
        {ID_GetNumericSoftwareRevision, 1, 14, {"putAccess", "class.putClassInfo", "putLabel", "putValidity"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto method = BuiltAs<CDDMethod>(c.id);
        EXPECT_EQ(method->getAccess(), c.access);
        // Exactly one class index may be set: 2 for the revision-counter loader and 14 for every
        // other method here.
        EXPECT_EQ(method->methodClass().setIndices(), std::vector<int>{c.classIndex});
        EXPECT_EQ(method->getValidity(), true);
        EXPECT_FALSE(method->getHelp().has_value());
        EXPECT_EQ(OpsNamed(*method, "putLabel").size(), 1u);
        Lines order;
        std::string last;
        // Every other operation is skipped, and a class.putClassInfo counts only when the record
        // before it was not one too, so the consecutive pair logged for one class step yields a
        // single entry.
        for (const auto& r : method->log().records()) {
            // The class reset and the class flag are one step.
            if (r.op == "putAccess" || r.op == "putLabel" || r.op == "putValidity" ||
                (r.op == "class.putClassInfo" && last != "class.putClassInfo"))
                order.push_back(r.op);
            // last follows every record, skipped ones included, so a class.putClassInfo that comes
            // after a different operation counts again.
            last = r.op;
        }
        EXPECT_EQ(order, c.order);
        // Whatever the order of the attribute steps, putAttributesAvailable must close the log.
        EXPECT_EQ(method->log().records().back().op, "putAttributesAvailable");
    }
    // The warm-start method's label is expected to be its multilingual text.
    auto warm = BuiltAs<CDDMethod>(ID_method_phys_factory_reset_warm);
    EXPECT_EQ(std::string(warm->getLabel()->view()),
              TX("Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente"));
    // The load method's label is expected to read exactly as its item name.
    auto load = BuiltAs<CDDMethod>(ID_std_LoadRevisionCounters);
    EXPECT_EQ(std::string(load->getLabel()->view()), "std_LoadRevisionCounters");
}

}  // namespace
