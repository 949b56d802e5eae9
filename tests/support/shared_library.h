// A library loaded at run time as a host loads it (dlopen on Linux, LoadLibrary on
// Windows), its exports, and the files the build made for the tests. The system's headers
// stay in shared_library.cpp.
#pragma once

#include <string>

namespace test_support {

// A file the build made. Linux: the full path the build gave. Windows: the build gives a
// bare name, and the file of that name stands beside the test program.
std::string BuiltFile(const std::string& name);

class SharedLibrary {
public:
    explicit SharedLibrary(const std::string& file);
    ~SharedLibrary() { Unload(); }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // Why the library did not load.
    const std::string& error() const { return error_; }
    // Where the library lies in memory (on Windows its instance handle).
    const void* base() const { return handle_; }

    // The export of that name, or on Windows of that ordinal; null when there is none.
    template <typename Function>
    Function* Export(const char* name) const {
        return reinterpret_cast<Function*>(Symbol(name));
    }
#if defined(_WIN32)
    template <typename Function>
    Function* Export(int ordinal) const {
        return reinterpret_cast<Function*>(Symbol(ordinal));
    }
#endif

    // Unloads the library now; answers whether the system did so without error.
    bool Unload();

private:
    void* Symbol(const char* name) const;
#if defined(_WIN32)
    void* Symbol(int ordinal) const;
#endif

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace test_support
