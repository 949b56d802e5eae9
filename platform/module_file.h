// The file of the loaded module that contains a given address.
#pragma once

#include <string>

namespace platform {

// The file name of the module that holds `address`, exactly as the loader recorded it
// (the path it was loaded through); empty when the loader knows no file for it.
std::string ModuleFileName(const void* address);

}  // namespace platform
