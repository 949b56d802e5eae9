// Operation log of an item object: every operation made on the item and on its attached
// parts, in order, with its arguments. Off by default, so that it costs one test per
// operation; a host or a test switches it on per object.
#pragma once

#include "objectmodel/api.h"

#include <string>
#include <utility>
#include <vector>

#include "objectmodel/common_variant.h"

struct DD_API OpRecord {
    std::string op;                       // "putLabel", "type.putSize", "class.putClassInfo", ...
    std::vector<CDDCommonVariant> args;   // typed, as given
};

class DD_API OpLog {
public:
    OpLog() = default;
    OpLog(const OpLog&) = default;
    OpLog& operator=(const OpLog&) = default;
    virtual ~OpLog();

    bool enabled() const { return enabled_; }
    void enable(bool on) { enabled_ = on; }
    void clear() { records_.clear(); }
    const std::vector<OpRecord>& records() const { return records_; }

    void add(const char* path, const char* op, std::vector<CDDCommonVariant> args) {
        records_.push_back({std::string(path) + op, std::move(args)});
    }

private:
    bool enabled_ = false;
    std::vector<OpRecord> records_;
};

namespace dd_detail {

// One record: the operation under its path, with its typed arguments. Kept apart from the
// callers' test of whether the log is on, so that an operation costs that test alone.
template <typename... Args>
void Record(OpLog& log, const char* path, const char* op, const Args&... args) {
    log.add(path, op, {CDDCommonVariant(args)...});
}

}  // namespace dd_detail

// Base of every part that can be attached to an item: it logs into the item's log under
// a path ("type.", "class.", "menuItems.", ...). A detached part logs nothing; a copy
// starts detached.
class DD_API CDDLogged {
public:
    CDDLogged() = default;
    CDDLogged(const CDDLogged&) {}
    CDDLogged& operator=(const CDDLogged&) { return *this; }
    virtual ~CDDLogged();

    void attachLog(OpLog* log, const char* path) {
        log_ = log;
        path_ = path;
        onAttach();
    }

protected:
    bool logging() const { return log_ && log_->enabled(); }
    template <typename... Args>
    void record(const char* op, const Args&... args) {
        if (logging()) dd_detail::Record(*log_, path_, op, args...);
    }
    // Parts that hold further parts re-attach them here.
    virtual void onAttach() {}
    OpLog* log_ = nullptr;
    const char* path_ = "";
};
