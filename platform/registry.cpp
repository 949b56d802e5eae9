/*
 * Provides a registry-style key API over a file store. A handle is a heap RegistryKey holding the
 * store's file, the key's path and the access asked for. Each operation reloads the file through
 * registry_store, with Load to read and Modify to change, instead of keeping a copy, so a key
 * removed through another handle reports ERROR_KEY_DELETED. Every entry point is noexcept and runs
 * its work inside Guarded. ConnectRegistry makes the root handle; CreateKey and OpenKey derive
 * handles from an open one, and CloseKey frees any of them.
 */
#include "platform/registry.h"

#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/registry_guard.h"
#include "platform/registry_store.h"

struct platform::RegistryKey {
    // The file is fixed when the handle is made and copied into every child handle, so a later
    // change of the environment setting does not move open handles.
    std::string file;  // the store, as it was located when the connection was made
    // The root is the empty path, and a key two levels down is "A\B".
    std::string path;  // below the root, levels joined by "\"
    // Checked per operation: SetValue needs KEY_SET_VALUE, QueryValue and ListValues need
    // KEY_QUERY_VALUE, and ListSubKeys needs KEY_ENUMERATE_SUB_KEYS.
    std::uint32_t access;
};

namespace platform {

namespace {

using registry_store::Store;

constexpr std::uint32_t kAllAccess = 0xF003F;
// Asking for either of these rights makes CreateKey and OpenKey check that the store is writable
// up front, so a read-only store fails at open instead of at the first write.
constexpr std::uint32_t kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// The path of `subKey` below `key`; false when `subKey` is no valid key path.
bool SubKeyPath(const RegistryKey& key, const char* subKey, std::string& path) {
    path = key.path;
    // A null or empty sub key names the key itself, so OpenKey(key, "") answers a second handle on
    // the same path.
    if (!subKey || !*subKey) return true;
    if (!registry_store::IsValidKeyPath(subKey)) return false;
    // The root's empty path gets no separator: root plus "A" is "A", and "A" plus "B\C" is
    // "A\B\C".
    if (!path.empty()) path += '\\';
    path += subKey;
    return true;
}

// The open key's values, read from the store as it is now.
std::int32_t ReadValues(const RegistryKey& key, Store& store, const std::vector<RegistryValue>*& values) {
    // The values pointer points into the caller's store, so callers keep that store alive while
    // they read through it.
    if (!(key.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    const std::int32_t result = registry_store::Load(key.file, store);
    if (result != ERROR_SUCCESS) return result;
    const auto found = store.keys.find(key.path);
    if (found == store.keys.end()) return ERROR_KEY_DELETED;
    values = &found->second;
    return ERROR_SUCCESS;
}

}  // namespace

std::string RegistryFileLocation() {
    const char* setting = std::getenv(kRegistryFileVariable);
    // An empty setting counts as unset and falls back to the default file.
    return setting && *setting ? setting : kDefaultRegistryFile;
}

std::int32_t ConnectRegistry(const char* machineName, PredefinedKey, HKEY* result) noexcept {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // Only the local machine is served, so any non-empty name fails. The predefined key is
    // ignored, and every connection opens the same root.
    if (machineName && *machineName) return ERROR_BAD_NETPATH;
    return Guarded([&] {
        *result = new RegistryKey{RegistryFileLocation(), std::string(), kAllAccess};
        return ERROR_SUCCESS;
    });
}

std::int32_t CreateKey(HKEY key, const char* subKey, std::uint32_t access, HKEY* result,
                       std::uint32_t* disposition) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    return Guarded([&] {
        std::string path;
        if (!SubKeyPath(*key, subKey, path)) return ERROR_INVALID_PARAMETER;
        if (access & kWriteRights) {
            const std::int32_t writable = registry_store::CheckWritable(key->file);
            if (writable != ERROR_SUCCESS) return writable;
        }
        bool created = false;
        const std::int32_t outcome = registry_store::Modify(key->file, [&](Store& store, bool& changed) {
            // The key the new path hangs below must still be in the store. changed stays false
            // when the target already exists, which answers REG_OPENED_EXISTING_KEY.
            if (!store.keys.contains(key->path)) return ERROR_KEY_DELETED;
            created = !store.keys.contains(path);
            if (created) {
                registry_store::AddKeyWithParents(store, path);
                changed = true;
            }
            return ERROR_SUCCESS;
        });
        // The handle is allocated only after the store step succeeds, so on failure *result stays
        // null.
        if (outcome != ERROR_SUCCESS) return outcome;
        *result = new RegistryKey{key->file, path, access};
        if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        return ERROR_SUCCESS;
    });
}

std::int32_t OpenKey(HKEY key, const char* subKey, std::uint32_t access, HKEY* result) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    return Guarded([&] {
        std::string path;
        if (!SubKeyPath(*key, subKey, path)) return ERROR_INVALID_PARAMETER;
        Store store;
        const std::int32_t loaded = registry_store::Load(key->file, store);
        if (loaded != ERROR_SUCCESS) return loaded;
        if (!store.keys.contains(key->path)) return ERROR_KEY_DELETED;
        // A missing parent is reported as ERROR_KEY_DELETED and a missing target as
        // ERROR_FILE_NOT_FOUND.
        if (!store.keys.contains(path)) return ERROR_FILE_NOT_FOUND;
        // The writability check comes after the existence checks, so a missing key reports not
        // found even when the store is read-only.
        if (access & kWriteRights) {
            const std::int32_t writable = registry_store::CheckWritable(key->file);
            if (writable != ERROR_SUCCESS) return writable;
        }
        *result = new RegistryKey{key->file, path, access};
        return ERROR_SUCCESS;
    });
}

std::int32_t SetValue(HKEY key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                      std::uint32_t size) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    // Null data with size 0 stores a value with empty data.
    if (!data && size != 0) return ERROR_INVALID_PARAMETER;
    // The access check runs before Guarded, so a refused call never loads the store.
    if (!(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    return Guarded([&] {
        RegistryValue value;
        value.name = valueName ? valueName : "";
        value.type = type;
        if (data) value.data.assign(reinterpret_cast<const char*>(data), size);
        return registry_store::Modify(key->file, [&](Store& store, bool& changed) {
            const auto found = store.keys.find(key->path);
            if (found == store.keys.end()) return ERROR_KEY_DELETED;
            registry_store::PutValue(found->second, value);
            changed = true;
            return ERROR_SUCCESS;
        });
    });
}

std::int32_t DeleteKey(HKEY key, const char* subKey) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
    return Guarded([&] {
        std::string path;
        if (!SubKeyPath(*key, subKey, path)) return ERROR_INVALID_PARAMETER;
        return registry_store::Modify(key->file, [&](Store& store, bool& changed) {
            if (!store.keys.contains(key->path)) return ERROR_KEY_DELETED;
            const auto found = store.keys.find(path);
            if (found == store.keys.end()) return ERROR_FILE_NOT_FOUND;
            // Only a key without sub keys is deleted; a key with children answers
            // ERROR_ACCESS_DENIED and the store is left unchanged.
            if (registry_store::HasSubKeys(store, path)) return ERROR_ACCESS_DENIED;
            store.keys.erase(found);
            changed = true;
            return ERROR_SUCCESS;
        });
    });
}

std::int32_t CloseKey(HKEY key) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    // Each handle carries its own file and path, so closing one does not affect handles derived
    // from it.
    delete key;
    return ERROR_SUCCESS;
}

