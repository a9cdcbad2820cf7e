# The DLL's version resource (exports/version.rc.in) and the image version
# in its PE header, from project(VERSION).
if(WIN32)
  set(RORIRAVEDEV_VERSION_RC ${PROJECT_BINARY_DIR}/exports/version.rc)
  configure_file(exports/version.rc.in ${RORIRAVEDEV_VERSION_RC} @ONLY)
  target_sources(roriravedev PRIVATE ${RORIRAVEDEV_VERSION_RC})
  # CMake links a Windows library with --major-image-version and
  # --minor-image-version from its VERSION.
  set_target_properties(roriravedev PROPERTIES VERSION ${PROJECT_VERSION})
endif()
