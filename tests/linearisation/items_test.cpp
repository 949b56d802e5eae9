// Items 1133 to 1341: the attributes each builder leaves on its object, as the host sees them.
#include <optional>

#include "core/device_constants.h"
#include "items/kit/text.h"
#include "tests/items/items_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Ids = std::vector<std::int32_t>;

// Empty when handling was never put. Otherwise "w" is appended when flag 0 is set and "r" when
// flag 1 is set, so a variable that is both written and read gives "wr".
std::string HandlingOf(const CDDVariable& v) {
    if (OpsNamed(v, "putHandling").empty()) return "";
    return std::string(v.getHandling(0) ? "w" : "") + (v.getHandling(1) ? "r" : "");
}

// Joins each range number and value as "range:value" with no separator. For example, a single
// range 0 holding 0.0 gives "0:0.0", and no values gives "none".
std::string RangeOf(const std::map<int, CDDCommonVariant>& values) {
    if (values.empty()) return "none";
    std::string s;
    for (const auto& [range, value] : values) s += std::to_string(range) + ":" + Show(value);
    return s;
}

Ids IdsOf(const CDDDefinitionSet* set) {
    Ids ids;
    for (const auto& d : set->items()) ids.push_back(d.getID());
    return ids;
}

class Linearisation : public ItemsFixture {
protected:
    // The handling of the access-bound variables is derived from this host value.
    void SetOperationCode(int code) { host.setValue(ID_parOperationCode, CDDCommonVariant(code)); }
};

// What a variable builder left on its object.
struct VariableCase {
    std::int32_t id;
    const char* label;  // the last label put; nullptr: only the empty string, once
    int classIndex;
    int type;
    // Empty when the type has no size.
    std::optional<int> size;
    const char* defaultValue;  // shown with its type; nullptr: none
    // Empty when the type has no maximum enum index.
    std::optional<std::int32_t> maxEnum;
    // The enumerator values, in the order they were added.
    Ids enumValues;
    const char* handling;  // "" none, "r" read, "wr" write and read
    Lines displayFormats;  // every display format put, in order (the edit formats follow the same)
    // min and max use the RangeOf format: "none" or "range:value".
    const char* min;
    const char* max;
};

