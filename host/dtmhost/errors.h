// The two kinds of failure dtmhost reports: a command line that cannot be taken (exit 2)
// and a request the module or the host cannot serve (exit 1).
#pragma once

#include <stdexcept>
#include <string>

namespace dtmhost {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dtmhost
