# What the Windows cross-builds share, for Debian's mingw-w64 toolchain of
# RORIRAVEDEV_MINGW_TRIPLET (set by cmake/toolchains/mingw-i686.cmake and
# cmake/toolchains/mingw-x86_64.cmake). The posix thread model is needed:
# the win32 one has no std::mutex, and GoogleTest doesn't build without it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${RORIRAVEDEV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RORIRAVEDEV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RORIRAVEDEV_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${RORIRAVEDEV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