TEST_F(Linearisation, VariableValues) {
    const char* customerUnit =
        TX("customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unità di misura|nl|klanteenheid");
    // The 32 unit values, the same count that the enumerator texts of the buffer hold.
    const Ids customerUnits = {1342, 1038, 1041, 1034, 1035, 1036, 1043, 1048, 1049, 1088, 1092,
                               1094, 1095, 1010, 1018, 1013, 1019, 1351, 1352, 1353, 1347, 1348,
                               1349, 1356, 1362, 1363, 1364, 1366, 1367, 1368, 1369, 1997};
    Ids status;
    // Status values 0 through 21: 22 enumerators, matching a maximum enum index of 21.
    for (std::int32_t k = 0; k <= 21; ++k) status.push_back(k);
    const Lines none;
    const Lines d = {"\"%d\""}, u = {"\"%u\""};
    const char* x = nullptr;
    // The unlock parameter holds the service view-only code: every access condition is closed.
    const std::vector<VariableCase> cases = {
        {1133, x, 14, 4, 1, x, 1, {0, 1}, "r", none, "none", "none"},
        {1137, "Set unit to bus  |de|Setze Einheit", 12, 4, 1, x, 1, {1}, "r", none, "none", "none"},
        {1139, "Set unit to bus  |de|Setze Einheit", 12, 4, 1, x, 1, {1}, "r", none, "none", "none"},
        {1140, "Device Name", 14, 7, 16, "\"ECHOVANE M\"", {}, {}, "r", none, "none", "none"},
        {1211, "X-Value 0", 12, 0, {}, x, {}, {}, "", {"\"%G\"", "\"8.3f\""}, "0:0.0", "0:100000.0"},
        {1242, "X-Value 31", 12, 0, {}, x, {}, {}, "", {"\"%G\"", "\"8.3f\""}, "0:0.0", "0:100000.0"},
        {1243, "Y-Value 0", 12, 0, {}, x, {}, {}, "", {"\"%G\""}, "0:-999999.0", "0:999999.0"},
        {1274, "Y-Value 31", 12, 0, {}, x, {}, {}, "", {"\"%G\""}, "0:-999999.0", "0:999999.0"},
        {1275, "ECHOVANE M", 12, 3, 1, x, {}, {}, "", u, "none", "none"},
        {1276, "01.04.00", 12, 3, 1, x, {}, {}, "", u, "none", "none"},
        {1277, "KLT 4x", 12, 3, 1, x, {}, {}, "", u, "none", "none"},
        {1278, "Echovane M", 12, 3, 1, x, {}, {}, "", u, "none", "none"},
        {1279, " ", 12, 3, 1, x, {}, {}, "", u, "none", "none"},
        {1280, TX("Linearization Table|de|Linearisierungstabelle|it|Tabelle di linearizzazione|fr|Table de "
                  "linéarisation|es|Tabla de linearización"),
         12, 3, 1, x, {}, {}, "", u, "none", "none"},
        {1281, customerUnit, 12, 4, 2, "1342", 0, customerUnits, "wr", none, "none", "none"},
        {1284, "Status Callback", 12, 4, 1, x, 21, status, "", none, "none", "none"},
        {1285, "Progress Callback", 12, 2, 1, x, {}, {}, "", d, "none", "none"},
        {1286, TX("|en|input level|de|Eingabe Füllst.|fr|entrée niveau|it|Dato livello|es|introducir nivel"), 12, 0,
         {}, x, {}, {}, "r", {"\"%G\"", "\"5.3f\""}, "0:-99999.9", "0:99999.9"},
        {1287, TX("|en|input volume|de|Eingabe Volumen|fr|entrée volume|it|Dato volume|es|introducir vol."), 12, 0,
         {}, x, {}, {}, "r", {"\"%G\"", "\"5.3f\""}, "0:-99999.9", "0:99999.9"},
        {1288, x, 12, 4, 1, x, 4, {0, 1, 2, 3, 4}, "", none, "none", "none"},
        {1289, x, 12, 4, 1, "1", 2, {0, 1, 2}, "", none, "none", "none"},
        {1300, "Trigger table modified", 12, 2, 2, "0", {}, {}, "wr", d, "none", "none"},
        {1301, "Status Control", 12, 2, 1, x, {}, {}, "", d, "none", "none"},
        {1302, x, 12, 2, 2, x, {}, {}, "", d, "none", "none"},
        {1303, x, 12, 4, 1, "1", 2, {0, 1, 2}, "", none, "none", "none"},
        {1304, x, 12, 4, 1, "1", 2, {0, 1, 2}, "", none, "none", "none"},
        {1305, x, 12, 4, 1, x, 45, {45, 44}, "", none, "none", "none"},
        {1309, customerUnit, 12, 4, 2, "1342", 0, customerUnits, "r", none, "none", "none"},
        {1313, "PrintActivate", 12, 2, 1, "0", {}, {}, "wr", d, "none", "none"},
        {1324, TX("|en|Device Type|de|Gerätetyp|fr|Type d'instrument|it|Tipo di dispositivo|es|Tipo de instrumento"),
         12, 4, 1, x, 0, {0}, "r", none, "none", "none"},
        {1325, "C1_Timeout", 12, 2, 2, "0", {}, {}, "", d, "none", "none"},
        {1326, TX("|en|Model|de|Modell|fr|Modèle|it|Modello|es|Modelo"), 12, 4, 1, x, 0, {0}, "r", none, "none",
         "none"},
        {1329, x, 12, 2, 2, x, {}, {}, "", d, "none", "none"},
        {1340, x, 12, 2, 2, x, {}, {}, "", d, "none", "none"},
        {1341, "LOCAL", 12, 2, 1, x, {}, {}, "wr", d, "none", "none"},
    };
    SetOperationCode(kAccessServiceViewOnlyCode);
    host.setValue(ID_parLevelUllageMode, CDDCommonVariant(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto v = BuiltAs<CDDVariable>(c.id);
        // Every variable first puts an empty label. The case's label, if any, is put second.
        Lines labels = {"putLabel \"\""};
        if (c.label) labels.push_back("putLabel " + Quoted(c.label));
        EXPECT_EQ(OpsNamed(*v, "putLabel"), labels);
        // Exactly one class index is set.
        EXPECT_EQ(v->variableClass().setIndices(), std::vector<int>{c.classIndex});
        ASSERT_NE(v->type(), nullptr);
        EXPECT_EQ(v->type()->getTypeCode(), c.type);
        // Compared as optionals, so {} in a case means the type has no size.
        EXPECT_EQ(v->type()->getSize(), c.size);
        EXPECT_EQ(v->type()->getDefaultValue() ? Show(*v->type()->getDefaultValue()) : "none",
                  c.defaultValue ? c.defaultValue : "none");
        EXPECT_FALSE(v->type()->getInitialValue().has_value());
        EXPECT_EQ(v->type()->getMaxEnumIndex(), c.maxEnum);
        Ids values;
        for (const auto& e : v->type()->enumerators().entries()) {
            values.push_back(e.getValue());
            EXPECT_EQ(e.getHelp(), CStrPP(""));
        }
        EXPECT_EQ(values, c.enumValues);
        Lines display, edit;
        for (const auto& f : c.displayFormats) {
            display.push_back("type.putDisplayFormat " + f);
            edit.push_back("type.putEditFormat " + f);
        }
        EXPECT_EQ(OpsNamed(*v, "type.putDisplayFormat"), display);
        EXPECT_EQ(OpsNamed(*v, "type.putEditFormat"), edit);
        // Types 0, 2 and 3 get a scaling factor of 1.0. Type 0 has maximum range number 0, types 2
        // and 3 have -1, and other types have neither.
        if (c.type == 0 || c.type == 2 || c.type == 3) {
            EXPECT_EQ(OpsNamed(*v, "type.putScalingFactor"), Lines{"type.putScalingFactor 1.0"});
            EXPECT_EQ(v->type()->getMaxRangeNo(), c.type == 0 ? 0 : -1);
        } else {
            EXPECT_FALSE(v->type()->getScalingFactor().has_value());
            EXPECT_FALSE(v->type()->getMaxRangeNo().has_value());
        }
        EXPECT_EQ(RangeOf(v->type()->getMinValues()), c.min);
        EXPECT_EQ(RangeOf(v->type()->getMaxValues()), c.max);
        EXPECT_EQ(HandlingOf(*v), c.handling);
        // Only 1137 and 1139 may put help.
        EXPECT_TRUE(OpsNamed(*v, "putHelp").empty() || c.id == 1137 || c.id == 1139);
        EXPECT_TRUE(OpsNamed(*v, "putConstantUnit").empty());
        // The available mark is the last op of every builder.
        EXPECT_EQ(v->log().records().back().op, "putAttributesAvailable");
    }
}

// The 64 table points: the same shape in every state, without handling or host call.
TEST_F(Linearisation, TablePointsAreConstant) {
    // Each state is built with the host's calls cleared, so the check at the end covers all 64
    // points in that state.
    for (int code : {kAccessCustomerCode, kAccessHardLockCode}) {
        SetOperationCode(code);
        host.resetCalls();
        for (int n = 0; n < 32; ++n) {
            auto xv = BuiltAs<CDDVariable>(ID_LEInputLevelManual_1_0 + n);
            // The full op sequence of an X point: ten class infos set to false then 12 set to
            // true, an empty label and then the numbered one, type 0, "%G" and then "8.3f"
            // formats, range 0 up to 100000.0, and the available mark.
            EXPECT_EQ(Ops(*xv), (Lines{"class.putClassInfo 2L false", "class.putClassInfo 15L false",
                                       "class.putClassInfo 14L false", "class.putClassInfo 9L false",
                                       "class.putClassInfo 10L false", "class.putClassInfo 11L false",
                                       "class.putClassInfo 16L false", "class.putClassInfo 13L false",
                                       "class.putClassInfo 18L false", "class.putClassInfo 12L false",
                                       "class.putClassInfo 12L true", "putLabel \"\"",
                                       "putLabel \"X-Value " + std::to_string(n) + "\"", "setTypeInfo 0L",
                                       "type.putScalingFactor 1.0", "type.putDisplayFormat \"%G\"",
                                       "type.putEditFormat \"%G\"", "type.putMaxRangeNo 0",
                                       "type.putDisplayFormat \"8.3f\"", "type.putEditFormat \"8.3f\"",
                                       "type.putMaxValues 0 100000.0", "type.putMinValues 0 0.0",
                                       "putAttributesAvailable true"}))
                << n;
            // The Y points are checked only for their numbered label, their range and the absence
            // of handling.
            auto yv = BuiltAs<CDDVariable>(ID_LE_InputVolume_1_0 + n);
            EXPECT_EQ(*yv->getLabel(), CStrPP(("Y-Value " + std::to_string(n)).c_str()));
            EXPECT_EQ(RangeOf(yv->type()->getMaxValues()), "0:999999.0");
            EXPECT_EQ(RangeOf(yv->type()->getMinValues()), "0:-999999.0");
            EXPECT_TRUE(OpsNamed(*yv, "putHandling").empty());
        }
        // No host read at all, so the access code cannot change these points.
        EXPECT_TRUE(host.calls().empty());
    }
}

// Handling behind the unlock parameter (and the level/ullage mode for the buffer), with
// one host read per comparison and nothing read once the answer is known.
TEST_F(Linearisation, HandlingFollowsAccessCodeAndMode) {
    struct Case {
        std::int32_t id;
        int code;
        int mode;
        const char* handling;
        // Each counted read is a GetRepository followed by one GetVariableValue.
        int codeReads;
        int modeReads;
    };
    // The code counts show the order of comparison: the customer code matches on the first read,
    // the service code on the second, and the debug unlock code on the third. Any other code needs
    // all three reads and gets read only.
    const Case cases[] = {
        {ID_LinTypeX_StdLin, kAccessCustomerCode, 0, "wr", 1, 0},
        {ID_LinTypeX_StdLin, kAccessServiceCode, 0, "wr", 2, 0},
        {ID_LinTypeY_StdLin, kAccessDebugUnlockCode, 0, "wr", 3, 0},
        {ID_LinTypeY_StdLin, kAccessWhgCode, 0, "r", 3, 0},
        {ID_phys_pa_set_unit_to_bus_offline, kAccessHardLockCode, 0, "r", 3, 0},
        {ID_phys_pa_set_unit_to_bus_offline, kAccessServiceCode, 3, "wr", 2, 0},
        {ID_phys_pa_set_unit_to_bus_online, 0, 0, "r", 3, 0},
        {ID_phys_pa_set_unit_to_bus_online, kAccessCustomerCode, 1, "wr", 1, 0},
        {ID_parCustomerUnit_BUFFER, kAccessCustomerCode, 0, "wr", 1, 1},
        {ID_parCustomerUnit_BUFFER, kAccessDebugUnlockCode, 2, "wr", 3, 2},
        {ID_parCustomerUnit_BUFFER, kAccessServiceCode, 2, "wr", 2, 2},
        {ID_parCustomerUnit_BUFFER, kAccessServiceCode, 1, "r", 2, 2},
        {ID_parCustomerUnit_BUFFER, kAccessServiceCode, 3, "r", 2, 2},
        {ID_parCustomerUnit_BUFFER, kAccessServiceViewOnlyCode, 0, "r", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.code) + " " + std::to_string(c.mode));
        SetOperationCode(c.code);
        host.setValue(ID_parLevelUllageMode, CDDCommonVariant(c.mode));
        auto object = Object(c.id);
        // A write flag left from before. The expected ops show both flags cleared first, so it
        // does not survive.
        static_cast<CDDVariable*>(object.get())->putHandling(0, true);  // a stale write flag
        // The log is cleared so that only the ops of the recalculation are compared.
        object->log().clear();
        host.resetCalls();
        calc->CalculateAttributes(ItemContext(), object.get());
        const auto& v = static_cast<const CDDVariable&>(*object);
        Lines handling = {"putHandling 0L false", "putHandling 1L false"};
        if (std::string(c.handling) == "wr") handling.push_back("putHandling 0L true");
        // Flag 1 is always granted after the clearing, and flag 0 is set first when write is
        // allowed.
        handling.push_back("putHandling 1L true");
        EXPECT_EQ(OpsNamed(v, "putHandling"), handling);
        Lines reads;
        for (int k = 0; k < c.codeReads; ++k) reads.insert(reads.end(), {"GetRepository", "GetVariableValue parOperationCode"});
        for (int k = 0; k < c.modeReads; ++k)
            reads.insert(reads.end(), {"GetRepository", "GetVariableValue parLevelUllageMode"});
        EXPECT_EQ(host.callTexts(), reads);
    }
}

