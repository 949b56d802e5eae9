// The method item: its builder, and the frame and statements of a method run.
// A run works only through the builtins object the host creates for it; items are named
// by the identifier their definition carries. The run ends early on the abort signal
// (an int), raised by MethodAbortCheck or by AbortMethod.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/attribute_calculation.h"
#include "core/shared_helpers.h"
#include "core/temp_object_list.h"
#include "items/kit/codes.h"

// The method rule of a builder: access, class, label (once), optional help, then the
// validity the calculation object answers for this very method. Methods whose item lists
// the first three in another order use BuildMethodInOrder.
struct MethodAttributes {
    enumDDAccessType access;
    enumDDMethodClass classIndex;
    const char* label;
    const char* help = nullptr;
};
CDDObject* BuildMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                       const MethodAttributes& attributes);

// The same steps in the order given (the label step puts the help after the label), then
// putAttributesAvailable(true).
enum class MethodStep { Access, Class, Label, Validity };
CDDObject* BuildMethodInOrder(CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                              const MethodAttributes& attributes, std::initializer_list<MethodStep> order);

// A string local of a method: a 512-character buffer, always zero-terminated; a copy into
// it keeps at most 511 characters.
class StringLocal {
public:
    static constexpr std::size_t kSize = 512;
    StringLocal() { buffer_[0] = '\0'; }
    void Set(const char* text) {
        std::size_t n = text ? strnlen(text, kSize - 1) : 0;
        if (n) std::memcpy(buffer_, text, n);
        buffer_[n] = '\0';
    }
    void Append(const char* text) {
        std::size_t used = strnlen(buffer_, kSize - 1);
        std::size_t n = text ? strnlen(text, kSize - 1 - used) : 0;
        if (n) std::memcpy(buffer_ + used, text, n);
        buffer_[used + n] = '\0';
    }
    const char* c_str() const { return buffer_; }

private:
    char buffer_[kSize];
};

// One local of a method for MethodLocals: its name and its current value.
struct MethodLocal {
    const char* name;
    CDDCommonVariant value;
};

class MethodRun {
public:
    MethodRun(CAttributeCalculation& calc, IMethodBuiltins* builtins, CTempObjectList& list,
              CDDCommonVariant& working, bool ignoreAbort)
        : calc_(calc), builtins_(builtins), list_(list), working_(working), ignoreAbort_(ignoreAbort) {}

    IMethodBuiltins* builtins() const { return builtins_; }

    // ---- statements ----
    void SendReadCommand(std::int32_t command);
    void SendWriteCommand(std::int32_t command);
    void Acknowledge(const CStrPP& text, std::initializer_list<MethodLocal> locals);
    void DisplayMessage(const CStrPP& text);
    void PromptVariableValue(const CStrPP& prompt, std::int32_t variable, std::initializer_list<MethodLocal> locals);
    int GetIntValue(std::int32_t variable);
    std::int32_t GetLongValue(std::int32_t variable);
    double GetFloatValue(std::int32_t variable);
    void PutIntValue(std::int32_t variable, int value);
    void PutLongValue(std::int32_t variable, std::int32_t value);
    void PutFloatValue(std::int32_t variable, float value);
    void AssignVariable(std::int32_t destination, std::int32_t source);
    void PutArrayElement(std::int32_t itemArray, int index, const CDDCommonVariant& value);
    std::int32_t GetVariableId(std::int32_t variable);
    void AddAbortMethod(std::int32_t method);
    int GetStringValue(char* buffer, int length);
    const char* ValueToText(int value);
    void CommitValues();
    [[noreturn]] void AbortMethod();

    // ---- clean-up on the way out of an aborted run ----
    // Runs `statements`; when they end by an abort (announced by the host or declared by
    // AbortMethod), runs `cleanup` first and then lets the abort end the run.
    template <typename Statements, typename Cleanup>
    void OnAbort(Statements statements, Cleanup cleanup) {
        try {
            statements();
        } catch (int) {
            cleanup();
            throw;
        }
    }
    // A write command without the abort check: for clean-up while the run ends by an abort.
    void SendWriteCommandUnchecked(std::int32_t command);

private:
    // The identifier of item `id`, taken from its definition at the moment of the call.
    CStrPP Name(std::int32_t id) const { return calc_.Definition(id).getName(); }
    void AbortCheck();
    void SetLocals(std::initializer_list<MethodLocal> locals);

    CAttributeCalculation& calc_;
    IMethodBuiltins* builtins_;
    CTempObjectList& list_;
    CDDCommonVariant& working_;
    bool ignoreAbort_;
};

// The frame of every run: builtins from the host, BeginMethod, the statements under the
// abort handling (SetResult(-2) on abort), GetResult, then the builtins object deleted,
// on every path out of the body.
template <typename Statements>
int RunMethod(CAttributeCalculation& calc, CalculationContext context, CDDMethod* method, int methodArgument,
              bool ignoreAbort, IAttributeCalculationHost* host, Statements statements) {
    CDDCommonVariant working;
    CTempObjectList list;
    std::unique_ptr<IMethodBuiltins> builtins(host->CreateMethodBuiltins(context));
    builtins->BeginMethod(context, host, method->getcDefinition(), methodArgument);
    try {
        MethodRun run(calc, builtins.get(), list, working, ignoreAbort);
        statements(run);
    } catch (int) {
        builtins->SetResult(-2);
    }
    const int result = builtins->GetResult();
    builtins.reset();
    return result;
}
