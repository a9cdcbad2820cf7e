# What follows cpack's run on a build tree (scripts/package and the package
# test run it):
#   cmake -DBUILD_DIR=build/win32 -DPACKAGE_DIR=dist \
#         -P cmake/packaging/UnpackPackage.cmake
# writes the two archives that cpack made in PACKAGE_DIR (the package and
# its -debug archive) again with their entries in a fixed order, times,
# owners and modes (cmake/packaging/fixed_archive.py), so that every build
# of the same commit gives the same bytes; unpacks the package into the folder
# beside its archive, as host authors and the package tests use it; and writes
# PACKAGE_DIR/SHA256SUMS (cmake/packaging/WriteChecksums.cmake). (cpack's own post-build scripts run before the archives reach
# PACKAGE_DIR.)
foreach(variable BUILD_DIR PACKAGE_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "UnpackPackage.cmake needs -D${variable}=...")
  endif()
endforeach()
get_filename_component(PACKAGE_DIR ${PACKAGE_DIR} ABSOLUTE)
include(${BUILD_DIR}/CPackConfig.cmake)
set(folder ${CPACK_PACKAGE_FILE_NAME})
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(extension .zip)
else()
  set(extension .tar.gz)
endif()
set(package ${PACKAGE_DIR}/${folder}${extension})
set(debug_package ${PACKAGE_DIR}/${CPACK_ARCHIVE_DEBUG_FILE_NAME}${extension})

# The time of every entry: the build's (cmake/ReproducibleBuild.cmake).
# Debian's own python3 first, as the tests take it.
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(PYTHON3 python3)
if(NOT PYTHON3)
  message(FATAL_ERROR "python3 was not found: it writes the archives again")
endif()
execute_process(
  COMMAND ${PYTHON3} -B ${CMAKE_CURRENT_LIST_DIR}/fixed_archive.py
          ${CPACK_RORIRAVEDEV_SOURCE_DATE_EPOCH} ${package} ${debug_package}
  COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE_RECURSE ${PACKAGE_DIR}/${folder} ${PACKAGE_DIR}/_CPack_Packages)
file(ARCHIVE_EXTRACT INPUT ${package} DESTINATION ${PACKAGE_DIR})
if(NOT IS_DIRECTORY ${PACKAGE_DIR}/${folder})
  message(FATAL_ERROR "${package} holds no folder ${folder}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/WriteChecksums.cmake)
