/*
 * Builds each recorded call's text and keeps the per-operation counts that add feeds while the log
 * is loud; reset empties both the list and the counts.
 */
#include "host/call_log.h"

void HostCallLog::record(std::string_view op, std::initializer_list<std::string_view> details,
                         std::optional<CalculationContext> context) {
    std::string text(op);
    for (std::string_view d : details) {
        text += ' ';
        text += d;
    }
    calls_.push_back({std::string(op), std::move(text), context});
    // counts_ has a transparent comparator, so find takes the string_view directly; a std::string
    // is made only for an operation seen for the first time.
    auto it = counts_.find(op);
    if (it == counts_.end())
        counts_.emplace(std::string(op), 1);
    else
        ++it->second;
}

int HostCallLog::count(std::string_view op) const {
    auto it = counts_.find(op);
    return it == counts_.end() ? 0 : it->second;
}

std::vector<std::string> HostCallLog::texts() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.text);
    return out;
}

void HostCallLog::reset() {
    calls_.clear();
    counts_.clear();
}
