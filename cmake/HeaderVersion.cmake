# The library's version is written once, in the public header's
# RORIRAVEDEV_VERSION_MAJOR, _MINOR and _PATCH; project(VERSION) takes it
# from there (this runs before project()), and everything else from
# project(VERSION): the DLL's version resource and PE image version, the
# SONAME's number, the package names and the tests' expectations.
set(_header ${CMAKE_CURRENT_LIST_DIR}/../include/roriravedev.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_header})
file(STRINGS ${_header} _lines REGEX "^#define RORIRAVEDEV_VERSION_(MAJOR|MINOR|PATCH) ")
set(RORIRAVEDEV_HEADER_VERSION)
foreach(_part MAJOR MINOR PATCH)
  set(_number)
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^#define RORIRAVEDEV_VERSION_${_part}[ \t]+([0-9]+)[ \t]*$")
      set(_number ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(_number STREQUAL "")
    message(FATAL_ERROR "${_header}: no RORIRAVEDEV_VERSION_${_part} number")
  endif()
  list(APPEND RORIRAVEDEV_HEADER_VERSION ${_number})
endforeach()
list(JOIN RORIRAVEDEV_HEADER_VERSION "." RORIRAVEDEV_HEADER_VERSION)
