# Makes the package of one build tree from its install rules and unpacks it
# beside the archive, and the archive of its debug files:
#   cmake -DBUILD_DIR=build/win32 -DOUT_DIR=dist -P cmake/MakePackage.cmake
# leaves OUT_DIR/roriravedev-<version>-win32.zip, OUT_DIR/roriravedev-<version>-win32/
# and OUT_DIR/roriravedev-<version>-win32-debug.zip, whose folder of the same
# name unpacks the debug files beside the binaries. OUT_DIR/SHA256SUMS then
# holds the SHA-256 of every archive in OUT_DIR, as sha256sum -c reads it.
# The package's name, format and components are those of the build tree's
# CPack configuration (so cpack makes the same archive), but the files are
# installed here without building anything: what ships must be built first
# (the target shipped_files).

foreach(variable BUILD_DIR OUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "MakePackage.cmake needs -D${variable}=...")
  endif()
endforeach()
get_filename_component(BUILD_DIR ${BUILD_DIR} ABSOLUTE)
get_filename_component(OUT_DIR ${OUT_DIR} ABSOLUTE)
if(NOT EXISTS ${BUILD_DIR}/CPackConfig.cmake)
  message(FATAL_ERROR "${BUILD_DIR} is not a configured build tree")
endif()

include(${BUILD_DIR}/CPackConfig.cmake)
set(folder ${CPACK_PACKAGE_FILE_NAME})
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(extension .zip)
  set(tar_options cf ARCHIVE --format=zip)
else()
  set(extension .tar.gz)
  set(tar_options czf ARCHIVE --format=gnutar)
endif()
# CPACK_INSTALL_CMAKE_PROJECTS: build tree, project, component, folder, ...
set(components)
list(LENGTH CPACK_INSTALL_CMAKE_PROJECTS count)
foreach(index RANGE 2 ${count} 4)
  if(index LESS count)
    list(GET CPACK_INSTALL_CMAKE_PROJECTS ${index} component)
    list(APPEND components ${component})
  endif()
endforeach()

# Installs the components into a folder named like the package and packs it.
function(make_archive archive)
  set(staging ${BUILD_DIR}/package-staging/${archive})
  file(REMOVE_RECURSE ${staging})
  foreach(component IN LISTS ARGN)
    execute_process(
      COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component ${component}
              --prefix ${staging}/${folder}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "installing ${component} of ${BUILD_DIR} failed:\n${output}")
    endif()
  endforeach()
  file(REMOVE ${OUT_DIR}/${archive})
  list(TRANSFORM tar_options REPLACE "^ARCHIVE$" ${OUT_DIR}/${archive})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar ${tar_options} ${folder}
                  WORKING_DIRECTORY ${staging} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "packing ${archive} failed")
  endif()
  message(STATUS "${OUT_DIR}/${archive}")
endfunction()

file(MAKE_DIRECTORY ${OUT_DIR})
set(archive ${folder}${extension})
make_archive(${archive} ${components})
make_archive(${folder}-debug${extension} debug_symbols)

file(REMOVE_RECURSE ${OUT_DIR}/${folder})
file(ARCHIVE_EXTRACT INPUT ${OUT_DIR}/${archive} DESTINATION ${OUT_DIR})
if(NOT IS_DIRECTORY ${OUT_DIR}/${folder})
  message(FATAL_ERROR "${archive} holds no folder ${folder}")
endif()

# The checksums of what OUT_DIR holds now.
file(GLOB archives RELATIVE ${OUT_DIR} ${OUT_DIR}/*.zip ${OUT_DIR}/*.tar.gz)
list(SORT archives)
set(sums "")
foreach(name IN LISTS archives)
  file(SHA256 ${OUT_DIR}/${name} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${OUT_DIR}/SHA256SUMS "${sums}")
