// RecordingBuiltins: the services of one method run. They work on the host's value store
// by identifier, answer what the host's script says where the host decides, and record
// every call with its typed arguments and its answer in the run's record, which the host
// keeps after the builtins object is deleted.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_interfaces.h"

class RecordingHost;

// One call on a builtins object: operation name, arguments as given, answer (empty for an
// operation without result).
struct RecordedBuiltinsCall {
    std::string op;
    std::vector<CDDCommonVariant> args;
    CDDCommonVariant answer;
};

// The record of one method run.
struct RecordedRun {
    CalculationContext context = nullptr;                 // given to CreateMethodBuiltins
    std::optional<CalculationContext> beginContext;       // given to BeginMethod
    IAttributeCalculationHost* beginHost = nullptr;       // given to BeginMethod
    std::optional<CDDDefinition> method;                  // given to BeginMethod
    std::vector<RecordedBuiltinsCall> calls;
    // A copy of the values of each collection given to SetLocals, taken at that call. A
    // long-array value keeps only the address it was given, which is not valid afterwards.
    std::vector<CVBCollection> locals;
    int destroyed = 0;                                    // runs of the destructor

    std::vector<std::string> ops() const;
    int count(std::string_view op) const;
};

// The answers the host decides, read by every builtins object the host creates.
struct BuiltinsScript {
    // IsAbortPending answers true at the k-th question of a run (1-based; 0: never), or at
    // every question when abortAlways is set.
    int abortAtQuestion = 0;
    bool abortAlways = false;
    // PromptVariableValue takes the front value, stores it into the prompted variable and
    // answers 1; with the queue empty it stores nothing and answers 0.
    std::deque<CDDCommonVariant> promptAnswers;
    // GetStringValue delivers this text, cut to the length asked for.
    CStrPP stringValue;
    // ValueToText; when empty, the decimal text of the value.
    std::function<CStrPP(int)> valueToText;
    // GetVariableId answers these by identifier; any other variable answers its item id
    // (0 when the identifier is unknown).
    std::map<std::string, std::int32_t, std::less<>> variableIds;
    // GetResult before any SetResult of the run.
    int initialResult = 0;
    // Called after the call is recorded; a device simulation plugs in here.
    std::function<void(const CStrPP& command)> onReadCommand;
    std::function<void(const CStrPP& command)> onWriteCommand;
    std::function<void(const CStrPP& itemArray, int index, const CDDCommonVariant& value)> onArrayElement;
};

class RecordingBuiltins : public IMethodBuiltins {
public:
    // The host must outlive the object; the run record is the host's.
    RecordingBuiltins(RecordingHost& host, RecordedRun& run);
    ~RecordingBuiltins() override;
    RecordingBuiltins(const RecordingBuiltins&) = delete;
    RecordingBuiltins& operator=(const RecordingBuiltins&) = delete;

    void BeginMethod(CalculationContext context, IAttributeCalculationHost* host, const CDDDefinition* method,
                     int methodArgument) override;
    void SetLocals(CVBCollection* locals) override;
    int GetResult() override;
    void SetResult(int result) override;
    bool IsAbortPending() override;
    void ProcessAbort(int code) override;
    int Acknowledge(const CStrPP& text, int flags) override;
    bool AddAbortMethod(const CStrPP& method) override;
    void DisplayMessage(const CStrPP& text, int flags) override;
    bool PutFloatValue(const CStrPP& variable, float value) override;
    float GetFloatValue(const CStrPP& variable) override;
    int PromptVariableValue(const CStrPP& prompt, int flags, const CStrPP& variable) override;
    int GetStringValue(char* buffer, int length) override;
    bool PutIntValue(const CStrPP& variable, int value) override;
    std::int32_t GetIntValue(const CStrPP& variable) override;
    CStrPP ValueToText(int value) override;
    bool PutLongValue(const CStrPP& variable, std::int32_t value) override;
    std::int32_t GetLongValue(const CStrPP& variable) override;
    void AbortMethod() override;
    void CommitValues() override;
    std::int32_t GetVariableId(const CStrPP& variable) override;
    bool AssignVariable(const CStrPP& destination, const CStrPP& source) override;
    void SendReadCommand(const CStrPP& command) override;
    void SendWriteCommand(const CStrPP& command) override;
    bool PutArrayElement(const CStrPP& itemArray, int index, CDDCommonVariant* value) override;

private:
    // Records the call in the run and in the host's call log.
    void Record(const char* op, std::vector<CDDCommonVariant> args, const CDDCommonVariant& answer,
                std::initializer_list<std::string_view> details = {},
                std::optional<CalculationContext> context = std::nullopt);
    // The item id of an identifier, or null when no item has it.
    std::optional<std::int32_t> IdOf(const CStrPP& identifier) const;
    bool Put(const char* op, const CStrPP& variable, const CDDCommonVariant& value, std::string_view text);

    RecordingHost& host_;
    RecordedRun& run_;
    int questions_ = 0;
    int result_;
    std::vector<std::unique_ptr<CVBCollection>> ownedLocals_;
};
