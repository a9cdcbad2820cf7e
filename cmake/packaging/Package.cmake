# What ships to host authors, as install rules, and the CPack configuration
# that packs them (the package presets run cpack; so does the package test).
# The folders are GNUInstallDirs' (CMAKE_INSTALL_BINDIR, LIBDIR, INCLUDEDIR,
# DOCDIR), so that an install into a prefix follows its conventions:
#   Windows  roriravedev-<version>-win32.zip (or -win64.zip):
#            bin/roriravedev.dll, include/roriravedev.h, lib/roriravedev.def,
#            lib/libroriravedev.dll.a, lib/roriravedev.lib,
#            lib/cmake/roriravedev/ (for find_package),
#            lib/pkgconfig/roriravedev.pc, README.md, LICENSE, examples/
#   Linux    roriravedev-<version>-linux-x86_64.tar.gz:
#            lib/libroriravedev.so*, include/roriravedev.h,
#            lib/cmake/roriravedev/, lib/pkgconfig/roriravedev.pc, README.md,
#            LICENSE, examples/
# The binaries are the stripped ones of
# cmake/packaging/ShippedBinaries.cmake; their debug files, with LICENSE,
# make the component debug_symbols, which cpack packs into an archive of
# their own
# (roriravedev-<version>-<system>-debug.zip or .tar.gz) whose files unpack
# beside the binaries.
# README.md (README-hosts.md), LICENSE and examples/ (the host programs that
# README.md quotes, as files to start from) lie at the root of a package, and
# under share/doc/roriravedev in an install into a prefix.
# cmake/packaging/UnpackPackage.cmake then fixes the archives' order,
# times, owners and modes, unpacks the package beside its archive and
# writes SHA256SUMS.
include(CMakePackageConfigHelpers)

set(RORIRAVEDEV_COMPONENT library)
# The documents at the root of a package: installed only into a package,
# whose configuration names this component.
set(RORIRAVEDEV_PACKAGE_DOCUMENTS package_documents)
set(RORIRAVEDEV_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/roriravedev)
set(RORIRAVEDEV_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(_config_dir ${PROJECT_BINARY_DIR}/package-config)

install(FILES include/roriravedev.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT ${RORIRAVEDEV_COMPONENT})
install(FILES README-hosts.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME README.md
        COMPONENT documentation)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documentation)
install(FILES README-hosts.md DESTINATION . RENAME README.md
        COMPONENT ${RORIRAVEDEV_PACKAGE_DOCUMENTS} EXCLUDE_FROM_ALL)
install(FILES LICENSE DESTINATION . COMPONENT ${RORIRAVEDEV_PACKAGE_DOCUMENTS} EXCLUDE_FROM_ALL)
# The page of examples/web ships in the npm package
# (cmake/packaging/NpmPackage.cmake), not in the library's.
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT documentation
        PATTERN web EXCLUDE)
install(DIRECTORY examples/ DESTINATION examples
        COMPONENT ${RORIRAVEDEV_PACKAGE_DOCUMENTS} EXCLUDE_FROM_ALL PATTERN web EXCLUDE)

# The library's folder: the DLL's on Windows, where programs find it.
if(WIN32)
  set(_library_dir ${CMAKE_INSTALL_BINDIR})
else()
  set(_library_dir ${CMAKE_INSTALL_LIBDIR})
endif()
install(FILES ${RORIRAVEDEV_SHIPPED_LIBRARY} ${RORIRAVEDEV_SHIPPED_LINKS}
        DESTINATION ${_library_dir} COMPONENT ${RORIRAVEDEV_COMPONENT})
install(FILES ${RORIRAVEDEV_SHIPPED_DEBUG} DESTINATION ${_library_dir}
        COMPONENT debug_symbols EXCLUDE_FROM_ALL)
install(FILES LICENSE DESTINATION . COMPONENT debug_symbols EXCLUDE_FROM_ALL)
# The library is installed as the shipped file, not as its target, so the
# imported target of find_package is written out by hand.
if(WIN32)
  set(_targets_template roriravedevTargets-windows.cmake.in)
else()
  set(_targets_template roriravedevTargets-linux.cmake.in)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/config/${_targets_template}
  ${_config_dir}/roriravedevTargets.cmake @ONLY)
