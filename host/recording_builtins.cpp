/*
 * Implements the builtin calls a module method makes, against a RecordingHost. The answers come
 * from the host's BuiltinsScript (initial result, abort plan, prompt answers, string value,
 * scripted ids, hooks) and from its value store, which is keyed by the id of a variable's
 * identifier. Every call is recorded twice through Record: as an op, its arguments and its answer
 * in the RecordedRun that the caller owns, and as a readable entry in the host's call log. The
 * instance keeps the current result, a count of abort questions, and any local collections handed
 * to it.
 */
#include "host/recording_builtins.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/recording_host.h"

namespace {
// Used only for log text, with six significant digits: 123456789 shows as 1.23457e+08. The stored
// value is not affected.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}  // namespace

std::vector<std::string> RecordedRun::ops() const {
    std::vector<std::string> out;
    out.reserve(calls.size());
    for (const auto& c : calls) out.push_back(c.op);
    return out;
}

int RecordedRun::count(std::string_view op) const {
    // An exact match on the op name, counted over all calls in order.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.op == op; }));
}

RecordingBuiltins::RecordingBuiltins(RecordingHost& host, RecordedRun& run)
    : host_(host), run_(run), result_(host.script().initialResult) {}

RecordingBuiltins::~RecordingBuiltins() {
    // Each destruction adds to the run's count and logs DestroyBuiltins.
    ++run_.destroyed;
    host_.callLog().add("DestroyBuiltins");
}

void RecordingBuiltins::Record(const char* op, std::vector<CDDCommonVariant> args, const CDDCommonVariant& answer,
                               std::initializer_list<std::string_view> details,
                               std::optional<CalculationContext> context) {
    // The run and the host's log receive the same op in the same order; BeginMethod is the only
    // call here that passes a context.
    run_.calls.push_back({op, std::move(args), answer});
    host_.callLog().add(op, details, context);
}

std::optional<std::int32_t> RecordingBuiltins::IdOf(const CStrPP& identifier) const {
    const CDDDefinition* d = host_.repository().definition(identifier.view());
    // An identifier unknown to the repository has no id, and callers then leave the values
    // untouched.
    if (!d) return std::nullopt;
    return d->getID();
}

bool RecordingBuiltins::Put(const char* op, const CStrPP& variable, const CDDCommonVariant& value,
                            std::string_view text) {
    auto id = IdOf(variable);
    // An unknown variable stores nothing and answers false; text is only the value as written in
    // the log.
    if (id) host_.values().set(*id, value);
    Record(op, {variable, value}, id.has_value(), {variable.view(), text});
    return id.has_value();
}

void RecordingBuiltins::BeginMethod(CalculationContext context, IAttributeCalculationHost* host,
                                    const CDDDefinition* method, int methodArgument) {
    run_.beginContext = context;
    run_.beginHost = host;
    // With a null method the previous definition stays in the run, and the record gets an empty
    // name and id 0.
    if (method) run_.method = *method;
    CStrPP name = method ? method->getName() : CStrPP();
    Record("BeginMethod", {name, DDLong(method ? method->getID() : 0), methodArgument}, {},
           {name.view(), std::to_string(methodArgument)}, context);
}

void RecordingBuiltins::SetLocals(CVBCollection* locals) {
    // The run receives one entry per call, an empty collection for null.
    run_.locals.push_back(locals ? *locals : CVBCollection());
    // The collection is the host's from now on; the same one given twice is kept once.
    if (locals && std::none_of(ownedLocals_.begin(), ownedLocals_.end(),
                               [&](const auto& p) { return p.get() == locals; }))
        ownedLocals_.emplace_back(locals);
    const int count = locals ? locals->GetCount() : 0;
    Record("SetLocals", {count}, {}, {std::to_string(count)});
}

int RecordingBuiltins::GetResult() {
    Record("GetResult", {}, result_);
    return result_;
}

void RecordingBuiltins::SetResult(int result) {
    result_ = result;
    Record("SetResult", {result}, {}, {std::to_string(result)});
}

bool RecordingBuiltins::IsAbortPending() {
    ++questions_;
    const BuiltinsScript& s = host_.script();
    // Every call counts as a question, and abortAtQuestion counts from 1: with 3, only the third
    // call answers true. A value of 0 or less turns this off, unless abortAlways is set.
    const bool pending = s.abortAlways || (s.abortAtQuestion > 0 && questions_ == s.abortAtQuestion);
    Record("IsAbortPending", {}, pending);
    return pending;
}

void RecordingBuiltins::ProcessAbort(int code) { Record("ProcessAbort", {code}, {}, {std::to_string(code)}); }

int RecordingBuiltins::Acknowledge(const CStrPP& text, int flags) {
    // Always answers 0; flags are recorded but not used.
    Record("Acknowledge", {text, flags}, 0, {text.view()});
    return 0;
}

bool RecordingBuiltins::AddAbortMethod(const CStrPP& method) {
    Record("AddAbortMethod", {method}, true, {method.view()});
    return true;
}

void RecordingBuiltins::DisplayMessage(const CStrPP& text, int flags) {
    Record("DisplayMessage", {text, flags}, {}, {text.view()});
}

bool RecordingBuiltins::PutFloatValue(const CStrPP& variable, float value) {
    return Put("PutFloatValue", variable, value, Number(value));
}

float RecordingBuiltins::GetFloatValue(const CStrPP& variable) {
    auto id = IdOf(variable);
    // An unknown identifier answers 0.0; a stored value is read through getFloat whatever its
    // kind.
    const float value = id ? host_.values().get(*id).getFloat() : 0.0f;
    Record("GetFloatValue", {variable}, value, {variable.view()});
    return value;
}

int RecordingBuiltins::PromptVariableValue(const CStrPP& prompt, int flags, const CStrPP& variable) {
    auto& answers = host_.script().promptAnswers;
    int answered = 0;
    // The front answer is taken even when the variable is unknown; then it is dropped, yet the
    // call still answers 1. With no answers left the value stays unchanged and the answer is 0.
    if (!answers.empty()) {
        if (auto id = IdOf(variable)) host_.values().set(*id, answers.front());
        answers.pop_front();
        answered = 1;
    }
    Record("PromptVariableValue", {prompt, flags, variable}, answered, {variable.view()});
    return answered;
}

int RecordingBuiltins::GetStringValue(char* buffer, int length) {
    const CStrPP& text = host_.script().stringValue;
    int n = 0;
    // At most length bytes are copied, and the terminator goes after them, so the buffer must hold
    // length + 1 bytes. A null buffer or negative length writes nothing and answers 0.
    if (buffer && length >= 0) {
        n = std::min(text.Length(), length);
        std::memcpy(buffer, text.ptr(), static_cast<std::size_t>(n));
        buffer[n] = '\0';
    }
    Record("GetStringValue", {length}, n, {std::to_string(length)});
    return n;
}

bool RecordingBuiltins::PutIntValue(const CStrPP& variable, int value) {
    return Put("PutIntValue", variable, value, std::to_string(value));
}

std::int32_t RecordingBuiltins::GetIntValue(const CStrPP& variable) {
    auto id = IdOf(variable);
    // Read through getLong, as GetLongValue also does.
    const std::int32_t value = id ? host_.values().get(*id).getLong() : 0;
    Record("GetIntValue", {variable}, DDLong(value), {variable.view()});
    return value;
}

CStrPP RecordingBuiltins::ValueToText(int value) {
    const auto& convert = host_.script().valueToText;
    // Without a scripted converter the text is the decimal form: 42 gives "42".
    CStrPP text = convert ? convert(value) : CStrPP(std::string_view(std::to_string(value)));
    Record("ValueToText", {value}, text, {std::to_string(value)});
    return text;
}

bool RecordingBuiltins::PutLongValue(const CStrPP& variable, std::int32_t value) {
    return Put("PutLongValue", variable, DDLong(value), std::to_string(value));
}

std::int32_t RecordingBuiltins::GetLongValue(const CStrPP& variable) {
    auto id = IdOf(variable);
    const std::int32_t value = id ? host_.values().get(*id).getLong() : 0;
    Record("GetLongValue", {variable}, DDLong(value), {variable.view()});
    return value;
}

void RecordingBuiltins::AbortMethod() { Record("AbortMethod", {}, {}); }

void RecordingBuiltins::CommitValues() { Record("CommitValues", {}, {}); }

std::int32_t RecordingBuiltins::GetVariableId(const CStrPP& variable) {
    const auto& scripted = host_.script().variableIds;
    std::int32_t value = 0;
    // A scripted id takes precedence over the repository's; an identifier known to neither answers
    // 0.
    if (auto it = scripted.find(variable.view()); it != scripted.end())
        value = it->second;
    else if (auto id = IdOf(variable))
        value = *id;
    Record("GetVariableId", {variable}, DDLong(value), {variable.view()});
    return value;
}

bool RecordingBuiltins::AssignVariable(const CStrPP& destination, const CStrPP& source) {
    auto to = IdOf(destination);
    auto from = IdOf(source);
    const bool known = to && from;
    if (known) {
        if (const CDDCommonVariant* v = host_.values().find(*from))
            host_.values().set(*to, *v);
        else
            host_.values().erase(*to);
    }
    Record("AssignVariable", {destination, source}, known, {destination.view(), source.view()});
    return known;
}

void RecordingBuiltins::SendReadCommand(const CStrPP& command) {
    // The call is recorded before the hook runs, so the log lists it ahead of anything the hook
    // does.
    Record("SendReadCommand", {command}, {}, {command.view()});
    if (const auto& hook = host_.script().onReadCommand) hook(command);
}

void RecordingBuiltins::SendWriteCommand(const CStrPP& command) {
    Record("SendWriteCommand", {command}, {}, {command.view()});
    if (const auto& hook = host_.script().onWriteCommand) hook(command);
}

bool RecordingBuiltins::PutArrayElement(const CStrPP& itemArray, int index, CDDCommonVariant* value) {
    // A null value is recorded as the empty value; the element goes only to the record and the
    // hook, never into the host's values, and the answer is always true.
    const CDDCommonVariant element = value ? *value : CDDCommonVariant();
    Record("PutArrayElement", {itemArray, index, element}, true, {itemArray.view(), std::to_string(index)});
    if (const auto& hook = host_.script().onArrayElement) hook(itemArray, index, element);
    return true;
}