std::int32_t QueryValue(HKEY key, const char* valueName, RegistryValue* value) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    if (!value) return ERROR_INVALID_PARAMETER;
    return Guarded([&] {
        Store store;
        const std::vector<RegistryValue>* values = nullptr;
        const std::int32_t result = ReadValues(*key, store, values);
        if (result != ERROR_SUCCESS) return result;
        const std::string_view name = valueName ? valueName : "";
        for (const auto& candidate : *values) {
            if (candidate.name == name) {
                *value = candidate;
                return ERROR_SUCCESS;
            }
        }
        return ERROR_FILE_NOT_FOUND;
    });
}

std::int32_t ListValues(HKEY key, std::vector<RegistryValue>* values) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    if (!values) return ERROR_INVALID_PARAMETER;
    return Guarded([&] {
        Store store;
        const std::vector<RegistryValue>* found = nullptr;
        const std::int32_t result = ReadValues(*key, store, found);
        // The values are copied out because the store they live in is local to this call.
        if (result == ERROR_SUCCESS) *values = *found;
        return result;
    });
}

std::int32_t ListSubKeys(HKEY key, std::vector<std::string>* names) noexcept {
    if (!key) return ERROR_INVALID_HANDLE;
    if (!names) return ERROR_INVALID_PARAMETER;
    if (!(key->access & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
    return Guarded([&] {
        Store store;
        const std::int32_t result = registry_store::Load(key->file, store);
        if (result != ERROR_SUCCESS) return result;
        if (!store.keys.contains(key->path)) return ERROR_KEY_DELETED;
        const std::string prefix = key->path.empty() ? std::string() : key->path + '\\';
        names->clear();
        // lower_bound followed by starts_with walks the run of keys below the prefix, and only
        // direct children are kept: below "A", the keys "A\B" and "A\B\C" yield only "B". For the
        // root the prefix is empty, so every key without a backslash is a child and the root's own
        // empty path is skipped.
        for (auto it = store.keys.lower_bound(prefix); it != store.keys.end() && it->first.starts_with(prefix); ++it) {
            const std::string_view rest = std::string_view(it->first).substr(prefix.size());
            if (!rest.empty() && rest.find('\\') == std::string_view::npos) names->emplace_back(rest);
        }
        return ERROR_SUCCESS;
    });
}

}  // namespace platform
