# Running the Windows programs of the build under Wine, in a prefix of the
# build tree's own (or one that the caller names, which Wine makes as the
# program starts): CMAKE_CROSSCOMPILING_EMULATOR is the runner
# <build>/wine-run (written from cmake/wine/wine-run.in), which sets
# Wine's environment and starts the program. CTest runs every Windows program
# through it, and so do scripts/spell, scripts/prove, scripts/bench and
# scripts/sentence-corpus.
# A 64-bit build runs under the 64-bit loader in a 64-bit prefix; a 32-bit
# one keeps a 32-bit prefix even where wine64 is installed too.
# The packages that bring them are those of the table of what each preset
# needs (cmake/development/preset_packages.txt).
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  find_program(WINE_PROGRAM wine64 PATHS /usr/lib/wine /usr/lib64/wine)
  set(RORIRAVEDEV_WINEARCH win64)
  roriravedev_package_for(_wine_package executable /usr/lib/wine/wine64)
else()
  find_program(WINE_PROGRAM wine)
  set(RORIRAVEDEV_WINEARCH win32)
  roriravedev_package_for(_wine program wine)
  roriravedev_package_for(_loader special wine32_loader)
  set(_wine_package "${_wine} and ${_loader}")
endif()
# The server of that Wine (the wine package brings it).
find_program(WINESERVER_PROGRAM wineserver PATHS /usr/lib/wine)
if(NOT WINE_PROGRAM OR NOT WINESERVER_PROGRAM)
  message(STATUS "Wine was not found: the Windows programs cannot run here "
                 "(on Debian, install ${_wine_package})")
endif()
# The tests' watcher of a program's deadline (cmake/wine/WinePrefix.cmake)
# is a Python program of the source tree.
find_package(Python3 COMPONENTS Interpreter)
set(RORIRAVEDEV_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(RORIRAVEDEV_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(RORIRAVEDEV_WINE_RUNNER ${PROJECT_BINARY_DIR}/wine-run)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${RORIRAVEDEV_WINE_RUNNER} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RORIRAVEDEV_WINE_RUNNER})
