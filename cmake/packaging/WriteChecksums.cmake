# Writes PACKAGE_DIR/SHA256SUMS, the SHA-256 of every archive, Python wheel
# and npm package there, as sha256sum -c reads it: included by
# UnpackPackage.cmake, and run by scripts/package once it has put the npm
# package there:
#   cmake -DPACKAGE_DIR=dist -P cmake/packaging/WriteChecksums.cmake
if(NOT DEFINED PACKAGE_DIR)
  message(FATAL_ERROR "WriteChecksums.cmake needs -DPACKAGE_DIR=...")
endif()
get_filename_component(PACKAGE_DIR ${PACKAGE_DIR} ABSOLUTE)
file(GLOB archives RELATIVE ${PACKAGE_DIR} ${PACKAGE_DIR}/*.zip ${PACKAGE_DIR}/*.tar.gz
     ${PACKAGE_DIR}/*.whl ${PACKAGE_DIR}/*.tgz)
list(SORT archives)
set(sums "")
foreach(name IN LISTS archives)
  file(SHA256 ${PACKAGE_DIR}/${name} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${PACKAGE_DIR}/SHA256SUMS "${sums}")
