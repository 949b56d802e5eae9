// The variables of the device identification and of the physical block: the attributes
// each builder leaves on its object, as the host sees them.
#include <map>
#include <optional>
#include <utility>

#include "items/kit/text.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Expected attributes of one variable; Check compares a freshly built variable against every
// field.
struct VariableCase {
    std::int32_t id;
    const char* label;        // the text put after the empty string; nullptr: not checked here
    // True when help is put twice, the first time as the empty string; false when no help is put
    // at all.
    bool help;
    // Class indices in the order setIndices returns them, such as {9, 14} for variables in both
    // classes.
    std::vector<int> classes;
    // Type code; Check reads bit enumerators for 5, and for 2 and 3 it also checks the generic
    // formats and scaling.
    int type;
    int size;
    const char* defaultValue;  // shown with its type; nullptr: no default put
    // Largest enumeration index, or largest bit index when type is 5; empty when none is put.
    std::optional<std::int32_t> maxEnum;
    std::vector<std::int32_t> entries;  // enumerator values or bit masks, in order
    const char* handling;      // "r" read only, "rw" read and write
};

// Builds "r", "w", "rw" or "" from the two handling flags, flag 1 giving r and flag 0 giving w,
// with r always first.
std::string HandlingOf(const CDDVariable& v) {
    return std::string(v.getHandling(1) ? "r" : "") + (v.getHandling(0) ? "w" : "");
}

class IdentificationVariables : public ItemsFixture {
protected:
    // Builds the variable once and checks labels, help, classes, type, default, enumerators,
    // formats, handling and the final log line; an ASSERT failure returns only from Check, so the
    // caller's loop goes on to the next case.
    void Check(const VariableCase& c) {
        SCOPED_TRACE(c.id);
        auto v = BuiltAs<CDDVariable>(c.id);
        const Lines labels = OpsNamed(*v, "putLabel");
        // Exactly two labels: the empty string first and then the real text, even when that text
        // is itself empty.
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0], "putLabel \"\"");
        if (c.label) {
            EXPECT_EQ(labels[1], "putLabel " + Quoted(c.label));
        }
        const Lines helps = OpsNamed(*v, "putHelp");
        EXPECT_EQ(helps.size(), c.help ? 2u : 0u);
        if (c.help) {
            EXPECT_EQ(helps[0], "putHelp \"\"");
        }
        // The class indices must match the case's list in count and order.
        EXPECT_EQ(v->variableClass().setIndices(), c.classes);
        ASSERT_NE(v->type(), nullptr);
        const CDDType& t = *v->type();
        EXPECT_EQ(t.getTypeCode(), c.type);
        EXPECT_EQ(t.getSize(), c.size);
        // A missing default and a nullptr expectation both map to "none", so a default that is put
        // where none is expected also fails.
        EXPECT_EQ(t.getDefaultValue() ? Show(*t.getDefaultValue()) : "none",
                  c.defaultValue ? c.defaultValue : "none");
        // No variable in these cases puts an initial value.
        EXPECT_FALSE(t.getInitialValue().has_value());
        std::vector<std::int32_t> entries;
        // For type 5 the masks are collected, and each bit enumerator must carry a method whose ID
        // equals a default-constructed CDDDefinition's ID; every other type collects enumerator
        // values, each with an empty help present.
        if (c.type == 5) {
            EXPECT_EQ(t.getMaxBitEnumIndex(), c.maxEnum);
            for (const auto& e : t.bitEnumerators().entries()) {
                entries.push_back(e.getMask());
                EXPECT_TRUE(e.hasMethod());
                EXPECT_EQ(e.getMethod().getID(), CDDDefinition().getID());
            }
        } else {
            // An empty maxEnum expects no largest index, which is how plain integers and strings
            // are checked.
            EXPECT_EQ(t.getMaxEnumIndex(), c.maxEnum);
            for (const auto& e : t.enumerators().entries()) {
                entries.push_back(e.getValue());
                EXPECT_TRUE(e.hasHelp());
                EXPECT_EQ(e.getHelp(), CStrPP(""));
            }
        }
        EXPECT_EQ(entries, c.entries);
        // Types 2 and 3 must each have one generic display format and one generic edit format
        // ("%d" for 2, "%u" for 3), a scaling factor of 1.0 and a largest range number of -1;
        // every other type must have none of these.
        if (c.type == 2 || c.type == 3) {
            const std::string generic = c.type == 2 ? "\"%d\"" : "\"%u\"";
            EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"), Lines{"type.putDisplayFormat " + generic});
            EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), Lines{"type.putEditFormat " + generic});
            EXPECT_EQ(OpsNamed(*v, "type.putScalingFactor"), Lines{"type.putScalingFactor 1.0"});
            EXPECT_EQ(t.getMaxRangeNo(), -1);
        } else {
            EXPECT_FALSE(t.getScalingFactor().has_value());
            EXPECT_FALSE(t.getDisplayFormat().has_value());
            EXPECT_FALSE(t.getMaxRangeNo().has_value());
        }
        // Handling is compared as the string HandlingOf builds, so "r" also fails when a write
        // flag is set.
        EXPECT_EQ(HandlingOf(*v), c.handling);
        EXPECT_FALSE(v->getConstantUnit().has_value());
        // Attributes must be marked available, and that mark must be the last operation logged.
        EXPECT_TRUE(v->getAttributesAvailable());
        EXPECT_EQ(v->log().records().back().op, "putAttributesAvailable");
    }
};

