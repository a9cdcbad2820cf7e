# The library, shipped and testable.
#   roriravedev        libroriravedev.so (Linux) or roriravedev.dll (Windows)
#   roriravedev_static the same code as a static library for the tests

set(RORIRAVEDEV_ENGINE_SOURCES
  engine/spell_group.cpp
  engine/split_amount.cpp
  engine/cut_into_groups.cpp
  engine/fraction_phrase.cpp
  engine/write_sentence.cpp
  engine/spell_amount.cpp
)
set(RORIRAVEDEV_EXPORT_SOURCES
  exports/translate_unicode.cpp
  exports/translate_narrow.cpp
  exports/dll_main.cpp
)
if(WIN32)
  set(RORIRAVEDEV_PLATFORM_SOURCES)
else()
  set(RORIRAVEDEV_PLATFORM_SOURCES
    platform/global_memory.cpp
    platform/code_page.cpp
    platform/library_loading.cpp
  )
endif()
set(RORIRAVEDEV_SOURCES
  ${RORIRAVEDEV_ENGINE_SOURCES} ${RORIRAVEDEV_PLATFORM_SOURCES} ${RORIRAVEDEV_EXPORT_SOURCES})

function(roriravedev_includes target)
  target_include_directories(${target}
    PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:include>
    PRIVATE ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/platform
            ${PROJECT_SOURCE_DIR}/exports)
endfunction()

if(WIN32)
  include(cmake/ExportDefinitions.cmake)
  # A MODULE library makes no import library: one made from the .def would
  # name the export table's module, not the file that hosts load. Those for
  # hosts come from cmake/ImportLibraries.cmake.
  add_library(roriravedev MODULE ${RORIRAVEDEV_SOURCES}
    ${RORIRAVEDEV_LINK_DEF} exports/version.rc)
  set_target_properties(roriravedev PROPERTIES PREFIX "" OUTPUT_NAME roriravedev SUFFIX ".dll")
else()
  add_library(roriravedev SHARED ${RORIRAVEDEV_SOURCES})
  set_target_properties(roriravedev PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION 1
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/exports/libroriravedev.map)
  # Only the entry point and the global memory calls leave the library, and
  # its own calls to them bind inside it.
  target_link_options(roriravedev PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/exports/libroriravedev.map
    -Wl,-Bsymbolic-functions)
  # A sanitizer's runtime comes with the program, not with the library.
  if(NOT RORIRAVEDEV_SANITIZE)
    target_link_options(roriravedev PRIVATE -Wl,--no-undefined)
  endif()
  # Those calls may then be inlined too.
  target_compile_options(roriravedev PRIVATE -fno-semantic-interposition)
endif()
roriravedev_includes(roriravedev)
# The engine's small functions live in files of their own; optimising the
# library as a whole inlines them into the one call they serve. -O3 lets the
# loops over a whole text (the code-page conversion) be vectorised. The
# sanitized builds are left as they are.
if(NOT RORIRAVEDEV_SANITIZE)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION LANGUAGES CXX)
  set_target_properties(roriravedev PROPERTIES
    INTERPROCEDURAL_OPTIMIZATION ${RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION})
  target_compile_options(roriravedev PRIVATE -O3)
endif()

add_library(roriravedev_static STATIC ${RORIRAVEDEV_SOURCES})
roriravedev_includes(roriravedev_static)
target_include_directories(roriravedev_static PUBLIC
  ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/exports)
