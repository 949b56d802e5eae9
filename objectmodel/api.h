// Visibility of the object model's classes: the library's own definitions are the ones
// every user shares, so objects outlive any module that created them. On Windows the
// library exports them and its users import them.
#pragma once

#if defined(_WIN32)
#if defined(VNXPBQ47StdLibCOM_EXPORTS)
#define DD_API __declspec(dllexport)
#else
#define DD_API __declspec(dllimport)
#endif
#else
#define DD_API __attribute__((visibility("default")))
#endif
