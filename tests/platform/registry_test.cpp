// The registry layer: keys and values kept in the store's file exactly as set, key names
// that are opaque, access rights, atomic replacement of the file, concurrent writers, and
// a store the process may not write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform_test_support.h"

namespace {

using namespace platform;
using namespace platform_test;
using Values = std::vector<RegistryValue>;
using Strings = std::vector<std::string>;
using Codes = std::vector<std::int32_t>;

// The last component holds blanks and slashes but no backslash, so it is a single key name
// directly under kParentKey.
constexpr const char* kDeviceKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx";
constexpr const char* kParentKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47";

// Keeps the terminating zero byte: Text("abc") gives 4 bytes "abc\0", while a plain std::string
// such as "abc" gives 3, so both forms can be checked to round-trip unchanged.
std::string Text(const char* text) { return std::string(text, std::char_traits<char>::length(text) + 1); }

// Passes the value's bytes and their count unchanged, so any zero bytes inside data reach SetValue
// as data.
std::int32_t Set(HKEY key, const RegistryValue& value) {
    return SetValue(key, value.name.c_str(), value.type, reinterpret_cast<const std::uint8_t*>(value.data.data()),
                    static_cast<std::uint32_t>(value.data.size()));
}

using RegistryTest = RegistryStoreTest;

TEST_F(RegistryTest, KeepsKeysAndValuesExactlyAcrossConnections) {
    // Each entry probes one storage rule: an unnamed value, quotes and backslashes in a name,
    // bytes above 0x7F and a newline in data, a missing terminator, inner zeros, empty data, a
    // two-byte DWORD and an unknown type number; all must come back byte for byte.
    const Values values = {
        {"DLLPATH", REG_SZ, Text("/opt/dtm/VNX11_152D_0401.so")},
        {"", REG_SZ, Text("the unnamed value")},
        {"quote \" and \\ in a name", REG_SZ, Text("Gr\xfc\xdf" "e\xa0\xa0|de| \"quoted\" C:\\dir\nnext line")},
        {"BottomBarStyle", REG_DWORD, std::string("\x01\x00\x00\x00", 4)},
        {"no terminator", REG_SZ, "abc"},
        {"inner zero", REG_SZ, std::string("a\0b\0", 4)},
        {"empty", REG_SZ, ""},
        {"bytes", REG_BINARY, std::string("\x00\xff\x7f\x0a", 4)},
        {"short number", REG_DWORD, std::string("\x02\x00", 2)},
        {"other type", 0x12345678, "x"},
    };
    {
        // The braces end both Key objects before the values are read back, so the check covers
        // what outlived this connection.
        Key root;
        Key key;
        std::uint32_t disposition = 0;
        ASSERT_EQ(Connect(root), ERROR_SUCCESS);
        ASSERT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, key.out(), &disposition), ERROR_SUCCESS);
        // The fixture's store starts without this key, so the first create reports a new key; the
        // same call at the end must report an existing one.
        EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
        for (const auto& value : values) EXPECT_EQ(Set(key.get(), value), ERROR_SUCCESS) << value.name;
        // Setting a value again replaces it where it stands.
        EXPECT_EQ(Set(key.get(), {"DLLPATH", REG_SZ, Text("/opt/dtm/VNX11_152D_0401.so")}), ERROR_SUCCESS);
    }
    // The comparison is of the whole ordered list, so the second DLLPATH set must neither add an
    // entry nor move it from first place.
    EXPECT_EQ(ValuesOf(kDeviceKey), values);

    // The device name with its blanks and slashes is one key; the file system sees one file.
    Key root;
    Key parent;
    Strings names;
    ASSERT_EQ(Connect(root), ERROR_SUCCESS);
    ASSERT_EQ(OpenKey(root.get(), kParentKey, KEY_READ, parent.out()), ERROR_SUCCESS);
    ASSERT_EQ(ListSubKeys(parent.get(), &names), ERROR_SUCCESS);
    EXPECT_EQ(names, Strings{"Echovane M / KLT4x / PA / V4.xx"});
    // Only the store file exists, so the slashes in the device name created no directories.
    EXPECT_EQ(DirectoryEntries(directory.path()), Strings{"HKEY_LOCAL_MACHINE.reg"});
    // Creating the deepest key also made every level above it, each of which opens on its own.
    for (const char* level : {"SOFTWARE", "SOFTWARE\\Varnexon", "SOFTWARE\\Varnexon\\PB\\DTMs"}) {
        EXPECT_EQ(OpenResult(level), ERROR_SUCCESS) << level;
    }

    Key again;
    std::uint32_t disposition = 0;
    EXPECT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, again.out(), &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
}

