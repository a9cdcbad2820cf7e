# roriravedev_require_program(VARIABLE NAME PACKAGE [PATH...]): finds the
# program NAME on the path (or else in the PATHs) into the cache entry
# VARIABLE, and stops the configure naming the Debian package that brings
# it when it is missing (scripts/test installs them when run as root).
function(roriravedev_require_program variable name package)
  find_program(${variable} ${name} PATHS ${ARGN})
  if(NOT ${variable})
    message(FATAL_ERROR "${name} was not found: install the package ${package} "
                        "(Debian; scripts/test installs it when run as root)")
  endif()
endfunction()

# LLVM's tools, by their plain names, which Debian's package llvm links to
# its default version; else from any version installed beside it, newest
# first.
file(GLOB RORIRAVEDEV_LLVM_PATHS /usr/lib/llvm-*/bin)
list(SORT RORIRAVEDEV_LLVM_PATHS COMPARE NATURAL ORDER DESCENDING)
function(roriravedev_require_llvm_tool variable name)
  roriravedev_require_program(${variable} ${name} llvm ${RORIRAVEDEV_LLVM_PATHS})
endfunction()