install(FILES ${_config_dir}/roriravedevTargets.cmake
        DESTINATION ${RORIRAVEDEV_CMAKE_DIR} COMPONENT ${RORIRAVEDEV_COMPONENT})

if(WIN32)
  install(FILES ${RORIRAVEDEV_IMPORTS_DEF} ${RORIRAVEDEV_GNU_IMPORT_LIBRARY}
                ${RORIRAVEDEV_MSVC_IMPORT_LIBRARY}
          DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${RORIRAVEDEV_COMPONENT})
  add_custom_target(shipped_files DEPENDS shipped_binaries import_libraries)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(_package_system win64)
  else()
    set(_package_system win32)
  endif()
  set(CPACK_GENERATOR ZIP)
else()
  add_custom_target(shipped_files DEPENDS shipped_binaries)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" _package_system)
  set(CPACK_GENERATOR TGZ)
endif()

# find_package(roriravedev): the config, relocatable, and its version file,
# which takes a build for the same system only
# (cmake/packaging/config/roriravedevConfigVersion.cmake.in), then CMake's
# check of the same major version and the same pointer width.
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/config/roriravedevConfig.cmake.in
  ${_config_dir}/roriravedevConfig.cmake INSTALL_DESTINATION ${RORIRAVEDEV_CMAKE_DIR})
write_basic_package_version_file(${_config_dir}/version-and-width.cmake
  COMPATIBILITY SameMajorVersion)
file(READ ${_config_dir}/version-and-width.cmake RORIRAVEDEV_VERSION_AND_WIDTH_CHECK)
configure_file(${CMAKE_CURRENT_LIST_DIR}/config/roriravedevConfigVersion.cmake.in
  ${_config_dir}/roriravedevConfigVersion.cmake @ONLY)
install(FILES ${_config_dir}/roriravedevConfig.cmake ${_config_dir}/roriravedevConfigVersion.cmake
        DESTINATION ${RORIRAVEDEV_CMAKE_DIR} COMPONENT ${RORIRAVEDEV_COMPONENT})

# pkg-config: the prefix as a path from the .pc file's own folder.
file(RELATIVE_PATH RORIRAVEDEV_PC_PREFIX /prefix/${RORIRAVEDEV_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" RORIRAVEDEV_PC_PREFIX "${RORIRAVEDEV_PC_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/config/roriravedev.pc.in ${_config_dir}/roriravedev.pc @ONLY)
install(FILES ${_config_dir}/roriravedev.pc
        DESTINATION ${RORIRAVEDEV_PKGCONFIG_DIR} COMPONENT ${RORIRAVEDEV_COMPONENT})

# The archive's name without extension, and the folder inside it.
set(RORIRAVEDEV_PACKAGE_NAME roriravedev-${PROJECT_VERSION}-${_package_system})
if(PROJECT_IS_TOP_LEVEL)
  set(CPACK_PACKAGE_NAME roriravedev)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_VENDOR "the roriravedev developers")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spells amounts in English words, cheque style")
  set(CPACK_PACKAGE_FILE_NAME ${RORIRAVEDEV_PACKAGE_NAME})
  # Two archives, each of a group of components in a folder named like the
  # package, so that the debug files unpack beside the binaries.
  set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENTS_ALL ${RORIRAVEDEV_COMPONENT} ${RORIRAVEDEV_PACKAGE_DOCUMENTS} debug_symbols)
  set(CPACK_COMPONENT_LIBRARY_GROUP package)
  set(CPACK_COMPONENT_PACKAGE_DOCUMENTS_GROUP package)
  set(CPACK_COMPONENT_DEBUG_SYMBOLS_GROUP debug)
  set(CPACK_ARCHIVE_PACKAGE_FILE_NAME ${RORIRAVEDEV_PACKAGE_NAME})
  set(CPACK_ARCHIVE_DEBUG_FILE_NAME ${RORIRAVEDEV_PACKAGE_NAME}-debug)
  set(CPACK_SOURCE_GENERATOR "")
  # The time that cmake/packaging/UnpackPackage.cmake gives every entry of
  # the archives.
  set(CPACK_RORIRAVEDEV_SOURCE_DATE_EPOCH ${RORIRAVEDEV_SOURCE_DATE_EPOCH})
  # cpack installs what the build has made and builds nothing: the package
  # workflows build first, and the package test runs it beside other tests.
  # The install target, likewise, installs what the build has made.
  set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
  include(CPack)
endif()
