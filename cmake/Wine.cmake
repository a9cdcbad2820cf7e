# Running the Windows programs of the build under Wine, in a prefix of the
# build tree's own. The prefix is made once by the wine_prefix test, which
# every Windows test needs first.
find_program(WINE_PROGRAM wine)
find_program(WINEBOOT_PROGRAM wineboot)
set(RORIRAVEDEV_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(RORIRAVEDEV_WINE_ENV
  WINEPREFIX=${RORIRAVEDEV_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
set(CMAKE_CROSSCOMPILING_EMULATOR env ${RORIRAVEDEV_WINE_ENV} ${WINE_PROGRAM})

if(NOT TEST wine_prefix)
  add_test(NAME wine_prefix COMMAND env ${RORIRAVEDEV_WINE_ENV} ${WINEBOOT_PROGRAM} -i)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
endif()

function(roriravedev_wine_test test)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()
