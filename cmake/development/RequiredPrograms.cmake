# The programs that this tree's own build requires, and the Debian package
# of each, from the table of what each preset needs
# (cmake/development/preset_packages.txt), which scripts/lib/packages.sh
# reads too:
#   roriravedev_require_program(VARIABLE NAME)
#       finds the program NAME, which a line of the table of the kind
#       program or llvm-program checks, into the cache entry VARIABLE: on
#       the PATH, and for an llvm-program else in any version of LLVM
#       installed beside Debian's default, newest first. When it is
#       missing, stops the configure naming the line's package. In the
#       tree of a preset (RORIRAVEDEV_PRESET, which the presets set), the
#       line must list that preset, so that scripts/test installs what the
#       preset's tree requires.
#   roriravedev_package_for(VARIABLE KIND CHECK)
#       the package of the table's line of KIND that checks CHECK, into
#       VARIABLE
# A program or check that the table lacks stops the configure.
set(RORIRAVEDEV_PRESET "" CACHE STRING "The preset that configured this tree, if any")
set(RORIRAVEDEV_PRESET_PACKAGES ${CMAKE_CURRENT_LIST_DIR}/preset_packages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RORIRAVEDEV_PRESET_PACKAGES})
# The table's lines, one list item each: a semicolon in a why would split
# one, and a square bracket keep the list's semicolons from splitting.
file(READ ${RORIRAVEDEV_PRESET_PACKAGES} RORIRAVEDEV_PRESET_PACKAGE_LINES)
string(REGEX REPLACE "[];[]" "," RORIRAVEDEV_PRESET_PACKAGE_LINES
       "${RORIRAVEDEV_PRESET_PACKAGE_LINES}")
string(REPLACE "\n" ";" RORIRAVEDEV_PRESET_PACKAGE_LINES "${RORIRAVEDEV_PRESET_PACKAGE_LINES}")

# The versions of LLVM installed, newest first.
file(GLOB RORIRAVEDEV_LLVM_PATHS /usr/lib/llvm-*/bin)
list(SORT RORIRAVEDEV_LLVM_PATHS COMPARE NATURAL ORDER DESCENDING)

# _roriravedev_table_line(CHECK KINDS PREFIX): the table's first line of
# one of the KINDS (a list) that checks CHECK, as PREFIX_PRESETS (a list),
# PREFIX_KIND and PREFIX_PACKAGE.
function(_roriravedev_table_line check kinds prefix)
  foreach(_line IN LISTS RORIRAVEDEV_PRESET_PACKAGE_LINES)
    if(_line MATCHES "^([^ \t#]+)[ \t]+([^ \t]+)[ \t]+([^ \t]+)[ \t]+([^ \t]+)")
      string(REPLACE "," ";" _presets "${CMAKE_MATCH_1}")
      set(_kind "${CMAKE_MATCH_2}")
      set(_check "${CMAKE_MATCH_3}")
      set(_package "${CMAKE_MATCH_4}")
      if(_check STREQUAL check AND _kind IN_LIST kinds)
        set(${prefix}_PRESETS "${_presets}" PARENT_SCOPE)
        set(${prefix}_KIND ${_kind} PARENT_SCOPE)
        set(${prefix}_PACKAGE ${_package} PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  list(JOIN kinds " or " kinds)
  message(FATAL_ERROR "${RORIRAVEDEV_PRESET_PACKAGES} has no line of the kind ${kinds} "
                      "that checks ${check}")
endfunction()

function(roriravedev_package_for variable kind check)
  _roriravedev_table_line(${check} ${kind} _line)
  set(${variable} ${_line_PACKAGE} PARENT_SCOPE)
endfunction()

function(roriravedev_require_program variable name)
  _roriravedev_table_line(${name} "program;llvm-program" _line)
  if(RORIRAVEDEV_PRESET AND NOT RORIRAVEDEV_PRESET IN_LIST _line_PRESETS)
    message(FATAL_ERROR "The ${RORIRAVEDEV_PRESET} tree requires ${name}, whose line of "
                        "${RORIRAVEDEV_PRESET_PACKAGES} does not list that preset")
  endif()
  set(_paths)
  if(_line_KIND STREQUAL "llvm-program")
    set(_paths ${RORIRAVEDEV_LLVM_PATHS})
  endif()
  find_program(${variable} ${name} PATHS ${_paths})
  if(NOT ${variable})
    message(FATAL_ERROR "${name} was not found: install the package ${_line_PACKAGE} "
                        "(Debian; scripts/test installs it when run as root)")
  endif()
endfunction()
