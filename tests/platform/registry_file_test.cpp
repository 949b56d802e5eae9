// What stands at the registry's location: only a regular file within the size bound is a
// store; a FIFO, a device node, a directory, an oversized file or a loop of links is refused
// without blocking, without reading it whole and without writing anything; a symbolic link
// is followed and its target replaced in the target's directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "module/module_information.h"
#include "platform_test_support.h"

namespace {

using namespace platform;
using namespace platform_test;
using Strings = std::vector<std::string>;

constexpr const char* kDeviceKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx";
constexpr std::int32_t kBadStoreHresult = static_cast<std::int32_t>(0x800703F1u);

using RegistryFileTest = RegistryStoreTest;

// The kind and size of what stands at a path, without following a link.
std::string Describe(const fs::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "missing";
    return std::to_string(info.st_mode & S_IFMT) + ":" + std::to_string(info.st_size);
}

TEST_F(RegistryFileTest, NonStoresAreRefusedAndLeftAsTheyAre) {
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> make;  // false: cannot be made here (skipped)
    };
    const Case cases[] = {
        {"FIFO", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; }},
        {"character device (like /dev/zero)",
         [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0; }},
        {"directory", [](const fs::path& p) { return fs::create_directory(p); }},
        {"file over 16 MiB",
         [](const fs::path& p) {
             { std::ofstream(p) << "REGISTRY HKEY_LOCAL_MACHINE 1\n"; }
             fs::resize_file(p, (std::uintmax_t{16} << 20) + 1);
             return true;
         }},
        {"loop of links",
         [](const fs::path& p) {
             fs::create_symlink(p.filename().string() + ".other", p);
             fs::create_symlink(p.filename(), p.string() + ".other");
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(store);
        fs::remove(store.string() + ".other");
        if (!c.make(store)) {
            ADD_FAILURE() << "cannot make a " << c.what << " here" << (geteuid() != 0 ? " (needs root)" : "");
            continue;
        }
        const std::string before = Describe(store);
        const Strings entries = DirectoryEntries(directory.path());

        Key root;
        Key key;
        ASSERT_EQ(Connect(root), ERROR_SUCCESS);
        EXPECT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, key.out(), nullptr), ERROR_BADDB);
        EXPECT_EQ(OpenKey(root.get(), "SOFTWARE", KEY_READ, key.out()), ERROR_BADDB);
        EXPECT_EQ(DllRegisterServer(), kBadStoreHresult);
        EXPECT_EQ(DllUnregisterServer(), kBadStoreHresult);

        EXPECT_EQ(Describe(store), before);
        EXPECT_EQ(DirectoryEntries(directory.path()), entries);
    }
}

TEST_F(RegistryFileTest, LinkIsFollowedAndItsTargetReplacedInItsOwnDirectory) {
    const fs::path elsewhere = directory.path() / "elsewhere";
    const fs::path target = elsewhere / "machine.reg";
    fs::create_directory(elsewhere);
    fs::create_symlink("elsewhere/machine.reg", store);  // relative to the link's directory

    // A link to a store not yet written: registering creates the target.
    EXPECT_EQ(DllRegisterServer(), 0);
    EXPECT_TRUE(fs::is_symlink(store));
    ASSERT_TRUE(fs::is_regular_file(target));
    EXPECT_EQ(ValuesOf(kDeviceKey).size(), 5u);

    // Every later change replaces the target, never the link; no temporary file is left.
    const std::string registered = ReadFile(target);
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_TRUE(fs::is_symlink(store));
    EXPECT_EQ(fs::read_symlink(store), "elsewhere/machine.reg");
    EXPECT_NE(ReadFile(target), registered);
    EXPECT_EQ(DirectoryEntries(elsewhere), Strings{"machine.reg"});
    EXPECT_EQ(DirectoryEntries(directory.path()), (Strings{"HKEY_LOCAL_MACHINE.reg", "elsewhere"}));
}

}  // namespace
