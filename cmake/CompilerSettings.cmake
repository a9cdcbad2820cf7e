# Settings shared by every target of both builds.

# Every double operation rounds to double: no fused multiply-add anywhere,
# and on 32-bit x86 SSE2 arithmetic instead of x87's wider intermediates.
add_compile_options(-ffp-contract=off -Wall -Wextra)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$" OR WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  add_compile_options(-msse2 -mfpmath=sse)
endif()

if(WIN32)
  # Only system DLLs (KERNEL32.dll, msvcrt.dll) may be imported: a Windows
  # program that needs the toolchain's own DLLs dies under Wine silently.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()
