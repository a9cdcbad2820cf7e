# What follows cpack's run on a build tree (scripts/package and the package
# test run it):
#   cmake -DBUILD_DIR=build/win32 -DPACKAGE_DIR=dist -P cmake/UnpackPackage.cmake
# unpacks the package that cpack made in PACKAGE_DIR into the folder beside
# its archive, as host authors and the package tests use it, and writes
# PACKAGE_DIR/SHA256SUMS, the SHA-256 of every archive and Python wheel
# there, as sha256sum -c reads it. (cpack's own post-build scripts run before the archives reach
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
  set(package ${PACKAGE_DIR}/${folder}.zip)
else()
  set(package ${PACKAGE_DIR}/${folder}.tar.gz)
endif()

file(REMOVE_RECURSE ${PACKAGE_DIR}/${folder} ${PACKAGE_DIR}/_CPack_Packages)
file(ARCHIVE_EXTRACT INPUT ${package} DESTINATION ${PACKAGE_DIR})
if(NOT IS_DIRECTORY ${PACKAGE_DIR}/${folder})
  message(FATAL_ERROR "${package} holds no folder ${folder}")
endif()

file(GLOB archives RELATIVE ${PACKAGE_DIR} ${PACKAGE_DIR}/*.zip ${PACKAGE_DIR}/*.tar.gz
     ${PACKAGE_DIR}/*.whl)
list(SORT archives)
set(sums "")
foreach(name IN LISTS archives)
  file(SHA256 ${PACKAGE_DIR}/${name} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${PACKAGE_DIR}/SHA256SUMS "${sums}")
