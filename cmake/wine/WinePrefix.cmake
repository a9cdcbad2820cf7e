# The build tree's Wine prefix, made once by the wine_prefix test (the
# runner of cmake/wine/Wine.cmake without a program), which every Windows
# test needs first: tests that start at once must not each make it.
add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)

# roriravedev_wine_test(TEST): a test of the tree's Windows programs, which
# needs the prefix, and whose programs have a deadline short of the test's
# TIMEOUT (read once the directory's tests are all set), so that a program
# that hangs is reported by the runner rather than ended by CTest with
# nothing said.
function(roriravedev_wine_test test)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _roriravedev_wine_deadline [[${test}]])")
endfunction()

function(_roriravedev_wine_deadline test)
  get_test_property(${test} TIMEOUT timeout)
  if(NOT timeout)
    set(timeout 1500)
  endif()
  math(EXPR deadline "${timeout} - ${timeout} / 10")
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT RORIRAVEDEV_WINE_DEADLINE=${deadline})
endfunction()
