# Bench builds of the DLL that stop after each stage of the wide double call
# (wide_call_stages.txt), which roriravedev_bench_win32_stages times by
# difference: roriravedev_stage_<stage>.dll beside the programs, each with
# the one export TranslateNumberToWordsUnicode (staged_export.cpp) under the
# shipped ordinal, built as the shipped DLL is (cmake/Library.cmake: the
# whole-library optimisation through collect2 over fat objects, -O3, no
# start-up code, its entry), and never installed, packaged or checked as a
# shipped binary.
#   RORIRAVEDEV_WIDE_CALL_STAGES  the stages, in the order of the call
#   RORIRAVEDEV_STAGED_LIBRARIES  their DLLs' targets
set(_stage_table ${CMAKE_CURRENT_SOURCE_DIR}/wide_call_stages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_stage_table})
file(STRINGS ${_stage_table} _stage_lines REGEX "^[a-z]")
set(RORIRAVEDEV_WIDE_CALL_STAGES)
foreach(_line IN LISTS _stage_lines)
  string(REGEX MATCH "^[a-z_]+" _stage "${_line}")
  list(APPEND RORIRAVEDEV_WIDE_CALL_STAGES ${_stage})
endforeach()

# wide_call_stages.h, which the staged export and the program include.
set(RORIRAVEDEV_STAGED_LIBRARY_PREFIX roriravedev_stage_)
list(LENGTH RORIRAVEDEV_WIDE_CALL_STAGES RORIRAVEDEV_STAGE_COUNT)
list(JOIN RORIRAVEDEV_WIDE_CALL_STAGES ", " RORIRAVEDEV_STAGE_ENUMERATORS)
list(JOIN RORIRAVEDEV_WIDE_CALL_STAGES "\", \"" RORIRAVEDEV_STAGE_NAMES)
set(RORIRAVEDEV_STAGE_NAMES "\"${RORIRAVEDEV_STAGE_NAMES}\"")
set(_stage_include ${CMAKE_CURRENT_BINARY_DIR}/stages)
configure_file(wide_call_stages.h.in ${_stage_include}/wide_call_stages.h @ONLY)
add_library(roriravedev_wide_call_stages INTERFACE)
target_include_directories(roriravedev_wide_call_stages INTERFACE ${_stage_include})

# The link's .def of each (made in the loop below): the shipped one's line
# for the wide double export alone, the module named by the staged DLL's
# own file, so that nothing but the shipped DLL and its import libraries
# names the shipped module.
foreach(_export IN LISTS RORIRAVEDEV_EXPORTS)
  if(_export MATCHES "^(TranslateNumberToWordsUnicode)(@[0-9]+):([0-9]+)$")
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
      set(_def_line "    ${CMAKE_MATCH_1} @${CMAKE_MATCH_3}")
    else()
      set(_def_line "    ${CMAKE_MATCH_1} = ${CMAKE_MATCH_1}${CMAKE_MATCH_2} @${CMAKE_MATCH_3}")
    endif()
  endif()
endforeach()

# Compiled as the shipped DLL's code is.
function(roriravedev_staged_objects target)
  target_link_libraries(${target} PRIVATE roriravedev_sources roriravedev_settings)
  target_compile_options(${target} PRIVATE -fno-exceptions $<$<CONFIG:Release,RelWithDebInfo>:-O3>)
  set_target_properties(${target} PROPERTIES
    INTERPROCEDURAL_OPTIMIZATION ${RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION})
  if(RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION)
    target_compile_options(${target} PRIVATE -ffat-lto-objects)
  endif()
endfunction()

# What every stage's DLL takes besides its export, compiled once.
list(TRANSFORM RORIRAVEDEV_ENGINE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE _engine)
add_library(roriravedev_stage_code OBJECT ${_engine}
  ${PROJECT_SOURCE_DIR}/exports/result_block.cpp
  ${PROJECT_SOURCE_DIR}/exports/dll_main.cpp
  ${PROJECT_SOURCE_DIR}/exports/private_memcpy.cpp)
roriravedev_staged_objects(roriravedev_stage_code)

# Each stage's DLL, linked as the shipped one is.
set(RORIRAVEDEV_STAGED_LIBRARIES)
set(_stage_index 0)
foreach(_stage IN LISTS RORIRAVEDEV_WIDE_CALL_STAGES)
  set(_library ${RORIRAVEDEV_STAGED_LIBRARY_PREFIX}${_stage})
  add_library(${_library}_export OBJECT staged_export.cpp)
  roriravedev_staged_objects(${_library}_export)
  target_compile_definitions(${_library}_export PRIVATE RORIRAVEDEV_BENCH_STAGE=${_stage_index})
  target_link_libraries(${_library}_export PRIVATE roriravedev_wide_call_stages)
  set(_stage_def ${CMAKE_CURRENT_BINARY_DIR}/stages/${_library}.def)
  roriravedev_def_file(${_stage_def} ${_library}.dll "${_def_line}")
  add_library(${_library} MODULE ${_stage_def})
  target_link_libraries(${_library} PRIVATE
    $<TARGET_OBJECTS:roriravedev_stage_code> $<TARGET_OBJECTS:${_library}_export>
    roriravedev_settings)
  set_target_properties(${_library} PROPERTIES LINKER_LANGUAGE CXX PREFIX "" SUFFIX ".dll"
    INTERPROCEDURAL_OPTIMIZATION ${RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION})
  target_link_options(${_library} PRIVATE
    -nostartfiles -Wl,-e,${RORIRAVEDEV_DLL_ENTRY} -Wl,--disable-auto-import)
  if(RORIRAVEDEV_WHOLE_LIBRARY_OPTIMISATION)
    target_link_options(${_library} PRIVATE -fno-use-linker-plugin)
  endif()
  list(APPEND RORIRAVEDEV_STAGED_LIBRARIES ${_library})
  math(EXPR _stage_index "${_stage_index} + 1")
endforeach()
