// Registration of the module under the local machine's registry: the key
// SOFTWARE\Varnexon\PB\DTMs\Q47\<device name> with the module's path, category, technical
// description and two flags.
#include <cstdint>
#include <new>

#include "core/shared_helpers.h"
#include "module/module_information.h"
#include "platform/registry.h"

namespace {

using namespace platform;

constexpr const char* kDtmKeyPrefix = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47\\";
constexpr const char* kDtmParentKey = "SOFTWARE\\Varnexon\\PB\\DTMs\\Q47";

constexpr std::int32_t S_OK = 0;

// The HRESULT that carries a system error code.
std::int32_t HResultFromWin32(std::int32_t error) {
    if (error <= 0) return error;
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(error) & 0xFFFFu) | 0x80070000u);
}

// Sets a text value with its terminating zero.
std::int32_t SetText(HKEY key, const char* name, const CStrPP& text) {
    return SetValue(key, name, REG_SZ, reinterpret_cast<const std::uint8_t*>(text.ptr()),
                    static_cast<std::uint32_t>(text.Length()) + 1);
}

std::int32_t SetNumber(HKEY key, const char* name, std::uint32_t number) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
                                   static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)};
    return SetValue(key, name, REG_DWORD, bytes, sizeof bytes);
}

}  // namespace

// Every value is set even after one fails; the first failure is the answer.
std::int32_t DllRegisterServer() {
    HKEY root = nullptr;
    std::int32_t result = ConnectRegistry(nullptr, HKEY_LOCAL_MACHINE, &root);
    if (result != ERROR_SUCCESS) return HResultFromWin32(result);

    HKEY deviceKey = nullptr;
    try {
        const CStrPP keyPath = kDtmKeyPrefix + DeviceNameText;
        result = CreateKey(root, keyPath.ptr(), KEY_WRITE, &deviceKey, nullptr);
    } catch (const std::bad_alloc&) {
        result = ERROR_NOT_ENOUGH_MEMORY;
    }
    if (result == ERROR_SUCCESS) {
        const std::int32_t outcomes[] = {
            SetText(deviceKey, "DLLPATH", ModulePath),
            SetText(deviceKey, "Description", DeviceCategoryText),
            SetText(deviceKey, "TechnicalDescription", TechnicalDescriptionText),
            SetNumber(deviceKey, "BottomBarStyle", 1),
            SetNumber(deviceKey, "WriteNotAvailableVariablesToDevice", 1),
        };
        for (const std::int32_t outcome : outcomes) {
            if (outcome != ERROR_SUCCESS) {
                result = outcome;
                break;
            }
        }
        CloseKey(deviceKey);
    }
    CloseKey(root);
    return HResultFromWin32(result);
}

// A missing parent key or device key leaves nothing to do and is success.
std::int32_t DllUnregisterServer() {
    HKEY root = nullptr;
    std::int32_t result = ConnectRegistry(nullptr, HKEY_LOCAL_MACHINE, &root);
    if (result != ERROR_SUCCESS) return HResultFromWin32(result);

    HKEY parent = nullptr;
    result = OpenKey(root, kDtmParentKey, KEY_WRITE, &parent);
    if (result == ERROR_SUCCESS) {
        result = DeleteKey(parent, DeviceNameText.ptr());
        CloseKey(parent);
    } else if (result == ERROR_ACCESS_DENIED) {
        // Without the right to write, a device key that is not there is still nothing to do.
        HKEY device = nullptr;
        const CStrPP keyPath = kDtmKeyPrefix + DeviceNameText;
        const std::int32_t lookup = OpenKey(root, keyPath.ptr(), KEY_READ, &device);
        if (lookup == ERROR_SUCCESS) CloseKey(device);
        if (lookup == ERROR_FILE_NOT_FOUND) result = lookup;
    }
    CloseKey(root);
    if (result == ERROR_FILE_NOT_FOUND) return S_OK;
    return HResultFromWin32(result);
}
