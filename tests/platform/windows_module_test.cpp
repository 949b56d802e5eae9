// The module on Windows as a host there meets it: exactly five exports, by name and by
// their fixed ordinals; the directory lookup of the long path; its long path when Windows
// loaded it through short (8.3) or lower-case names; and unregistration without the right
// to write.
#include "platform_test_support.h"

// After the registry layer's header: from here on the system's macros of the same names
// apply, so this file uses the system's registry API directly.
#include <windows.h>
#include <sddl.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/module_app.h"
#include "module/module_information.h"
#include "tests/support/shared_library.h"

namespace {

using platform_test::TemporaryDirectory;
using platform_test::fs::path;
using test_support::BuiltFile;
using test_support::SharedLibrary;
using Exports = std::vector<std::pair<std::string, int>>;

constexpr const char* kParentKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47";
constexpr const char* kDeviceKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx";
constexpr std::int32_t kAccessDenied = static_cast<std::int32_t>(0x80070005u);

// The image of this build's width: PE32 for i386, PE32+ for x86-64.
#if defined(_WIN64)
constexpr WORD kMachine = IMAGE_FILE_MACHINE_AMD64;
constexpr WORD kOptionalHeaderMagic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
#else
constexpr WORD kMachine = IMAGE_FILE_MACHINE_I386;
constexpr WORD kOptionalHeaderMagic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
#endif

// The export table of a loaded module as its image holds it: each name with its ordinal.
Exports ExportTable(const void* base) {
    const auto* image = static_cast<const unsigned char*>(base);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    EXPECT_EQ(headers->FileHeader.Machine, kMachine);
    EXPECT_EQ(headers->OptionalHeader.Magic, kOptionalHeaderMagic);
    const IMAGE_DATA_DIRECTORY& entry = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(image + entry.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(image + directory->AddressOfNames);
    const auto* ordinals = reinterpret_cast<const WORD*>(image + directory->AddressOfNameOrdinals);
    Exports exports;
    for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
        exports.emplace_back(reinterpret_cast<const char*>(image + names[i]),
                             static_cast<int>(directory->Base + ordinals[i]));
    }
    EXPECT_EQ(directory->NumberOfFunctions, exports.size()) << "exports without a name";
    return exports;
}

TEST(WindowsModuleTest, ExportsFiveFunctionsByNameWithTheirOrdinals) {
    SharedLibrary module(BuiltFile(MODULE_FILE));
    ASSERT_TRUE(module.loaded()) << module.error();
    const Exports expected = {{"DllRegisterServer", 3},       {"DllUnregisterServer", 4},
                              {"GetAttributeCalcDataCategory", 5}, {"GetAttributeCalculation", 6},
                              {"GetInformation", 7}};
    EXPECT_EQ(ExportTable(module.base()), expected);
    for (const auto& [name, ordinal] : expected) {
        void (*const byName)() = module.Export<void()>(name.c_str());
        EXPECT_NE(byName, nullptr) << name;
        EXPECT_EQ(module.Export<void()>(ordinal), byName) << name;
    }
    for (int ordinal : {1, 2, 8}) EXPECT_EQ(module.Export<void()>(ordinal), nullptr) << ordinal;
}

TEST(WindowsModuleTest, FileSystemLookupFindsLongNamesOrFallsBack) {
    const TemporaryDirectory temporary;
    const path file = temporary.path() / "Long Directory.d" / "Sub Directory" / "VNX11_152D_0401.dll";
    std::filesystem::create_directories(file.parent_path());
    { std::ofstream(file) << "module"; }
    char shortName[MAX_PATH];
    const DWORD length = GetShortPathNameA(file.string().c_str(), shortName, sizeof shortName);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, sizeof shortName);

    platform::FileSystemLookup lookup;
    const std::string missing = (file.parent_path() / "Missing" / "VNX11_152D_0401.dll").string();
    const std::string throughFile = file.string() + "\\more";
    EXPECT_EQ(std::string(LongModulePath(shortName, lookup).view()), file.string());
    EXPECT_EQ(std::string(LongModulePath(missing.c_str(), lookup).view()), missing);
    EXPECT_EQ(std::string(LongModulePath(throughFile.c_str(), lookup).view()), throughFile);
}

// A copy of the module in directories with long names, loaded through another name of the
// same file.
class ModuleCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(BuiltFile(MODULE_FILE), file);
    }

    // The module's answers for its path and its path without extension, loaded as `name`.
    static std::pair<std::string, std::string> PathsLoadedAs(const std::string& name) {
        SharedLibrary module(name);
        EXPECT_TRUE(module.loaded()) << module.error();
        auto* getInformation = module.Export<IModuleInformation*()>("GetInformation");
        if (!getInformation) return {};
        std::unique_ptr<IModuleInformation> information(getInformation());
        return {std::string(information->GetModulePath().view()),
                std::string(information->GetModulePathWithoutExtension().view())};
    }

    const TemporaryDirectory temporary;
    const path file = temporary.path() / "Varnexon Device Type Managers" / "Level Transmitter.d" / "VNX11_152D_0401.dll";
    const std::string longName = file.string();
    const std::string withoutExtension = longName.substr(0, longName.size() - 4);
};

TEST_F(ModuleCopyTest, LoadedThroughShortNamesAnswersItsLongPath) {
    char shortName[MAX_PATH];
    const DWORD length = GetShortPathNameA(longName.c_str(), shortName, sizeof shortName);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, sizeof shortName);
    ASSERT_EQ(std::string(shortName).find("Varnexon Device Type Managers"), std::string::npos) << shortName;

    EXPECT_EQ(PathsLoadedAs(shortName), std::make_pair(longName, withoutExtension));
}

TEST_F(ModuleCopyTest, LoadedThroughLowerCaseNamesAnswersTheNamesAsWritten) {
    std::string lowerCase = longName;
    std::transform(lowerCase.begin(), lowerCase.end(), lowerCase.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The drive part stays as it was given.
    const std::string expected = lowerCase.substr(0, 2) + longName.substr(2);

    EXPECT_EQ(PathsLoadedAs(lowerCase), std::make_pair(expected, expected.substr(0, expected.size() - 4)));
}

// Denies everyone the right to set values and to create keys at `key`.
void DenyWriting(const char* key) {
    HKEY open = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, WRITE_DAC, &open), ERROR_SUCCESS);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(D;OICI;0x6;;;WD)(A;OICI;KA;;;WD)",
                                                                     SDDL_REVISION_1, &descriptor, nullptr));
    EXPECT_EQ(RegSetKeySecurity(open, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
    LocalFree(descriptor);
    RegCloseKey(open);
}

using UnregistrationTest = platform_test::RegistryStoreTest;

TEST_F(UnregistrationTest, WithoutTheRightToWriteOnlyAKeyToDeleteIsDenied) {
    ASSERT_EQ(DllRegisterServer(), 0);
    DenyWriting(kParentKey);
    const std::string registered = Snapshot();
    EXPECT_EQ(DllUnregisterServer(), kAccessDenied);
    EXPECT_EQ(Snapshot(), registered);

    // Nothing to unregister is success, with or without rights.
    ASSERT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, kDeviceKey), ERROR_SUCCESS);
    EXPECT_EQ(DllUnregisterServer(), 0);
}

}  // namespace
