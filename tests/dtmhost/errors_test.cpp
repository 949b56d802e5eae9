// Every error of dtmhost: a clear message on standard error, nothing on standard output,
// exit status 1 for a request the module cannot serve and 2 for a malformed command line.
#include "tests/dtmhost/dtmhost_process.h"

#if defined(_WIN32)
#include <windows.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/shared_library.h"
#endif

namespace dtmhost_test {
namespace {

struct ErrorCase {
    std::vector<std::string> args;
    int status;
    std::string message;  // a part of standard error
};

TEST(DtmhostErrors, ClearMessageAndExitStatus) {
    const ErrorCase cases[] = {
        // unknown item or variable
        {{"show", "no_such_item"}, 1, "dtmhost: no item no_such_item in the module"},
        {{"show", "1342"}, 1, "dtmhost: no item 1342 in the module"},
        {{"validity", "no_such_item"}, 1, "no item no_such_item"},
        {{"run", "no_such_method"}, 1, "no item no_such_method"},
        {{"show", "1", "--set", "no_such_variable=1"}, 1, "dtmhost: no variable no_such_variable in the module"},
        {{"run", "86", "--device", "no_such_variable=1"}, 1, "no variable no_such_variable"},
        {{"show", "1", "--set", "read__VNX__profile_rev=1"}, 1, "read__VNX__profile_rev is a command, not a variable"},
        // a method id that is not a method, validity of an item that has none
        {{"run", "14"}, 1, "dtmhost: read__VNX__profile_rev (id 14) is a command, not a method"},
        {{"run", "Menu_CommError"}, 1, "Menu_CommError (id 75) is a menu, not a method"},
        {{"validity", "read__VNX__profile_rev"}, 1, "only variables, menus and methods have a validity"},
        // malformed --set (and the same values elsewhere)
        {{"show", "1", "--set", "CommErrorSetting"}, 2, "\"CommErrorSetting\" is no assignment: write VAR=VALUE"},
        {{"show", "1", "--set", "=5"}, 2, "is no assignment"},
        {{"show", "1", "--set", "CommErrorSetting=abc"}, 2, "\"abc\" is no value"},
        {{"show", "1", "--set", "CommErrorSetting=1.2.3"}, 2, "\"1.2.3\" is no value"},
        {{"show", "1", "--set", "CommErrorSetting=99999999999999999999"}, 2, "out of range"},
        {{"run", "86", "--prompt", "\"unterminated"}, 2, "is no value"},
        {{"show", "4", "--set", "__VNX__phys_device_id=\"\xE6\x97\xA5\""}, 2, "Windows-1252 cannot hold"},
        // a value that does not fit the variable's type
        {{"show", "1", "--set", "CommErrorSetting=1.5"}, 1, "CommErrorSetting holds an integer"},
        {{"show", "1", "--set", "CommErrorSetting=99999999999"}, 1, "does not fit CommErrorSetting (32 bits)"},
        {{"show", "1", "--set", "CommErrorSetting=\"two\""}, 1, "CommErrorSetting holds a number"},
        {{"show", "1", "--set", "__VNX__phys_device_id=5"}, 1, "__VNX__phys_device_id holds a text"},
        // a module that does not load, with the loader's message
#if defined(_WIN32)
        {{"--module", "C:\\nonexistent\\VNX11_152D_0401.dll", "items"},
         1,
         "dtmhost: cannot load the module C:\\nonexistent\\VNX11_152D_0401.dll: "},
        {{"--module", "C:\\windows\\win.ini", "info"}, 1, "cannot load the module C:\\windows\\win.ini: "},
#else
        {{"--module", "/nonexistent/VNX11_152D_0401.so", "items"},
         1,
         "dtmhost: cannot load the module /nonexistent/VNX11_152D_0401.so: /nonexistent/VNX11_152D_0401.so: "
         "cannot open shared object file"},
        {{"--module", "/dev/null", "info"}, 1, "cannot load the module /dev/null: "},
#endif
        // the command line itself
        {{}, 2, "a command is required"},
        {{"frobnicate"}, 2, "frobnicate"},
        {{"show"}, 2, "ITEM is required"},
        {{"items", "--kind", "valve"}, 2, "valve not in"},
        {{"run", "86", "--abort-at", "2", "--abort-always"}, 2, "--abort-at excludes --abort-always"},
        {{"run", "86", "--abort-at", "0"}, 2, "--abort-at"},
    };
    for (const auto& c : cases) {
        std::string command;
        for (const auto& a : c.args) command += a + " ";
        ProcessResult r = RunDtmhost(c.args);
        EXPECT_EQ(r.status, c.status) << command << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << command << "\nstderr: " << r.err;
        EXPECT_EQ(r.out, "") << command;
    }
}

#if defined(_WIN32)

// dtmhost.exe loads the module by its full path: the one in its own folder, or the one
// that --module names, made absolute against the working folder. A module that only the
// working folder or PATH holds is never taken.
class DtmhostModuleSearch : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string program = test_support::BuiltFile(DTMHOST_PROGRAM);
        builtFolder = program.substr(0, program.find_last_of('\\'));
        std::filesystem::create_directories(lonely);
        std::filesystem::create_directories(work / "sub");
        std::filesystem::copy_file(program, lonely / "dtmhost.exe");
        std::filesystem::copy_file(test_support::BuiltFile(kObjectModel), lonely / kObjectModel);
        std::filesystem::copy_file(DtmhostModule(), work / "sub" / kModule);
    }
    void TearDown() override {
        _putenv_s("PATH", savedPath.c_str());
        std::filesystem::remove_all(root);
    }

    static constexpr const char* kModule = "VNX11_152D_0401.dll";
    static constexpr const char* kObjectModel = "VNXPBQ47StdLibCOM.dll";
    const char* const path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    std::string builtFolder;  // the built programs, the module and the object model
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dtmhost-" + std::to_string(GetCurrentProcessId()));
    const std::filesystem::path lonely = root / "lonely";  // dtmhost.exe with the object model only
    const std::filesystem::path work = root / "work";      // a copy of the module in the folder "sub"
};

TEST_F(DtmhostModuleSearch, WithoutAModuleBesideItNoneIsTakenFromTheWorkingFolderOrPath) {
    ASSERT_EQ(_putenv_s("PATH", builtFolder.c_str()), 0);
    const std::string expected = (lonely / kModule).string();
    const ProcessResult r = RunProgram((lonely / "dtmhost.exe").string(), {"items"}, builtFolder);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmhost: cannot load the module " + expected + ": there is no file " + expected + "\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(DtmhostModuleSearch, ARelativeModuleIsMadeAbsoluteAgainstTheWorkingFolder) {
    const ProcessResult r = RunProgram(test_support::BuiltFile(DTMHOST_PROGRAM),
                                       {"--module", "sub\\VNX11_152D_0401.dll", "info"}, work.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json()["GetModulePath"], (work / "sub" / kModule).string());
}

#endif

}  // namespace
}  // namespace dtmhost_test
