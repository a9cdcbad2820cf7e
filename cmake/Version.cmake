# The version is project(VERSION)'s, and everything else takes it from there:
# the DLL's version resource (exports/version.rc.in) and PE image version,
# the SONAME's number, the package names and the tests' expectations.
# The public header is a plain file that hosts and tests include from the
# source tree, so it cannot be generated: its version macros are checked
# against project(VERSION) here, and a mismatch stops the configure.

set(_header ${PROJECT_SOURCE_DIR}/include/roriravedev.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_header})
file(STRINGS ${_header} _lines REGEX "^#define RORIRAVEDEV_VERSION_")
set(_header_version)
foreach(_part MAJOR MINOR PATCH STRING)
  set(_value)
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^#define RORIRAVEDEV_VERSION_${_part}[ \t]+\"?([0-9.]+)\"?[ \t]*$")
      set(_value ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(_part STREQUAL "STRING")
    set(_expected ${PROJECT_VERSION})
  else()
    set(_expected ${PROJECT_VERSION_${_part}})
  endif()
  if(NOT _value STREQUAL _expected)
    message(FATAL_ERROR "${_header}: RORIRAVEDEV_VERSION_${_part} is \"${_value}\", "
      "but project(VERSION) is ${PROJECT_VERSION}: change both together")
  endif()
endforeach()

if(WIN32)
  set(RORIRAVEDEV_VERSION_RC ${PROJECT_BINARY_DIR}/exports/version.rc)
  configure_file(exports/version.rc.in ${RORIRAVEDEV_VERSION_RC} @ONLY)
  target_sources(roriravedev PRIVATE ${RORIRAVEDEV_VERSION_RC})
  # The image version in the PE header, which tools show: CMake links a
  # Windows library with --major-image-version and --minor-image-version
  # from its VERSION.
  set_target_properties(roriravedev PROPERTIES VERSION ${PROJECT_VERSION})
endif()
