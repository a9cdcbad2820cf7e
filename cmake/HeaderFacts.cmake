# The facts that the public header writes once and the build reads from it
# (this runs before project()):
#   RORIRAVEDEV_HEADER_VERSION   from RORIRAVEDEV_VERSION_MAJOR, _MINOR and
#       _PATCH: project(VERSION) takes it, and everything else takes it from
#       project(VERSION): the DLL's version resource and PE image version,
#       the SONAME's number, the package names and the tests' expectations
#   RORIRAVEDEV_HEADER_LIMITS    RORIRAVEDEV_MAX_PLACES=<n> and
#       RORIRAVEDEV_MAX_WHOLE_DIGITS=<n>, the definitions that the engine is
#       compiled with (the engine takes no Windows header, so it does not
#       include the public one)
set(_header ${CMAKE_CURRENT_LIST_DIR}/../include/roriravedev.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_header})
# The lines that define a number (only those: a line ending in a backslash
# would join the next one in the list).
file(STRINGS ${_header} _lines REGEX "^#define RORIRAVEDEV_[A-Z_]+[ \t]+[0-9]+[ \t]*$")

# The number that `#define NAME <number>` gives NAME, into VARIABLE.
function(_roriravedev_header_number variable name)
  set(_number)
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^#define ${name}[ \t]+([0-9]+)[ \t]*$")
      set(_number ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(_number STREQUAL "")
    message(FATAL_ERROR "${_header}: no ${name} number")
  endif()
  set(${variable} ${_number} PARENT_SCOPE)
endfunction()

set(RORIRAVEDEV_HEADER_VERSION)
foreach(_part MAJOR MINOR PATCH)
  _roriravedev_header_number(_number RORIRAVEDEV_VERSION_${_part})
  list(APPEND RORIRAVEDEV_HEADER_VERSION ${_number})
endforeach()
list(JOIN RORIRAVEDEV_HEADER_VERSION "." RORIRAVEDEV_HEADER_VERSION)

set(RORIRAVEDEV_HEADER_LIMITS)
foreach(_name RORIRAVEDEV_MAX_PLACES RORIRAVEDEV_MAX_WHOLE_DIGITS)
  _roriravedev_header_number(_number ${_name})
  list(APPEND RORIRAVEDEV_HEADER_LIMITS ${_name}=${_number})
endforeach()
