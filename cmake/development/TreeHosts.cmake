# What this tree's own hosts (spell, the benchmarks, prove, the tests) take
# of the library besides the library itself (cmake/Library.cmake); a project
# that adds this tree to its own builds none of it.
#   roriravedev_static the library's code as a static library, for the
#                      tests only: built when a test program needs it
#   roriravedev_use_library(TARGET [PUBLIC|PRIVATE])
#                      TARGET reaches the library as a host does

add_library(roriravedev_static STATIC EXCLUDE_FROM_ALL ${RORIRAVEDEV_SOURCES})
# The tests reach the engine's own headers through it.
target_link_libraries(roriravedev_static PUBLIC roriravedev_sources PRIVATE roriravedev_settings)

# roriravedev_use_library(TARGET [PUBLIC|PRIVATE]): TARGET (PRIVATE by
# default) reaches the shipped library as a host does: natively linked to
# libroriravedev.so; on Windows it loads roriravedev.dll from beside itself
# at run time (LoadLibrary) and is never linked to it, so the DLL is only
# built before it.
function(roriravedev_use_library target)
  if(WIN32)
    add_dependencies(${target} roriravedev)
  elseif(ARGC GREATER 1)
    target_link_libraries(${target} ${ARGV1} roriravedev)
  else()
    target_link_libraries(${target} PRIVATE roriravedev)
  endif()
endfunction()
