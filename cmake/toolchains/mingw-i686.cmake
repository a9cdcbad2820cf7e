# Cross-build for 32-bit x86 Windows, the product, with Debian's mingw-w64
# toolchain (posix thread model; see cmake/toolchains/mingw-posix.cmake).
set(RORIRAVEDEV_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-posix.cmake)
