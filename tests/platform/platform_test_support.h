// Helpers of the platform and module tests: a temporary directory, a registry of the
// test's own, and reading keys back. On Linux the registry is a store file of the test's
// own, and an operation can run without the right to write it; on Windows it is the
// system's registry (Wine's, of the test run's prefix), with the module's keys removed
// before and after every test.
#pragma once

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace platform {
inline void PrintTo(const RegistryValue& value, std::ostream* out) {
    *out << "{\"" << value.name << "\", type " << value.type << ", " << ::testing::PrintToString(value.data) << "}";
}
}  // namespace platform

namespace platform_test {

namespace fs = std::filesystem;

// A new directory, readable by everyone, removed with its contents at the end.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path candidate = fs::temp_directory_path() / ("dtm-platform-" + std::to_string(random()));
            if (fs::create_directory(candidate)) path_ = candidate;
        }
        if (path_.empty()) throw std::runtime_error("no temporary directory could be made");
        fs::permissions(path_, fs::perms(0755));
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
            if (entry.is_directory(ignored)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> DirectoryEntries(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An open key that closes itself.
class Key {
public:
    Key() = default;
    ~Key() {
        if (key_) platform::CloseKey(key_);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    platform::HKEY* out() { return &key_; }
    platform::HKEY get() const { return key_; }

private:
    platform::HKEY key_ = nullptr;
};

inline std::int32_t Connect(Key& root) {
    return platform::ConnectRegistry(nullptr, platform::HKEY_LOCAL_MACHINE, root.out());
}

// Opens `path` for reading and answers its values; fails the test when it cannot.
inline std::vector<platform::RegistryValue> ValuesOf(const char* path) {
    Key root;
    Key key;
    std::vector<platform::RegistryValue> values;
    EXPECT_EQ(Connect(root), platform::ERROR_SUCCESS);
    EXPECT_EQ(platform::OpenKey(root.get(), path, platform::KEY_READ, key.out()), platform::ERROR_SUCCESS) << path;
    if (key.get()) {
        EXPECT_EQ(platform::ListValues(key.get(), &values), platform::ERROR_SUCCESS);
    }
    return values;
}

inline std::int32_t OpenResult(const char* path) {
    Key root;
    Key key;
    EXPECT_EQ(Connect(root), platform::ERROR_SUCCESS);
    return platform::OpenKey(root.get(), path, platform::KEY_READ, key.out());
}

// The key at `path` and everything below it as text, one line per key and per value; empty
// when the key is not there.
inline std::string TreeText(const std::string& path) {
    Key root;
    Key key;
    if (Connect(root) != platform::ERROR_SUCCESS) return "no registry";
    if (platform::OpenKey(root.get(), path.c_str(), platform::KEY_READ, key.out()) != platform::ERROR_SUCCESS) return "";
    std::vector<platform::RegistryValue> values;
    std::vector<std::string> subKeys;
    platform::ListValues(key.get(), &values);
    platform::ListSubKeys(key.get(), &subKeys);
    std::string text = "[" + path + "]\n";
    for (const auto& value : values) text += ::testing::PrintToString(value) + "\n";
    for (const auto& subKey : subKeys) text += TreeText(path + "\\" + subKey);
    return text;
}

#if defined(_WIN32)

// Every test starts and ends without the module's keys in the registry.
class RegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveTree(); }
    void TearDown() override { RemoveTree(); }

    // What the registry holds of the module's maker.
    std::string Snapshot() const { return TreeText(kMakerKey); }

private:
    static constexpr const char* kMakerKey = "SOFTWARE\\Varnexon";

    static void RemoveTree() {
        std::vector<std::string> keys;  // the tree, parents before their sub-keys
        CollectKeys(kMakerKey, keys);
        Key root;
        ASSERT_EQ(Connect(root), platform::ERROR_SUCCESS);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            ASSERT_EQ(platform::DeleteKey(root.get(), key->c_str()), platform::ERROR_SUCCESS) << *key;
        }
    }
    static void CollectKeys(const std::string& path, std::vector<std::string>& keys) {
        Key root;
        Key key;
        if (Connect(root) != platform::ERROR_SUCCESS) return;
        if (platform::OpenKey(root.get(), path.c_str(), platform::KEY_READ, key.out()) != platform::ERROR_SUCCESS) return;
        keys.push_back(path);
        std::vector<std::string> subKeys;
        platform::ListSubKeys(key.get(), &subKeys);
        for (const auto& subKey : subKeys) CollectKeys(path + "\\" + subKey, keys);
    }
};

#else

// Every test gets a store of its own in a temporary directory.
class RegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override { setenv(platform::kRegistryFileVariable, store.c_str(), 1); }
    void TearDown() override { unsetenv(platform::kRegistryFileVariable); }

    // The store's file; empty when there is none.
    std::string Snapshot() const { return fs::exists(store) ? ReadFile(store) : std::string(); }

    // Runs `operation` in a child process once `prepare` has set the child up (false: it
    // could not, and the child fails) and answers the codes it returned.
    static std::vector<std::int32_t> InChild(const std::function<bool()>& prepare,
                                             const std::function<std::vector<std::int32_t>()>& operation) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            if (!prepare()) _exit(3);
            const std::vector<std::int32_t> codes = operation();
            const auto bytes = static_cast<ssize_t>(codes.size() * sizeof(std::int32_t));
            _exit(write(channel[1], codes.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 4);
        }
        close(channel[1]);
        std::vector<std::int32_t> codes;
        std::int32_t code = 0;
        while (read(channel[0], &code, sizeof code) == static_cast<ssize_t>(sizeof code)) codes.push_back(code);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
        return codes;
    }

    // Runs `operation` in a child process and answers the codes it returned. As root the
    // child drops to the unprivileged user nobody (65534, group 65534, no other groups).
    static std::vector<std::int32_t> InUnprivilegedChild(const std::function<std::vector<std::int32_t>()>& operation) {
        const auto drop = [] {
            return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0);
        };
        return InChild(drop, operation);
    }

    // Runs `operation` in a child process that may not write the store's directory and
    // answers the codes it returned. As root (where permission bits do not stop writes) the
    // child drops to an unprivileged user; otherwise the directory is made read-only.
    std::vector<std::int32_t> WithoutWriteRights(const std::function<std::vector<std::int32_t>()>& operation) {
        fs::permissions(directory.path(), fs::perms(0555));
        const std::vector<std::int32_t> codes = InUnprivilegedChild(operation);
        fs::permissions(directory.path(), fs::perms(0755));
        return codes;
    }

    static constexpr uid_t kNobody = 65534;

    TemporaryDirectory directory;
    const fs::path store = directory.path() / "HKEY_LOCAL_MACHINE.reg";
};

#endif

}  // namespace platform_test
