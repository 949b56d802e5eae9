// Start-up of the module: its application object and the long form of its path.
#pragma once

#include <cstddef>

#include "objectmodel/strpp.h"
#include "platform/directory_lookup.h"

// The one application object; constructing it, while the library is loaded, runs the
// start-up step once.
class CModuleApp {
public:
    CModuleApp();
    CModuleApp(const CModuleApp&) = delete;
    CModuleApp& operator=(const CModuleApp&) = delete;

private:
    // Fills ModulePath and ModulePathWithoutExtension; answers TRUE (1) in every case.
    int InitInstance();
};

// How a platform writes a file name: the separator between its components, and the length
// of the drive part (such as "C:") that stands before the first separator is looked for.
struct PathSyntax {
    char separator;
    std::size_t driveLength;
};
inline constexpr PathSyntax kWindowsPaths{'\\', 2};
inline constexpr PathSyntax kLinuxPaths{'/', 0};
#if defined(_WIN32)
inline constexpr PathSyntax kNativePaths = kWindowsPaths;
#else
inline constexpr PathSyntax kNativePaths = kLinuxPaths;
#endif

// The long form of `fileName`: the leading part (the text before the first separator after
// the drive part; empty for an absolute Linux name) kept as it is, and each component after
// it replaced by the name that `lookup` finds for the path up to and including it. If any
// lookup fails, `fileName` unchanged; a name without a separator after the drive part is
// taken whole.
CStrPP LongModulePath(const char* fileName, platform::IDirectoryLookup& lookup, PathSyntax syntax = kNativePaths);

// `path` before its last "." (the last of the whole path, even in a directory name);
// empty when it has none.
CStrPP PathWithoutExtension(const CStrPP& path);
