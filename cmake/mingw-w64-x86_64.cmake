# Cross-compilation for 64-bit Windows (Debian: g++-mingw-w64-x86-64-posix), so that the
# Windows build is tested on every machine: the programs and the tests run under Wine's
# 64-bit loader, named directly, since /usr/bin/wine picks the 32-bit one whenever it is
# installed, even where the kernel cannot start it.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DTM_MINGW_TRIPLET x86_64-w64-mingw32)
find_program(DTM_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
# Programs that the tests start are started by the same loader, in a 64-bit prefix.
set(DTM_WINE_SETTINGS "WINEARCH=win64" "WINELOADER=${DTM_WINE}")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
