// Runs dtmhost as a separate process and collects its exit status, its standard output
// and its standard error.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dtmhost_test {

using Json = nlohmann::ordered_json;

struct ProcessResult {
    int status = -1;  // the exit status; -1 when the process did not exit normally
    std::string out;
    std::string err;

    // Every JSON value that standard output holds, in order.
    std::vector<Json> values() const {
        std::vector<Json> all;
        std::istringstream in(out);
        while ((in >> std::ws).peek() != std::char_traits<char>::eof()) {
            Json value;
            in >> value;
            all.push_back(std::move(value));
        }
        return all;
    }
    // The one JSON value of standard output.
    Json json() const { return Json::parse(out); }
    // The lines of standard output.
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) all.push_back(line);
        return all;
    }
};

// Runs the built dtmhost with these arguments (UTF-8), with no standard input.
ProcessResult RunDtmhost(const std::vector<std::string>& args);

#if defined(_WIN32)
// Runs `program` (a full path) the same way, in the working folder given.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDirectory);
#endif

// The module file that dtmhost loads when no --module is given.
std::string DtmhostModule();

}  // namespace dtmhost_test
