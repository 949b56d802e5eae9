// The module's exported functions: C names, visible outside the library (on Windows also
// listed with their ordinals in the module-definition file).
#pragma once

#if defined(_WIN32)
#define DTM_EXPORT extern "C" __declspec(dllexport)
#else
#define DTM_EXPORT extern "C" __attribute__((visibility("default")))
#endif
