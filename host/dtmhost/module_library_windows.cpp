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

// A path with a directory part is loaded with the libraries it needs from its own
// directory; a bare name is searched for as Windows searches, beside the program first.
HMODULE Load(const std::string& path) {
    const std::wstring wide = Utf16(path);
    const bool hasDirectory = path.find_first_of("\\/:") != std::string::npos;
    return LoadLibraryExW(wide.c_str(), nullptr, hasDirectory ? LOAD_WITH_ALTERED_SEARCH_PATH : 0);
}

}  // namespace

ModuleLibrary::ModuleLibrary(const std::string& path) : path_(path), handle_(Load(path)) {
    if (!handle_) throw HostError("cannot load the module " + path + ": " + SystemMessage(GetLastError()));
}

ModuleLibrary::~ModuleLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* ModuleLibrary::Lookup(const char* name) const {
    const FARPROC symbol = GetProcAddress(static_cast<HMODULE>(handle_), name);
    if (!symbol) {
        throw HostError("the module " + path_ + " lacks the export " + name + ": " + SystemMessage(GetLastError()));
    }
    return reinterpret_cast<void*>(symbol);
}

}  // namespace dtmhost
