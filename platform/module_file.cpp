/*
 * Finds the file of the module that holds an address by asking dladdr. A relative loader name is
 * made absolute against the working directory, which getcwd supplies in a buffer that grows until
 * the path fits. AbsoluteFileName does only string work and reads no process state.
 */
#include "platform/module_file.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// The process's working directory, or empty when it cannot be named.
std::string WorkingDirectory() {
    std::vector<char> buffer(256);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size())) return buffer.data();
        // Any getcwd failure other than a short buffer gives an empty string, and AbsoluteFileName
        // then returns the name unchanged.
        if (errno != ERANGE) return {};
        // The buffer grows 256, 512, 1024 and so on until the whole path fits.
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string AbsoluteFileName(const std::string& name, const std::string& workingDirectory) {
    if (name.empty() || name.front() == '/' || workingDirectory.empty()) return name;
    std::string path = workingDirectory;
    // The trailing slash is dropped so joining adds exactly one. With "/" as the directory the
    // path becomes empty and "m.so" gives "/m.so".
    if (path.back() == '/') path.pop_back();
    std::string_view rest = name;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view component = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Empty and "." components are skipped: "./lib//m.so" against "/opt" gives
        // "/opt/lib/m.so". A ".." component is kept as written.
        if (component.empty() || component == ".") continue;
        path += '/';
        path += component;
    }
    return path;
}

std::string ModuleFileName(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    const std::string name = info.dli_fname;
    return name.empty() || name.front() == '/' ? name : AbsoluteFileName(name, WorkingDirectory());
}

}  // namespace platform
