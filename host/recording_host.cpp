/*
 * Implements the host's side: each interface call is first written to the call log, then answered
 * from what the host owns, whether a new run record with its builtins object, the repository, or a
 * kept error report. setValue and value look the identifier up in the repository to get the item
 * id.
 */
#include "host/recording_host.h"

#include <stdexcept>

void RecordingErrorReport::Show() {
    ++shown_;
    log_.add("Show");
}

RecordingHost::RecordingHost() : repository_(log_, values_) {}

RecordingHost::~RecordingHost() = default;

IMethodBuiltins* RecordingHost::CreateMethodBuiltins(CalculationContext context) {
    log_.add("CreateMethodBuiltins", {}, context);
    RecordedRun& run = runs_.emplace_back();
    run.context = context;
    // The host keeps no pointer to the builtins object, so deleting it falls to the caller; the
    // run record stays in runs_ afterwards.
    return new RecordingBuiltins(*this, run);
}

IHostRepository* RecordingHost::GetRepository() {
    log_.add("GetRepository");
    return &repository_;
}

IErrorReport* RecordingHost::ReportError(const CStrPP& text) {
    log_.add("ReportError", {text.view()});
    reports_.push_back(std::make_unique<RecordingErrorReport>(log_, text));
    return reports_.back().get();
}

void RecordingHost::setValue(std::string_view identifier, const CDDCommonVariant& value) {
    const CDDDefinition* d = repository_.definition(identifier);
    if (!d) throw std::out_of_range("no item with the identifier " + std::string(identifier));
    values_.set(d->getID(), value);
}

const CDDCommonVariant* RecordingHost::value(std::string_view identifier) const {
    const CDDDefinition* d = repository_.definition(identifier);
    return d ? values_.find(d->getID()) : nullptr;
}

std::vector<std::string> RecordingHost::errorTexts() const {
    std::vector<std::string> out;
    for (const auto& r : reports_) out.push_back(r->text().str());
    return out;
}
