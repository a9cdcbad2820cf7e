# The shipped library, hardened as a host's distribution would build it.
# Linux: full RELRO with immediate binding (the whole GOT read-only once the
# library is loaded); control-flow protection (endbr64 landing pads and
# shadow-stack compatibility) where the compiler offers it; and glibc's
# checked string and memory calls in the optimised builds. The sanitized
# builds, which never ship, take neither of the last two: UBSan puts its
# function check before the landing pad, and the sanitizers' runtimes take
# the C library's calls over.
#   RORIRAVEDEV_CF_PROTECTION  ON when the library has -fcf-protection
# Windows: GNU ld marks the DLLs DYNAMIC_BASE and NX_COMPAT, and the 64-bit
# one HIGH_ENTROPY_VA, by default; the image checks hold it to that.
set(RORIRAVEDEV_CF_PROTECTION OFF)
if(NOT WIN32)
  target_link_options(roriravedev PRIVATE -Wl,-z,relro -Wl,-z,now)
  if(NOT RORIRAVEDEV_SANITIZE)
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-fcf-protection RORIRAVEDEV_COMPILER_HAS_CF_PROTECTION)
    if(RORIRAVEDEV_COMPILER_HAS_CF_PROTECTION)
      target_compile_options(roriravedev PRIVATE -fcf-protection)
      set(RORIRAVEDEV_CF_PROTECTION ON)
    endif()
    target_compile_options(roriravedev PRIVATE
      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endif()
