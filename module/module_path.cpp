#include <cstring>
#include <vector>

#include "core/shared_helpers.h"
#include "module/module_app.h"

namespace {

// Closes a search when the step that uses it ends, an exception included.
class SearchCloser {
public:
    SearchCloser(platform::IDirectoryLookup& lookup, platform::DirectorySearch* search)
        : lookup_(lookup), search_(search) {}
    ~SearchCloser() { lookup_.FindClose(search_); }
    SearchCloser(const SearchCloser&) = delete;
    SearchCloser& operator=(const SearchCloser&) = delete;

private:
    platform::IDirectoryLookup& lookup_;
    platform::DirectorySearch* search_;
};

}  // namespace

// The name as the loader gave it, in a buffer of its own length that is cut temporarily by
// a zero after the component being looked up.
CStrPP LongModulePath(const char* fileName, platform::IDirectoryLookup& lookup) {
    const std::size_t length = std::strlen(fileName);
    std::vector<char> name(fileName, fileName + length + 1);

    // No drive part here: the leading part is the text before the first "/" (empty for an
    // absolute name) and is kept as it is; every component after it is looked up.
    std::size_t position = 0;
    while (name[position] != '\0' && name[position] != '/') ++position;
    if (name[position] == '\0') return CStrPP(fileName);

    CStrPP longPath(name.data(), position);
    while (name[position] != '\0') {
        ++position;
        while (name[position] != '\0' && name[position] != '/') ++position;
        const char found = name[position];
        name[position] = '\0';
        platform::DirectorySearch* search = lookup.FindFirst(name.data());
        name[position] = found;
        if (!search) {
            longPath = fileName;
            break;
        }
        const SearchCloser closer(lookup, search);
        longPath = longPath + "/" + search->Name();
    }
    return longPath;
}

CStrPP PathWithoutExtension(const CStrPP& path) { return path.Left(path.FindLast(".")); }
