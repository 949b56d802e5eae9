// Every command of dtmhost, run as a process on the built module.
#if defined(_WIN32)
#include <windows.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "tests/dtmhost/dtmhost_process.h"

namespace dtmhost_test {
namespace {

// Runs dtmhost as a child process through RunDtmhost and checks what each of its commands prints:
// items, show, validity, run, dump, definitions, info, register, unregister and --help. Each test
// builds an argument vector, runs it and asserts a zero exit status, printing stderr if that
// fails. It then reads stdout as lines, as a single JSON value or as a sequence of JSON values
// through ProcessResult. Parse and Show are shared shorthands, and Show checks the status and the
// empty stderr itself so that the field tests compare only JSON. The register test constructs
// RegistryOfTheRun before starting any process, because the non-Windows variant points the
// children at its own registry file through an environment variable.
Json Parse(const char* text) { return Json::parse(text); }

// The one JSON value that `dtmhost show ITEM` prints.
Json Show(const std::vector<std::string>& args) {
    // "show" goes first so that the item references and options such as --trace follow the
    // subcommand in the caller's order.
    std::vector<std::string> all{"show"};
    all.insert(all.end(), args.begin(), args.end());
    ProcessResult r = RunDtmhost(all);
    // EXPECT rather than ASSERT, because ASSERT only compiles in functions returning void; a
    // failure is recorded and the output is still parsed, so the caller's comparison also reports
    // the value.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Show is called with one item at a time; tests that pass several items read r.values()
    // instead.
    return r.json();
}

TEST(DtmhostItems, ListsEveryItemOnceInIdOrderWithItsKind) {
    ProcessResult r = RunDtmhost({"items"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.lines();
    // ASSERT stops the test here, so lines[13] and lines[85] below are never indexed on a shorter
    // output.
    ASSERT_EQ(lines.size(), 1341u);
    std::map<std::string, int> perKind;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream fields(lines[i]);
        std::string id, name, kind;
        // Lines are tab separated as id, name and kind; a missing field leaves its string empty,
        // which then shows up as an "" key in perKind.
        std::getline(fields, id, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, kind, '\t');
        // i counts from 0 and ids from 1, so a gap, a duplicate or an out-of-order id fails at the
        // line where it occurs.
        EXPECT_EQ(id, std::to_string(i + 1));
        ++perKind[kind];
    }
    // Indexes are zero-based: lines[13] holds item 14, the command that is shown in full further
    // down.
    EXPECT_EQ(lines[13], "14\tread__VNX__profile_rev\tcommand");
    EXPECT_EQ(lines[85], "86\tpost_edit_CommErrorSetting\tmethod");
    // The counts add up to the line total: 567+429+246+54+14+14+6+6+5 = 1341.
    const std::map<std::string, int> expected{{"variable", 567}, {"command", 429}, {"menu", 246},
                                              {"method", 54},    {"collection", 14}, {"refresh", 14},
                                              {"block", 6},      {"item_array", 6}, {"unit", 5}};
    EXPECT_EQ(perKind, expected);
}

TEST(DtmhostItems, KindOptionKeepsOnlyThatKind) {
    ProcessResult r = RunDtmhost({"items", "--kind", "unit"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = r.lines();
    ASSERT_EQ(lines.size(), 5u);
    // The tab before the kind keeps a name that merely ends in "unit" from matching.
    for (const auto& line : lines) EXPECT_TRUE(line.ends_with("\tunit")) << line;
}

TEST(DtmhostShow, CommandOfTheStandardItemsFieldByField) {
    Json reply = Json::array();
    // Twelve reply entries in reply order, with one entry per position even where a reference
    // repeats; each gets kind 1 and mask 0, matching the SetReplyItems line in the definitions
    // test.
    for (const char* ref : {"__VNX__dummy__8bit", "__VNX__dummy__8bit", "__VNX__dummy__8bit", "__VNX__dummy__8bit",
                            "__VNX__dummy__32bit", "__VNX__dummy__16bit", "__VNX__dummy__16bit",
                            "__VNX__phys_profile_rev", "__VNX__dummy__8bit", "__VNX__dummy__16bit",
                            "__VNX__dummy__16bit", "__VNX__dummy__8bit"})
        reply.push_back({{"kind", 1}, {"ref", ref}, {"mask", 0}});
    // slot is null and the request array is empty: this command sends nothing and only fills the
    // variables of its reply.
    Json expected = {{"id", 14},
                     {"name", "read__VNX__profile_rev"},
                     {"kind", "command"},
                     {"attributes_available", true},
                     {"block", "physical_block"},
                     {"slot", nullptr},
                     {"index", 0},
                     {"operation", 2},
                     {"transactions", Json::array({{{"number", 0}, {"request", Json::array()}, {"reply", reply}}})}};
    // Whole objects are compared, so an added or missing field fails the test, not only a changed
    // value.
    EXPECT_EQ(Show({"read__VNX__profile_rev"}), expected);
}

// An item can be named by its identifier or by its decimal id ("15"); both give the same object
// shape.
TEST(DtmhostShow, VariablesOfTheStandardItemsFieldByField) {
    // A constant with a default and no handling.
    EXPECT_EQ(Show({"__VNX__device_man_id"}), Parse(R"json({
        "id": 3, "name": "__VNX__device_man_id", "kind": "variable", "attributes_available": true,
        "label": "", "help": null, "classes": [12], "handling": [], "unit": null,
        "type": {"code": 2, "size": 2, "scaling": 1.0, "display_format": "%d", "edit_format": "%d",
                 "max_range_no": -1, "min": null, "max": null, "default": {"int": 17}, "initial": null,
                 "max_enum_index": null, "enumerators": [], "max_bit_enum_index": null,
                 "bit_enumerators": [], "dedicated": []},
        "actions": {}})json"));
    // An enumeration of one entry, without default.
    EXPECT_EQ(Show({"15"}), Parse(R"json({
        "id": 15, "name": "__VNX__profile_rev", "kind": "variable", "attributes_available": true,
        "label": "", "help": null, "classes": [12], "handling": [], "unit": null,
        "type": {"code": 4, "size": 2, "scaling": null, "display_format": null, "edit_format": null,
                 "max_range_no": null, "min": null, "max": null, "default": null, "initial": null,
                 "max_enum_index": 768, "enumerators": [{"value": 768, "description": "3.0", "help": ""}],
                 "max_bit_enum_index": null, "bit_enumerators": [], "dedicated": []},
        "actions": {}})json"));
    // A device value read from the block: read handling.
    Json profile = Show({"__VNX__phys_profile_rev"});
    // Only classes and handling are compared here, in contrast to the constants above, which have
    // class 12 and an empty handling list.
    EXPECT_EQ(profile["classes"], Json::array({14}));
    EXPECT_EQ(profile["handling"], Json::array({"read"}));
}

TEST(DtmhostShow, CommunicationErrorItemsWithTextsInUtf8) {
    // Windows-1252 texts arrive as UTF-8; an explicitly empty help is "" and no help is null.
    Json choice = Show({"CommError_00A0_00A0"});
    EXPECT_EQ(choice["help"], "");
    EXPECT_EQ(choice["type"]["enumerators"], Parse(R"json([
        {"value": 0, "description": "Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar", "help": ""},
        {"value": 1, "description": "Check  |de|Prüfen  |fr|Contrôler  |it|Verifica  |es|Comprobar", "help": ""}
    ])json"));
    Json delay = Show({"CommError_Delay_Read"});
    // The label holds every language in one string with its |de|, |fr|, |it|, |es| markers; the
    // umlaut must arrive as UTF-8 to equal this source literal.
    EXPECT_EQ(delay["label"],
              "Delay Read  |de|Lese-Verzögerung  |fr|Retard de lecture  |it|Delay Read (Ritardo di lettura)  "
              "|es|Retardo de lectura");
    EXPECT_EQ(delay["unit"], "ms");
    EXPECT_EQ(delay["type"]["default"], Parse(R"({"int": 0})"));
    Json setting = Show({"CommErrorSetting"});
    // Unlike CommError_00A0_00A0, this item has no help at all, so the field is null rather than
    // "".
    EXPECT_EQ(setting["help"], nullptr);
    // pre_edit and post_edit each hold a list of method names; these two methods (ids 85 and 86)
    // are run directly in the run tests below.
    EXPECT_EQ(setting["actions"], Parse(R"json({"pre_edit": ["pre_edit_CommErrorSetting"],
                                                 "post_edit": ["post_edit_CommErrorSetting"]})json"));
}

TEST(DtmhostShow, SeveralItemsByIdOrIdentifierInTheOrderGiven) {
    // The arguments mix a numeric id with an identifier; the output keeps argument order (86
    // before 82), not id order.
    ProcessResult r = RunDtmhost({"show", "86", "Page_CommError_Other"});
    ASSERT_EQ(r.status, 0) << r.err;
    // values() yields one JSON value per item, so the count must be exactly two.
    const auto values = r.values();
    ASSERT_EQ(values.size(), 2u);
    // A method carries access and validity and has no type or actions, so the object's fields
    // depend on the kind.
    EXPECT_EQ(values[0], Parse(R"json({
        "id": 86, "name": "post_edit_CommErrorSetting", "kind": "method", "attributes_available": true,
        "access": 1, "classes": [14], "label": "post_edit_CommErrorSetting", "help": null, "validity": true})json"));
    EXPECT_EQ(values[1], Parse(R"json({
        "id": 82, "name": "Page_CommError_Other", "kind": "menu", "attributes_available": true,
        "access": 1, "label": "Other  |de|Sonstige  |fr|Divers  |it|Altre  |es|Otros", "help": null,
        "items": [{"ref": "CommError_0000_009F", "qualifiers": [], "description": null, "help": null},
                  {"ref": "CommError_00D0_00FF", "qualifiers": [], "description": null, "help": null}],
        "actions": {}})json"));
}

// A menu entry that stands for a collection member finds it in the collection the module
// describes: the tag of the system-parameter tab names phys_tag_desc.
TEST(DtmhostShow, CollectionMemberEntriesNameTheMember) {
    ProcessResult r = RunDtmhost({"show", "var_system_parameter_online"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto values = r.values();
    ASSERT_EQ(values.size(), 1u);
    ASSERT_FALSE(values[0]["items"].empty());
    // The ASSERT on an empty list keeps the [0] lookup from running on a const array with no
    // elements.
    EXPECT_EQ(values[0]["items"][0]["ref"], "phys_tag_desc");
}

TEST(DtmhostShow, TraceGivesTheObjectLogAndTheBuildersHostCalls) {
    // Without --trace neither key may appear, so the flag only adds fields.
    Json plain = Show({"read__VNX__phys_device_man_id"});
    EXPECT_FALSE(plain.contains("trace"));
    EXPECT_FALSE(plain.contains("host_calls"));

    Json traced = Show({"read__VNX__phys_device_man_id", "--trace"});
    // host_calls lists, in order, what the builder asked of the host.
    EXPECT_EQ(traced["host_calls"], Json::array({"GetRepository", "GetBlock physical_block"}));
    std::vector<std::string> ops;
    for (const auto& record : traced["trace"]) ops.push_back(record["op"]);
    const std::vector<std::string> expected{"putBlock",          "setIndex",           "putOperation",
                                            "setTransactionSet", "transactions.Insert", "putAttributesAvailable"};
    EXPECT_EQ(ops, expected);
    // Trace arguments are typed values like the others: setIndex receives 10 and putOperation
    // receives 2, the operation seen in the command show test.
    EXPECT_EQ(traced["trace"][1]["args"], Parse(R"([{"long": 10}])"));
    EXPECT_EQ(traced["trace"][2]["args"], Parse(R"([{"long": 2}])"));
    // The attributes are the same with and without the trace.
    traced.erase("trace");
    traced.erase("host_calls");
    EXPECT_EQ(traced, plain);
}

// Each case starts a fresh process, so the --set values of one case never carry into the next.
TEST(DtmhostValidity, AnswersTheSwitchUnderTheCurrentValues) {
    struct Case {
        std::vector<std::string> sets;
        bool valid;
    };
    // The first and last cases differ only in PrintActivate, so under that operation code the
    // switch also depends on PrintActivate.
    const Case cases[] = {
        {{"parOperationCode=8461", "PrintActivate=0"}, false},  // customer code
        {{"parOperationCode=52918", "PrintActivate=0"}, true},  // hard lock
        {{"parOperationCode=41736"}, true},                     // service
        {{"parOperationCode=8461", "PrintActivate=1"}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"validity", "parFilterConstMin"};
        // Each assignment becomes its own "--set NAME=VALUE" pair after the item name.
        for (const auto& s : c.sets) args.insert(args.end(), {"--set", s});
        ProcessResult r = RunDtmhost(args);
        ASSERT_EQ(r.status, 0) << r.err;
        Json expected = {{"id", 467}, {"name", "parFilterConstMin"}, {"valid", c.valid}};
        // c.sets[0] names the failing case; every case has at least one assignment, so index 0
        // exists.
        EXPECT_EQ(r.json(), expected) << c.sets[0];
    }
}

TEST(DtmhostValidity, EachItemByItsOwnSwitch) {
    // No --set options are given, so every switch is evaluated with starting values; under them
    // only parDisplayHidden, the last id 1341, is false.
    ProcessResult r = RunDtmhost({"validity", "1", "Menu_CommError", "pre_edit_CommErrorSetting", "parDisplayHidden"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto values = r.values();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], Parse(R"({"id": 1, "name": "__VNX__phys_device_man_id", "valid": true})"));
    EXPECT_EQ(values[1], Parse(R"({"id": 75, "name": "Menu_CommError", "valid": true})"));
    EXPECT_EQ(values[2], Parse(R"({"id": 85, "name": "pre_edit_CommErrorSetting", "valid": true})"));
    EXPECT_EQ(values[3], Parse(R"({"id": 1341, "name": "parDisplayHidden", "valid": false})"));
}

namespace {
// Collects the op of each recorded call in order; the run tests compare whole sequences, so an
// extra, missing or reordered host call fails.
std::vector<std::string> Ops(const Json& run) {
    std::vector<std::string> ops;
    for (const auto& call : run["calls"]) ops.push_back(call["op"]);
    return ops;
}
}  // namespace

// The warm start: a message to acknowledge, then the reset code written to the device;
// the abort question after the acknowledgement ends the run unless the abort is ignored.
TEST(DtmhostRun, AbortOptionsAndTheSimulatedDeviceOnAWriteCommand) {
    // result is the method's final result, ops the expected call order, and device the values the
    // simulated device received. With --abort-at 1 the run turns to ProcessAbort right after the
    // first IsAbortPending, sets -2 and writes nothing. With --ignore-abort added to
    // --abort-always, the sequence is the same as with no options.
    struct Case {
        std::vector<std::string> options;
        int result;
        std::vector<std::string> ops;
        Json device;
    } cases[] = {
        {{}, 0,
         {"BeginMethod", "SetLocals", "Acknowledge", "IsAbortPending", "PutIntValue", "SendWriteCommand",
          "IsAbortPending", "CommitValues", "CommitValues", "GetResult"},
         Parse(R"({"phys_factory_reset": {"int": 2506}})")},
        {{"--abort-at", "1"}, -2,
         {"BeginMethod", "SetLocals", "Acknowledge", "IsAbortPending", "ProcessAbort", "SetResult", "GetResult"},
         Json::object()},
        {{"--abort-always", "--ignore-abort"}, 0,
         {"BeginMethod", "SetLocals", "Acknowledge", "IsAbortPending", "PutIntValue", "SendWriteCommand",
          "IsAbortPending", "CommitValues", "CommitValues", "GetResult"},
         Parse(R"({"phys_factory_reset": {"int": 2506}})")},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"run", "method_phys_factory_reset_warm"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ProcessResult r = RunDtmhost(args);
        ASSERT_EQ(r.status, 0) << r.err;
        Json run = r.json();
        EXPECT_EQ(run["result"], c.result);
        EXPECT_EQ(Ops(run), c.ops);
        EXPECT_EQ(run["device"], c.device);
        // Every case shows exactly one message, because Acknowledge comes before any abort check.
        ASSERT_EQ(run["messages"].size(), 1u);
        EXPECT_EQ(run["messages"][0], "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente");
    }
}

// A read command copies the device's values into the variables of its reply.
TEST(DtmhostRun, ReadCommandTakesTheDevicesValues) {
    // Each value goes to the device as "--device NAME=VALUE"; the device variables hold character
    // codes.
    const char* digits[] = {"48", "49", "46", "48", "52", "46"};  // "01.04."
    std::vector<std::string> args{"run", "GetNumericSoftwareRevision"};
    // The index is appended to "phys_software_rev_00", giving the names 000 to 005 for i from 0 to
    // 5.
    for (int i = 0; i < 6; ++i) {
        args.push_back("--device");
        args.push_back("phys_software_rev_00" + std::to_string(i) + "=" + digits[i]);
    }
    ProcessResult r = RunDtmhost(args);
    ASSERT_EQ(r.status, 0) << r.err;
    Json run = r.json();
    // Each changed entry pairs before and after: variable 001 starts at 0 and takes the device's
    // 49, and the numeric revision derived from the six codes becomes 104.
    EXPECT_EQ(run["changed"]["phys_software_rev_001"], Parse(R"({"before": {"int": 0}, "after": {"int": 49}})"));
    EXPECT_EQ(run["changed"]["phys_software_rev_numeric"], Parse(R"({"before": {"int": 0}, "after": {"int": 104}})"));
}

// --string is what GetStringValue delivers; --prompt answers the prompts in order and the
// prompted value is what the following write command sends.
TEST(DtmhostRun, StringAndPromptAnswersReachTheRun) {
    struct Case {
        const char* revision;
        int version;
    } revisions[] = {{"01.01", 1}, {"01.02.05", 2}, {"01.04.00", 0}};
    for (const auto& c : revisions) {
        ProcessResult r = RunDtmhost({"run", "PostReadId_phys_software_rev", "--string", c.revision});
        ASSERT_EQ(r.status, 0) << r.err;
        Json run = r.json();
        const Json& changed = run["changed"];
        // A version of 0 marks the case where the variable must be absent from changed, not a case
        // where it is set to 0.
        if (c.version == 0) {
            EXPECT_FALSE(changed.contains("parSoftwareVersion")) << c.revision;
        } else {
            EXPECT_EQ(changed["parSoftwareVersion"]["after"], Json({{"int", c.version}}))
                << c.revision;
        }
    }
    // --prompt 33 answers PromptVariableValue, and the following write command sends 33, which the
    // device map records.
    ProcessResult r = RunDtmhost({"run", "method_phys_factory_reset_device_specific", "--prompt", "33"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json run = r.json();
    EXPECT_EQ(run["device"], Parse(R"({"phys_factory_reset": {"int": 33}})"));
    // Unlike the warm start there is no Acknowledge or PutIntValue: the prompt itself sets the
    // value that is sent.
    EXPECT_EQ(Ops(run), (std::vector<std::string>{"BeginMethod", "SetLocals", "PromptVariableValue", "IsAbortPending",
                                                  "SendWriteCommand", "IsAbortPending", "CommitValues", "CommitValues",
                                                  "GetResult"}));
}

TEST(DtmhostRun, PostEditAppliesTheDefaultPatternAfterAChange) {
    // --argument 7 is passed to the method and appears as the third BeginMethod argument, after
    // the name and the id 86.
    ProcessResult r = RunDtmhost({"run", "post_edit_CommErrorSetting", "--set", "CommErrorSetting=2", "--set",
                                  "CommErrorSettingSav=0", "--argument", "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json run = r.json();
    EXPECT_EQ(run["result"], 0);
    const Json& calls = run["calls"];
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), Parse(R"json({"op": "BeginMethod",
        "args": ["post_edit_CommErrorSetting", {"long": 86}, {"int": 7}], "answer": null})json"));
    EXPECT_EQ(calls.back(), Parse(R"json({"op": "GetResult", "args": [], "answer": {"int": 0}})json"));
    // std::find compares whole JSON objects, so the op, the arguments and the answer must all
    // match.
    EXPECT_NE(std::find(calls.begin(), calls.end(), Parse(R"json({"op": "PutLongValue",
        "args": ["CommError_Delay_Read", {"long": 0}], "answer": {"bool": true}})json")),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), Parse(R"json({"op": "PutIntValue",
        "args": ["CommError_00B0_00B0", {"int": 0}], "answer": {"bool": true}})json")),
              calls.end());
    // The message text ends with a space, and the comparison is exact.
    EXPECT_EQ(run["messages"], Json::array({"CommErrorSetting = 2 "}));
    // The 22 choices of the default pattern that are 1 changed from their start 0; the four
    // that stay 0, the delays (0) and the display switch (default 1) did not change.
    const Json& changed = run["changed"];
    EXPECT_EQ(changed.size(), 22u);
    EXPECT_EQ(changed["CommError_00B1_00B1"], Parse(R"({"before": {"int": 0}, "after": {"int": 1}})"));
    EXPECT_FALSE(changed.contains("CommError_00B0_00B0"));
    EXPECT_FALSE(changed.contains("CommError_ShowIgnoredErrors"));
    // Post-edit only changes variables; nothing reaches the simulated device.
    EXPECT_EQ(run["device"], Json::object());
}

TEST(DtmhostRun, PreEditDerivesTheSettingFromTheChoices) {
    // Every choice starts at 0, so a setting of 1 is derived anew as 0 and saved first.
    ProcessResult r = RunDtmhost({"run", "85", "--set", "CommErrorSetting=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json run = r.json();
    // The whole changed map must be exactly these two entries.
    EXPECT_EQ(run["changed"], Parse(R"json({
        "CommErrorSetting": {"before": {"int": 1}, "after": {"int": 0}},
        "CommErrorSettingSav": {"before": {"int": 0}, "after": {"int": 1}}})json"));
    EXPECT_EQ(run["messages"], Json::array());
    EXPECT_EQ(run["calls"].back()["op"], "GetResult");
}

// Dump must give every item in id order, each one equal to what show gives for it.
TEST(DtmhostDump, EveryItemInIdOrderAsShowGivesIt) {
    ProcessResult r = RunDtmhost({"dump"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");  // under the sanitizer build: no report of any kind
    Json all = r.json();
    ASSERT_TRUE(all.is_array());
    ASSERT_EQ(all.size(), 1341u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // i + 1 is an unsigned size and the JSON id is a number; JSON equality compares numbers
        // across integer types.
        EXPECT_EQ(all[i]["id"], i + 1);
        EXPECT_EQ(all[i]["attributes_available"], true) << all[i]["name"];
    }
    // Index 13 is id 14 and index 82 is id 83; these spot checks tie the dump objects to show's
    // objects.
    EXPECT_EQ(all[13], Show({"14"}));
    EXPECT_EQ(all[82], Show({"83"}));
}

// Each stdout line is one JSON object; the last is a summary holding the GetRepository value, not
// a call.
TEST(DtmhostDefinitions, WhatCreateDefinitionsHandsTheRepositoryInCallOrder) {
    ProcessResult r = RunDtmhost({"definitions"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<Json> lines;
    for (const auto& line : r.lines()) lines.push_back(Json::parse(line));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), Parse(R"({"GetRepository": 2200})"));
    // The summary line is removed so that perCall counts only calls.
    lines.pop_back();
    std::map<std::string, int> perCall;
    for (const auto& l : lines) ++perCall[l["call"]];
    // AddItem runs once per item (1341), the request and reply setters once per command (429), and
    // dependencies once per variable (567), matching the kind counts of the items test.
    const std::map<std::string, int> expected{
        {"AddItem", 1341}, {"SetRequestItems", 429}, {"SetReplyItems", 429}, {"SetVariableDependencies", 567}};
    EXPECT_EQ(perCall, expected);
    // The first call adds id 103, so definitions are not handed over in id order.
    EXPECT_EQ(lines.front(), Parse(R"({"call": "AddItem", "id": 103, "name": "id_physical_block", "kind": "block"})"));
    // Like std::find above, this matches whole objects, so every field of a line must agree.
    auto find = [&](const Json& wanted) { return std::find(lines.begin(), lines.end(), wanted) != lines.end(); };
    // A variable prototype carries its catalogue type and classes (473: class 15 alone).
    EXPECT_TRUE(find(Parse(R"({"call": "AddItem", "id": 473, "name": "parInnovationFiltConstMax",
                               "kind": "variable", "type": 0, "classes": [15]})")));
    EXPECT_TRUE(find(Parse(R"({"call": "SetReplyItems", "command": "read__VNX__profile_rev", "transaction": 0,
        "items": ["__VNX__dummy__8bit", "__VNX__dummy__8bit", "__VNX__dummy__8bit", "__VNX__dummy__8bit",
                  "__VNX__dummy__32bit", "__VNX__dummy__16bit", "__VNX__dummy__16bit", "__VNX__phys_profile_rev",
                  "__VNX__dummy__8bit", "__VNX__dummy__16bit", "__VNX__dummy__16bit", "__VNX__dummy__8bit"]})")));
    EXPECT_TRUE(find(Parse(R"({"call": "SetRequestItems", "command": "read__VNX__profile_rev", "transaction": 0,
                               "items": []})")));
    // After the summary is popped, the last call is a SetVariableDependencies with an empty item
    // list.
    EXPECT_EQ(lines.back()["call"], "SetVariableDependencies");
    EXPECT_EQ(lines.back()["items"], Json::array());
}

// info prints one object keyed by method name; GetMenuName and GetStandardItemName are objects
// keyed by decimal code.
TEST(DtmhostInfo, EveryAnswerOfTheInformationObjectAndTheCategoryTable) {
    ProcessResult r = RunDtmhost({"info"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json info = r.json();
    EXPECT_EQ(info["GetKindCode"], 1);
    EXPECT_EQ(info["GetManufacturerId"], 17);
    EXPECT_EQ(info["GetIdentNumber"], 5420);
    EXPECT_EQ(info["GetDeviceName"], "Echovane M / KLT4x / PA / V4.xx");
    EXPECT_EQ(info["GetTechnicalDescription"], "1:17;5420,2,1");
    EXPECT_EQ(info["GetMenuName"]["14"], "DTM_trend_menu");
    EXPECT_EQ(info["GetMenuName"]["10007"], "DTM_trend_menu");
    // A code with no menu gives "" rather than a missing key.
    EXPECT_EQ(info["GetMenuName"]["3"], "");
    EXPECT_EQ(info["GetStandardItemName"]["2"], "phys_tag_desc");
    EXPECT_EQ(info["GetKeyList"], "");
    EXPECT_EQ(info["GetKeyValue"], Json::object());
    // The reported module path must equal the path the helper runs.
    EXPECT_EQ(info["GetModulePath"], DtmhostModule());
    // The category table's length is 1342, one more than the item count; only 30 entries are
    // non-zero, and they are listed by index.
    EXPECT_EQ(info["data_categories"]["length"], 1342);
    const Json& nonZero = info["data_categories"]["non_zero"];
    EXPECT_EQ(nonZero.size(), 30u);
    EXPECT_EQ(nonZero["17"], 3);
    EXPECT_EQ(nonZero["44"], 3);
    EXPECT_EQ(nonZero["658"], 4);
}

#if defined(_WIN32)
// The module's key in the Wine registry of the test run.
class RegistryOfTheRun {
public:
    // Opens the device key for reading; the handle is closed only when the open succeeded, and
    // success alone is the answer.
    bool DeviceKeyRegistered() const {
        HKEY key = nullptr;
        const LONG result = RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                                          "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx", 0,
                                          KEY_READ, &key);
        if (result == ERROR_SUCCESS) RegCloseKey(key);
        return result == ERROR_SUCCESS;
    }
};
#else
// A registry store of the test's own.
class RegistryOfTheRun {
public:
    // mkdtemp replaces the X's in directory_ in place and creates the directory; the child
    // processes started afterwards inherit DTM_REGISTRY_FILE.
    RegistryOfTheRun() {
        if (!mkdtemp(directory_)) ADD_FAILURE() << "mkdtemp failed";
        file_ = std::string(directory_) + "/HKEY_LOCAL_MACHINE.reg";
        setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
    }
    // Removes the variable, then the file, then the directory; the directory can only be removed
    // once it is empty, so the order matters.
    ~RegistryOfTheRun() {
        unsetenv("DTM_REGISTRY_FILE");
        std::remove(file_.c_str());
        std::remove(directory_);
    }
    // Copying is deleted because a copy's destructor would remove the same file and directory a
    // second time.
    RegistryOfTheRun(const RegistryOfTheRun&) = delete;
    RegistryOfTheRun& operator=(const RegistryOfTheRun&) = delete;

    // Reads the whole file and looks for the device name; a missing file gives an empty string and
    // so false.
    bool DeviceKeyRegistered() const {
        std::ifstream in(file_);
        const std::string contents(std::istreambuf_iterator<char>(in), {});
        return contents.find("Echovane M / KLT4x / PA / V4.xx") != std::string::npos;
    }

private:
    // The template is 28 characters plus the terminator, and it must stay a writable array for
    // mkdtemp.
    char directory_[29] = "/tmp/dtmhost-registry-XXXXXX";
    std::string file_;
};
#endif

TEST(DtmhostRegister, RegisterAndUnregisterPrintTheHresult) {
    // Constructed before both runs so that register and unregister share one store.
    const RegistryOfTheRun registry;

    ProcessResult registered = RunDtmhost({"register"});
    EXPECT_EQ(registered.status, 0) << registered.err;
    // stdout must match exactly, including the hexadecimal HRESULT and the trailing newline.
    EXPECT_EQ(registered.out, "DllRegisterServer: HRESULT 0x00000000\n");
    EXPECT_TRUE(registry.DeviceKeyRegistered());

    ProcessResult unregistered = RunDtmhost({"unregister"});
    EXPECT_EQ(unregistered.status, 0) << unregistered.err;
    EXPECT_EQ(unregistered.out, "DllUnregisterServer: HRESULT 0x00000000\n");
    // Unregistering must remove the key that registering wrote.
    EXPECT_FALSE(registry.DeviceKeyRegistered());
}

// Each command's help must exit with 0 and print a usage line that names the command.
TEST(DtmhostHelp, EveryCommandHasHelp) {
    for (const char* command : {"info", "items", "show", "validity", "run", "dump", "definitions", "register",
                                "unregister"}) {
        ProcessResult r = RunDtmhost({command, "--help"});
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_NE(r.out.find(std::string("Usage: ")), std::string::npos) << command;
        // The leading space keeps "register" from matching inside "unregister [OPTIONS]".
        EXPECT_NE(r.out.find(std::string(" ") + command + " [OPTIONS]"), std::string::npos) << r.out;
    }
    ProcessResult top = RunDtmhost({"--help"});
    EXPECT_EQ(top.status, 0);
    // The top-level help must list the commands, checked here through "definitions".
    EXPECT_NE(top.out.find("definitions"), std::string::npos);
}

}  // namespace
}  // namespace dtmhost_test
