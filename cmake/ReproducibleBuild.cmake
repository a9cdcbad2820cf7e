# What ships comes out the same, byte for byte, from any clean build of the
# same commit, whatever folder it is built in and whenever:
#   RORIRAVEDEV_SOURCE_DATE_EPOCH  the time that the build stamps into what
#                                  ships: SOURCE_DATE_EPOCH when it is set,
#                                  else the time of the source tree's last
#                                  commit, else 0 (a tree without git), as
#                                  when the tree was configured
#   RORIRAVEDEV_WITH_SOURCE_DATE   a command's prefix that runs it with
#                                  SOURCE_DATE_EPOCH set to that time
# GNU ld and objcopy write the time into a PE image's header; with
# SOURCE_DATE_EPOCH set they write that time instead of the present one, so
# the DLL's link runs under the prefix, and so do the objcopy steps of
# cmake/packaging/ShippedBinaries.cmake, which stamp the time again. The
# package's archives take it as the time of every entry
# (cmake/packaging/UnpackPackage.cmake).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RORIRAVEDEV_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  if(NOT RORIRAVEDEV_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", not a count of seconds")
  endif()
else()
  set(RORIRAVEDEV_SOURCE_DATE_EPOCH 0)
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE _git_status
      OUTPUT_VARIABLE _commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(_git_status EQUAL 0 AND _commit_time MATCHES "^[0-9]+$")
      set(RORIRAVEDEV_SOURCE_DATE_EPOCH ${_commit_time})
      # A new commit, or another one checked out, configures the tree
      # again, so that the time follows it: git appends to HEAD's log on
      # every move of HEAD, and rewrites the ref of the branch.
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --symbolic-full-name HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _branch
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      set(_git_paths --git-path HEAD --git-path logs/HEAD)
      if(_branch MATCHES "^refs/")
        list(APPEND _git_paths --git-path ${_branch})
      endif()
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute ${_git_paths}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _git_files
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE "\n" ";" _git_files "${_git_files}")
      foreach(_file IN LISTS _git_files)
        if(EXISTS ${_file})
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
        endif()
      endforeach()
    endif()
  endif()
endif()
set(RORIRAVEDEV_WITH_SOURCE_DATE
  ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${RORIRAVEDEV_SOURCE_DATE_EPOCH})

if(WIN32)
  set_target_properties(roriravedev PROPERTIES
    C_LINKER_LAUNCHER "${RORIRAVEDEV_WITH_SOURCE_DATE}"
    CXX_LINKER_LAUNCHER "${RORIRAVEDEV_WITH_SOURCE_DATE}")
endif()

# No folder of the build machine in the debug information (nor in
# __FILE__): the source tree's files are named from its root, and the build
# tree, where the compiler runs, is that root too (the library compiles no
# file of the build tree), so that a debugger started at the root of the
# sources finds them. The link takes the maps as well: with whole-program
# optimisation it writes the debug information itself. GCC tries the maps
# last given first, so the build tree's wins when it lies in the source
# tree.
set(_prefix_maps
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
target_compile_options(roriravedev_settings INTERFACE ${_prefix_maps})
target_link_options(roriravedev_settings INTERFACE ${_prefix_maps})