// Every rejected call must leave the store's bytes as they were before the calls.
TEST_F(RegistryTest, AnswersErrorsAndChangesNothingOnThem) {
    Key root;
    ASSERT_EQ(Connect(root), ERROR_SUCCESS);
    Key device;
    ASSERT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, device.out(), nullptr), ERROR_SUCCESS);
    ASSERT_EQ(Set(device.get(), {"DLLPATH", REG_SZ, Text("x")}), ERROR_SUCCESS);
    const std::string before = ReadFile(store);

    Key unused;
    Key reader;
    RegistryValue value;
    ASSERT_EQ(OpenKey(root.get(), kDeviceKey, KEY_READ, reader.out()), ERROR_SUCCESS);
    // The calls run in order while the array is initialised, before any comparison; all share
    // unused, which must still be null afterwards.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"open a missing key", OpenKey(root.get(), "SOFTWARE\\Missing", KEY_READ, unused.out())},
        {"empty name inside", CreateKey(root.get(), "SOFTWARE\\\\Varnexon", KEY_WRITE, unused.out(), nullptr)},
        {"leading separator", CreateKey(root.get(), "\\SOFTWARE", KEY_WRITE, unused.out(), nullptr)},
        {"trailing separator", CreateKey(root.get(), "SOFTWARE\\", KEY_WRITE, unused.out(), nullptr)},
        {"control byte", CreateKey(root.get(), "SOFTWARE\\a\nb", KEY_WRITE, unused.out(), nullptr)},
        {"delete a missing key", DeleteKey(root.get(), "SOFTWARE\\Missing")},
        {"delete a key with sub-keys", DeleteKey(root.get(), kParentKey)},
        {"query through a write-only key", QueryValue(device.get(), "DLLPATH", &value)},
        {"set through a read-only key", Set(reader.get(), {"DLLPATH", REG_SZ, Text("y")})},
        {"query a missing value", QueryValue(reader.get(), "Missing", &value)},
        {"another machine", ConnectRegistry("\\\\server", HKEY_LOCAL_MACHINE, unused.out())},
        {"no key", CloseKey(nullptr)},
    };
    // Matched to cases by index; deleting a key that still has sub-keys answers access denied
    // rather than a separate error.
    const std::int32_t expected[] = {
        ERROR_FILE_NOT_FOUND,    ERROR_INVALID_PARAMETER, ERROR_INVALID_PARAMETER, ERROR_INVALID_PARAMETER,
        ERROR_INVALID_PARAMETER, ERROR_FILE_NOT_FOUND,    ERROR_ACCESS_DENIED,     ERROR_ACCESS_DENIED,
        ERROR_ACCESS_DENIED,     ERROR_FILE_NOT_FOUND,    ERROR_BAD_NETPATH,       ERROR_INVALID_HANDLE,
    };
    // Keeps the two arrays the same length, so adding a case without its expected code fails to
    // compile.
    static_assert(std::size(cases) == std::size(expected));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].second, expected[i]) << cases[i].first;
    EXPECT_EQ(unused.get(), nullptr);
    EXPECT_EQ(ReadFile(store), before);

    // A key deleted under an open handle.
    EXPECT_EQ(DeleteKey(root.get(), kDeviceKey), ERROR_SUCCESS);
    // Both handles opened before the delete now fail, for writing and for reading alike, while the
    // parent key stays.
    EXPECT_EQ(Set(device.get(), {"DLLPATH", REG_SZ, Text("z")}), ERROR_KEY_DELETED);
    EXPECT_EQ(QueryValue(reader.get(), "DLLPATH", &value), ERROR_KEY_DELETED);
    EXPECT_EQ(OpenResult(kParentKey), ERROR_SUCCESS);
}

// Passes only if a write leaves a new file under the store's name, with mode 0644, and no other
// file behind beside the hard link.
TEST_F(RegistryTest, ReplacesTheFileInsteadOfRewritingIt) {
    Key root;
    Key key;
    ASSERT_EQ(Connect(root), ERROR_SUCCESS);
    ASSERT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, key.out(), nullptr), ERROR_SUCCESS);
    ASSERT_EQ(Set(key.get(), {"Description", REG_SZ, Text("Level (Radar)")}), ERROR_SUCCESS);

    // A second name for the file as it is now: a rewrite in place would change it too.
    const fs::path old = directory.path() / "old";
    fs::create_hard_link(store, old);
    const std::string before = ReadFile(store);
    struct stat original {};
    ASSERT_EQ(stat(store.c_str(), &original), 0);

    ASSERT_EQ(Set(key.get(), {"BottomBarStyle", REG_DWORD, std::string("\x01\0\0\0", 4)}), ERROR_SUCCESS);
    struct stat replaced {};
    ASSERT_EQ(stat(store.c_str(), &replaced), 0);
    // A new inode number shows the name now points at a different file.
    EXPECT_NE(replaced.st_ino, original.st_ino);
    EXPECT_EQ(ReadFile(old), before);
    EXPECT_NE(ReadFile(store), before);
    EXPECT_EQ(replaced.st_mode & 0777, 0644u);
    EXPECT_EQ(DirectoryEntries(directory.path()), (Strings{"HKEY_LOCAL_MACHINE.reg", "old"}));
}