// Enumerator values of both profile-revision variables, eleven in list order, with the last value,
// 768, also the default.
const std::vector<std::int32_t> kProfileRevisions = {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768};
// Mode values shared by target, actual, permitted and normal mode, each with default 8.
const std::vector<std::int32_t> kModes = {2, 8, 16, 32, 128};
// Seventeen masks in list order: the eight bits of the top byte, then those of the next byte, then
// 0x80; the top bit is cast from an unsigned literal so the int32_t holds it as a negative value.
const std::vector<std::int32_t> kDiagnosisBits = {
    0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000, 0x40000000,
    static_cast<std::int32_t>(0x80000000u), 0x00010000, 0x00020000, 0x00040000, 0x00080000, 0x00100000,
    0x00200000, 0x00400000, 0x00800000, 0x00000080};

// The manufacturer codes 1 to 113, then the reserved 250 to 253: none for 0, 114 to 249 or
// above 253.
const std::vector<std::int32_t> kManufacturerCodes = [] {
    // 113 codes from the first loop plus 4 from the second give the 117 enumerators checked after
    // building twice.
    std::vector<std::int32_t> codes;
    for (std::int32_t code = 1; code <= 113; ++code) codes.push_back(code);
    for (std::int32_t code = 250; code <= 253; ++code) codes.push_back(code);
    return codes;
}();

// Working variables of the identification check: each is in class 12 and read only, and a few put
// no default at all.
TEST_F(IdentificationVariables, WorkingVariables) {
    const std::vector<VariableCase> cases = {
        {ID_ret_CheckDeviceIdentification, "ret_CheckDeviceIdentification", false, {12}, 3, 1, "0", {}, {}, "r"},
        {ID_ret_CheckWriteProtection, "Write Protection Result", false, {12}, 3, 1, "0", {}, {}, "r"},
        {ID_id_Method_In_SilentMode, "Method in Silent Mode", false, {12}, 4, 1, "0", 0, {0, 1}, "r"},
        {ID_id_firstCheck, "id_firstCheck", false, {12}, 3, 1, "1", {}, {}, "r"},
        {ID_id_status, "", false, {12}, 3, 1, "0", {}, {}, "r"},
        {ID_id_dummy_dword, "", false, {12}, 3, 4, nullptr, {}, {}, "r"},
        {ID_id_dummy_word, "", false, {12}, 3, 2, nullptr, {}, {}, "r"},
        {ID_id_dummy_byte, "", false, {12}, 3, 1, nullptr, {}, {}, "r"},
        {ID_id_dummy_array, "", false, {12}, 7, 200, nullptr, {}, {}, "r"},
        {ID_id_phys_device_id,
         TX("Device ID  |de|Gerätebezeichnung  |fr|Désignation de l'appareil  |it|Denominazione apparecchio  "
            "|es|Identificador del aparato"),
         false, {12}, 7, 16, nullptr, {}, {}, "r"},
        {ID_id_block_num, "", false, {12}, 3, 4, "1", {}, {}, "r"},
        {ID_id_num_of_phys_blocks, "Number of Physical Blocks", false, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_num_of_trans_blocks, "Number of Transducer Blocks", false, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_num_of_func_blocks, "Number of Function Blocks", false, {12}, 3, 2, "0", {}, {}, "r"},
    };
    // Cases run in order through Check, so a failure names the variable through its SCOPED_TRACE.
    for (const auto& c : cases) Check(c);
    EXPECT_TRUE(host.calls().empty());
}

