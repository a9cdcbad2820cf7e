# The import library for Windows hosts of GNU toolchains (mingw-w64) that
# link the DLL at build time, import/libroriravedev.dll.a, made by dlltool
# (the package's one for MSVC's linker and lld-link is
# cmake/packaging/MsvcImportLibrary.cmake's):
#   RORIRAVEDEV_GNU_IMPORT_LIBRARY  its path
#   import_libraries                the target that makes the import
#                                   libraries, part of every build
# It comes from the decorated list with --kill-at and the module named
# roriravedev.dll: a caller compiled against the WINAPI header references
# _TranslateNumberToWords@16 and binds to the undecorated export of the file
# it loads. The linker's own --out-implib would name ZAREVOROZ.dll instead.
# Then roriravedev::roriravedev, the DLL as the programs of a project that
# builds this tree inside its own link it.

if(NOT CMAKE_DLLTOOL)
  message(FATAL_ERROR "The toolchain's dlltool was not found")
endif()
set(RORIRAVEDEV_GNU_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/import/libroriravedev.dll.a)
add_custom_command(OUTPUT ${RORIRAVEDEV_GNU_IMPORT_LIBRARY}
  COMMAND ${CMAKE_DLLTOOL} --kill-at --dllname ${RORIRAVEDEV_HOST_MODULE}
          --input-def ${RORIRAVEDEV_IMPORTS_DEF} --output-lib libroriravedev.dll.a
  DEPENDS ${RORIRAVEDEV_IMPORTS_DEF}
  # dlltool names the archive's members and symbols after the output path:
  # a bare file name keeps the build tree's path out of what ships.
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/import
  COMMENT "Import library for GNU toolchains: libroriravedev.dll.a")

add_custom_target(import_libraries ALL DEPENDS ${RORIRAVEDEV_GNU_IMPORT_LIBRARY})

# roriravedev::roriravedev: an imported SHARED library, since the MODULE
# cannot be linked, whose import library is the GNU one (the DLL's own
# build needs a GNU toolchain, and so do the programs built beside it) and
# whose location is the DLL as linked, which $<TARGET_RUNTIME_DLLS> names to
# copy beside a program. The DLL and its import library are built before
# whatever links it.
add_library(roriravedev::roriravedev SHARED IMPORTED GLOBAL)
set_target_properties(roriravedev::roriravedev PROPERTIES
  IMPORTED_IMPLIB ${RORIRAVEDEV_GNU_IMPORT_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/include)
# A multi-config generator puts the DLL of each configuration into a folder
# of that configuration's name.
get_property(_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(_multi_config)
  set_target_properties(roriravedev::roriravedev PROPERTIES
    IMPORTED_CONFIGURATIONS "${CMAKE_CONFIGURATION_TYPES}")
  foreach(_config IN LISTS CMAKE_CONFIGURATION_TYPES)
    string(TOUPPER ${_config} _config_upper)
    set_target_properties(roriravedev::roriravedev PROPERTIES
      IMPORTED_LOCATION_${_config_upper}
        ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${_config}/${RORIRAVEDEV_HOST_MODULE}
      IMPORTED_IMPLIB_${_config_upper} ${RORIRAVEDEV_GNU_IMPORT_LIBRARY})
  endforeach()
else()
  set_target_properties(roriravedev::roriravedev PROPERTIES
    IMPORTED_LOCATION ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${RORIRAVEDEV_HOST_MODULE})
endif()
add_dependencies(roriravedev::roriravedev roriravedev import_libraries)