// Four child processes each set 10 distinct names such as "2.7"; 40 values at the end shows that
// no writer's replacement of the file dropped another's values.
TEST_F(RegistryTest, ConcurrentWritersLoseNothing) {
    constexpr int kWriters = 4;
    constexpr int kValuesEach = 10;
    std::vector<pid_t> children;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t child = fork();
        if (child == 0) {
            Key root;
            Key key;
            bool ok = Connect(root) == ERROR_SUCCESS &&
                      CreateKey(root.get(), kDeviceKey, KEY_WRITE, key.out(), nullptr) == ERROR_SUCCESS;
            for (int i = 0; ok && i < kValuesEach; ++i) {
                const std::string name = std::to_string(writer) + "." + std::to_string(i);
                ok = Set(key.get(), {name, REG_SZ, Text("v")}) == ERROR_SUCCESS;
            }
            // _exit ends the child without running the exit handlers it inherited from the test
            // process; the status reports whether all its calls succeeded.
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child that crashed or hit any failing call fails here, before the count is checked.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ValuesOf(kDeviceKey).size(), static_cast<std::size_t>(kWriters * kValuesEach));
}

// Connecting and reading must still work with write rights withheld, while every call that would
// write is refused.
TEST_F(RegistryTest, StoreThatMayNotBeWrittenDeniesWriting) {
    {
        Key root;
        Key key;
        ASSERT_EQ(Connect(root), ERROR_SUCCESS);
        ASSERT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, key.out(), nullptr), ERROR_SUCCESS);
        ASSERT_EQ(Set(key.get(), {"Description", REG_SZ, Text("Level (Radar)")}), ERROR_SUCCESS);
    }
    const std::string before = ReadFile(store);

    const Codes codes = WithoutWriteRights([] {
        Key root;
        Key created;
        Key existing;
        Key writer;
        Key reader;
        RegistryValue value;
        Codes answers;
        answers.push_back(Connect(root));
        answers.push_back(CreateKey(root.get(), "SOFTWARE\\New", KEY_WRITE, created.out(), nullptr));
        answers.push_back(CreateKey(root.get(), kDeviceKey, KEY_WRITE, existing.out(), nullptr));
        answers.push_back(OpenKey(root.get(), kDeviceKey, KEY_WRITE, writer.out()));
        answers.push_back(DeleteKey(root.get(), kDeviceKey));
        answers.push_back(OpenKey(root.get(), kDeviceKey, KEY_READ, reader.out()));
        answers.push_back(QueryValue(reader.get(), "Description", &value));
        // The comparison is folded into the list as 0 or -1 so that a single EXPECT checks it with
        // the return codes.
        answers.push_back(value == RegistryValue{"Description", REG_SZ, Text("Level (Radar)")} ? 0 : -1);
        return answers;
    });
    EXPECT_EQ(codes, (Codes{ERROR_SUCCESS, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED,
                            ERROR_ACCESS_DENIED, ERROR_SUCCESS, ERROR_SUCCESS, 0}));
    EXPECT_EQ(ReadFile(store), before);
    // The refused writes left no extra file in the directory.
    EXPECT_EQ(DirectoryEntries(directory.path()), Strings{"HKEY_LOCAL_MACHINE.reg"});
}

// Both the create and the open must refuse the damaged store with ERROR_BADDB and leave its bytes
// untouched.
TEST_F(RegistryTest, DamagedStoreIsNeitherReadNorOverwritten) {
    { std::ofstream(store) << "[SOFTWARE]\n\"a\"=\"b\"\n"; }
    const std::string before = ReadFile(store);
    Key root;
    Key key;
    ASSERT_EQ(Connect(root), ERROR_SUCCESS);
    EXPECT_EQ(CreateKey(root.get(), kDeviceKey, KEY_WRITE, key.out(), nullptr), ERROR_BADDB);
    EXPECT_EQ(OpenKey(root.get(), "SOFTWARE", KEY_READ, key.out()), ERROR_BADDB);
    EXPECT_EQ(ReadFile(store), before);
}

TEST_F(RegistryTest, CreatesTheStoreDirectoryWhenFirstWritten) {
    const fs::path nested = directory.path() / "var" / "lib" / "registry.reg";
    // The variable points to a file whose parent directories do not exist yet.
    setenv(kRegistryFileVariable, nested.c_str(), 1);
    EXPECT_EQ(RegistryFileLocation(), nested.string());
    // A read against the missing file reports a missing key and must not create the directories.
    EXPECT_EQ(OpenResult("SOFTWARE"), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(fs::exists(nested.parent_path()));

    Key root;
    Key key;
    ASSERT_EQ(Connect(root), ERROR_SUCCESS);
    // The first write creates the missing parent directories as well as the file.
    ASSERT_EQ(CreateKey(root.get(), "SOFTWARE", KEY_WRITE, key.out(), nullptr), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_regular_file(nested));
}

TEST_F(RegistryTest, LocationComesFromTheEnvironment) {
    // The fixture has set the variable to its own store, and that path is returned as given.
    EXPECT_EQ(RegistryFileLocation(), store.string());
    setenv(kRegistryFileVariable, "", 1);
    // An empty value counts as unset and falls back to kDefaultRegistryFile.
    EXPECT_EQ(RegistryFileLocation(), kDefaultRegistryFile);
    unsetenv(kRegistryFileVariable);
    EXPECT_EQ(RegistryFileLocation(), "/var/lib/dtm-registry/HKEY_LOCAL_MACHINE.reg");
}

}  // namespace
