// Directory lookup on Windows: FindFirstFileA answers the long name of the path's last
// component, whether the path names it by its long or its short (8.3) name.
#include "platform/directory_lookup.h"

#include <new>

#include <windows.h>

namespace platform {

namespace {

class FindFileSearch final : public DirectorySearch {
public:
    explicit FindFileSearch(const char* path) : handle_(FindFirstFileA(path, &found_)) {}
    ~FindFileSearch() override {
        if (found()) ::FindClose(handle_);
    }
    FindFileSearch(const FindFileSearch&) = delete;
    FindFileSearch& operator=(const FindFileSearch&) = delete;

    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }
    const char* Name() const override { return found_.cFileName; }

private:
    WIN32_FIND_DATAA found_{};
    HANDLE handle_;
};

}  // namespace

DirectorySearch* FileSystemLookup::FindFirst(const char* path) {
    auto* search = new (std::nothrow) FindFileSearch(path);
    if (search && !search->found()) {
        delete search;
        return nullptr;
    }
    return search;
}

void FileSystemLookup::FindClose(DirectorySearch* search) { delete search; }

}  // namespace platform
