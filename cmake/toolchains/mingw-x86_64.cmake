# Cross-build for 64-bit x86 Windows, for hosts that cannot load a 32-bit DLL
# (64-bit office suites), with Debian's mingw-w64 toolchain (posix thread
# model; see cmake/toolchains/mingw-posix.cmake).
set(RORIRAVEDEV_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-posix.cmake)