// Texts with non-ASCII letters arrive as single Windows-1252 bytes.
TEST_F(Linearisation, TextsArriveByteForByte) {
    // Labels are compared as raw bytes, so each non-ASCII letter must arrive as one Windows-1252
    // byte.
    auto label = [&](std::int32_t id) { return std::string(BuiltAs<CDDVariable>(id)->getLabel()->view()); };
    EXPECT_EQ(label(ID_parLocalCustomerUnit_StdLin),
              "customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unit\xE0 di misura|nl|klanteenheid");
    EXPECT_EQ(label(ID_LinTypeX_StdLin),
              "|en|input level|de|Eingabe F\xFCllst.|fr|entr\xE9" "e niveau|it|Dato livello|es|introducir nivel");
    EXPECT_EQ(label(ID_RudChannelID_StdLin), "Linearization Table|de|Linearisierungstabelle|it|Tabelle di "
                                             "linearizzazione|fr|Table de lin\xE9" "arisation|es|Tabla de linearizaci\xF3n");
    EXPECT_EQ(label(ID_metaDeviceType_local),
              "|en|Device Type|de|Ger\xE4tetyp|fr|Type d'instrument|it|Tipo di dispositivo|es|Tipo de instrumento");
    EXPECT_EQ(label(ID_device_type_local), "|en|Model|de|Modell|fr|Mod\xE8le|it|Modello|es|Modelo");

    auto confirm = BuiltAs<CDDVariable>(ID_phys_pa_set_unit_to_bus_online);
    // Help is put empty first and then with its text.
    EXPECT_EQ(OpsNamed(*confirm, "putHelp"),
              (Lines{"putHelp \"\"", "putHelp \"Set unit to bus  |de|Setze Einheit\""}));
    // Each enumerator add carries the value, the description, and an empty help.
    EXPECT_EQ(OpsNamed(*confirm, "type.enumerators.Add"), Lines{"type.enumerators.Add 1L \"confirm|de|Best\xE4tigen\" \"\""});

    // Collects the enumerator descriptions in the order they were added.
    auto enumTexts = [&](std::int32_t id) {
        Lines out;
        auto v = BuiltAs<CDDVariable>(id);
        for (const auto& e : v->type()->enumerators().entries())
            out.push_back(std::string(e.getDescription().view()));
        return out;
    };
    const Lines units = enumTexts(ID_parCustomerUnit_BUFFER);
    ASSERT_EQ(units.size(), 32u);
    EXPECT_EQ(units.front(), "%");
    EXPECT_EQ(units[23], "Ft3/s");
    EXPECT_EQ(units.back(), " ");
    // The local customer unit offers the same 32 texts as the buffer.
    EXPECT_EQ(enumTexts(ID_parLocalCustomerUnit_StdLin), units);
    const Lines status = enumTexts(ID_StatusCallback_StdLin);
    EXPECT_EQ(status.front(), "IDLE");
    EXPECT_EQ(status[7], "ENTRY_READ_TABLE");
    EXPECT_EQ(status[19], "PRE_ACTIVATE");
    EXPECT_EQ(status.back(), "INVALID");
    EXPECT_EQ(enumTexts(ID_LinTankList_StdLin),
              (Lines{"StandardCircularModules", "StandardCylinder", "StandardCylinder90", "StandardRectangularModules",
                     "StandardSphere"}));
    EXPECT_EQ(enumTexts(ID_TableDisplayType), (Lines{"Undefined", "Standard", "DipTable"}));
    EXPECT_EQ(enumTexts(ID_DeviceKind), (Lines{"Undefined", "Level", "Pressure"}));
    EXPECT_EQ(enumTexts(ID_DifferentialUnitMap), (Lines{"mm", "inch"}));
    EXPECT_EQ(enumTexts(ID_metaDeviceType_local), Lines{"Echovane M"});
    EXPECT_EQ(enumTexts(ID_device_type_local), Lines{"KLT 4x"});
    EXPECT_EQ(enumTexts(ID_parPASetUnitToBus), (Lines{"0", "1"}));
}

