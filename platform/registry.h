// The local machine's registry (HKEY_LOCAL_MACHINE) through the operations, error codes,
// access rights and value types of the Windows registry. The build picks one layer:
//
// Windows (platform/windows/registry.cpp): the system's registry, through its own API.
//
// Linux (platform/registry.cpp): the registry kept in one file. The file's location is the
// environment variable DTM_REGISTRY_FILE, read when a connection is made; without it,
// kDefaultRegistryFile. Every change rewrites the file atomically (a new file beside it,
// synced, then renamed over it) under an exclusive lock on its directory, so concurrent
// writers lose nothing and a crash leaves the old or the new contents; the file keeps its
// mode, owner and group (a group it cannot keep gets no rights). The location may be a
// symbolic link: its target is read and replaced in the target's own directory, the link
// stays. A link in a sticky, world-writable directory is followed only when the effective
// user or the directory's owner owns it; others are refused with ERROR_ACCESS_DENIED.
// Missing directories are created only along the location as written. The directory found
// is held open while the file is read and written there, so a name on the way that changes
// meanwhile cannot redirect the write. Anything there but a regular file of at most 16 MiB
// (a device, a FIFO, a directory, a loop of links, a link into a missing directory) is
// refused with ERROR_BADDB and left as it is; a change that would grow the file past
// 16 MiB is refused with ERROR_REGISTRY_QUOTA_LIMIT and the file left as it is.
//
// On both, key names are opaque bytes; only "\" separates key levels, so a name with blanks
// and slashes is one key. Value data is kept exactly as given, byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// System error codes.
inline constexpr std::int32_t ERROR_SUCCESS = 0;
inline constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::int32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::int32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr std::int32_t ERROR_BAD_NETPATH = 53;
inline constexpr std::int32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr std::int32_t ERROR_REGISTRY_QUOTA_LIMIT = 613;  // a change would grow the store past its bound
inline constexpr std::int32_t ERROR_BADDB = 1009;             // the store's file is not readable as a store
inline constexpr std::int32_t ERROR_REGISTRY_IO_FAILED = 1016;
inline constexpr std::int32_t ERROR_KEY_DELETED = 1018;       // the open key has been deleted

// Access rights of an open key. Setting values needs KEY_SET_VALUE, reading values
// KEY_QUERY_VALUE, listing sub-keys KEY_ENUMERATE_SUB_KEYS; opening or creating a key
// with KEY_SET_VALUE or KEY_CREATE_SUB_KEY needs the right to write (on Linux: a store
// the process may write).
inline constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr std::uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr std::uint32_t KEY_READ = 0x20019;
inline constexpr std::uint32_t KEY_WRITE = 0x20006;

// Value types.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;  // 4 bytes, little-endian

// What CreateKey did.
inline constexpr std::uint32_t REG_CREATED_NEW_KEY = 1;
inline constexpr std::uint32_t REG_OPENED_EXISTING_KEY = 2;

enum class PredefinedKey { LocalMachine };
inline constexpr PredefinedKey HKEY_LOCAL_MACHINE = PredefinedKey::LocalMachine;

struct RegistryKey;
using HKEY = RegistryKey*;  // an open key; CloseKey releases it

#if !defined(_WIN32)
inline constexpr const char* kRegistryFileVariable = "DTM_REGISTRY_FILE";
inline constexpr const char* kDefaultRegistryFile = "/var/lib/dtm-registry/HKEY_LOCAL_MACHINE.reg";

// The store's file as a connection made now would use it.
std::string RegistryFileLocation();
#endif

// Connects to a predefined key of the local machine (a null or empty machine name); the
// root key is open with every right. Another machine: ERROR_BAD_NETPATH.
std::int32_t ConnectRegistry(const char* machineName, PredefinedKey key, HKEY* result) noexcept;

// Creates `subKey` under `key`, with every missing key on the way, or opens it when it
// exists. Keys are always kept (non-volatile). `disposition` may be null.
std::int32_t CreateKey(HKEY key, const char* subKey, std::uint32_t access, HKEY* result,
                       std::uint32_t* disposition) noexcept;
// Opens an existing key; a null or empty `subKey` opens `key` itself once more.
std::int32_t OpenKey(HKEY key, const char* subKey, std::uint32_t access, HKEY* result) noexcept;
// Sets (creates or replaces) a value: `size` bytes from `data`, kept as given.
std::int32_t SetValue(HKEY key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                      std::uint32_t size) noexcept;
// Deletes the key `subKey` under `key` with its values; a key that has sub-keys is not
// deleted (ERROR_ACCESS_DENIED).
std::int32_t DeleteKey(HKEY key, const char* subKey) noexcept;
std::int32_t CloseKey(HKEY key) noexcept;

// Reading back.
struct RegistryValue {
    std::string name;
    std::uint32_t type = 0;
    std::string data;  // the bytes as they were set
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};
std::int32_t QueryValue(HKEY key, const char* valueName, RegistryValue* value) noexcept;
// The key's values: on Linux in the order they were first set, on Windows in the
// registry's own order.
std::int32_t ListValues(HKEY key, std::vector<RegistryValue>* values) noexcept;
// The names of the key's direct sub-keys, in byte order.
std::int32_t ListSubKeys(HKEY key, std::vector<std::string>* names) noexcept;

}  // namespace platform
