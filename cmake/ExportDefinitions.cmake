# The DLL's exports, the one list of them: each as a WINAPI function is
# named on 32-bit x86 (the name, @ and the bytes of its arguments), with its
# ordinal. The export table's module name is the one the DLL has always
# had; hosts load the file roriravedev.dll.
set(RORIRAVEDEV_EXPORTS
  TranslateNumberToWords@16:1
  TranslateNumberToWordsUnicode@16:2
)
set(RORIRAVEDEV_EXPORT_MODULE ZAREVOROZ.dll)
set(RORIRAVEDEV_HOST_MODULE roriravedev.dll)

# The .def files made from the list, by configure_file from
# exports/roriravedev.def.in (rewritten only when their content changes):
#   RORIRAVEDEV_LINK_DEF      exports/roriravedev.def, what the DLL is linked
#                             with: each export under its name, on 32-bit x86
#                             bound to its stdcall symbol (name@bytes).
#   RORIRAVEDEV_IMPORTS_DEF   import/roriravedev.def, for making import
#                             libraries, here and as lib/roriravedev.def of
#                             the package: the module named roriravedev.dll
#                             (the file hosts load, not the export table's
#                             module name) and the names as a WINAPI caller
#                             references them (TranslateNumberToWords@16 on
#                             x86), for dlltool --kill-at.
# On x64, where WINAPI names carry no @n, both list the names alone.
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
