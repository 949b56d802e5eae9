// The start-up step's long path: the component-by-component walk with its searches, the
// fallback to the name as the loader gave it, and the path without its extension.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "module/module_app.h"
#include "platform/module_file.h"
#include "platform_test_support.h"

namespace {

using platform_test::fs::path;

// Answers searches from a table of paths and their long last components, and records the
// paths searched and the searches left open.
class TableLookup final : public platform::IDirectoryLookup {
public:
    // A test double for the directory search. The table maps a whole searched path to the long
    // form of that path's last component.
    explicit TableLookup(std::map<std::string, std::string> longNames) : longNames_(std::move(longNames)) {}

    // Every call is recorded, failed ones too, so each case can check exactly which prefixes the
    // walk searched. Only a hit opens a search and raises open.
    platform::DirectorySearch* FindFirst(const char* path) override {
        searched.emplace_back(path);
        const auto found = longNames_.find(path);
        if (found == longNames_.end()) return nullptr;
        ++open;
        return new Search(found->second);
    }
    // The tests require open to be back at 0 afterwards. A search left unclosed, or closed twice,
    // therefore shows up as a non-zero count.
    void FindClose(platform::DirectorySearch* search) override {
        --open;
        delete search;
    }

    std::vector<std::string> searched;
    int open = 0;

private:
    // Holds its own copy of the long name, so the pointer Name returns stays valid until FindClose
    // deletes the search.
    class Search final : public platform::DirectorySearch {
    public:
        explicit Search(std::string name) : name_(std::move(name)) {}
        const char* Name() const override { return name_.c_str(); }

    private:
        std::string name_;
    };

