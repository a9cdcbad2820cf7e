# The package's import library for MSVC's linker and lld-link, made by
# llvm-dlltool as cmake/ImportLibraries.cmake makes the GNU one: from the
# decorated list, with the undecorated names (-k) and the module named
# roriravedev.dll. The target import_libraries makes it too.
#   RORIRAVEDEV_MSVC_IMPORT_LIBRARY  import/roriravedev.lib
#   RORIRAVEDEV_LLVM_DLLTOOL         llvm-dlltool
#   RORIRAVEDEV_LLVM_MACHINE         its machine: i386 or i386:x86-64
roriravedev_require_program(RORIRAVEDEV_LLVM_DLLTOOL llvm-dlltool)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(RORIRAVEDEV_LLVM_MACHINE i386:x86-64)
else()
  set(RORIRAVEDEV_LLVM_MACHINE i386)
endif()
set(RORIRAVEDEV_MSVC_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/import/roriravedev.lib)
add_custom_command(OUTPUT ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY}
  COMMAND ${RORIRAVEDEV_LLVM_DLLTOOL} -m ${RORIRAVEDEV_LLVM_MACHINE} -k -D ${RORIRAVEDEV_HOST_MODULE}
          -d ${RORIRAVEDEV_IMPORTS_DEF} -l ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY}
  DEPENDS ${RORIRAVEDEV_IMPORTS_DEF}
  COMMENT "Import library for MSVC: roriravedev.lib")
add_custom_target(msvc_import_library DEPENDS ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY})
add_dependencies(import_libraries msvc_import_library)
