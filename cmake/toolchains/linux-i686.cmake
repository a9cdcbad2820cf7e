# Build for 32-bit x86 Linux on 64-bit x86 Debian, with its multilib
# compilers (g++-multilib): the library and its suite with the Win32 DLL's
# code generation (cmake/CompilerSettings.cmake), where valgrind's memcheck
# runs them. The machine's own libraries, GoogleTest's among them, are
# 64-bit: what the build needs of them it builds from source.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_ASM_FLAGS_INIT -m32)