// Copies of block parameters and the revision counters in class 12, plus the software revision
// parts, which sit in class 14.
TEST_F(IdentificationVariables, BlockCopiesAndRevisionCounters) {
    const std::vector<VariableCase> cases = {
        {ID_id_phys_blk_parent_class, nullptr, true, {12}, 4, 1, nullptr, 3, {1, 2, 3}, "r"},
        {ID_id_phys_blk_profile_rev, nullptr, true, {12}, 4, 2, "768", 0, kProfileRevisions, "r"},
        {ID_id_phys_software_rev, nullptr, true, {12}, 7, 16, "\"01.04.00\"", {}, {}, "r"},
        {ID_id_phys_st_rev_online, nullptr, true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_phys_st_rev, "PB", true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_phys_tag_desc, TX("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"), true, {12}, 7, 32, nullptr, {},
         {}, "rw"},
        {ID_id_phys_serial_num, nullptr, true, {12}, 7, 16, nullptr, {}, {}, "r"},
        {ID_id_trans_blk_parent_class, nullptr, true, {12}, 4, 1, nullptr, 7, {1, 2, 3, 4, 7}, "r"},
        {ID_id_trans_blk_class, TX("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"), true, {12}, 4, 1,
         "252", 0, {1, 2, 250, 251, 252, 253}, "r"},
        {ID_id_trans_st_rev_online, nullptr, true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_func_st_rev_online, nullptr, true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_trans01_st_rev, "TB 1", true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_trans07_st_rev, "TB 7", true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_trans20_st_rev, "TB 20", true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_func01_st_rev, "FB 1", true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_id_func20_st_rev, "FB 20", true, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_phys_software_rev_numeric, nullptr, false, {12}, 3, 2, "0", {}, {}, "r"},
        {ID_phys_software_rev_000, nullptr, false, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_phys_software_rev_005, nullptr, false, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_phys_software_rev_rest, nullptr, false, {14}, 7, 10, nullptr, {}, {}, "r"},
    };
    for (const auto& c : cases) Check(c);
    EXPECT_TRUE(host.calls().empty());
}

