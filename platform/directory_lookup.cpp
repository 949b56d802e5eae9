/*
 * Finds one directory entry by an exact byte match of its name. FindFirst splits the path at its
 * last slash, lists the parent directory with opendir and readdir, and on a match hands the
 * still-open directory to a FileSystemSearch. That search's Name points into the readdir entry, so
 * the name stays usable only until FindClose deletes the search, whose destructor closes the
 * directory.
 */
#include "platform/directory_lookup.h"

#include <dirent.h>

#include <cstring>
#include <new>
#include <string>

namespace platform {

namespace {

// Keeps the listed directory open so that the entry's name stays valid until the close.
class FileSystemSearch final : public DirectorySearch {
public:
    FileSystemSearch(DIR* directory, const char* name) : directory_(directory), name_(name) {}
    ~FileSystemSearch() override { closedir(directory_); }
    FileSystemSearch(const FileSystemSearch&) = delete;
    FileSystemSearch& operator=(const FileSystemSearch&) = delete;

    const char* Name() const override { return name_; }

private:
    DIR* directory_;
    const char* name_;
};

}  // namespace

DirectorySearch* FileSystemLookup::FindFirst(const char* path) {
    // A path ending in '/' leaves an empty component, which no listed entry matches, so such a
    // path is reported as not found.
    const char* slash = std::strrchr(path, '/');
    const char* component = slash ? slash + 1 : path;
    std::string parent;
    try {
        // "m.so" has no slash and searches "."; "/m.so" has its slash at the start and searches
        // "/"; "lib/m.so" searches "lib".
        if (!slash) {
            parent = ".";
        } else if (slash == path) {
            parent = "/";
        } else {
            parent.assign(path, static_cast<std::size_t>(slash - path));
        }
    } catch (const std::bad_alloc&) {
        // An allocation failure is answered as not found instead of letting the exception leave
        // FindFirst.
        return nullptr;
    }

    DIR* directory = opendir(parent.c_str());
    if (!directory) return nullptr;
    while (const dirent* entry = readdir(directory)) {
        if (std::strcmp(entry->d_name, component) != 0) continue;
        auto* search = new (std::nothrow) FileSystemSearch(directory, entry->d_name);
        if (search) return search;
        // If the search object cannot be allocated, the loop ends and the directory is closed
        // below, so the caller gets the same null as for a missing entry.
        break;
    }
    closedir(directory);
    return nullptr;
}

void FileSystemLookup::FindClose(DirectorySearch* search) { delete search; }

}  // namespace platform
