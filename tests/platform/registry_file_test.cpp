// What stands at the registry's location: only a regular file within the size bound is a
// store; a FIFO, a device node, a directory, an oversized file, a loop of links anywhere on
// the way, a link into a missing folder or a name of a folder is refused without blocking,
// without reading it whole and without writing anything; a symbolic link is followed and
// its target replaced in the target's directory, unless another user planted it in a
// shared folder; the store is written in the folder the walk found, whatever becomes of the
// names on the way meanwhile; a rewrite keeps the store's mode, owner and group and is never
// more readable than the store; a change never grows the store past what it can read back.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "module/module_information.h"
#include "platform/registry_store.h"
#include "platform_test_support.h"

namespace {

using namespace platform;
using namespace platform_test;
using Strings = std::vector<std::string>;

constexpr const char* kDeviceKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx";
constexpr std::int32_t kBadStoreHresult = static_cast<std::int32_t>(0x800703F1u);
constexpr std::int32_t kAccessDeniedHresult = static_cast<std::int32_t>(0x80070005u);
constexpr std::int32_t kQuotaHresult = static_cast<std::int32_t>(0x80070265u);
constexpr std::size_t kSizeBound = std::size_t{16} << 20;
constexpr const char* kEmptyStore = "REGISTRY HKEY_LOCAL_MACHINE 1\n";
constexpr uid_t kOtherUser = 12345;  // no account of this machine
constexpr uid_t kThirdUser = 23456;

using RegistryFileTest = RegistryStoreTest;

// The kind and size of what stands at a path, without following a link.
std::string Describe(const fs::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "missing";
    return std::to_string(info.st_mode & S_IFMT) + ":" + std::to_string(info.st_size);
}

void EmptyDirectory(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

std::uintmax_t SizeOf(const fs::path& file) { return fs::file_size(file); }

// Writes a valid store of exactly `size` bytes: the key "Other" with large text values.
void WriteStoreOfSize(const fs::path& file, std::size_t size) {
    std::string text = std::string(kEmptyStore) + "\n[Other]\n";
    constexpr std::size_t kFrame = 12;  // "vNNNNN"="" and the line's end
    ASSERT_GE(size, text.size() + kFrame);
    for (int i = 0; text.size() < size; ++i) {
        const std::string number = std::to_string(100000 + i);  // 6 digits for up to 900000 values
        const std::string name = "v" + number.substr(1);
        const std::size_t left = size - text.size();
        // The last value takes what is left; none leaves less than one whole line behind.
        const std::size_t length = left <= 2 * 65536 ? left - kFrame : 65536;
        text += '"' + std::string(name) + "\"=\"" + std::string(length, 'x') + "\"\n";
    }
    std::ofstream(file, std::ios::binary) << text;
}

// Equal texts; a failure names the sizes and the first offset where they differ, not the
// texts themselves (a store near the size bound is 16 MiB).
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    const auto difference = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return ::testing::AssertionFailure() << "the text has " << actual.size() << " bytes, " << expected.size()
                                         << " expected; they differ first at offset "
                                         << (difference.first - actual.begin());
}

// From here on in this process getrandom fails with `error`, as in a sandbox without it.
bool FailGetrandom(int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The store's own change, run on the store's location: it adds a key, and on its `pass`-th
// run (1: before the lock is taken, 2: under it, after the store was read) it first lets
// `meanwhile` change what stands on the way.
std::int32_t ChangeWith(int pass, const std::function<void()>& meanwhile) {
    int runs = 0;
    return registry_store::Modify(RegistryFileLocation(), [&](registry_store::Store& store, bool& changed) {
        if (++runs == pass) meanwhile();
        registry_store::AddKeyWithParents(store, "SOFTWARE");
        changed = true;
        return ERROR_SUCCESS;
    });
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
        EmptyDirectory(directory.path());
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

TEST_F(RegistryFileTest, ChangeThatWouldPassTheSizeBoundIsRefusedAndTheStoreKept) {
    WriteStoreOfSize(store, kSizeBound - 100);
    Key root;
    Key key;
    ASSERT_EQ(Connect(root), ERROR_SUCCESS);
    ASSERT_EQ(OpenKey(root.get(), "Other", KEY_WRITE, key.out()), ERROR_SUCCESS);
    const auto set = [&](const char* name, std::size_t length) {
        const std::string text(length, 'y');
        return SetValue(key.get(), name, REG_SZ, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                        static_cast<std::uint32_t>(length + 1));
    };

    // "a"="..." and the line's end: 7 bytes besides the text. A store of exactly the bound fits.
    EXPECT_EQ(set("a", 100 - 7), ERROR_SUCCESS);
    EXPECT_EQ(SizeOf(store), kSizeBound);
    const std::string full = ReadFile(store);

    EXPECT_EQ(set("b", 0), ERROR_REGISTRY_QUOTA_LIMIT);
    EXPECT_EQ(set("a", 100 - 6), ERROR_REGISTRY_QUOTA_LIMIT);
    EXPECT_TRUE(SameText(ReadFile(store), full));
    EXPECT_EQ(DirectoryEntries(directory.path()), Strings{"HKEY_LOCAL_MACHINE.reg"});
    // What shrinks the store is still done, and it loads.
    EXPECT_EQ(set("a", 0), ERROR_SUCCESS);
    EXPECT_EQ(SizeOf(store), kSizeBound - (100 - 7));
    EXPECT_EQ(OpenResult("Other"), ERROR_SUCCESS);
}

// A registration into a store near the bound: what does not fit is refused, what was written
// stays readable, and unregistration removes it.
TEST_F(RegistryFileTest, RegistrationNearTheSizeBoundLeavesAStoreThatLoads) {
    // The bytes that the device key with its parents, and the whole registration, add.
    const fs::path scratch = directory.path() / "scratch.reg";
    setenv(kRegistryFileVariable, scratch.c_str(), 1);
    {
        Key root;
        Key key;
        ASSERT_EQ(Connect(root), ERROR_SUCCESS);
        ASSERT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, key.out(), nullptr), ERROR_SUCCESS);
    }
    const std::size_t keys = SizeOf(scratch) - std::string_view(kEmptyStore).size();
    ASSERT_EQ(DllRegisterServer(), 0);
    const std::size_t whole = SizeOf(scratch) - std::string_view(kEmptyStore).size();
    fs::remove(scratch);
    setenv(kRegistryFileVariable, store.c_str(), 1);

    struct Case {
        const char* what;
        std::size_t room;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"no room for the keys", keys - 1, kQuotaHresult},
        {"room for the keys and some values", keys + (whole - keys) / 2, kQuotaHresult},
        {"room for all of it, to the bound", whole, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStoreOfSize(store, kSizeBound - c.room);
        const std::string before = ReadFile(store);
        const std::size_t others = ValuesOf("Other").size();

        EXPECT_EQ(DllRegisterServer(), c.expected);
        EXPECT_LE(SizeOf(store), kSizeBound);
        EXPECT_EQ(ValuesOf("Other").size(), others);
        if (c.room < keys) {
            EXPECT_TRUE(SameText(ReadFile(store), before));
        } else {
            EXPECT_EQ(ValuesOf(kDeviceKey).size() == 5u, c.expected == 0);
        }

        EXPECT_EQ(DllUnregisterServer(), 0);
        EXPECT_EQ(OpenResult(kDeviceKey), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(ValuesOf("Other").size(), others);
        EXPECT_EQ(DirectoryEntries(directory.path()), Strings{"HKEY_LOCAL_MACHINE.reg"});
    }
}

// A folder on the way swapped for a link to another folder once the location was walked:
// the store is still read and written in the folder the walk found, never behind the link.
TEST_F(RegistryFileTest, FolderSwappedForALinkMeanwhileIsNotFollowed) {
    const fs::path folder = directory.path() / "d";
    const fs::path moved = directory.path() / "d.old";
    const fs::path other = directory.path() / "other";
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass == 1 ? "before the lock" : "under the lock");
        EmptyDirectory(directory.path());
        fs::create_directory(folder);
        fs::create_directory(other);
        { std::ofstream(folder / "store.reg") << kEmptyStore; }
        { std::ofstream(other / "store.reg") << "not this one"; }
        ASSERT_EQ(chmod((other / "store.reg").c_str(), 0600), 0);
        setenv(kRegistryFileVariable, (folder / "store.reg").c_str(), 1);

        EXPECT_EQ(ChangeWith(pass, [&] {
                      fs::rename(folder, moved);
                      fs::create_directory_symlink("other", folder);
                  }),
                  ERROR_SUCCESS);
        EXPECT_TRUE(fs::is_symlink(folder));
        EXPECT_EQ(DirectoryEntries(other), Strings{"store.reg"});
        EXPECT_EQ(ReadFile(other / "store.reg"), "not this one");
        EXPECT_EQ(DirectoryEntries(moved), Strings{"store.reg"});
        EXPECT_NE(ReadFile(moved / "store.reg").find("[SOFTWARE]"), std::string::npos);
    }
}

