# Running the Windows programs of the build under Wine, in a prefix of the
# build tree's own. The prefix is made once by the wine_prefix test, which
# every Windows test needs first.
# A 64-bit build runs under the 64-bit loader in a 64-bit prefix; a 32-bit
# one keeps a 32-bit prefix even where wine64 is installed too.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  find_program(WINE_PROGRAM wine64 PATHS /usr/lib/wine /usr/lib64/wine)
  set(RORIRAVEDEV_WINEARCH win64)
else()
  find_program(WINE_PROGRAM wine)
  set(RORIRAVEDEV_WINEARCH win32)
endif()
set(RORIRAVEDEV_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(RORIRAVEDEV_WINE_ENV
  WINEPREFIX=${RORIRAVEDEV_WINEPREFIX} WINEARCH=${RORIRAVEDEV_WINEARCH} WINEDEBUG=-all
  "WINEDLLOVERRIDES=mscoree,mshtml=")
set(CMAKE_CROSSCOMPILING_EMULATOR env ${RORIRAVEDEV_WINE_ENV} ${WINE_PROGRAM})

if(NOT TEST wine_prefix)
  add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
endif()

function(roriravedev_wine_test test)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()
