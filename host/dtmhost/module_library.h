// The module loaded as a host loads it (dlopen on Linux, LoadLibrary on Windows), and its
// exports looked up by name.
#pragma once

#include <string>

namespace dtmhost {

class ModuleLibrary {
public:
    // Throws HostError with the loader's message when the library does not load. On
    // Windows a relative path is first made absolute against the working folder.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // The export of that name; throws HostError when the module lacks it.
    template <typename Function>
    Function require(const char* name) const {
        return reinterpret_cast<Function>(Lookup(name));
    }
    const std::string& path() const { return path_; }

private:
    void* Lookup(const char* name) const;

    std::string path_;
    void* handle_;
};

#if defined(_WIN32)
// The full path of the file of that name in the running program's own folder.
std::string BesideProgram(const std::string& name);
#endif

}  // namespace dtmhost
