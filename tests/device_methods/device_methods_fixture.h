// Items of the device-wide group on the recording host: built item objects, and method runs
// with their builtins calls shown as lines ("PutLongValue \"StatusCallback_StdLin\" 11L").
#pragma once

#include <string>
#include <vector>

#include "tests/items/items_fixture.h"

using Lines = std::vector<std::string>;

class DeviceMethodsFixture : public ItemsFixture {
protected:
    // Runs method `id` through the dispatch, as the host would.
    int Execute(std::int32_t id, bool ignoreAbort = false) {
        return ExecuteItemMethod(id, ignoreAbort, 0);
    }
    const RecordedRun& LastRun() const { return host.runs().back(); }
    // The builtins calls of the last run, BeginMethod and GetResult left out.
    Lines Calls() const {
        return RunCalls({"BeginMethod", "GetResult"});
    }
    void Set(std::int32_t id, int value) { host.setValue(id, CDDCommonVariant(DDLong(value))); }
};

inline void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }
