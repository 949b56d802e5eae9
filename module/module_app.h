// Start-up of the module: its application object and the long form of its path.
#pragma once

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

// The long form of `fileName`: each component after the leading part (the text before the
// first "/", empty for an absolute name) replaced by the name that `lookup` finds for the
// path up to it. If any lookup fails, `fileName` unchanged; a name without "/" is taken whole.
CStrPP LongModulePath(const char* fileName, platform::IDirectoryLookup& lookup);

// `path` before its last "." (the last of the whole path, even in a directory name);
// empty when it has none.
CStrPP PathWithoutExtension(const CStrPP& path);
