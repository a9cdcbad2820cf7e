# The Python package roriravedev as a wheel, for the one platform of the
# library that it holds:
#   wheel/roriravedev-<version>-py3-none-<tag>.whl   (RORIRAVEDEV_WHEEL)
# tag: win32, win_amd64, or manylinux_2_17_x86_64 (the Linux library
# imports nothing of glibc above 2.17; the wheel's test checks it). Inside:
# roriravedev/__init__.py, which is examples/python/roriravedev.py; the
# shipped library beside it; _release.py with the version; __main__.py for
# python -m roriravedev. Pure Python but for the library, so pip installs it
# with no compiler.
# Built by Debian's /usr/bin/python3 with its own pip, setuptools and
# wheel, offline (pip wheel --no-build-isolation --no-index) and with no
# pip configuration or user site of the caller's, as part of every build
# (and of shipped_files, which scripts/package builds).
set(RORIRAVEDEV_WHEEL_PYTHON /usr/bin/python3 CACHE FILEPATH
    "The Python, with pip, setuptools and wheel, that builds the wheel")

if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(RORIRAVEDEV_WHEEL_PLATFORM win_amd64)
elseif(WIN32)
  set(RORIRAVEDEV_WHEEL_PLATFORM win32)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64"
       AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(RORIRAVEDEV_WHEEL_PLATFORM manylinux_2_17_x86_64)
else()
  message(STATUS "No Python wheel for ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}")
  return()
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PYTHONNOUSERSITE=1
          ${RORIRAVEDEV_WHEEL_PYTHON} -c "import setuptools, wheel, pip"
  RESULT_VARIABLE _wheel_tools_missing OUTPUT_QUIET ERROR_QUIET)
if(_wheel_tools_missing)
  set(_packages)
  foreach(_module pip setuptools wheel)
    roriravedev_package_for(_package python ${_module})
    list(APPEND _packages ${_package})
  endforeach()
  list(JOIN _packages " " _packages)
  message(FATAL_ERROR "${RORIRAVEDEV_WHEEL_PYTHON} with pip, setuptools and wheel builds the "
                      "Python wheel: install ${_packages} "
                      "(Debian; scripts/test installs them when run as root), or configure "
                      "with -DRORIRAVEDEV_BUILD_WHEEL=OFF")
endif()

get_filename_component(RORIRAVEDEV_WHEEL_LIBRARY_FILE ${RORIRAVEDEV_SHIPPED_LIBRARY} NAME)
if(NOT WIN32)
  # The name that the module loads, the soname: a wheel holds no links.
  set(RORIRAVEDEV_WHEEL_LIBRARY_FILE libroriravedev.so.${PROJECT_VERSION_MAJOR})
endif()
set(_wheel_config ${PROJECT_BINARY_DIR}/wheel-config)
set(_wheel_source ${PROJECT_BINARY_DIR}/wheel-source)
set(_wheel_dir ${PROJECT_BINARY_DIR}/wheel)
set(RORIRAVEDEV_WHEEL
    ${_wheel_dir}/roriravedev-${PROJECT_VERSION}-py3-none-${RORIRAVEDEV_WHEEL_PLATFORM}.whl)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wheel/pyproject.toml.in ${_wheel_config}/pyproject.toml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wheel/_release.py.in ${_wheel_config}/_release.py @ONLY)

# The package's folder is made afresh each time, so that nothing of an
# earlier build (setuptools' build/ and egg-info, a file since removed)
# reaches the wheel.
set(_package ${_wheel_source}/roriravedev)
add_custom_command(
  OUTPUT ${RORIRAVEDEV_WHEEL}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_wheel_source} ${_wheel_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_package}
  COMMAND ${CMAKE_COMMAND} -E copy ${_wheel_config}/pyproject.toml ${PROJECT_SOURCE_DIR}/LICENSE
          ${_wheel_source}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/examples/python/roriravedev.py
          ${_package}/__init__.py
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/wheel/__main__.py
          ${_wheel_config}/_release.py ${_package}
  COMMAND ${CMAKE_COMMAND} -E copy ${RORIRAVEDEV_SHIPPED_LIBRARY}
          ${_package}/${RORIRAVEDEV_WHEEL_LIBRARY_FILE}
  COMMAND ${CMAKE_COMMAND} -E env PIP_CONFIG_FILE=/dev/null PIP_DISABLE_PIP_VERSION_CHECK=1
          SOURCE_DATE_EPOCH=${RORIRAVEDEV_SOURCE_DATE_EPOCH}
          PYTHONNOUSERSITE=1 PYTHONDONTWRITEBYTECODE=1
          ${RORIRAVEDEV_WHEEL_PYTHON} -m pip wheel --quiet --no-build-isolation --no-index
          --no-deps --no-cache-dir --wheel-dir ${_wheel_dir} ${_wheel_source}
  DEPENDS ${PROJECT_SOURCE_DIR}/examples/python/roriravedev.py
          ${CMAKE_CURRENT_LIST_DIR}/wheel/__main__.py ${PROJECT_SOURCE_DIR}/LICENSE
          ${_wheel_config}/pyproject.toml ${_wheel_config}/_release.py
          ${RORIRAVEDEV_SHIPPED_LIBRARY}
  COMMENT "The Python wheel roriravedev-${PROJECT_VERSION}-py3-none-${RORIRAVEDEV_WHEEL_PLATFORM}"
  VERBATIM)
add_custom_target(python_wheel ALL DEPENDS ${RORIRAVEDEV_WHEEL})
# The wheel's command depends on the stripped library, which another
# target's command makes; a Makefile build brings that command into this
# target as well, so without this order the two could strip and link the
# same files at once in a parallel build.
add_dependencies(python_wheel shipped_binaries)
add_dependencies(shipped_files python_wheel)
