// RecordingHost: a host that serves the module from memory and records what it is asked.
// It owns the repository, the current values, the error reports, the builtins script and
// the records of the method runs, and keeps one call log of every call on the host, its
// repository, its error reports and its builtins objects. It never answers null.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/call_log.h"
#include "host/recording_builtins.h"
#include "host/recording_repository.h"
#include "host/value_store.h"
#include "platform/host_interfaces.h"

class RecordingErrorReport : public IErrorReport {
public:
    RecordingErrorReport(HostCallLog& log, const CStrPP& text) : log_(log), text_(text) {}
    void Show() override;

    const CStrPP& text() const { return text_; }
    int shown() const { return shown_; }

private:
    HostCallLog& log_;
    CStrPP text_;
    int shown_ = 0;
};

class RecordingHost : public IAttributeCalculationHost {
public:
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // ---- IAttributeCalculationHost ----
    // A new builtins object per call; its record is added to runs().
    IMethodBuiltins* CreateMethodBuiltins(CalculationContext context) override;
    IHostRepository* GetRepository() override;
    // The report stays the host's.
    IErrorReport* ReportError(const CStrPP& text) override;

    RecordingRepository& repository() { return repository_; }
    const RecordingRepository& repository() const { return repository_; }

    // ---- current values ----
    void setValue(std::int32_t id, const CDDCommonVariant& value) { values_.set(id, value); }
    // Throws std::out_of_range when no registered item has the identifier.
    void setValue(std::string_view identifier, const CDDCommonVariant& value);
    // The stored value, or null.
    const CDDCommonVariant* value(std::int32_t id) const { return values_.find(id); }
    const CDDCommonVariant* value(std::string_view identifier) const;
    HostValueStore& values() { return values_; }
    const HostValueStore& values() const { return values_; }

    // ---- method runs ----
    BuiltinsScript& script() { return script_; }
    const std::deque<RecordedRun>& runs() const { return runs_; }

    // ---- error reports, in the order of ReportError ----
    const std::vector<std::unique_ptr<RecordingErrorReport>>& errorReports() const { return reports_; }
    std::vector<std::string> errorTexts() const;

    // ---- call log ----
    HostCallLog& callLog() { return log_; }
    const std::vector<HostCall>& calls() const { return log_.calls(); }
    std::vector<std::string> callTexts() const { return log_.texts(); }
    int count(std::string_view op) const { return log_.count(op); }
    void resetCalls() { log_.reset(); }

private:
    HostCallLog log_;
    HostValueStore values_;
    RecordingRepository repository_;
    BuiltinsScript script_;
    std::deque<RecordedRun> runs_;  // a deque keeps every record in place while runs are added
    std::vector<std::unique_ptr<RecordingErrorReport>> reports_;
};
