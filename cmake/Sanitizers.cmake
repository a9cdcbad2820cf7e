# Sanitized builds of the native library and its suite (presets asan, tsan).
#   RORIRAVEDEV_SANITIZE  "" (none), "address,undefined" or "thread"
# Every report stops the program at once, so that no report scrolls by in a
# run that still passes. The options the sanitizers run with (a failed
# allocation is a null pointer, as the library expects of malloc, not a
# report) are the asan and tsan test presets' environment, which scripts/fuzz
# takes too.

set(RORIRAVEDEV_SANITIZE "" CACHE STRING
  "Sanitizers for every target: empty, address,undefined or thread")

if(RORIRAVEDEV_SANITIZE)
  if(WIN32)
    message(FATAL_ERROR "RORIRAVEDEV_SANITIZE is for the native build only")
  endif()
  target_compile_options(roriravedev_settings INTERFACE -fsanitize=${RORIRAVEDEV_SANITIZE}
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(roriravedev_settings INTERFACE -fsanitize=${RORIRAVEDEV_SANITIZE})
endif()
