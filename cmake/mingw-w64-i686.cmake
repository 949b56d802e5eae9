# Cross-compilation for 32-bit Windows, the module's real platform (Debian:
# g++-mingw-w64-i686). The programs and the tests run under Wine's 32-bit loader, which
# /usr/bin/wine picks; it needs a kernel that runs 32-bit programs.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DTM_MINGW_TRIPLET i686-w64-mingw32)
find_program(DTM_WINE wine REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
