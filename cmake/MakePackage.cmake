# Makes the package of one build tree with CPack and unpacks it beside the
# archive:
#   cmake -DBUILD_DIR=build/win32 -DOUT_DIR=dist -P cmake/MakePackage.cmake
# leaves OUT_DIR/roriravedev-<version>-win32.zip and OUT_DIR/roriravedev-<version>-win32/.
# What ships must be built first (the target shipped_files).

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

# The package's name and format, as the build tree set them.
include(${BUILD_DIR}/CPackConfig.cmake)
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(archive ${CPACK_PACKAGE_FILE_NAME}.zip)
else()
  set(archive ${CPACK_PACKAGE_FILE_NAME}.tar.gz)
endif()

set(staging ${BUILD_DIR}/cpack)
file(REMOVE_RECURSE ${staging})
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${staging}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT EXISTS ${staging}/${archive})
  message(FATAL_ERROR "cpack failed for ${BUILD_DIR}:\n${output}")
endif()

file(MAKE_DIRECTORY ${OUT_DIR})
file(REMOVE_RECURSE ${OUT_DIR}/${CPACK_PACKAGE_FILE_NAME} ${OUT_DIR}/${archive})
file(COPY ${staging}/${archive} DESTINATION ${OUT_DIR})
file(ARCHIVE_EXTRACT INPUT ${OUT_DIR}/${archive} DESTINATION ${OUT_DIR})
if(NOT IS_DIRECTORY ${OUT_DIR}/${CPACK_PACKAGE_FILE_NAME})
  message(FATAL_ERROR "${archive} holds no folder ${CPACK_PACKAGE_FILE_NAME}")
endif()
message(STATUS "${OUT_DIR}/${archive}")
