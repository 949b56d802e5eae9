// The module loaded as the host loads it: its start-up finds its own file, and its
// exports hand out that path and register it.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "module/module_information.h"
#include "platform_test_support.h"

namespace {

using namespace platform_test;

// A loaded copy of the test module; unloaded at the end.
class LoadedModule {
public:
    explicit LoadedModule(const std::string& file) : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedModule() {
        if (handle_) dlclose(handle_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    template <typename Function>
    Function* Export(const char* name) const {
        return reinterpret_cast<Function*>(dlsym(handle_, name));
    }

    // The module's own answers for its path and the path without extension.
    std::pair<std::string, std::string> Paths() const {
        auto* getInformation = Export<IModuleInformation*()>("GetInformation");
        if (!getInformation) return {};
        std::unique_ptr<IModuleInformation> information(getInformation());
        return {std::string(information->GetModulePath().view()),
                std::string(information->GetModulePathWithoutExtension().view())};
    }

private:
    void* handle_;
};

using LoadedModuleTest = RegistryStoreTest;

TEST_F(LoadedModuleTest, FindsItsOwnFileAndRegistersIt) {
    const std::string file = TEST_MODULE_FILE;
    LoadedModule module(file);
    ASSERT_TRUE(module.loaded()) << dlerror();
    EXPECT_EQ(module.Paths(), std::make_pair(file, file.substr(0, file.rfind('.'))));

    auto* registerServer = module.Export<std::int32_t()>("DllRegisterServer");
    auto* unregisterServer = module.Export<std::int32_t()>("DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);
    EXPECT_EQ(registerServer(), 0);
    platform::RegistryValue path;
    {
        Key root;
        Key key;
        ASSERT_EQ(Connect(root), platform::ERROR_SUCCESS);
        ASSERT_EQ(platform::OpenKey(root.get(), "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx",
                                    platform::KEY_READ, key.out()),
                  platform::ERROR_SUCCESS);
        ASSERT_EQ(platform::QueryValue(key.get(), "DLLPATH", &path), platform::ERROR_SUCCESS);
    }
    EXPECT_EQ(path.data, file + '\0');
    EXPECT_EQ(unregisterServer(), 0);
}

TEST_F(LoadedModuleTest, PathWithoutExtensionCutsAtTheLastDotOfTheWholePath) {
    // A copy without extension in a directory whose name has a dot.
    const fs::path copy = directory.path() / "modules.d" / "VNX11_152D_0401";
    fs::create_directories(copy.parent_path());
    fs::copy_file(TEST_MODULE_FILE, copy);
    LoadedModule module(copy.string());
    ASSERT_TRUE(module.loaded()) << dlerror();
    EXPECT_EQ(module.Paths(), std::make_pair(copy.string(), (directory.path() / "modules").string()));
}

// Loaded by a name relative to the working directory, the module still knows and registers
// its absolute path, so another process can use the registered one.
TEST_F(LoadedModuleTest, RelativeNameBecomesAbsolute) {
    const fs::path copy = directory.path() / "lib" / "VNX11_152D_0401.so";
    fs::create_directories(copy.parent_path());
    fs::copy_file(TEST_MODULE_FILE, copy);
    const fs::path before = fs::current_path();
    fs::current_path(directory.path());
    LoadedModule module("./lib/./VNX11_152D_0401.so");
    fs::current_path(before);
    ASSERT_TRUE(module.loaded()) << dlerror();
    EXPECT_EQ(module.Paths(), std::make_pair(copy.string(), (directory.path() / "lib" / "VNX11_152D_0401").string()));

    auto* registerServer = module.Export<std::int32_t()>("DllRegisterServer");
    ASSERT_NE(registerServer, nullptr);
    EXPECT_EQ(registerServer(), 0);
    EXPECT_NE(ReadFile(store).find("\"DLLPATH\"=\"" + copy.string() + "\""), std::string::npos) << ReadFile(store);
}

}  // namespace
