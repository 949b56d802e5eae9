// The registry layer on Windows: the system's registry through its own API. The layer's
// codes, rights and types are the system's numbers, so they pass through unchanged.
#include "platform/registry.h"

#include <algorithm>

#include "platform/registry_guard.h"

// After the layer's header: from here on the system's macros of the same names apply.
#include <windows.h>

namespace {
// Outside the layer's namespace, where HKEY is the system's type.
::HKEY LocalMachine() { return HKEY_LOCAL_MACHINE; }
}  // namespace

namespace platform {

namespace {

// The layer's key handle is the system's handle.
::HKEY Native(platform::HKEY key) { return reinterpret_cast<::HKEY>(key); }
// Reverses Native: each handle the system returns reaches the caller through this cast, so
// Native(Layer(h)) is h again.
platform::HKEY Layer(::HKEY key) { return reinterpret_cast<platform::HKEY>(key); }

// One value by its index in the registry's order; the buffers grow until the value fits.
LONG EnumValue(::HKEY key, DWORD index, RegistryValue& value) {
    DWORD nameLength = 0;
    DWORD dataSize = 0;
    // Asks the key for its longest value name and largest data size so that the first attempt
    // usually fits; the name length the system reports leaves out the terminating zero, hence the
    // +1 below.
    LONG result = RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &nameLength,
                                   &dataSize, nullptr, nullptr);
    if (result != ERROR_SUCCESS) return result;
    for (;;) {
        std::string name(nameLength + 1, '\0');
        std::string data(dataSize, '\0');
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD type = 0;
        // `size` goes in as the buffer's capacity and comes back as the data's real or required
        // size; only the data size is reported back on ERROR_MORE_DATA, the name's is not.
        DWORD size = dataSize;
        result = RegEnumValueA(key, index, name.data(), &nameSize, nullptr, &type,
                               reinterpret_cast<BYTE*>(data.data()), &size);
        // A value can outgrow the sizes read above, for instance when it changes between the two
        // calls; the buffers then grow and the same index is asked again.
        if (result == ERROR_MORE_DATA) {
            // The name has no reported size, so it doubles with a floor: a longest name of 10
            // becomes max(20, 256) = 256.
            nameLength = std::max<DWORD>(nameLength * 2, 256);
            // The data takes the larger of the size the system asked for and double the old size,
            // so each retry grows the buffer.
            dataSize = std::max(size, dataSize * 2);
            continue;
        }
        if (result != ERROR_SUCCESS) return result;
        // `nameSize` now counts the characters copied without the zero, so the resize drops the
        // terminator and any spare room.
        name.resize(nameSize);
        data.resize(size);
        value = RegistryValue{std::move(name), type, std::move(data)};
        return ERROR_SUCCESS;
    }
}

}  // namespace

// The predefined key argument is not used: the connection always goes to HKEY_LOCAL_MACHINE. A
// null or empty machine name is passed as null, which connects to the local computer.
std::int32_t ConnectRegistry(const char* machineName, PredefinedKey, platform::HKEY* result) noexcept {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    ::HKEY root = nullptr;
    const LONG outcome = RegConnectRegistryA(machineName && *machineName ? machineName : nullptr,
                                             LocalMachine(), &root);
    if (outcome == ERROR_SUCCESS) *result = Layer(root);
    return outcome;
}

std::int32_t CreateKey(platform::HKEY key, const char* subKey, std::uint32_t access, platform::HKEY* result,
                       std::uint32_t* disposition) noexcept {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    ::HKEY created = nullptr;
    // The disposition is only asked of the system when the caller wants it, and it is written back
    // only on success.
    DWORD what = 0;
    const LONG outcome = RegCreateKeyExA(Native(key), subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                                         &created, disposition ? &what : nullptr);
    if (outcome != ERROR_SUCCESS) return outcome;
    *result = Layer(created);
    if (disposition) *disposition = what;
    return ERROR_SUCCESS;
}

