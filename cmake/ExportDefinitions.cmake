# The library's exports, the one list of them, from which the build makes
# every export file: each function under the name that a WINAPI function
# has on 32-bit x86 (the name, @ and the bytes of its arguments), with its
# ordinal. On Linux the same functions leave libroriravedev.so by their
# plain names, and with them the global memory calls that a host needs to
# read and free a block.
set(RORIRAVEDEV_EXPORTS
  TranslateNumberToWords@16:1
  TranslateNumberToWordsUnicode@16:2
  TranslateDecimalToWords@12:3
  TranslateDecimalToWordsUnicode@12:4
  RoriravedevVersion@0:5
  TranslateDecimalToChequeLines@12:6
  TranslateDecimalToChequeLinesUnicode@12:7
  ExplainChequeLines@12:8
  ExplainChequeLinesUnicode@12:9
)
set(RORIRAVEDEV_LINUX_GLOBAL_MEMORY_EXPORTS
  GlobalAlloc GlobalLock GlobalUnlock GlobalFree GlobalSize GlobalFlags
  RoriravedevGlobalLock RoriravedevGlobalUnlock RoriravedevGlobalFree RoriravedevGlobalSize
  RoriravedevGlobalFlags)

# The export table records the module name ZAREVOROZ.dll: it belongs to the
# image as hosts and their tools see it, and stays. The file that hosts
# load, and that the import libraries and the package's .def name, is
# roriravedev.dll. This is the one place that tells the two apart.
set(RORIRAVEDEV_EXPORT_MODULE ZAREVOROZ.dll)
set(RORIRAVEDEV_HOST_MODULE roriravedev.dll)

# The Windows .def files made from the list, by configure_file from
# exports/roriravedev.def.in (rewritten only when their content changes):
#   RORIRAVEDEV_LINK_DEF      exports/roriravedev.def, what the DLL is linked
#                             with: each export under its name, on 32-bit x86
#                             bound to its stdcall symbol (name@bytes).
#   RORIRAVEDEV_IMPORTS_DEF   import/roriravedev.def, for making import
#                             libraries, here and as lib/roriravedev.def of
#                             the package: the module named roriravedev.dll
#                             and the names as a WINAPI caller
#                             references them (TranslateNumberToWords@16 on
#                             x86), for dlltool --kill-at.
# On x64, where WINAPI names carry no @n, both list the names alone.
if(WIN32)
  set(_link_lines)
  set(_import_lines)
  foreach(_export IN LISTS RORIRAVEDEV_EXPORTS)
    string(REPLACE ":" ";" _export ${_export})
    list(GET _export 0 _symbol)
    list(GET _export 1 _ordinal)
    string(REGEX REPLACE "@[0-9]+$" "" _name ${_symbol})
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
      list(APPEND _link_lines "    ${_name} @${_ordinal}")
      list(APPEND _import_lines "    ${_name} @${_ordinal}")
    else()
      list(APPEND _link_lines "    ${_name} = ${_symbol} @${_ordinal}")
      list(APPEND _import_lines "    ${_symbol} @${_ordinal}")
    endif()
  endforeach()

  function(roriravedev_def_file path module lines)
    set(RORIRAVEDEV_DEF_MODULE ${module})
    list(JOIN lines "\n" RORIRAVEDEV_DEF_EXPORTS)
    configure_file(${PROJECT_SOURCE_DIR}/exports/roriravedev.def.in ${path} @ONLY)
  endfunction()

  set(RORIRAVEDEV_LINK_DEF ${PROJECT_BINARY_DIR}/exports/roriravedev.def)
  roriravedev_def_file(${RORIRAVEDEV_LINK_DEF} ${RORIRAVEDEV_EXPORT_MODULE} "${_link_lines}")
  set(RORIRAVEDEV_IMPORTS_DEF ${PROJECT_BINARY_DIR}/import/roriravedev.def)
  roriravedev_def_file(${RORIRAVEDEV_IMPORTS_DEF} ${RORIRAVEDEV_HOST_MODULE} "${_import_lines}")
else()
  # The Linux version script, exports/libroriravedev.map, from the same
  # list: the functions by their plain names, then the global memory calls.
  set(RORIRAVEDEV_MAP_EXPORTS)
  foreach(_export IN LISTS RORIRAVEDEV_EXPORTS)
    string(REGEX REPLACE "@.*$" "" _name ${_export})
    string(APPEND RORIRAVEDEV_MAP_EXPORTS "    ${_name};\n")
  endforeach()
  foreach(_name IN LISTS RORIRAVEDEV_LINUX_GLOBAL_MEMORY_EXPORTS)
    string(APPEND RORIRAVEDEV_MAP_EXPORTS "    ${_name};\n")
  endforeach()
  set(RORIRAVEDEV_EXPORT_MAP ${PROJECT_BINARY_DIR}/exports/libroriravedev.map)
  configure_file(${PROJECT_SOURCE_DIR}/exports/libroriravedev.map.in ${RORIRAVEDEV_EXPORT_MAP} @ONLY)
endif()
