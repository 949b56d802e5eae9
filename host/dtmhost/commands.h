// The commands of dtmhost. Each writes its answer to `out` and throws UsageError or
// HostError for what it cannot serve.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dtmhost {

struct RunOptions {
    std::string method;
    std::vector<std::string> sets;
    std::vector<std::string> devices;
    int abortAt = 0;
    bool abortAlways = false;
    bool ignoreAbort = false;
    std::vector<std::string> prompts;
    std::optional<std::string> string;
    int argument = 0;
};

void Info(const std::string& module, std::ostream& out);
void Items(const std::string& module, const std::optional<std::string>& kind, std::ostream& out);
void Show(const std::string& module, const std::vector<std::string>& items, const std::vector<std::string>& sets,
          bool trace, std::ostream& out);
void Validity(const std::string& module, const std::vector<std::string>& items, const std::vector<std::string>& sets,
              std::ostream& out);
void Run(const std::string& module, const RunOptions& options, std::ostream& out);
void Dump(const std::string& module, const std::vector<std::string>& sets, std::ostream& out);
void Definitions(const std::string& module, std::ostream& out);
// Prints the export's HRESULT; answers false for a failure code (negative).
bool Register(const std::string& module, bool unregister, std::ostream& out);

// The object kinds by name, for --kind.
std::vector<std::string> KindNames();

}  // namespace dtmhost