    std::map<std::string, std::string> longNames_;
};

using Strings = std::vector<std::string>;

// Keys are whole prefixes, so a search for any prefix not listed fails. The lower-case and network
// entries show that the walk searches the name exactly as given.
const std::map<std::string, std::string> kShortNames = {
    {"/PROGRA~1", "Program Files"},
    {"/PROGRA~1/VARNEX~1", "Varnexon DTMs"},
    {"/PROGRA~1/VARNEX~1/VNX11_~1.SO", "VNX11_152D_0401.so"},
    {"lib/VNX11_~1.SO", "VNX11_152D_0401.so"},
    {"/opt", "opt"},
    {"C:\\PROGRA~1", "Program Files"},
    {"C:\\PROGRA~1\\VARNEX~1", "Varnexon DTMs"},
    {"C:\\PROGRA~1\\VARNEX~1\\VNX11_~1.DLL", "VNX11_152D_0401.dll"},
    {"c:\\progra~1", "Program Files"},
    {"c:\\progra~1\\vnx11_~1.dll", "VNX11_152D_0401.dll"},
    {"\\\\server\\share", "share"},
    {"\\\\server\\share\\VNX11_~1.DLL", "VNX11_152D_0401.dll"},
};

TEST(ModulePathTest, WalksTheComponentsAndFallsBackToTheGivenName) {
    struct Case {
        const char* what;
        PathSyntax syntax;
        const char* fileName;
        const char* expected;
        Strings searched;
    };
    // Trace of the first case: the walk searches "/PROGRA~1", then "/PROGRA~1/VARNEX~1", then the
    // whole name, and swaps each last component for its long name. At the first failed search it
    // stops and returns the name as given. A relative name's leading part and a drive part ("C:")
    // are never searched. Nor is a name without a separator. On Windows "/" does not split, so
    // "PROGRA~1/VARNEX~1" is searched as one component and fails.
    const Case cases[] = {
        {"every component found", kLinuxPaths, "/PROGRA~1/VARNEX~1/VNX11_~1.SO",
         "/Program Files/Varnexon DTMs/VNX11_152D_0401.so",
         {"/PROGRA~1", "/PROGRA~1/VARNEX~1", "/PROGRA~1/VARNEX~1/VNX11_~1.SO"}},
        {"a directory not found", kLinuxPaths, "/PROGRA~1/MISSING/VNX11_~1.SO", "/PROGRA~1/MISSING/VNX11_~1.SO",
         {"/PROGRA~1", "/PROGRA~1/MISSING"}},
        {"the file not found", kLinuxPaths, "/PROGRA~1/VARNEX~1/OTHER~1.SO", "/PROGRA~1/VARNEX~1/OTHER~1.SO",
         {"/PROGRA~1", "/PROGRA~1/VARNEX~1", "/PROGRA~1/VARNEX~1/OTHER~1.SO"}},
        {"no separator: taken whole", kLinuxPaths, "VNX11_~1.SO", "VNX11_~1.SO", {}},
        {"relative: the leading part kept", kLinuxPaths, "lib/VNX11_~1.SO", "lib/VNX11_152D_0401.so",
         {"lib/VNX11_~1.SO"}},
        {"ends with a separator", kLinuxPaths, "/opt/", "/opt/", {"/opt", "/opt/"}},
        {"the root alone", kLinuxPaths, "/", "/", {"/"}},
        {"empty", kLinuxPaths, "", "", {}},

        {"drive: every component found", kWindowsPaths, "C:\\PROGRA~1\\VARNEX~1\\VNX11_~1.DLL",
         "C:\\Program Files\\Varnexon DTMs\\VNX11_152D_0401.dll",
         {"C:\\PROGRA~1", "C:\\PROGRA~1\\VARNEX~1", "C:\\PROGRA~1\\VARNEX~1\\VNX11_~1.DLL"}},
        {"drive: the drive part as given", kWindowsPaths, "c:\\progra~1\\vnx11_~1.dll",
         "c:\\Program Files\\VNX11_152D_0401.dll", {"c:\\progra~1", "c:\\progra~1\\vnx11_~1.dll"}},
        {"drive: a directory not found", kWindowsPaths, "C:\\PROGRA~1\\MISSING\\VNX11_~1.DLL",
         "C:\\PROGRA~1\\MISSING\\VNX11_~1.DLL", {"C:\\PROGRA~1", "C:\\PROGRA~1\\MISSING"}},
        {"drive: no separator after the drive part", kWindowsPaths, "C:VNX11_~1.DLL", "C:VNX11_~1.DLL", {}},
        {"drive: \"/\" is no separator", kWindowsPaths, "C:\\PROGRA~1/VARNEX~1", "C:\\PROGRA~1/VARNEX~1",
         {"C:\\PROGRA~1/VARNEX~1"}},
        {"drive: a network name", kWindowsPaths, "\\\\server\\share\\VNX11_~1.DLL",
         "\\\\server\\share\\VNX11_152D_0401.dll",
         {"\\\\server\\share", "\\\\server\\share\\VNX11_~1.DLL"}},
        {"drive: shorter than the drive part", kWindowsPaths, "C", "C", {}},
        {"drive: empty", kWindowsPaths, "", "", {}},
    };
    // A fresh lookup for each case keeps the searched list and the open count from carrying over
    // between cases.
    for (const auto& c : cases) {
        TableLookup lookup(kShortNames);
        EXPECT_EQ(std::string(LongModulePath(c.fileName, lookup, c.syntax).view()), c.expected) << c.what;
        EXPECT_EQ(lookup.searched, c.searched) << c.what;
        EXPECT_EQ(lookup.open, 0) << c.what;
    }
}

// Components of 3000 and 2500 characters become long names of 4000 and 1000, so the result is 1 +
// 4000 + 1 + 1000 + 10 = 5012 characters. This checks that path length does not cap the walk.
TEST(ModulePathTest, WorksOnNamesOfThousandsOfCharacters) {
    const std::string first(3000, 'a');
    const std::string second(2500, 'b');
    const std::string fileName = "/" + first + "/" + second + "/m.so";
    const std::string longFirst(4000, 'A');
    const std::string longSecond(1000, 'B');
    TableLookup lookup({{"/" + first, longFirst}, {"/" + first + "/" + second, longSecond},
                        {fileName, "module.so"}});

    EXPECT_EQ(std::string(LongModulePath(fileName.c_str(), lookup, kLinuxPaths).view()),
              "/" + longFirst + "/" + longSecond + "/module.so");
    EXPECT_EQ(lookup.searched.size(), 3u);
    EXPECT_EQ(lookup.open, 0);

    // Only the first component resolves. The second search fails, so the whole original name comes
    // back, with nothing partly replaced.
    TableLookup failing(std::map<std::string, std::string>{{"/" + first, longFirst}});
    EXPECT_EQ(std::string(LongModulePath(fileName.c_str(), failing, kLinuxPaths).view()), fileName);
}

#if !defined(_WIN32)
// On the real file system, names that are already long come back unchanged. A missing directory
// and a path that runs on through a regular file both fall back to the given name. Counting the
// entries of /proc/self/fd before and after checks that every directory the lookup opened is
// closed again.
TEST(ModulePathTest, FileSystemLookupListsTheDirectories) {
    platform_test::TemporaryDirectory directory;
    const path module = directory.path() / "Long Directory.d" / "Sub Dir" / "VNX11_152D_0401.so";
    platform_test::fs::create_directories(module.parent_path());
    { std::ofstream(module) << "module"; }

    const auto openDescriptors = [] {
        return std::distance(platform_test::fs::directory_iterator("/proc/self/fd"),
                             platform_test::fs::directory_iterator());
    };
    const auto before = openDescriptors();
    platform::FileSystemLookup lookup;
    const std::string found = module.string();
    const std::string missing = (directory.path() / "Long Directory.d" / "Missing" / "VNX11_152D_0401.so").string();
    const std::string throughFile = module.string() + "/more";
    EXPECT_EQ(std::string(LongModulePath(found.c_str(), lookup).view()), found);
    EXPECT_EQ(std::string(LongModulePath(missing.c_str(), lookup).view()), missing);
    EXPECT_EQ(std::string(LongModulePath(throughFile.c_str(), lookup).view()), throughFile);
    EXPECT_EQ(openDescriptors(), before);
}

#endif

// The cut is at the last dot anywhere in the path, not only in the file name. With no dot at all
// the result is empty, not the input. A leading dot in the file name leaves just the directory and
// its separator.
TEST(ModulePathTest, PathWithoutExtensionCutsAtTheLastDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/dtm/VNX11_152D_0401.so", "/opt/dtm/VNX11_152D_0401"},
        {"/opt/dtm/VNX11_152D_0401.tar.so", "/opt/dtm/VNX11_152D_0401.tar"},
        {"/opt/dtm.d/VNX11_152D_0401", "/opt/dtm"},  // the last dot lies in a directory name
        {"/opt/dtm/VNX11_152D_0401", ""},            // no dot at all
        {"/opt/dtm/.hidden", "/opt/dtm/"},
        {"", ""},
    };
    for (const auto& [modulePath, expected] : cases) {
        EXPECT_EQ(std::string(PathWithoutExtension(CStrPP(modulePath)).view()), expected) << modulePath;
    }
}

#if !defined(_WIN32)
// Relative names are joined to the working directory with a single separator. "./" components and
// doubled separators are dropped, while ".." is kept as it stands. With an empty working directory
// the name is returned as it is, and an empty name stays empty.
TEST(ModulePathTest, RelativeNamesAreJoinedToTheWorkingDirectory) {
    struct Case {
        const char* name;
        const char* workingDirectory;
        const char* absolute;
    };
    const Case cases[] = {
        {"/opt/dtm/module.so", "/home/user", "/opt/dtm/module.so"},
        {"./module.so", "/home/user", "/home/user/module.so"},
        {"lib/./module.so", "/home/user/", "/home/user/lib/module.so"},
        {"../lib//module.so", "/home/user", "/home/user/../lib/module.so"},
        {"module.so", "/", "/module.so"},
        {"module.so", "", "module.so"},  // no working directory: the name as it is
        {"", "/home/user", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::AbsoluteFileName(c.name, c.workingDirectory), c.absolute) << c.name << " in " << c.workingDirectory;
    }
}
#endif

}  // namespace
