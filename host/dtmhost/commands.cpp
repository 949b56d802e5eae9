/*
 * Implements the dtmhost commands: each loads the module library, opens a Session on it and prints
 * its answer to out as JSON or tab-separated lines. Show, Validity, Run and Dump parse the --set
 * assignments, start the session's current values with them, then build or evaluate items and
 * attach the error reports the host received meanwhile. Run also hooks a SimulatedDevice into the
 * builtins script, snapshots every variable, executes the method and reports calls, messages,
 * changed variables and device writes. Definitions replays the recorded host calls against the
 * recording repository.
 */
#include "host/dtmhost/commands.h"

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/dtmhost/device.h"
#include "host/dtmhost/errors.h"
#include "host/dtmhost/item_json.h"
#include "host/dtmhost/module_library.h"
#include "host/dtmhost/session.h"
#include "host/dtmhost/text.h"
#include "host/dtmhost/values.h"

namespace dtmhost {

namespace {

void Print(const Json& json, std::ostream& out) {
    out << PrettyJson(json) << '\n';
}

// One Assignment per text, in the order written, so StartValues applies them in command-line
// order.
std::vector<Assignment> ParseAssignments(const std::vector<std::string>& written, const TextConverter& converter) {
    std::vector<Assignment> out;
    for (const auto& w : written) out.push_back(ParseAssignment(w, converter));
    return out;
}

// A session with its current values started and the --set values applied.
void StartValues(Session& session, const std::vector<Assignment>& sets) {
    // The values are started first and the assignments are then applied over them one by one.
    session.StartValues();
    for (const auto& a : sets) session.SetValue(a);
}

// Resolved in the order written; a name given twice yields two entries, so that item is processed
// twice.
std::vector<const CDDObject*> ResolveItems(const Session& session, const std::vector<std::string>& written) {
    std::vector<const CDDObject*> out;
    for (const auto& w : written) out.push_back(&session.Item(w));
    return out;
}

// The error texts that the host received from report `from` on, or nothing.
void AddErrors(const RecordingHost& host, std::size_t from, const TextConverter& converter, Json& out) {
    // from is the report count taken before the item's work; with no newer report the key errors
    // is left out rather than set to an empty array.
    const auto& reports = host.errorReports();
    if (reports.size() <= from) return;
    Json errors = Json::array();
    for (std::size_t i = from; i < reports.size(); ++i) errors.push_back(converter.utf8(reports[i]->text().view()));
    out["errors"] = std::move(errors);
}

// Positions of the arguments that name an item, by builtins operation.
bool IsIdentifierArgument(const std::string& op, std::size_t position) {
    // Built once on first use; the numbers are argument positions, e.g. AssignVariable names items
    // at 0 and 1, PromptVariableValue only at 2. Run prints such arguments as name text instead of
    // as values.
    static const std::map<std::string, std::vector<std::size_t>, std::less<>> positions = {
        {"BeginMethod", {0}},      {"AddAbortMethod", {0}},   {"PutFloatValue", {0}},    {"GetFloatValue", {0}},
        {"PromptVariableValue", {2}}, {"PutIntValue", {0}},   {"GetIntValue", {0}},      {"PutLongValue", {0}},
        {"GetLongValue", {0}},     {"GetVariableId", {0}},    {"AssignVariable", {0, 1}}, {"SendReadCommand", {0}},
        {"SendWriteCommand", {0}}, {"PutArrayElement", {0}},
    };
    auto it = positions.find(op);
    if (it == positions.end()) return false;
    for (std::size_t p : it->second)
        if (p == position) return true;
    return false;
}

bool SameValue(const CDDCommonVariant* a, const CDDCommonVariant* b, const TextConverter& converter) {
    // Two missing values are equal; one missing value is a difference.
    if (!a || !b) return a == b;
    // Failing direct equality, values that print the same JSON still count as unchanged.
    return *a == *b || ValueJson(*a, converter) == ValueJson(*b, converter);
}

}  // namespace

// The names accepted by --kind; Items compares them with KindName of each item.
std::vector<std::string> KindNames() {
    return {"variable", "command", "menu", "method", "collection", "item_array", "block", "refresh", "unit"};
}

// One tab-separated line per item: id, name in UTF-8, kind name. No values are started, since
// nothing is built.
void Items(const std::string& module, const std::optional<std::string>& kind, std::ostream& out) {
    TextConverter converter;
    ModuleLibrary library(module);
    Session session(library);
    for (const CDDObject* item : session.items()) {
        const char* name = KindName(item->classKind());
        // Without --kind every item is listed.
        if (kind && *kind != name) continue;
        out << item->definition().getID() << '\t' << converter.utf8(item->definition().name().view()) << '\t' << name
            << '\n';
    }
}

void Show(const std::string& module, const std::vector<std::string>& items, const std::vector<std::string>& sets,
          bool trace, std::ostream& out) {
    TextConverter converter;
    const auto assignments = ParseAssignments(sets, converter);
    ModuleLibrary library(module);
    Session session(library);
    const auto resolved = ResolveItems(session, items);
    StartValues(session, assignments);
    for (const CDDObject* item : resolved) {
        // Both counts are taken before each build, so the trace and errors show only what this
        // item caused.
        const std::size_t callsBefore = session.host().calls().size();
        const std::size_t reportsBefore = session.host().errorReports().size();
        std::unique_ptr<CDDObject> built = session.Build(*item, trace);
        Json json = ItemJson(*built, converter);
        if (trace) {
            json["trace"] = TraceJson(built->log(), converter);
            Json calls = Json::array();
            const auto& log = session.host().calls();
            // Only the host calls made while building this item, those from callsBefore on.
            for (std::size_t i = callsBefore; i < log.size(); ++i) calls.push_back(converter.utf8(log[i].text));
            json["host_calls"] = std::move(calls);
        }
        AddErrors(session.host(), reportsBefore, converter, json);
        Print(json, out);
    }
}

void Validity(const std::string& module, const std::vector<std::string>& items, const std::vector<std::string>& sets,
              std::ostream& out) {
    TextConverter converter;
    const auto assignments = ParseAssignments(sets, converter);
    ModuleLibrary library(module);
    Session session(library);
    const auto resolved = ResolveItems(session, items);
    // Every item is checked before values start, so one item of another kind rejects the whole
    // command with HostError before anything is evaluated.
    for (const CDDObject* item : resolved) {
        const std::int32_t kind = item->classKind();
        if (kind != DD_KIND_VARIABLE && kind != DD_KIND_MENU && kind != DD_KIND_METHOD)
            throw HostError(item->definition().name().str() + " is a " + KindName(kind) +
                            ": only variables, menus and methods have a validity");
    }
    StartValues(session, assignments);
    IAttributeCalculation& calc = session.calculation();
    for (const CDDObject* item : resolved) {
        const std::size_t reportsBefore = session.host().errorReports().size();
        // The validity function runs on the object Clone returns, owned here and deleted at the
        // end of this iteration.
        std::unique_ptr<CDDObject> object(item->Clone());
        bool valid = false;
        switch (object->classKind()) {
            case DD_KIND_VARIABLE:
                valid = calc.CalculateVariableValidity(session.context(), static_cast<CDDVariable*>(object.get()));
                break;
            case DD_KIND_MENU:
                valid = calc.CalculateMenuValidity(session.context(), static_cast<CDDMenu*>(object.get()));
                break;
            // Only methods reach this branch, since the check above let through just three kinds.
            default:
                valid = calc.CalculateMethodValidity(session.context(), static_cast<CDDMethod*>(object.get()));
                break;
        }
        Json json;
        json["id"] = item->definition().getID();
        json["name"] = converter.utf8(item->definition().name().view());
        json["valid"] = valid;
        AddErrors(session.host(), reportsBefore, converter, json);
        Print(json, out);
    }
}

void Run(const std::string& module, const RunOptions& options, std::ostream& out) {
    TextConverter converter;
    const auto assignments = ParseAssignments(options.sets, converter);
    // --device texts parse like --set but go to the simulated device, not to the session's current
    // values.
    const auto deviceAssignments = ParseAssignments(options.devices, converter);
    std::deque<CDDCommonVariant> prompts;
    // Prompt answers are queued as untyped values in command-line order.
    for (const auto& p : options.prompts) prompts.push_back(UntypedValue(ParseLiteral(p, converter)));
    // Converted to CP-1252 here; without --string the script gets an empty string.
    const std::string stringValue = options.string ? converter.cp1252(*options.string) : std::string();

    ModuleLibrary library(module);
    Session session(library);
    const CDDObject& method = session.Item(options.method);
    // A non-method is rejected before values are started.
    if (method.classKind() != DD_KIND_METHOD)
        throw HostError(method.definition().name().str() + " (id " + std::to_string(method.definition().getID()) +
                        ") is a " + KindName(method.classKind()) + ", not a method");
    StartValues(session, assignments);

    // Declared after the session, so it is destroyed first and its hooks on the script are removed
    // while the session still exists; they cover the ExecuteMethod call below.
    SimulatedDevice device(session);
    for (const auto& a : deviceAssignments) {
        const CDDObject& variable = session.Variable(a.variable);
        // Each device value is typed by the variable it names and stored under that variable's id.
        device.Set(variable.definition().getID(), session.Typed(variable, a.value));
    }
    BuiltinsScript& script = session.host().script();
    script.abortAtQuestion = options.abortAt;
    script.abortAlways = options.abortAlways;
    script.promptAnswers = std::move(prompts);
    script.stringValue = CStrPP(std::string_view(stringValue));

    std::vector<const CDDObject*> variables;
    for (const CDDObject* item : session.items())
        if (item->classKind() == DD_KIND_VARIABLE) variables.push_back(item);
    // Every variable is snapshotted before the method is built and run; a variable with no value
    // is kept as nullopt, so gaining a value later counts as a change.
    std::map<std::int32_t, std::optional<CDDCommonVariant>> before;
    for (const CDDObject* v : variables) {
        const CDDCommonVariant* value = session.host().value(v->definition().getID());
        before[v->definition().getID()] = value ? std::optional(*value) : std::nullopt;
    }

    std::unique_ptr<CDDObject> object = session.Build(method);
    // Runs and reports recorded before execution are skipped below, so the output covers this
    // ExecuteMethod call only.
    const std::size_t runsBefore = session.host().runs().size();
    const std::size_t reportsBefore = session.host().errorReports().size();
    const int result = session.calculation().ExecuteMethod(session.context(), static_cast<CDDMethod*>(object.get()),
                                                           options.argument, options.ignoreAbort);

    Json json;
    json["result"] = result;
    Json calls = Json::array();
    Json messages = Json::array();
    const auto& runs = session.host().runs();
    for (std::size_t r = runsBefore; r < runs.size(); ++r) {
        for (const auto& call : runs[r].calls) {
            Json args = Json::array();
            // Arguments at identifier positions print as name strings, all others as typed JSON
            // values.
            for (std::size_t i = 0; i < call.args.size(); ++i) {
                if (IsIdentifierArgument(call.op, i))
                    args.push_back(converter.utf8(call.args[i].getString().view()));
                else
                    args.push_back(ValueJson(call.args[i], converter));
            }
            calls.push_back({{"op", call.op}, {"args", std::move(args)}, {"answer", ValueJson(call.answer, converter)}});
            // The text shown to the user is the first argument of Acknowledge, DisplayMessage and
            // PromptVariableValue, when the call has one.
            if ((call.op == "Acknowledge" || call.op == "DisplayMessage" || call.op == "PromptVariableValue") &&
                !call.args.empty())
                messages.push_back(converter.utf8(call.args[0].getString().view()));
        }
    }
    json["calls"] = std::move(calls);
    json["messages"] = std::move(messages);
    Json changed = Json::object();
    // Only variables that differ by SameValue appear, keyed by name, with null for a value missing
    // on either side.
    for (const CDDObject* v : variables) {
        const std::int32_t id = v->definition().getID();
        const auto& old = before[id];
        const CDDCommonVariant* now = session.host().value(id);
        if (SameValue(old ? &*old : nullptr, now, converter)) continue;
        changed[converter.utf8(v->definition().name().view())] = {
            {"before", old ? ValueJson(*old, converter) : Json(nullptr)},
            {"after", now ? ValueJson(*now, converter) : Json(nullptr)}};
    }
    json["changed"] = std::move(changed);
    Json written = Json::object();
    // Each id the device received through a write command, with its device value; an id the
    // repository does not resolve is keyed by its number.
    for (const auto& [id, value] : device.Written()) {
        const CDDObject* item = session.host().repository().item(id);
        written[converter.utf8(item ? item->definition().name().view() : std::to_string(id))] =
            ValueJson(value, converter);
    }
    json["device"] = std::move(written);
    AddErrors(session.host(), reportsBefore, converter, json);
    Print(json, out);
}

// Builds every item in session order after values start and prints one JSON array; each element
// carries the errors reported while it was built.
void Dump(const std::string& module, const std::vector<std::string>& sets, std::ostream& out) {
    TextConverter converter;
    const auto assignments = ParseAssignments(sets, converter);
    ModuleLibrary library(module);
    Session session(library);
    StartValues(session, assignments);
    Json all = Json::array();
    for (const CDDObject* item : session.items()) {
        const std::size_t reportsBefore = session.host().errorReports().size();
        std::unique_ptr<CDDObject> built = session.Build(*item);
        Json json = ItemJson(*built, converter);
        AddErrors(session.host(), reportsBefore, converter, json);
        all.push_back(std::move(json));
    }
    Print(all, out);
}

void Definitions(const std::string& module, std::ostream& out) {
    TextConverter converter;
    ModuleLibrary library(module);
    Session session(library);
    const RecordingRepository& repository = session.host().repository();
    // The names of a definition set's items as a JSON array.
    auto names = [&](const CDDDefinitionSet& set) {
        Json list = Json::array();
        for (const auto& d : set.items()) list.push_back(converter.utf8(d.name().view()));
        return list;
    };
    std::size_t added = 0, requests = 0, replies = 0, dependencies = 0;
    int repositoryCalls = 0;
    // AddItem, SetRequestItems, SetReplyItems and SetVariableDependencies each take the next
    // record of their repository list, so the nth such call is matched to the nth record; a call
    // past the end of its list falls through to its plain text.
    for (const HostCall& call : session.host().calls()) {
        // A call logged with the detail (null) is marked null and takes no record.
        const bool null = call.text == call.op + " (null)";
        Json line;
        line["call"] = call.op;
        // GetRepository calls are only counted and printed once as a total after the loop.
        if (call.op == "GetRepository") {
            ++repositoryCalls;
            continue;
        } else if (null) {
            line["null"] = true;
        } else if (call.op == "AddItem" && added < repository.items().size()) {
            const CDDObject& item = *repository.items()[added++];
            line["id"] = item.definition().getID();
            line["name"] = converter.utf8(item.definition().name().view());
            line["kind"] = KindName(item.definition().getKind());
            if (item.classKind() == DD_KIND_VARIABLE) {
                const auto& variable = static_cast<const CDDVariable&>(item);
                line["type"] = variable.type() ? Json(variable.type()->getTypeCode()) : Json(nullptr);
                line["classes"] = variable.variableClass().setIndices();
            }
        } else if ((call.op == "SetRequestItems" && requests < repository.requestItems().size()) ||
                   (call.op == "SetReplyItems" && replies < repository.replyItems().size())) {
            const ItemSetRecord& record = call.op == "SetRequestItems" ? repository.requestItems()[requests++]
                                                                       : repository.replyItems()[replies++];
            line["command"] = converter.utf8(record.reference.getCommand().name().view());
            line["transaction"] = record.reference.getTransaction();
            line["items"] = names(record.set);
        } else if (call.op == "SetVariableDependencies" && dependencies < repository.dependencies().size()) {
            const DependencyRecord& record = repository.dependencies()[dependencies++];
            line["variable"] = converter.utf8(record.variable.name().view());
            line["items"] = names(record.set);
        } else {
            line["text"] = converter.utf8(call.text);
        }
        // Compact one-line JSON; invalid UTF-8 is replaced instead of raising an error.
        out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    out << Json({{"GetRepository", repositoryCalls}}).dump() << '\n';
}

// Calls the module's DllRegisterServer or DllUnregisterServer export, which takes no argument and
// returns an HRESULT.
bool Register(const std::string& module, bool unregister, std::ostream& out) {
    ModuleLibrary library(module);
    using Registration = std::int32_t (*)();
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const std::int32_t result = library.require<Registration>(name)();
    char text[32];
    // Printed as the unsigned bit pattern in eight hex digits, e.g. -1 prints as 0xFFFFFFFF.
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
    out << name << ": HRESULT " << text << '\n';
    // An HRESULT is a failure when its top bit is set, i.e. when it is negative as int32.
    return result >= 0;
}

}  // namespace dtmhost
