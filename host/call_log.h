// The record of the calls a host served: an ordered list with a short text and the context
// of each call, and a count per operation name. A quiet log records nothing, so that a
// benchmark measures the module's work without the cost of the record.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_interfaces.h"

struct HostCall {
    std::string op;                              // "GetVariableValue"
    std::string text;                            // "GetVariableValue parOperationCode"
    std::optional<CalculationContext> context;   // set when the call carries a context
};

class HostCallLog {
public:
    // Records a call; its text is the operation name followed by the details, separated by
    // single spaces.
    void add(std::string_view op, std::initializer_list<std::string_view> details = {},
             std::optional<CalculationContext> context = std::nullopt) {
        if (!quiet_) record(op, details, context);
    }
    // Quiet: add records nothing until the log is made loud again; what it holds stays.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    bool quiet() const { return quiet_; }

    int count(std::string_view op) const;
    const std::vector<HostCall>& calls() const { return calls_; }
    std::vector<std::string> texts() const;
    void reset();

private:
    void record(std::string_view op, std::initializer_list<std::string_view> details,
                std::optional<CalculationContext> context);

    bool quiet_ = false;
    std::vector<HostCall> calls_;
    std::map<std::string, int, std::less<>> counts_;
};
