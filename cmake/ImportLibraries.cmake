# Import libraries for Windows hosts that link the DLL at build time:
#   import/libroriravedev.dll.a  GNU toolchains (mingw-w64), by dlltool
#   import/roriravedev.lib       MSVC's linker, by llvm-dlltool
# Both come from the decorated list with --kill-at and the module named
# roriravedev.dll: a caller compiled against the WINAPI header references
# _TranslateNumberToWords@16 and binds to the undecorated export of the file
# it loads. The linker's own --out-implib would name ZAREVOROZ.dll instead.

roriravedev_require_llvm_tool(RORIRAVEDEV_LLVM_DLLTOOL llvm-dlltool)
if(NOT CMAKE_DLLTOOL)
  message(FATAL_ERROR "The toolchain's dlltool was not found")
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(RORIRAVEDEV_LLVM_MACHINE i386:x86-64)
else()
  set(RORIRAVEDEV_LLVM_MACHINE i386)
endif()

set(RORIRAVEDEV_GNU_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/import/libroriravedev.dll.a)
set(RORIRAVEDEV_MSVC_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/import/roriravedev.lib)

add_custom_command(OUTPUT ${RORIRAVEDEV_GNU_IMPORT_LIBRARY}
  COMMAND ${CMAKE_DLLTOOL} --kill-at --dllname ${RORIRAVEDEV_HOST_MODULE}
          --input-def ${RORIRAVEDEV_IMPORTS_DEF} --output-lib libroriravedev.dll.a
  DEPENDS ${RORIRAVEDEV_IMPORTS_DEF}
  # dlltool names the archive's members and symbols after the output path:
  # a bare file name keeps the build tree's path out of what ships.
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/import
  COMMENT "Import library for GNU toolchains: libroriravedev.dll.a")
add_custom_command(OUTPUT ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY}
  COMMAND ${RORIRAVEDEV_LLVM_DLLTOOL} -m ${RORIRAVEDEV_LLVM_MACHINE} -k -D ${RORIRAVEDEV_HOST_MODULE}
          -d ${RORIRAVEDEV_IMPORTS_DEF} -l ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY}
  DEPENDS ${RORIRAVEDEV_IMPORTS_DEF}
  COMMENT "Import library for MSVC: roriravedev.lib")
add_custom_target(import_libraries ALL
  DEPENDS ${RORIRAVEDEV_GNU_IMPORT_LIBRARY} ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY})