// The physical block's own parameters, all in class 14 and some also in class 9; only the writable
// ones expect "rw".
TEST_F(IdentificationVariables, PhysicalBlockParameters) {
    const std::vector<VariableCase> cases = {
        {ID_phys_blk_reserve, nullptr, true, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_phys_blk_object, nullptr, true, {14}, 4, 1, nullptr, 1, {1}, "r"},
        {ID_phys_blk_parent_class, nullptr, true, {14}, 4, 1, nullptr, 1, {1}, "r"},
        {ID_phys_blk_class, nullptr, true, {14}, 4, 1, "250", 0, {250}, "r"},
        {ID_phys_blk_dd_reference, nullptr, true, {14}, 3, 4, nullptr, {}, {}, "r"},
        {ID_phys_blk_dd_rev, TX("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "),
         true, {14}, 3, 2, nullptr, {}, {}, "r"},
        {ID_phys_blk_profile, nullptr, true, {14}, 4, 2, nullptr, 16514, {16385, 16386, 16513, 16514}, "r"},
        {ID_phys_blk_profile_rev, nullptr, true, {14}, 4, 2, "768", 0, kProfileRevisions, "r"},
        {ID_phys_blk_execution_time, nullptr, true, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_phys_blk_num_parameters, nullptr, true, {14}, 3, 2, nullptr, {}, {}, "r"},
        {ID_phys_blk_index_view_1, nullptr, true, {14}, 3, 2, nullptr, {}, {}, "r"},
        {ID_phys_blk_num_view_lists, nullptr, true, {14}, 3, 1, nullptr, {}, {}, "r"},
        {ID_phys_st_rev, nullptr, true, {14}, 3, 2, "0", {}, {}, "r"},
        {ID_phys_tag_desc, nullptr, true, {14}, 7, 32, nullptr, {}, {}, "rw"},
        {ID_phys_strategy, nullptr, true, {14}, 3, 2, "0", {}, {}, "rw"},
        {ID_phys_alert_key, nullptr, true, {14}, 3, 1, "0", {}, {}, "rw"},
        {ID_phys_target_mode, nullptr, true, {14}, 4, 1, "8", 0, kModes, "rw"},
        {ID_phys_actual_mode, nullptr, true, {9, 14}, 4, 1, "8", 0, kModes, "r"},
        {ID_phys_permitted_mode, nullptr, true, {14}, 5, 1, "8", 0, kModes, "r"},
        {ID_phys_normal_mode, nullptr, true, {14}, 4, 1, "8", 0, kModes, "r"},
        {ID_phys_current_state_alarm_sum, nullptr, true, {9, 14}, 5, 2, "0", 0, {0, 0x8000}, "r"},
        {ID_phys_unacknowledged_state_alarm_sum, nullptr, true, {9, 14}, 5, 2, "0", 0, {0, 0x8000}, "r"},
        {ID_phys_unreported_state_alarm_sum, nullptr, true, {9, 14}, 5, 2, "0", 0, {0, 0x8000}, "r"},
        {ID_phys_disabled_state_alarm_sum, nullptr, true, {9, 14}, 5, 2, "0", 0, {0, 0x8000}, "r"},
        {ID_phys_device_man_id, nullptr, true, {14}, 4, 2, "17", 253, kManufacturerCodes, "r"},
        {ID_phys_device_id, nullptr, true, {14}, 7, 16, "\"ECHOVANE M\"", {}, {}, "r"},
        {ID_phys_device_ser_num, nullptr, true, {14}, 7, 16, nullptr, {}, {}, "r"},
        {ID_phys_diagnosis_extension, nullptr, true, {9, 14}, 7, 6, nullptr, {}, {}, "r"},
        {ID_phys_diagnosis_extension_mask, nullptr, true, {14}, 7, 6, nullptr, {}, {}, "r"},
        {ID_phys_device_certification, nullptr, true, {14}, 7, 32, "\"CE,NE21, Exmarking see plate\"", {}, {}, "r"},
        {ID_phys_write_locking, "write locking  |de|Schreibschutz", true, {14}, 4, 2, "2457", 0, {2457, 0}, "rw"},
        {ID_phys_factory_reset, nullptr, true, {14}, 2, 2, nullptr, {}, {}, "rw"},
        {ID_phys_descriptor, nullptr, true, {14}, 7, 32, "\"\"", {}, {}, "rw"},
        {ID_phys_message, nullptr, true, {14}, 7, 32, "\"\"", {}, {}, "rw"},
        {ID_phys_install_date, nullptr, true, {14}, 7, 16, "\"01.10.1998\"", {}, {}, "rw"},
        {ID_phys_local_operation_enable, nullptr, true, {14}, 4, 1, "1", 0, {0, 1}, "rw"},
        {ID_phys_ident_number, nullptr, true, {14}, 4, 1, "0", 0, {0, 1}, "rw"},
        {ID_phys_hw_write_protection, nullptr, true, {14}, 4, 1, "0", 0, {1, 0}, "r"},
    };
    for (const auto& c : cases) Check(c);
    EXPECT_TRUE(host.calls().empty());
}

