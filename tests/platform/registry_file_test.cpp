// What stands at the registry's location: only a regular file within the size bound is a
// store; a FIFO, a device node, a directory, an oversized file, a loop of links anywhere on
// the way, a link into a missing folder or a name of a folder is refused without blocking,
// without reading it whole and without writing anything; a symbolic link is followed and
// its target replaced in the target's directory, unless another user planted it in a
// shared folder; a rewrite keeps the store's mode, owner and group.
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
constexpr std::int32_t kAccessDeniedHresult = static_cast<std::int32_t>(0x80070005u);
constexpr uid_t kOtherUser = 12345;  // no account of this machine
constexpr uid_t kThirdUser = 23456;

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
        const char* after = "";                      // appended to the store's name for the location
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
        {"loop of links in a folder of the location",
         [](const fs::path& p) {
             fs::create_symlink(p.filename(), p);
             return true;
         },
         "/store.reg"},
        {"link to a file in a missing folder",
         [](const fs::path& p) {
             fs::create_symlink("nowhere/x/y/new.reg", p);
             return true;
         }},
        {"location naming a folder", [](const fs::path&) { return true; }, "/"},
        {"link naming a folder",
         [](const fs::path& p) {
             fs::create_symlink("new/", p);
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(directory.path())) fs::remove_all(entry.path());
        if (!c.make(store)) {
            ADD_FAILURE() << "cannot make a " << c.what << " here" << (geteuid() != 0 ? " (needs root)" : "");
            continue;
        }
        setenv(kRegistryFileVariable, (store.string() + c.after).c_str(), 1);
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

// The kernel's rule for links in shared folders, whatever the machine's setting: a link in a
// sticky, world-writable folder is followed only when the effective user or the folder's
// owner owns it, be it the store's name or a folder on the way.
TEST_F(RegistryFileTest, LinkInASharedFolderIsFollowedOnlyWhenItsOwnerIsTrusted) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool linkToFolder;  // the link names the store's folder, not the store
        std::int32_t expected;
    };
    const Case cases[] = {
        {"another user's link in a shared folder", 01777, 0, kOtherUser, false, kAccessDeniedHresult},
        {"another user's link to a folder on the way", 01777, 0, kOtherUser, true, kAccessDeniedHresult},
        {"link of neither the user nor the folder's owner", 01777, kOtherUser, kThirdUser, false,
         kAccessDeniedHresult},
        {"the effective user's link", 01777, kOtherUser, 0, false, 0},
        {"the folder owner's link", 01777, kOtherUser, kOtherUser, false, 0},
        {"the folder owner's link to a folder on the way", 01777, kOtherUser, kOtherUser, true, 0},
        {"another user's link in a sticky folder only its owner writes", 01755, 0, kOtherUser, false, 0},
        {"another user's link in a world-writable folder without the sticky bit", 0777, 0, kOtherUser, false, 0},
    };
    const fs::path shared = directory.path() / "shared";
    const fs::path real = directory.path() / "real";
    const fs::path target = real / "machine.reg";
    const fs::path link = shared / "link";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(shared);
        fs::remove_all(real);
        fs::create_directory(shared);
        fs::create_directory(real);
        { std::ofstream(target) << "REGISTRY HKEY_LOCAL_MACHINE 1\n"; }
        ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
        fs::create_symlink(c.linkToFolder ? "../real" : "../real/machine.reg", link);
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        setenv(kRegistryFileVariable, (c.linkToFolder ? link / "machine.reg" : link).c_str(), 1);
        const std::string before = ReadFile(target);

        EXPECT_EQ(DllRegisterServer(), c.expected);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(DirectoryEntries(real), Strings{"machine.reg"});
        if (c.expected == 0) {
            EXPECT_EQ(ValuesOf(kDeviceKey).size(), 5u);
        } else {
            EXPECT_EQ(ReadFile(target), before);
            EXPECT_EQ(OpenResult("SOFTWARE"), ERROR_ACCESS_DENIED);
        }
    }
}

TEST_F(RegistryFileTest, RewriteKeepsTheStoresModeOwnerAndGroup) {
    struct Case {
        const char* what;
        bool exists;
        mode_t mode;
        uid_t owner;
        gid_t group;
    };
    const Case cases[] = {
        {"new store", false, 0644, geteuid(), getegid()},
        {"store only its owner may read", true, 0600, geteuid(), getegid()},
        {"another user's store, readable by its group", true, 0640, kOtherUser, kOtherUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != geteuid() && geteuid() != 0) continue;  // only root gives files away
        fs::remove(store);
        if (c.exists) {
            { std::ofstream(store) << "REGISTRY HKEY_LOCAL_MACHINE 1\n"; }
            ASSERT_EQ(chown(store.c_str(), c.owner, c.group), 0);
            ASSERT_EQ(chmod(store.c_str(), c.mode), 0);
        }
        EXPECT_EQ(DllRegisterServer(), 0);
        struct stat info {};
        ASSERT_EQ(stat(store.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(info.st_uid, c.owner);
        EXPECT_EQ(info.st_gid, c.group);
    }
}

}  // namespace
