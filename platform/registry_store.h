// The registry's file: its contents in memory, reading, and atomic locked changes.
// Used by the registry operations only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace platform::registry_store {

struct Store {
    // Every key by its path below the root, levels joined by "\"; "" is the root.
    // A key's parents are always present.
    std::map<std::string, std::vector<RegistryValue>> keys;
};

// A path of one or more key names joined by "\": no name empty, no control bytes.
bool IsValidKeyPath(std::string_view path);
// Adds the key and every missing key above it.
void AddKeyWithParents(Store& store, const std::string& path);
bool HasSubKeys(const Store& store, const std::string& path);
// Sets a value in place, or appends it when the key has no value of that name.
void PutValue(std::vector<RegistryValue>& values, const RegistryValue& value);

// Reads the store; a missing file is an empty store. The location is walked name by name,
// each folder held open; symbolic links on the way are followed, a link in a sticky,
// world-writable directory only when the effective user or the directory's owner owns it
// (otherwise ERROR_ACCESS_DENIED). Only a regular file of at most 16 MiB is read, opened
// without blocking; anything else at that name answers ERROR_BADDB and is neither read nor
// replaced, as does a name of a directory, a loop of links or a link into a directory that
// does not exist.
std::int32_t Load(const std::string& file, Store& store);

// Whether the process may write the store: it may create files in the file's directory
// (or create that directory).
std::int32_t CheckWritable(const std::string& file);

// Runs `change` on the store. When it answers success and reports a change, the store's
// directory is created if needed (only directories the name itself gives, never ones of a
// link's target) and locked, `change` runs again on the contents as they are then, and the
// result replaces the file atomically, with the file's mode, owner and group (new: 0644).
// The directory the walk found is held open throughout: the lock, the read, the new file
// and its rename all go through it, whatever becomes of the names on the way meanwhile.
// A result that would exceed the size bound is not written: ERROR_REGISTRY_QUOTA_LIMIT.
using Change = std::function<std::int32_t(Store& store, bool& changed)>;
std::int32_t Modify(const std::string& file, const Change& change);

}  // namespace platform::registry_store
