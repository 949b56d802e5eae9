// Registration and unregistration as the host's installer sees them: the device key with
// its five values, overwriting, removing only the device key, nothing to remove, a store
// that may not be written and failures that are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "module/module_information.h"
#include "platform_test_support.h"

namespace {

using namespace platform;
using namespace platform_test;
using Values = std::vector<RegistryValue>;
using Strings = std::vector<std::string>;
using Codes = std::vector<std::int32_t>;

constexpr const char* kDeviceKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx";
constexpr const char* kParentKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47";
constexpr std::int32_t kAccessDenied = static_cast<std::int32_t>(0x80070005u);

const std::string kOne("\x01\x00\x00\x00", 4);

Values RegisteredValues() {
    return {
        {"DLLPATH", REG_SZ, std::string(ModulePath.ptr(), static_cast<std::size_t>(ModulePath.Length()) + 1)},
        {"Description", REG_SZ, std::string("Level (Radar)", 14)},
        {"TechnicalDescription", REG_SZ, std::string("1:17;5420,2,1", 14)},
        {"BottomBarStyle", REG_DWORD, kOne},
        {"WriteNotAvailableVariablesToDevice", REG_DWORD, kOne},
    };
}

// Values as they can be compared: the Linux store keeps the order in which they were set;
// the Windows registry lists them in an order of its own, so there they are sorted by name.
Values Comparable(Values values) {
#if defined(_WIN32)
    std::sort(values.begin(), values.end(),
              [](const RegistryValue& a, const RegistryValue& b) { return a.name < b.name; });
#endif
    return values;
}

void WriteKey(const char* path, const Values& values) {
    Key root;
    Key key;
    ASSERT_EQ(Connect(root), ERROR_SUCCESS);
    ASSERT_EQ(CreateKey(root.get(), path, KEY_WRITE, key.out(), nullptr), ERROR_SUCCESS);
    for (const auto& value : values) {
        ASSERT_EQ(SetValue(key.get(), value.name.c_str(), value.type,
                           reinterpret_cast<const std::uint8_t*>(value.data.data()),
                           static_cast<std::uint32_t>(value.data.size())),
                  ERROR_SUCCESS);
    }
}

Strings SubKeysOf(const char* path) {
    Key root;
    Key key;
    Strings names;
    EXPECT_EQ(Connect(root), ERROR_SUCCESS);
    EXPECT_EQ(OpenKey(root.get(), path, KEY_READ, key.out()), ERROR_SUCCESS);
    if (key.get()) {
        EXPECT_EQ(ListSubKeys(key.get(), &names), ERROR_SUCCESS);
    }
    return names;
}

using RegistrationTest = RegistryStoreTest;

TEST_F(RegistrationTest, RegisterWritesTheFiveValuesUnderTheDeviceKey) {
    ASSERT_NE(ModulePath.Length(), 0);
    EXPECT_EQ(DllRegisterServer(), 0);
    const Values values = ValuesOf(kDeviceKey);
    EXPECT_EQ(Comparable(values), Comparable(RegisteredValues()));
    for (const auto& value : values) {
        if (value.name == "Description" || value.name == "TechnicalDescription") {
            EXPECT_EQ(value.data.size(), 14u) << value.name;
        }
    }
    EXPECT_EQ(SubKeysOf(kParentKey), Strings{"Echovane M / KLT4x / PA / V4.xx"});
}

TEST_F(RegistrationTest, RegisterAgainOverwritesTheValues) {
    WriteKey(kDeviceKey, {
                             {"DLLPATH", REG_SZ, std::string("/old/path.so", 13)},
                             {"Description", REG_SZ, std::string("Other", 6)},
                             {"TechnicalDescription", REG_DWORD, kOne},
                             {"BottomBarStyle", REG_DWORD, std::string(4, '\0')},
                         });
    EXPECT_EQ(DllRegisterServer(), 0);
    EXPECT_EQ(DllRegisterServer(), 0);
    EXPECT_EQ(Comparable(ValuesOf(kDeviceKey)), Comparable(RegisteredValues()));
}

TEST_F(RegistrationTest, UnregisterRemovesOnlyTheDeviceKey) {
    const Values other = {{"DLLPATH", REG_SZ, std::string("/opt/other.so", 14)}};
    WriteKey("SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Other device", other);
    ASSERT_EQ(DllRegisterServer(), 0);

    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(OpenResult(kDeviceKey), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(SubKeysOf(kParentKey), Strings{"Other device"});
    EXPECT_EQ(ValuesOf("SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Other device"), other);
}

TEST_F(RegistrationTest, UnregisterWithNothingRegisteredChangesNothing) {
    // Nothing of the module's maker at all (on Linux: no store).
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(Snapshot(), "");

    // The parent key without the device key.
    WriteKey(kParentKey, {});
    const std::string before = Snapshot();
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(Snapshot(), before);

    // Registered and unregistered once already.
    ASSERT_EQ(DllRegisterServer(), 0);
    ASSERT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(OpenResult(kParentKey), ERROR_SUCCESS);
}

#if !defined(_WIN32)
// (Wine grants every right on creating a key, so on Windows only the unregistration is
// tested without rights, among the Windows tests.)
TEST_F(RegistrationTest, WithoutTheRightToWriteBothReportAccessDenied) {
    EXPECT_EQ(WithoutWriteRights([] { return Codes{DllRegisterServer(), DllUnregisterServer()}; }),
              (Codes{kAccessDenied, 0}));
    EXPECT_FALSE(fs::exists(store));

    ASSERT_EQ(DllRegisterServer(), 0);
    WriteKey(kDeviceKey, {{"DLLPATH", REG_SZ, std::string("/old/path.so", 13)}});
    const std::string before = ReadFile(store);
    EXPECT_EQ(WithoutWriteRights([] { return Codes{DllRegisterServer(), DllUnregisterServer()}; }),
              (Codes{kAccessDenied, kAccessDenied}));
    EXPECT_EQ(ReadFile(store), before);

    // Nothing to unregister is success, with or without rights.
    ASSERT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(WithoutWriteRights([] { return Codes{DllRegisterServer(), DllUnregisterServer()}; }),
              (Codes{kAccessDenied, 0}));
}

#endif

TEST_F(RegistrationTest, DeviceKeyWithAKeyBelowItIsNotDeleted) {
    WriteKey("SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\Echovane M / KLT4x / PA / V4.xx\\Settings", {});
    EXPECT_EQ(DllUnregisterServer(), kAccessDenied);
    EXPECT_EQ(OpenResult(kDeviceKey), ERROR_SUCCESS);
}

#if !defined(_WIN32)
TEST_F(RegistrationTest, DamagedStoreIsReportedAndLeftAsItIs) {
    { std::ofstream(store, std::ios::trunc) << "not a registry\n"; }
    constexpr auto kDamaged = static_cast<std::int32_t>(0x800703F1u);  // from ERROR_BADDB
    EXPECT_EQ(DllRegisterServer(), kDamaged);
    EXPECT_EQ(DllUnregisterServer(), kDamaged);
    EXPECT_EQ(ReadFile(store), "not a registry\n");
}
#endif

}  // namespace