std::int32_t OpenKey(platform::HKEY key, const char* subKey, std::uint32_t access, platform::HKEY* result) noexcept {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    ::HKEY opened = nullptr;
    // On failure `*result` stays null, as set above.
    const LONG outcome = RegOpenKeyExA(Native(key), subKey, 0, access, &opened);
    if (outcome == ERROR_SUCCESS) *result = Layer(opened);
    return outcome;
}

std::int32_t SetValue(platform::HKEY key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                      std::uint32_t size) noexcept {
    // The type, data and size go to the system unchanged; no check is made here.
    return RegSetValueExA(Native(key), valueName, 0, type, data, size);
}

std::int32_t DeleteKey(platform::HKEY key, const char* subKey) noexcept {
    // A null or empty subkey is refused before the system is called.
    if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
    return RegDeleteKeyA(Native(key), subKey);
}

std::int32_t CloseKey(platform::HKEY key) noexcept { return RegCloseKey(Native(key)); }

std::int32_t QueryValue(platform::HKEY key, const char* valueName, RegistryValue* value) noexcept {
    if (!value) return ERROR_INVALID_PARAMETER;
    return Guarded([&]() -> std::int32_t {
        std::string data;
        // The first pass runs with an empty buffer and so only learns the size; the loop then
        // grows `data` to the size reported and asks again, and it repeats if the value grows
        // between the two calls.
        for (;;) {
            DWORD type = 0;
            DWORD size = static_cast<DWORD>(data.size());
            const LONG outcome = RegQueryValueExA(Native(key), valueName, nullptr, &type,
                                                  reinterpret_cast<BYTE*>(data.data()), &size);
            if (outcome == ERROR_MORE_DATA || (outcome == ERROR_SUCCESS && size > data.size())) {
                data.resize(size);
                continue;
            }
            if (outcome != ERROR_SUCCESS) return outcome;
            // Trims the buffer to the bytes the system actually wrote.
            data.resize(size);
            *value = RegistryValue{valueName ? valueName : "", type, std::move(data)};
            return ERROR_SUCCESS;
        }
    });
}

std::int32_t ListValues(platform::HKEY key, std::vector<RegistryValue>* values) noexcept {
    if (!values) return ERROR_INVALID_PARAMETER;
    return Guarded([&]() -> std::int32_t {
        // Values are collected locally and moved out only after the whole listing succeeds, so a
        // failure partway through leaves `*values` as it was.
        std::vector<RegistryValue> found;
        for (DWORD index = 0;; ++index) {
            RegistryValue value;
            const LONG outcome = EnumValue(Native(key), index, value);
            // The first index past the last value ends the listing; a key with no values gives an
            // empty list.
            if (outcome == ERROR_NO_MORE_ITEMS) break;
            if (outcome != ERROR_SUCCESS) return outcome;
            found.push_back(std::move(value));
        }
        *values = std::move(found);
        return ERROR_SUCCESS;
    });
}

std::int32_t ListSubKeys(platform::HKEY key, std::vector<std::string>* names) noexcept {
    if (!names) return ERROR_INVALID_PARAMETER;
    return Guarded([&]() -> std::int32_t {
        std::vector<std::string> found;
        for (DWORD index = 0;; ++index) {
            char name[256];  // the longest key name the registry allows, and its zero
            DWORD length = sizeof name;
            // `length` goes in as the buffer's size in bytes and comes back as the name's length
            // without the zero.
            const LONG outcome = RegEnumKeyExA(Native(key), index, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (outcome == ERROR_NO_MORE_ITEMS) break;
            if (outcome != ERROR_SUCCESS) return outcome;
            found.emplace_back(name, length);
        }
        // Subkey names are sorted by byte order, while values keep the order the registry
        // enumerates them in.
        std::sort(found.begin(), found.end());
        *names = std::move(found);
        return ERROR_SUCCESS;
    });
}

}  // namespace platform