// The diagnosis lists an extra 0 entry before the seventeen bits; the mask lists only the bits and
// has the top bit as its largest index.
TEST_F(IdentificationVariables, DiagnosisBitFields) {
    std::vector<std::int32_t> withStatusOk = {0};
    // withStatusOk becomes {0, then the seventeen masks}, eighteen entries in all.
    withStatusOk.insert(withStatusOk.end(), kDiagnosisBits.begin(), kDiagnosisBits.end());
    Check({ID_phys_diagnosis, nullptr, true, {9, 14}, 5, 4, "0", 0, withStatusOk, "r"});
    Check({ID_phys_diagnosis_mask, nullptr, true, {14}, 5, 4, nullptr, static_cast<std::int32_t>(0x80000000u),
           kDiagnosisBits, "r"});

    // The mask's entries are those of the diagnosis after its "Status OK", text for text;
    // five of them carry a help of their own.
    auto diagnosis = BuiltAs<CDDVariable>(ID_phys_diagnosis);
    // Both variables are built again here so that their entries can be compared text by text.
    auto mask = BuiltAs<CDDVariable>(ID_phys_diagnosis_mask);
    const auto& all = diagnosis->type()->bitEnumerators().entries();
    const auto& supported = mask->type()->bitEnumerators().entries();
    // ASSERT both sizes, since the loop below reads all[k + 1] up to index 17.
    ASSERT_EQ(all.size(), 18u);
    ASSERT_EQ(supported.size(), 17u);
    int withHelp = 0;
    for (std::size_t k = 0; k < supported.size(); ++k) {
        // The offset of one skips the leading 0 entry: supported[0] pairs with all[1], and
        // supported[16] with all[17].
        EXPECT_EQ(all[k + 1].getDescription(), supported[k].getDescription()) << k;
        EXPECT_EQ(all[k + 1].getHelp(), supported[k].getHelp()) << k;
        // Only non-empty help texts are counted.
        if (supported[k].getHelp().Length() > 0) ++withHelp;
    }
    EXPECT_EQ(withHelp, 5);
    // Index 7 is the eighth mask in kDiagnosisBits, the top bit, and it is one of the five entries
    // with help.
    EXPECT_EQ(std::string(supported[7].getHelp().view()),
              TX("  |it|Autocompensazione errata.  |es|Error en la autocompensación."));
    // The leading 0 entry of the diagnosis has an empty help.
    EXPECT_EQ(all[0].getHelp(), CStrPP(""));
    // The bit-enumerator log passes the top bit as a negative long.
    EXPECT_EQ(OpsNamed(*mask, "type.putMaxBitEnumIndex"), Lines{"type.putMaxBitEnumIndex -2147483648L"});
}

