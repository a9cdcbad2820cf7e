# What ships to host authors, as install rules of the component "library",
# and the CPack archive of it:
#   Windows  roriravedev-<version>-win32.zip (or -win64.zip):
#            bin/roriravedev.dll, include/roriravedev.h, lib/roriravedev.def,
#            lib/libroriravedev.dll.a, lib/roriravedev.lib, README.md,
#            examples/
#   Linux    roriravedev-<version>-linux-x86_64.tar.gz:
#            lib/libroriravedev.so*, include/roriravedev.h,
#            lib/pkgconfig/roriravedev.pc, lib/cmake/roriravedev/ (for
#            find_package), README.md, examples/
# Made by cmake/MakePackage.cmake (scripts/package, and the package tests).

set(RORIRAVEDEV_COMPONENT library)
# Installing builds nothing: scripts/package builds what ships first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(FILES include/roriravedev.h DESTINATION include COMPONENT ${RORIRAVEDEV_COMPONENT})
install(FILES README-hosts.md DESTINATION . RENAME README.md COMPONENT ${RORIRAVEDEV_COMPONENT})
# The host programs that README.md quotes, as files to start from.
install(DIRECTORY examples/ DESTINATION examples COMPONENT ${RORIRAVEDEV_COMPONENT})

if(WIN32)
  install(TARGETS roriravedev LIBRARY DESTINATION bin COMPONENT ${RORIRAVEDEV_COMPONENT})
  install(FILES ${RORIRAVEDEV_SHIPPED_DEF} ${RORIRAVEDEV_GNU_IMPORT_LIBRARY}
                ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY}
          DESTINATION lib COMPONENT ${RORIRAVEDEV_COMPONENT})
  add_custom_target(shipped_files DEPENDS roriravedev import_libraries)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(_package_system win64)
  else()
    set(_package_system win32)
  endif()
  set(CPACK_GENERATOR ZIP)
else()
  install(TARGETS roriravedev EXPORT roriravedevTargets
          LIBRARY DESTINATION lib COMPONENT ${RORIRAVEDEV_COMPONENT}
          INCLUDES DESTINATION include)
  install(EXPORT roriravedevTargets NAMESPACE roriravedev::
          DESTINATION lib/cmake/roriravedev COMPONENT ${RORIRAVEDEV_COMPONENT})
  include(CMakePackageConfigHelpers)
  configure_file(cmake/package/roriravedevConfig.cmake.in
                 ${PROJECT_BINARY_DIR}/package-config/roriravedevConfig.cmake COPYONLY)
  write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/package-config/roriravedevConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/package-config/roriravedevConfig.cmake
                ${PROJECT_BINARY_DIR}/package-config/roriravedevConfigVersion.cmake
          DESTINATION lib/cmake/roriravedev COMPONENT ${RORIRAVEDEV_COMPONENT})
  configure_file(cmake/package/roriravedev.pc.in
                 ${PROJECT_BINARY_DIR}/package-config/roriravedev.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package-config/roriravedev.pc
          DESTINATION lib/pkgconfig COMPONENT ${RORIRAVEDEV_COMPONENT})
  add_custom_target(shipped_files DEPENDS roriravedev)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" _package_system)
  set(CPACK_GENERATOR TGZ)
endif()

set(CPACK_PACKAGE_NAME roriravedev)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the roriravedev developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spells amounts in English words, cheque style")
# The archive's name without extension, and the folder inside it.
set(RORIRAVEDEV_PACKAGE_NAME roriravedev-${PROJECT_VERSION}-${_package_system})
set(CPACK_PACKAGE_FILE_NAME ${RORIRAVEDEV_PACKAGE_NAME})
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};${RORIRAVEDEV_COMPONENT};/")
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
