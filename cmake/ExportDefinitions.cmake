# The .def files made from exports/roriravedev.def, the one list of the
# DLL's exports (names, the functions behind them, ordinals):
#
#   RORIRAVEDEV_LINK_DEF      what the DLL is linked with. On 32-bit x86 the
#                             file itself; on x64, where stdcall names carry
#                             no @n, the same list without the decoration.
#   RORIRAVEDEV_IMPORTS_DEF   for making import libraries, here and as
#                             lib/roriravedev.def of the package: the module
#                             named roriravedev.dll (the file hosts load, not
#                             the export table's module name) and the names
#                             as a WINAPI caller references them (Translate-
#                             NumberToWords@16 on x86), for dlltool --kill-at.
#
# Written at configure time, and only when their content changes; editing
# exports/roriravedev.def reconfigures.

function(roriravedev_write_if_changed path content)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()

set(RORIRAVEDEV_DEF_SOURCE ${PROJECT_SOURCE_DIR}/exports/roriravedev.def)
set(RORIRAVEDEV_HOST_MODULE roriravedev.dll)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RORIRAVEDEV_DEF_SOURCE})

file(STRINGS ${RORIRAVEDEV_DEF_SOURCE} _def_lines)
set(_def_module "")
set(_def_link "")
set(_def_imports "")
foreach(_line IN LISTS _def_lines)
  if(_line MATCHES "^LIBRARY[ \t]+([^ \t]+)")
    set(_def_module ${CMAKE_MATCH_1})
  elseif(_line MATCHES "^[ \t]*([A-Za-z_][A-Za-z0-9_]*)([ \t]*=[ \t]*([A-Za-z_][A-Za-z0-9_@]*))?[ \t]+@([0-9]+)[ \t]*$")
    set(_name ${CMAKE_MATCH_1})
    set(_function ${CMAKE_MATCH_3})
    set(_ordinal ${CMAKE_MATCH_4})
    if(_function STREQUAL "" OR CMAKE_SIZEOF_VOID_P EQUAL 8)
      set(_function ${_name})
    endif()
    if(_function STREQUAL _name)
      string(APPEND _def_link "    ${_name} @${_ordinal}\n")
    else()
      string(APPEND _def_link "    ${_name} = ${_function} @${_ordinal}\n")
    endif()
    string(APPEND _def_imports "    ${_function} @${_ordinal}\n")
  elseif(NOT _line MATCHES "^(EXPORTS)?[ \t]*$")
    message(FATAL_ERROR "${RORIRAVEDEV_DEF_SOURCE}: cannot read the line \"${_line}\"")
  endif()
endforeach()
if(_def_module STREQUAL "" OR _def_imports STREQUAL "")
  message(FATAL_ERROR "${RORIRAVEDEV_DEF_SOURCE} names no LIBRARY or no exports")
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(RORIRAVEDEV_LINK_DEF ${PROJECT_BINARY_DIR}/exports/roriravedev.def)
  roriravedev_write_if_changed(${RORIRAVEDEV_LINK_DEF}
  "LIBRARY ${_def_module}\nEXPORTS\n${_def_link}")
else()
  set(RORIRAVEDEV_LINK_DEF ${RORIRAVEDEV_DEF_SOURCE})
endif()

set(RORIRAVEDEV_IMPORTS_DEF ${PROJECT_BINARY_DIR}/import/roriravedev.def)
roriravedev_write_if_changed(${RORIRAVEDEV_IMPORTS_DEF}
  "LIBRARY ${RORIRAVEDEV_HOST_MODULE}\nEXPORTS\n${_def_imports}")