// Each lambda builds the variable anew on every call and copies the text out as raw bytes.
TEST_F(IdentificationVariables, TextsByteForByte) {
    auto label = [&](std::int32_t id) { return std::string(BuiltAs<CDDVariable>(id)->getLabel()->view()); };
    // This requires that the variable put a help, since getHelp is dereferenced without a check.
    auto help = [&](std::int32_t id) { return std::string(BuiltAs<CDDVariable>(id)->getHelp()->view()); };
    auto enumText = [&](std::int32_t id, std::size_t k) {
        auto v = BuiltAs<CDDVariable>(id);
        // at() throws on an index out of range, so a missing enumerator fails the test instead of
        // reading past the set.
        return std::string(v->type()->enumerators().entries().at(k).getDescription().view());
    };
    // Windows-1252 bytes in the library.
    EXPECT_EQ(enumText(ID_id_Method_In_SilentMode, 1), "Yes  |de|Ja  |fr|Oui  |it|S\xEC  |es|S\xED");
    EXPECT_EQ(label(ID_id_phys_st_rev_online),
              "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N\xB0 de r\xE9vision statique  "
              "|it|N\xB0 di revisione statica  |es|Revisi\xF3n est\xE1tica n\xB0");
    // The shared static-revision help ends in one blank and is the same on every counter.
    const std::string staticHelp = help(ID_id_trans07_st_rev);
    // The byte comparisons need the single trailing blank of the shared help to be kept as it is.
    EXPECT_EQ(staticHelp.back(), ' ');
    EXPECT_NE(staticHelp.find("Parameter\xE4nderung inkrementiert.  |fr|"), std::string::npos);
    // The same help text must appear on counters of the identification copies and of the physical
    // block alike.
    for (std::int32_t id : {ID_id_phys_st_rev, ID_id_func_st_rev_online, ID_id_func13_st_rev, ID_phys_st_rev})
        EXPECT_EQ(help(id), staticHelp) << id;
    // The software revision part and the copy in the identification check must share one label
    // text.
    EXPECT_EQ(label(ID_phys_software_rev_003), label(ID_id_phys_software_rev));
    // Indexes 0 and 10 are the first and last of the eleven profile-revision entries.
    EXPECT_EQ(enumText(ID_id_phys_blk_profile_rev, 0), "2.90");
    EXPECT_EQ(enumText(ID_id_phys_blk_profile_rev, 10), "3.0");
    EXPECT_EQ(enumText(ID_phys_target_mode, 0), TX("Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  "
                                                   "|it|Cascata remota  |es|Cascada remota "));
    EXPECT_EQ(enumText(ID_phys_write_locking, 0), TX("Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"));
    // Hardware write protection must list the same two texts as write locking, but in reverse
    // order.
    EXPECT_EQ(enumText(ID_phys_hw_write_protection, 0), enumText(ID_phys_write_locking, 1));
    EXPECT_EQ(enumText(ID_phys_hw_write_protection, 1), enumText(ID_phys_write_locking, 0));
    // Parent class help of the copy and of the block's own member are the same text.
    EXPECT_EQ(help(ID_id_phys_blk_parent_class), help(ID_phys_blk_parent_class));
    EXPECT_EQ(help(ID_id_phys_tag_desc), help(ID_phys_tag_desc));
    EXPECT_EQ(help(ID_id_phys_serial_num), help(ID_phys_device_ser_num));
    // The trailing blank in the label text must be kept.
    EXPECT_EQ(label(ID_phys_blk_dd_rev).back(), ' ');
    // The first 18 bytes cover the label's leading text, its blanks and the first language
    // separator.
    EXPECT_EQ(label(ID_phys_diagnosis_mask).substr(0, 18), "Diagnosis Mask   |");
}

TEST_F(IdentificationVariables, ActionLists) {
    // Collects the definition IDs of a list, giving an empty vector when the list is null; every
    // entry must also have first and second equal to -1.
    auto ids = [](const std::unique_ptr<CDDDefinitionList>& list) {
        std::vector<std::int32_t> out;
        if (list)
            for (const auto& e : list->entries()) {
                out.push_back(e.definition.getID());
                EXPECT_EQ(e.first, -1);
                EXPECT_EQ(e.second, -1);
            }
        return out;
    };
    // The software revision copy has two post-read actions in this order and no post-edit list.
    auto software = BuiltAs<CDDVariable>(ID_id_phys_software_rev);
    EXPECT_EQ(ids(software->actions().postRead),
              (std::vector<std::int32_t>{ID_PostReadId_phys_software_rev, ID_PostReadId_phys_software_rev_online}));
    EXPECT_EQ(software->actions().postEdit, nullptr);
    // Both tag descriptors, the copy and the block parameter, must have the same single post-edit
    // method and no post-read list.
    for (std::int32_t id : {ID_id_phys_tag_desc, ID_phys_tag_desc}) {
        auto tag = BuiltAs<CDDVariable>(id);
        EXPECT_EQ(ids(tag->actions().postEdit), std::vector<std::int32_t>{ID_method_sync_tag2}) << id;
        EXPECT_EQ(tag->actions().postRead, nullptr);
    }
    // These variables must have neither action list.
    for (std::int32_t id : {ID_id_phys_serial_num, ID_phys_descriptor, ID_phys_target_mode}) {
        auto other = BuiltAs<CDDVariable>(id);
        EXPECT_EQ(other->actions().postEdit, nullptr) << id;
        EXPECT_EQ(other->actions().postRead, nullptr) << id;
    }
}

