# mingw-w64-i686.cmake: a CMake toolchain file that cross-builds a host
# program for 32-bit Windows on Linux, with Debian's mingw-w64 compilers of
# the posix thread model (package g++-mingw-w64-i686-posix; the
# win32 model has no std::thread or std::mutex). From the folder of the
# unpacked win32 package, which a cross-build finds only when named:
#   cmake -S examples/cpp -B build -DCMAKE_TOOLCHAIN_FILE="$PWD/examples/cpp/mingw-w64-i686.cmake" \
#         -Droriravedev_DIR="$PWD/lib/cmake/roriravedev"
#   cmake --build build
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# Libraries, headers and packages from the toolchain's own folder (and from
# folders named outright, as roriravedev_DIR above), programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
