# The library as it ships: stripped, with its debug information in a file
# of its own beside it, which the stripped file names in its .gnu_debuglink
# (gdb, valgrind and perf find it there). The build tree keeps the library
# as linked, with its symbols, for the tests and tools that read them.
#   RORIRAVEDEV_SHIPPED_LIBRARY  shipped/roriravedev.dll or
#                                shipped/libroriravedev.so.<version>
#   RORIRAVEDEV_SHIPPED_DEBUG    the same with .debug appended
#   RORIRAVEDEV_SHIPPED_LINKS    (Linux) libroriravedev.so.<major> and
#                                libroriravedev.so, the links to it
# Made by the target shipped_binaries, part of every build.

if(NOT CMAKE_OBJCOPY)
  message(FATAL_ERROR "The toolchain's objcopy was not found")
endif()
set(_shipped_dir ${PROJECT_BINARY_DIR}/shipped)
file(MAKE_DIRECTORY ${_shipped_dir})
if(WIN32)
  set(_shipped_name roriravedev.dll)
else()
  set(_shipped_name libroriravedev.so.${PROJECT_VERSION})
endif()
set(RORIRAVEDEV_SHIPPED_LIBRARY ${_shipped_dir}/${_shipped_name})
set(RORIRAVEDEV_SHIPPED_DEBUG ${RORIRAVEDEV_SHIPPED_LIBRARY}.debug)

set(_links)
set(RORIRAVEDEV_SHIPPED_LINKS)
if(NOT WIN32)
  # libroriravedev.so -> libroriravedev.so.<major> -> the file
  set(_soname libroriravedev.so.${PROJECT_VERSION_MAJOR})
  list(APPEND _links COMMAND ${CMAKE_COMMAND} -E create_symlink ${_shipped_name} ${_soname}
                     COMMAND ${CMAKE_COMMAND} -E create_symlink ${_soname} libroriravedev.so)
  set(RORIRAVEDEV_SHIPPED_LINKS ${_shipped_dir}/${_soname} ${_shipped_dir}/libroriravedev.so)
endif()

# objcopy writes a PE image's time stamp anew: under SOURCE_DATE_EPOCH, that
# of the build (cmake/ReproducibleBuild.cmake).
add_custom_command(
  OUTPUT ${RORIRAVEDEV_SHIPPED_LIBRARY} ${RORIRAVEDEV_SHIPPED_DEBUG} ${RORIRAVEDEV_SHIPPED_LINKS}
  COMMAND ${RORIRAVEDEV_WITH_SOURCE_DATE} ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:roriravedev> ${_shipped_name}.debug
  # The link records the debug file's name and CRC, made from this folder so
  # that the name carries no path.
  COMMAND ${RORIRAVEDEV_WITH_SOURCE_DATE} ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${_shipped_name}.debug
          $<TARGET_FILE:roriravedev> ${_shipped_name}
  ${_links}
  DEPENDS roriravedev
  WORKING_DIRECTORY ${_shipped_dir}
  COMMENT "Stripped ${_shipped_name} and its debug file")
add_custom_target(shipped_binaries ALL
  DEPENDS ${RORIRAVEDEV_SHIPPED_LIBRARY} ${RORIRAVEDEV_SHIPPED_DEBUG} ${RORIRAVEDEV_SHIPPED_LINKS})
