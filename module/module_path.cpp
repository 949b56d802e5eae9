#include <algorithm>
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
CStrPP LongModulePath(const char* fileName, platform::IDirectoryLookup& lookup, PathSyntax syntax) {
    const std::size_t length = std::strlen(fileName);
    std::vector<char> name(fileName, fileName + length + 1);
    const char separator[] = {syntax.separator, '\0'};

    // The leading part runs from the start, over the drive part, to the first separator and
    // is kept as it is; every component after it is looked up.
    std::size_t position = std::min(syntax.driveLength, length);
    while (name[position] != '\0' && name[position] != syntax.separator) ++position;
    if (name[position] == '\0') return CStrPP(fileName);

    CStrPP longPath(name.data(), position);
    while (name[position] != '\0') {
        ++position;
        while (name[position] != '\0' && name[position] != syntax.separator) ++position;
        const char found = name[position];
        name[position] = '\0';
        platform::DirectorySearch* search = lookup.FindFirst(name.data());
        name[position] = found;
        if (!search) {
            longPath = fileName;
            break;
        }
        const SearchCloser closer(lookup, search);
        longPath = longPath + separator + search->Name();
    }
    return longPath;
}

CStrPP PathWithoutExtension(const CStrPP& path) { return path.Left(path.FindLast(".")); }
