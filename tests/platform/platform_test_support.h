// Helpers of the platform and module tests: a temporary directory, a registry store of the
// test's own, and running an operation without the right to write that store.
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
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
        std::string name = (fs::temp_directory_path() / "dtm-platform-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
        path_ = name;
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

// Every test gets a store of its own in a temporary directory.
class RegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override { setenv(platform::kRegistryFileVariable, store.c_str(), 1); }
    void TearDown() override { unsetenv(platform::kRegistryFileVariable); }

    // Runs `operation` in a child process that may not write the store's directory and
    // answers the codes it returned. As root (where permission bits do not stop writes) the
    // child drops to an unprivileged user; otherwise the directory is made read-only.
    std::vector<std::int32_t> WithoutWriteRights(const std::function<std::vector<std::int32_t>()>& operation) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        fs::permissions(directory.path(), fs::perms(0555));
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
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
        fs::permissions(directory.path(), fs::perms(0755));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
        return codes;
    }

    TemporaryDirectory directory;
    const fs::path store = directory.path() / "HKEY_LOCAL_MACHINE.reg";
};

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

}  // namespace platform_test
