/*
 * Loads the module with dlopen, resolving all its symbols at once and keeping them local; looks up
 * exports with dlsym and unloads with dlclose on destruction, reporting failures as HostError with
 * dlerror's text.
 */
#include "host/dtmhost/module_library.h"

#include <dlfcn.h>

#include "host/dtmhost/errors.h"

namespace dtmhost {

ModuleLibrary::ModuleLibrary(const std::string& path) : path_(path), handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        const char* message = dlerror();
        throw HostError("cannot load the module " + path + ": " + (message ? message : "unknown error"));
    }
}

ModuleLibrary::~ModuleLibrary() { dlclose(handle_); }

void* ModuleLibrary::Lookup(const char* name) const {
    // Clears any earlier error, so the message read after a failed dlsym belongs to this lookup.
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (!symbol) {
        const char* message = dlerror();
        throw HostError("the module " + path_ + " lacks the export " + name + (message ? std::string(": ") + message : ""));
    }
    return symbol;
}

}  // namespace dtmhost
