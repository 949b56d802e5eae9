// Lookup of one directory entry by its path: the long name of the path's last component.
#pragma once

namespace platform {

// An open search; it holds the name it found until it is closed.
class DirectorySearch {
public:
    virtual ~DirectorySearch() = default;
    // The entry's name as its directory lists it.
    virtual const char* Name() const = 0;
};

class IDirectoryLookup {
public:
    virtual ~IDirectoryLookup() = default;
    // Searches the directory that holds `path` for the entry the last component names.
    // Answers an open search, or null when the entry is not there or the directory cannot
    // be listed. Every search answered must be closed with FindClose.
    virtual DirectorySearch* FindFirst(const char* path) = 0;
    virtual void FindClose(DirectorySearch* search) = 0;
};

// The file system's own lookup. Linux: lists the parent directory and matches the
// component byte for byte. Windows: FindFirstFileA, which finds a component by its long or
// its short (8.3) name in any letter case and answers its long name.
class FileSystemLookup final : public IDirectoryLookup {
public:
    DirectorySearch* FindFirst(const char* path) override;
    void FindClose(DirectorySearch* search) override;
};

}  // namespace platform
