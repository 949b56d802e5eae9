// The module loaded as the host loads it: its start-up finds its own file, and its
// exports hand out that path and register it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "module/module_information.h"
#include "platform_test_support.h"
#include "tests/support/shared_library.h"

namespace {

using namespace platform_test;
using test_support::SharedLibrary;

// The module's own answers for its path and the path without extension.
std::pair<std::string, std::string> Paths(const SharedLibrary& module) {
    auto* getInformation = module.Export<IModuleInformation*()>("GetInformation");
    if (!getInformation) return {};
    std::unique_ptr<IModuleInformation> information(getInformation());
    return {std::string(information->GetModulePath().view()),
            std::string(information->GetModulePathWithoutExtension().view())};
}

using LoadedModuleTest = RegistryStoreTest;

TEST_F(LoadedModuleTest, FindsItsOwnFileAndRegistersIt) {
    const std::string file = test_support::BuiltFile(TEST_MODULE_FILE);
    SharedLibrary module(file);
    ASSERT_TRUE(module.loaded()) << module.error();
    EXPECT_EQ(Paths(module), std::make_pair(file, file.substr(0, file.rfind('.'))));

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
    const TemporaryDirectory temporary;
    const fs::path copy = temporary.path() / "modules.d" / "VNX11_152D_0401";
    fs::create_directories(copy.parent_path());
    fs::copy_file(test_support::BuiltFile(TEST_MODULE_FILE), copy);
#if defined(_WIN32)
    // A trailing "." keeps Windows from adding ".dll" to a name without extension.
    SharedLibrary module(copy.string() + ".");
#else
    SharedLibrary module(copy.string());
#endif
    ASSERT_TRUE(module.loaded()) << module.error();
    EXPECT_EQ(Paths(module), std::make_pair(copy.string(), (temporary.path() / "modules").string()));
}

#if !defined(_WIN32)
// Loaded by a name relative to the working directory, the module still knows and registers
// its absolute path, so another process can use the registered one. (Windows always
// reports a module's full path.)
TEST_F(LoadedModuleTest, RelativeNameBecomesAbsolute) {
    const fs::path copy = directory.path() / "lib" / "VNX11_152D_0401.so";
    fs::create_directories(copy.parent_path());
    fs::copy_file(TEST_MODULE_FILE, copy);
    const fs::path before = fs::current_path();
    fs::current_path(directory.path());
    SharedLibrary module("./lib/./VNX11_152D_0401.so");
    fs::current_path(before);
    ASSERT_TRUE(module.loaded()) << module.error();
    EXPECT_EQ(Paths(module), std::make_pair(copy.string(), (directory.path() / "lib" / "VNX11_152D_0401").string()));

    auto* registerServer = module.Export<std::int32_t()>("DllRegisterServer");
    ASSERT_NE(registerServer, nullptr);
    EXPECT_EQ(registerServer(), 0);
    EXPECT_NE(ReadFile(store).find("\"DLLPATH\"=\"" + copy.string() + "\""), std::string::npos) << ReadFile(store);
}
#endif

}  // namespace
