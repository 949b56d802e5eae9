// The file of the loaded module that contains a given address.
#pragma once

#include <string>

namespace platform {

// The file name of the module that holds `address`, always absolute: a name the loader
// recorded relative to the working directory (a module loaded as "./name.so") is joined to
// the working directory; empty when the loader knows no file for it.
std::string ModuleFileName(const void* address);

#if !defined(_WIN32)
// Linux: `name` made absolute against `workingDirectory`: an absolute name stays as it is;
// a relative one follows the directory, its "." components left out. (Windows itself
// always reports a module's full name.)
std::string AbsoluteFileName(const std::string& name, const std::string& workingDirectory);
#endif

}  // namespace platform
