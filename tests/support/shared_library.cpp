/*
 * Loads a library through the platform's loader, keeps its handle until Unload or destruction, and
 * finds its exports by name or, on Windows, by ordinal. A failed load leaves the handle null and
 * the loader's reason in error_. BuiltFile puts a bare name beside the test program on Windows and
 * passes it through elsewhere.
 */
#include "tests/support/shared_library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace test_support {

#if defined(_WIN32)

std::string BuiltFile(const std::string& name) {
    char program[4 * MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
    // A truncated path (length equal to the buffer) or a failed call keeps no characters;
    // find_last_of then gives npos, npos + 1 wraps to 0, and the name comes back bare.
    std::string directory(program, length < sizeof program ? length : 0);
    directory.erase(directory.find_last_of("\\/") + 1);
    return directory + name;
}

SharedLibrary::SharedLibrary(const std::string& file) {
    // With a directory part, the libraries it needs are searched in its own directory.
    const bool hasDirectory = file.find_first_of("\\/:") != std::string::npos;
    handle_ = LoadLibraryExA(file.c_str(), nullptr, hasDirectory ? LOAD_WITH_ALTERED_SEARCH_PATH : 0);
    if (!handle_) error_ = "cannot load " + file + ": error " + std::to_string(GetLastError());
}

bool SharedLibrary::Unload() {
    if (!handle_) return true;
    const bool unloaded = FreeLibrary(static_cast<HMODULE>(handle_)) != 0;
    // Clearing the handle makes the destructor's later Unload a no-op that answers true.
    handle_ = nullptr;
    return unloaded;
}

void* SharedLibrary::Symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

void* SharedLibrary::Symbol(int ordinal) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), MAKEINTRESOURCEA(ordinal)));
}

#else

std::string BuiltFile(const std::string& name) { return name; }

SharedLibrary::SharedLibrary(const std::string& file) : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
}

bool SharedLibrary::Unload() {
    if (!handle_) return true;
    const bool unloaded = dlclose(handle_) == 0;
    handle_ = nullptr;
    return unloaded;
}

void* SharedLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

#endif

}  // namespace test_support
