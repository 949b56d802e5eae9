# Cross-compilation for Windows with mingw-w64 (Debian's g++-mingw-w64-*, the posix thread
# model), shared by the 32-bit and the 64-bit toolchain files, which set
# DTM_MINGW_TRIPLET, CMAKE_SYSTEM_PROCESSOR and DTM_WINE (the Wine loader that runs the
# programs and the tests) before they include this file.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${DTM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DTM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DTM_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${DTM_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The GCC runtime (libgcc, libstdc++, winpthread) is linked into every program and library,
# so that no runtime library of the compiler has to stand beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# add_test and the test runs start the programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${DTM_WINE})