TEST_F(Linearisation, ActionLists) {
    struct Case { std::int32_t id; const char* postEdit; const char* postRead; } cases[] = {
        {ID_phys_pa_set_unit_to_bus_offline, "set_unit_to_bus_offline_post_edit", nullptr},
        {ID_phys_pa_set_unit_to_bus_online, "set_unit_to_bus_online_post_edit", nullptr},
        {ID_parLocalCustomerUnit_StdLin, "m_CopyLocalToDevice_CustomerUnit", "m_CustomerUnit_CopyLocalToDevice"},
        {ID_parCustomerUnit_BUFFER, "m_CustomerUnit_CopyLocalToDevice", "m_CustomerUnit_CopyLocalToDevice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto v = BuiltAs<CDDVariable>(c.id);
        // Exactly one post-edit list is set, and a post-read list only where the case names one.
        // No variable here has pre-edit or post-write actions.
        EXPECT_EQ(OpsNamed(*v, "setPostEditActions"), Lines{"setPostEditActions " + Quoted(c.postEdit)});
        EXPECT_EQ(OpsNamed(*v, "setPostReadActions"),
                  c.postRead ? Lines{"setPostReadActions " + Quoted(c.postRead)} : Lines{});
        EXPECT_FALSE(v->actions().preEdit);
        EXPECT_FALSE(v->actions().postWrite);
    }
    // The table points carry no action.
    for (std::int32_t id : {ID_LEInputLevelManual_1_0, ID_LE_InputVolume_1_31}) {
        auto v = BuiltAs<CDDVariable>(id);
        EXPECT_FALSE(v->actions().postEdit);
        EXPECT_FALSE(v->actions().postRead);
    }
}

TEST_F(Linearisation, ItemArraysHoldTheColumns) {
    // The element index and value are base + k, and the definition is first + k. For example, the
    // _com arrays give index 217 and value 217 for k = 5.
    struct Case { std::int32_t id; int base; std::int32_t first; } cases[] = {
        {ID_XValue_00_00, 0, ID_LEInputLevelManual_1_0},
        {ID_XValue_00_00_com, 212, ID_LEInputLevelManual_1_0},
        {ID_YValue_00_00, 0, ID_LE_InputVolume_1_0},
        {ID_YValue_00_00_com, 212, ID_LE_InputVolume_1_0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto array = BuiltAs<CDDItemArray>(c.id);
        EXPECT_EQ(OpsNamed(*array, "putLabel"), Lines{"putLabel \"\""});
        EXPECT_TRUE(OpsNamed(*array, "putHelp").empty());
        const auto& entries = array->elementSet()->entries();
        ASSERT_EQ(entries.size(), 32u);
        for (int k = 0; k < 32; ++k) {
            EXPECT_EQ(entries[k].index, c.base + k);
            EXPECT_EQ(entries[k].element.getValue(), c.base + k);
            EXPECT_EQ(entries[k].element.getDefinition().getID(), c.first + k);
            EXPECT_EQ(entries[k].element.getDescription(), CStrPP(""));
            EXPECT_EQ(entries[k].element.getHelp(), CStrPP(""));
        }
        EXPECT_EQ(array->log().records().back().op, "putAttributesAvailable");
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(Linearisation, Menus) {
    // The table menu holds three entries, then the 32 X points, then the 32 Y points: 67 entries
    // in this order.
    Ids table = {ID_parLocalCustomerUnit_StdLin, ID_ReadTableFromDevice_StdLin, ID_WriteTableToDevice_StdLin};
    for (int n = 0; n < 32; ++n) table.push_back(ID_LEInputLevelManual_1_0 + n);
    for (int n = 0; n < 32; ++n) table.push_back(ID_LE_InputVolume_1_0 + n);
    struct Case { std::int32_t id; const char* label; Ids entries; };
    const Case cases[] = {
        {ID_LinMenu_00_00, "LinMenu_00", table},
        {ID_HEADER_menu, "Header and more", {ID_metaDeviceType_local, ID_device_type_local, ID_PrintActivate}},
        {ID_DTM_DIAGNOSIS_MENU, TX("|en|Instrument health status|de|Gerätestatus"), {ID_parActualError}},
    };
    SetOperationCode(kAccessServiceCode);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto m = BuiltAs<CDDMenu>(c.id);
        // Every menu puts access 1 and its menu items once, with an empty label before its own
        // label and no help.
        EXPECT_EQ(OpsNamed(*m, "putAccess"), Lines{"putAccess 1L"});
        EXPECT_EQ(OpsNamed(*m, "putLabel"), (Lines{"putLabel \"\"", "putLabel " + Quoted(c.label)}));
        EXPECT_TRUE(OpsNamed(*m, "putHelp").empty());
        EXPECT_EQ(OpsNamed(*m, "setMenuItems").size(), 1u);
        Ids entries;
        for (const auto& e : m->menuItems()->items()) {
            entries.push_back(e.getDefinition().getID());
            // No menu entry carries qualifications.
            EXPECT_TRUE(e.getQualifications().empty());
        }
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(m->log().records().back().op, "putAttributesAvailable");
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(Linearisation, CollectionContract) {
    using Members = std::vector<std::pair<std::string, std::int32_t>>;
    struct Case { std::int32_t id; const char* label; Members members; };
    // Most collections put only the empty label; the variables collection also puts its own. The
    // members are compared as name and id pairs in order, and two names may refer to the same id.
    const Case cases[] = {
        {ID_LinearisationMenus, nullptr, {{"DDLin_00", ID_LinMenu_00}}},
        {ID_LinearisationMethods, nullptr, {{"DDLin_00", ID_LinearisationMethods_00}}},
        {ID_LinearisationTables, nullptr, {{"DDLin_00", ID_LinearisationArray_00}}},
        {ID_LinearisationVariables, nullptr, {{"DDLin_00", ID_LinearisationVariables_00}}},
        {ID_LinearisationArray_00, nullptr, {{"DDLin_XValArr_00", ID_XValue_00_00}, {"DDLin_YValArr_00", ID_YValue_00_00}}},
        {ID_LinearisationMethods_00, nullptr, {{"DDLin_00", ID_LinearisationMethods_00_00}}},
        {ID_LinearisationVariables_00, nullptr, {{"DDLin_00", ID_LinearisationVariables_00_00}}},
        {ID_LinMenu_00, nullptr, {{"DDLin_00", ID_LinMenu_00_00}}},
        {ID_LinearisationMethods_00_00, nullptr,
         {{"DDLin_WriteTable", ID_WriteTableToDevice_StdLin}, {"DDLin_ReadTable", ID_ReadTableFromDevice_StdLin}}},
        {ID_LinearisationVariables_00_00, "Lin-Variables",
         {{"DDLin_StatusCB", 1284}, {"DDLin_Availability", 1284}, {"DDLin_ProgressCB", 1285}, {"DDLin_TypeX", 1286},
          {"DDLin_TypeY", 1287}, {"DDLin_TankList", 1288}, {"DDLin_OutputUnit", 1281},
          {"DDLin_TableDisplayType", 1304}, {"DD_RudDeviceType", 1275}, {"DD_RudDeviceVersion", 1276},
          {"DD_RudDeviceNameShort", 1277}, {"DD_RudDeviceNameLong", 1278}, {"DD_RudDeviceTableID", 1279},
          {"DD_RudDeviceChannelID", 1280}, {"DDLin_TriggerModified", 1300}, {"DDLin_InputUnit", 548},
          {"DD_DeviceState", 656}, {"DD_Tag", 671}, {"DD_OrderCode", 730}, {"DD_DeviceAddress", 686},
          {"DD_DeviceSerialNumber", 680}}},
    };
    // Every member has empty description and help, and the available mark is the last op.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto collection = BuiltAs<CDDCollection>(c.id);
        Lines labels = {"putLabel \"\""};
        if (c.label) labels.push_back("putLabel " + Quoted(c.label));
        EXPECT_EQ(OpsNamed(*collection, "putLabel"), labels);
        Members members;
        for (const auto& m : collection->memberSet()->members()) {
            members.emplace_back(std::string(m.getName().view()), m.getDefinition().getID());
            EXPECT_EQ(m.getDescription(), CStrPP(""));
            EXPECT_EQ(m.getHelp(), CStrPP(""));
        }
        EXPECT_EQ(members, c.members);
        EXPECT_EQ(collection->log().records().back().op, "putAttributesAvailable");
    }
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(Linearisation, RefreshRelations) {
    struct Case { std::int32_t id; Ids reread; Ids changed; };
    // The reread and changed sets are compared in stored order, not as sets.
    const Case cases[] = {
        {ID_DistUnitRel_refresh,
         {525, 598, 713, 833, 545, 552, 613, 625, 577, 665, 604, 707, 619, 632, 638, 644, 872, 873, 874, 875, 667,
          514, 473, 508, 496, 499, 505, 751, 759, 768, 742, 745, 748, 523, 810, 788, 791, 808, 816, 805, 813},
         {548}},
        {ID_parWeightMode_refresh, {756, 759, 762, 765, 768, 502, 771}, {502}},
        {ID_debug_parameter_refresh, {865}, {859, 862}},
        {ID_parMamFilterLength_refresh, {736}, {733}},
        {ID_parSensorTableIndex_refresh, {830}, {827}},
        {ID_parProcessCondition_refresh,
         {799, 779, 756, 759, 765, 476, 479, 751, 733, 736, 635, 739, 533, 558, 561, 577, 782},
         {542}},
        {ID_parDielectricConstant_refresh, {765, 768, 756, 759, 762, 771}, {539}},
        {ID_Level_Ullage_parLinearisation_refresh, {571, 598}, {567}},
        {ID_DU_CU_unit_refresh, {598}, {548}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto refresh = BuiltAs<CDDRefresh>(c.id);
        // A refresh puts no label at all, not even the empty one.
        EXPECT_EQ(OpsNamed(*refresh, "putLabel").size(), 0u);
        EXPECT_EQ(IdsOf(refresh->reread()), c.reread);
        EXPECT_EQ(IdsOf(refresh->changed()), c.changed);
    }
    // Building the relations asks the host nothing.
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