// What stands at the store's name when it is read under the lock must be a regular file; a
// store replaced after that read is replaced again with the store's own mode.
TEST_F(RegistryFileTest, StoreReplacedMeanwhileIsNeitherFollowedNorCopied) {
    const fs::path target = directory.path() / "open.reg";
    const auto toLink = [&] {
        fs::remove(store);
        fs::create_symlink(target.filename(), store);
    };
    struct Case {
        const char* what;
        int pass;
        std::function<void()> replace;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"link before the lock", 1, toLink, ERROR_BADDB},
        {"FIFO before the lock", 1, [&] {
             fs::remove(store);
             mkfifo(store.c_str(), 0600);
         }, ERROR_BADDB},
        {"folder before the lock", 1, [&] {
             fs::remove(store);
             fs::create_directory(store);
         }, ERROR_BADDB},
        {"link after the locked read", 2, toLink, ERROR_SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyDirectory(directory.path());
        { std::ofstream(store) << kEmptyStore; }
        ASSERT_EQ(chmod(store.c_str(), 0600), 0);
        { std::ofstream(target) << kEmptyStore; }
        ASSERT_EQ(chmod(target.c_str(), 0777), 0);
        std::string after;

        EXPECT_EQ(ChangeWith(c.pass, [&] {
                      c.replace();
                      after = Describe(store);
                  }),
                  c.expected);
        EXPECT_EQ(ReadFile(target), kEmptyStore);
        EXPECT_EQ(DirectoryEntries(directory.path()), (Strings{"HKEY_LOCAL_MACHINE.reg", "open.reg"}));
        if (c.expected != ERROR_SUCCESS) {
            EXPECT_EQ(Describe(store), after);
        } else {
            struct stat info {};
            ASSERT_EQ(lstat(store.c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_mode & 07777, 0600u);
        }
    }
}

// A writer that may not give the new file the store's group gives that group nothing: the
// store is at no time readable by a group that could not read it before.
TEST_F(RegistryFileTest, RewriteThatCannotKeepTheGroupGivesNoGroupRights) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
    const fs::path folder = directory.path() / "nobody";
    const fs::path file = folder / "store.reg";
    fs::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    { std::ofstream(file) << kEmptyStore; }
    ASSERT_EQ(chown(file.c_str(), kNobody, 0), 0);
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    setenv(kRegistryFileVariable, file.c_str(), 1);

    EXPECT_EQ(InUnprivilegedChild([] { return std::vector<std::int32_t>{DllRegisterServer()}; }),
              std::vector<std::int32_t>{0});
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(ValuesOf(kDeviceKey).size(), 5u);
}

