# roriravedev_settings: what every program and library of this project is
# built with (the library, the tools, the tests, prove and the benchmarks
# link it). Code from elsewhere that the build compiles, such as
# GoogleTest's sources on Windows, keeps its own flags.
add_library(roriravedev_settings INTERFACE)

# Every double operation rounds to double: no fused multiply-add anywhere,
# and on 32-bit x86 SSE2 arithmetic instead of x87's wider intermediates.
target_compile_options(roriravedev_settings INTERFACE -ffp-contract=off -Wall -Wextra)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$" OR WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  target_compile_options(roriravedev_settings INTERFACE -msse2 -mfpmath=sse)
endif()

if(WIN32)
  # Only system DLLs (KERNEL32.dll, msvcrt.dll) may be imported: a Windows
  # program that needs the toolchain's own DLLs dies under Wine silently.
  target_link_options(roriravedev_settings INTERFACE -static -static-libgcc -static-libstdc++)
endif()
