// The module's own file on Windows: its instance handle, found from an address inside it,
// and the file name Windows keeps for that handle.
#include "platform/module_file.h"

#include <windows.h>

namespace platform {

namespace {
constexpr DWORD kNameBuffer = MAX_PATH;   // 260 characters, enough for nearly every name
constexpr DWORD kLongestName = 32768;     // the longest path Windows knows
}  // namespace

std::string ModuleFileName(const void* address) {
    HMODULE instance = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &instance))
        return {};
    // A name that fills the buffer may have been cut: the buffer grows and the name is
    // asked again, so a longer name comes back whole.
    std::string name(kNameBuffer, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(instance, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        if (name.size() >= kLongestName) return {};
        name.resize(name.size() * 2);
    }
}

}  // namespace platform
