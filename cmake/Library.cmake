# The library, as it ships and as the tests reach it.
#   roriravedev        libroriravedev.so (Linux) or roriravedev.dll (Windows)
#   roriravedev_objects
#                      (Windows) the DLL's code, compiled: the objects that
#                      the DLL's link takes as they are
#   roriravedev::roriravedev
#                      what a project that builds this tree inside its own
#                      links, the name that find_package gives: natively
#                      the library itself; on Windows, where a MODULE cannot
#                      be linked, the DLL through its import library
#                      (cmake/ImportLibraries.cmake)
# This is what a project that adds this tree with add_subdirectory (or
# FetchContent) builds; what this tree's own hosts and tests take besides
# is cmake/development/TreeHosts.cmake.

set(RORIRAVEDEV_ENGINE_SOURCES
  engine/spell_group.cpp
  engine/split_amount.cpp
  engine/cut_into_groups.cpp
  engine/fraction_phrase.cpp
  engine/write_sentence.cpp
  engine/read_double.cpp
  engine/read_decimal.cpp
  engine/cheque_amount.cpp
  engine/cheque_style.cpp
  engine/cheque_words.cpp
  engine/cheque_lines.cpp
  engine/explain_cheque.cpp
  engine/cheque_call.cpp
)
set(RORIRAVEDEV_EXPORT_SOURCES
  exports/result_block.cpp
  exports/translate_double.cpp
  exports/translate_decimal.cpp
  exports/translate_cheque.cpp
  exports/library_version.cpp
)
if(WIN32)
  set(RORIRAVEDEV_PLATFORM_SOURCES)
else()
  set(RORIRAVEDEV_PLATFORM_SOURCES
    platform/block_table.cpp
    platform/global_memory.cpp
  )
endif()
set(RORIRAVEDEV_SOURCES
  ${RORIRAVEDEV_ENGINE_SOURCES} ${RORIRAVEDEV_PLATFORM_SOURCES} ${RORIRAVEDEV_EXPORT_SOURCES})

# What every target built from the library's sources compiles with: the
# folders of those sources and of the public header, and the header's limits
# (cmake/HeaderFacts.cmake), which the engine reads as definitions.
add_library(roriravedev_sources INTERFACE)
target_include_directories(roriravedev_sources INTERFACE
  ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/platform
  ${PROJECT_SOURCE_DIR}/exports)
target_compile_definitions(roriravedev_sources INTERFACE ${RORIRAVEDEV_HEADER_LIMITS})

include(cmake/ExportDefinitions.cmake)
if(WIN32)
  # A MODULE library makes no import library: one made from the link's .def
  # would name the export table's module (cmake/ExportDefinitions.cmake).
  # Those for hosts come from cmake/ImportLibraries.cmake.
  # Its code compiles in an OBJECT library, whose objects the DLL's link
  # takes as they are (see the whole-library optimisation below); the DLL's
  # own sources are the .def file and the version resource.
  add_library(roriravedev_objects OBJECT ${RORIRAVEDEV_SOURCES} exports/dll_main.cpp
    exports/private_memcpy.cpp)
  add_library(roriravedev MODULE ${RORIRAVEDEV_LINK_DEF})
  target_link_libraries(roriravedev PRIVATE $<TARGET_OBJECTS:roriravedev_objects>)
  set_target_properties(roriravedev PROPERTIES LINKER_LANGUAGE CXX)
  set(RORIRAVEDEV_CODE roriravedev_objects)
  set_target_properties(roriravedev PROPERTIES PREFIX "" OUTPUT_NAME roriravedev SUFFIX ".dll")
  # No C runtime start-up code: the DLL's entry is its own DllMain. The
  # toolchain's start-up code brings a TLS directory, and a module with one
  # cannot switch off its thread notifications. Without it nothing runs
  # static constructors or destructors or exit-time registrations, so the
  # DLL has none, nor thread_local data or C++ exceptions; and it imports
  # functions only, since no start-up code patches data imports.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(RORIRAVEDEV_DLL_ENTRY _DllMain@12)
  else()
    set(RORIRAVEDEV_DLL_ENTRY DllMain)
  endif()
  target_compile_options(roriravedev_objects PRIVATE -fno-exceptions)
  target_link_options(roriravedev PRIVATE
    -nostartfiles -Wl,-e,${RORIRAVEDEV_DLL_ENTRY} -Wl,--disable-auto-import)
else()
  add_library(roriravedev SHARED ${RORIRAVEDEV_SOURCES})
  set(RORIRAVEDEV_CODE roriravedev)
  set_target_properties(roriravedev PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${RORIRAVEDEV_EXPORT_MAP})
  # Only the entry point and the global memory calls leave the library, and
  # its own calls to them bind inside it.
  target_link_options(roriravedev PRIVATE
    -Wl,--version-script=${RORIRAVEDEV_EXPORT_MAP}
    -Wl,-Bsymbolic-functions)
  # A sanitizer's runtime comes with the program, not with the library.
  if(NOT RORIRAVEDEV_SANITIZE)
    target_link_options(roriravedev PRIVATE -Wl,--no-undefined)
  endif()
  # Those calls may then be inlined too.
  target_compile_options(roriravedev PRIVATE -fno-semantic-interposition)
endif()
# RORIRAVEDEV_CODE: the target that compiles the library's code, the
# library itself or roriravedev_objects.
target_link_libraries(${RORIRAVEDEV_CODE} PRIVATE roriravedev_sources roriravedev_settings)
# The DLL's link takes the settings' link options.
if(WIN32)
  target_link_libraries(roriravedev PRIVATE roriravedev_settings)
endif()
# Whoever links the library includes its public header.
target_include_directories(roriravedev INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
if(NOT WIN32)
  add_library(roriravedev::roriravedev ALIAS roriravedev)
endif()
# The engine's small functions live in files of their own; optimising the
# library as a whole inlines them into the one call they serve. The
# optimised builds take -O3, which beyond -O2 vectorises short loops (a
# zero fraction's placeholder digits, the narrow text's last units below
# 8); the narrow text's runs of 8 and 16 units are SSE2 written by hand
# (exports/narrow_text.h). The sanitized builds are left as they are.
if(NOT RORIRAVEDEV_SANITIZE)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION LANGUAGES CXX)
  set_target_properties(roriravedev ${RORIRAVEDEV_CODE} PROPERTIES
    INTERPROCEDURAL_OPTIMIZATION ${RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION})
  target_compile_options(${RORIRAVEDEV_CODE} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O3>)
endif()
# The DLL's link, without start-up code, crashes GNU ld 2.40 when it runs
# through the LTO plugin. Its whole-library optimisation runs through
# collect2 instead: fat objects, which collect2 hands to the optimiser when
# they are inputs of the link themselves; it looks into no archive, where
# the objects would link without the optimisation. CMake's Makefile rule
# for MinGW archives a target's own objects (objects.a, linked whole), and
# passes the objects of $<TARGET_OBJECTS> in target_link_libraries to the
# link as they are, before the libraries (documented since CMake 3.21):
# roriravedev_objects above.
if(WIN32 AND RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION)
  target_compile_options(roriravedev_objects PRIVATE -ffat-lto-objects)
  target_link_options(roriravedev PRIVATE -fno-use-linker-plugin)
endif()

