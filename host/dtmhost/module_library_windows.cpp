#include "host/dtmhost/module_library.h"

#include <windows.h>

#include "host/dtmhost/errors.h"
#include "host/dtmhost/text.h"

namespace dtmhost {

namespace {

// The system's message for an error code, without its line end.
std::string SystemMessage(DWORD error) {
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length ? std::string(text, length) : std::string();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message + " (error " + std::to_string(error) + ")";
}

// The path made absolute against the working folder, as Windows does it.
std::wstring FullPath(const std::string& path) {
    const std::wstring wide = Utf16(path);
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) throw HostError("cannot load the module " + path + ": " + SystemMessage(GetLastError()));
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);  // the size asked for, with its terminating zero
    }
}

// The module is loaded only by its full path, with the libraries it needs from its own
// folder (LOAD_WITH_ALTERED_SEARCH_PATH, which takes an absolute path): never a file of
// that name from the working folder or PATH.
HMODULE Load(const std::string& path) {
    const std::wstring full = FullPath(path);
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw HostError("cannot load the module " + path + ": there is no file " + Utf8(full));
    const HMODULE module = LoadLibraryExW(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) throw HostError("cannot load the module " + path + ": " + SystemMessage(GetLastError()));
    return module;
}

}  // namespace

std::string BesideProgram(const std::string& name) {
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) throw HostError("cannot find this program's folder: " + SystemMessage(GetLastError()));
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(2 * program.size());  // cut off: ask again with more room
    }
    program.erase(program.find_last_of(L"\\/") + 1);
    return Utf8(program) + name;
}

ModuleLibrary::ModuleLibrary(const std::string& path) : path_(path), handle_(Load(path)) {}

ModuleLibrary::~ModuleLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* ModuleLibrary::Lookup(const char* name) const {
    const FARPROC symbol = GetProcAddress(static_cast<HMODULE>(handle_), name);
    if (!symbol) {
        throw HostError("the module " + path_ + " lacks the export " + name + ": " + SystemMessage(GetLastError()));
    }
    return reinterpret_cast<void*>(symbol);
}

}  // namespace dtmhost