// The randomness of the temporary name never decides a change: where getrandom is missing,
// has no entropy yet or is interrupted each time, registration still writes the key, and
// again over the store it wrote, leaving no temporary file.
TEST_F(RegistryFileTest, RegistrationSucceedsWhereGetrandomFails) {
    for (const int error : {ENOSYS, EAGAIN, EINTR}) {
        SCOPED_TRACE(std::strerror(error));
        fs::remove(store);
        EXPECT_EQ(InChild([error] { return FailGetrandom(error); },
                          [] { return std::vector<std::int32_t>{DllRegisterServer(), DllRegisterServer()}; }),
                  (std::vector<std::int32_t>{0, 0}));
        EXPECT_EQ(ValuesOf(kDeviceKey).size(), 5u);
        EXPECT_EQ(DirectoryEntries(directory.path()), Strings{"HKEY_LOCAL_MACHINE.reg"});
    }
}

// Links under /proc report no size; a text longer than the first buffer is read whole.
TEST_F(RegistryFileTest, LinkTextLongerThanTheFirstBufferIsReadWhole) {
    const fs::path deep = directory.path() / std::string(120, 'a') / std::string(120, 'b') / std::string(120, 'c');
    fs::create_directories(deep);
    const fs::path before = fs::current_path();
    fs::current_path(deep);
    setenv(kRegistryFileVariable, "/proc/self/cwd/s.reg", 1);
    const std::int32_t registered = DllRegisterServer();
    fs::current_path(before);
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(DirectoryEntries(deep), Strings{"s.reg"});
}

// A key written twice and a name written twice in a key: the values keep the order of their
// first appearance, and a name read again takes the later value.
TEST_F(RegistryFileTest, ReadingKeepsTheOrderAndTheLaterValueOfANameWrittenTwice) {
    {
        std::ofstream(store) << kEmptyStore
                             << "\n[K]\n\"a\"=\"1\"\n\"b\"=\"2\"\n\"a\"=dword:00000003\n"
                                "\n[L]\n\"x\"=\"0\"\n"
                                "\n[K]\n\"c\"=\"4\"\n\"b\"=\"5\"\n";
    }
    using Values = std::vector<RegistryValue>;
    EXPECT_EQ(ValuesOf("K"), (Values{{"a", REG_DWORD, std::string("\x03\0\0\0", 4)},
                                     {"b", REG_SZ, std::string("5", 2)},
                                     {"c", REG_SZ, std::string("4", 2)}}));
    EXPECT_EQ(ValuesOf("L"), (Values{{"x", REG_SZ, std::string("0", 2)}}));
}

}  // namespace