TEST_F(IdentificationVariables, BuildingTwiceGivesTheSameEntriesAgain) {
    // Object creates the item itself, so both calculations below run on the same instance.
    auto object = Object(ID_phys_diagnosis);
    calc->CalculateAttributes(ItemContext(), object.get());
    calc->CalculateAttributes(ItemContext(), object.get());
    const auto& v = static_cast<const CDDVariable&>(*object);
    // A second calculation must not append the entries again: 18 stays 18 and does not become 36.
    EXPECT_EQ(v.type()->bitEnumerators().entries().size(), 18u);
    for (std::int32_t id : {ID_id_phys_manufacturer_id, ID_phys_device_man_id}) {
        auto manufacturer = Object(id);
        calc->CalculateAttributes(ItemContext(), manufacturer.get());
        calc->CalculateAttributes(ItemContext(), manufacturer.get());
        const auto& m = static_cast<const CDDVariable&>(*manufacturer);
        // 117 is the count of kManufacturerCodes, so no code may be added twice.
        EXPECT_EQ(m.type()->enumerators().entries().size(), 117u) << id;
    }
    EXPECT_TRUE(host.calls().empty());
}

// ---- the manufacturer identification list ----

TEST_F(IdentificationVariables, ManufacturerVariablesOfTheIdentificationCheck) {
    const char* label = "Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante";
    // Both variables of the identification check share this label and these expectations,
    // including largest index 0 and default 17.
    for (std::int32_t id : {ID_id_phys_manufacturer_id, ID_id_phys_manufacturer_id_required})
        Check({id, label, true, {12}, 4, 2, "17", 0, kManufacturerCodes, "r"});
    EXPECT_TRUE(host.calls().empty());

    auto v = BuiltAs<CDDVariable>(ID_id_phys_manufacturer_id);
    const std::string help(v->getHelp()->view());
    // The literal is split because 'b' is a hex digit and would otherwise extend the \xDC escape;
    // "Sp\xE9" "cial" below is split for the same reason.
    EXPECT_NE(help.find("Feldger\xE4tes. \xDC" "blicherweise   der Name"), std::string::npos);
    EXPECT_NE(help.find("respectivo. "), std::string::npos);
    // The help must end in one blank, like the shared static-revision help.
    EXPECT_EQ(help.back(), ' ');

    // The default, an int, comes after the largest index and before the first entry.
    const Lines ops = Ops(*v);
    // Position of a line in the log, or ops.size() when it is absent, so a missing line sorts last
    // and fails the order checks.
    const auto at = [&](const std::string& line) { return std::find(ops.begin(), ops.end(), line) - ops.begin(); };
    EXPECT_LT(at("type.putMaxEnumIndex 0L"), at("type.putDefaultValue 17"));
    EXPECT_LT(at("type.putDefaultValue 17"), at("type.enumerators.Add 1L \"Acromag\" \"\""));

    std::map<std::int32_t, std::string> text;
    // Entries are keyed by their code, so each code looks up its own description.
    for (const auto& e : v->type()->enumerators().entries()) text[e.getValue()] = e.getDescription().view();
    EXPECT_EQ(text[1], "Acromag");
    // Code 17 is the default of these variables.
    EXPECT_EQ(text[17], "Veltrix + Onmark");  // the default's entry
    EXPECT_EQ(text[113], "Apparatebau Hundsbach");
    // Three codes share one name; each keeps its own entry.
    for (std::int32_t code : {5, 18, 22}) EXPECT_EQ(text[code], "Elsag Bailey") << code;
    // A maker's name is one text without language parts; the reserved codes have them all.
    for (std::int32_t code = 1; code <= 113; ++code) EXPECT_EQ(text[code].find('|'), std::string::npos) << code;
    EXPECT_EQ(text[250], "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  |es|No utilizado");
    EXPECT_EQ(text[251], "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin");
    EXPECT_EQ(text[252], "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido");
    EXPECT_EQ(text[253], "Special  |de|Sonder  |fr|Sp\xE9" "cial  |it|Speciale  |es|Especial");
}

