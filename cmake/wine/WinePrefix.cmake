# The build tree's Wine prefix, made once by the wine_prefix test (the
# runner of cmake/wine/Wine.cmake without a program), which every Windows
# test needs first: tests that start at once must not each make it.
add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)

function(roriravedev_wine_test test)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()