// The physical block's parameter lays out the same list: every operation is the same but
// the class index and the largest enumeration index.
TEST_F(IdentificationVariables, ThreeManufacturerVariablesDifferInClassAndLargestIndexOnly) {
    // The two variables of the identification check must log identical operation lists.
    const Lines reported = Ops(*Built(ID_id_phys_manufacturer_id));
    EXPECT_EQ(Ops(*Built(ID_id_phys_manufacturer_id_required)), reported);
    const Lines parameter = Ops(*Built(ID_phys_device_man_id));
    // Equal lengths are asserted before indexing parameter[k] in the loop.
    ASSERT_EQ(parameter.size(), reported.size());
    std::vector<std::pair<std::string, std::string>> differences;
    // Lines are compared position by position, and each pair that differs is collected.
    for (std::size_t k = 0; k < reported.size(); ++k)
        if (reported[k] != parameter[k]) differences.emplace_back(reported[k], parameter[k]);
    // Exactly two pairs may differ: the class index, 12 against 14, and the largest enumeration
    // index, 0 against 253.
    EXPECT_EQ(differences, (std::vector<std::pair<std::string, std::string>>{
                               {"class.putClassInfo 12L true", "class.putClassInfo 14L true"},
                               {"type.putMaxEnumIndex 0L", "type.putMaxEnumIndex 253L"}}));
}

// The two read commands of the manufacturer code reply into a variable of 2 bytes that the
// host may read.
TEST_F(IdentificationVariables, ManufacturerReadCommandsReplyIntoReadableTwoByteVariables) {
    // Each read command is paired with the block it must address and the variable its reply fills.
    const struct { std::int32_t command, block, variable; } cases[] = {
        {ID_read_id_phys_manufacturer_id, ID_id_physical_block, ID_id_phys_manufacturer_id},
        {ID_read_phys_device_man_id, ID_physical_block, ID_phys_device_man_id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto command = BuiltAs<CDDCommand>(c.command);
        ASSERT_NE(command->block(), nullptr);
        EXPECT_EQ(command->block()->definition().getID(), c.block);
        // Both commands use index 10 and operation 2.
        EXPECT_EQ(command->index()->getIndex(), 10);
        EXPECT_EQ(command->getOperation(), 2);
        const auto& transactions = command->transactionSet()->transactions();
        ASSERT_EQ(transactions.size(), 1u);
        // The request has no items, and the reply has exactly one item of kind 1 with mask 0 that
        // refers to the expected variable.
        EXPECT_TRUE(transactions[0].request()->items().empty());
        const auto& reply = transactions[0].reply()->items();
        ASSERT_EQ(reply.size(), 1u);
        EXPECT_EQ(reply[0].getKind(), 1);
        EXPECT_EQ(reply[0].getMask(), 0);
        ASSERT_EQ(reply[0].reference().getDefinition().getID(), c.variable);
        // The variable the reply refers to must be of type 4, 2 in size and read only.
        auto v = BuiltAs<CDDVariable>(c.variable);
        EXPECT_EQ(v->type()->getTypeCode(), 4);
        EXPECT_EQ(v->type()->getSize(), 2);
        EXPECT_EQ(HandlingOf(*v), "r");
    }
}

}  // namespace
