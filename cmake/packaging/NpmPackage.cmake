# The npm package roriravedev, of the WebAssembly module
# (cmake/packaging/WasmModule.cmake):
#   npm/roriravedev-<version>.tgz   (RORIRAVEDEV_NPM_PACKAGE)
# its folder written by cmake/packaging/npm/make_package.mjs (the ESM and
# CommonJS files with the module's bytes inlined, the declarations, the
# exports map, README-hosts.md as its README, the licence and the page of
# examples/web) and packed by
# `npm pack`, which gives every entry the same time and owner, so that the
# same inputs give the same bytes. The version is the header's
# (PROJECT_VERSION).
roriravedev_require_program(RORIRAVEDEV_NODE node)
roriravedev_require_program(RORIRAVEDEV_NPM npm)

set(_npm_sources ${PROJECT_SOURCE_DIR}/cmake/packaging/npm)
set(_npm_folder ${PROJECT_BINARY_DIR}/npm/package)
set(RORIRAVEDEV_NPM_PACKAGE ${PROJECT_BINARY_DIR}/npm/roriravedev-${PROJECT_VERSION}.tgz)
# npm as a build step: no scripts, no network, no notices, no configuration
# of the caller's (configuration files that are not there), its cache and
# logs in the build tree.
set(RORIRAVEDEV_NPM_ENVIRONMENT
    npm_config_userconfig=${PROJECT_BINARY_DIR}/npm/no-user-npmrc
    npm_config_globalconfig=${PROJECT_BINARY_DIR}/npm/no-global-npmrc
    npm_config_cache=${PROJECT_BINARY_DIR}/npm/cache npm_config_update_notifier=false
    npm_config_fund=false npm_config_audit=false)

add_custom_command(
  OUTPUT ${RORIRAVEDEV_NPM_PACKAGE}
  COMMAND ${RORIRAVEDEV_NODE} ${_npm_sources}/make_package.mjs ${RORIRAVEDEV_WASM_MODULE}
          ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR} ${_npm_folder}
  COMMAND ${CMAKE_COMMAND} -E env ${RORIRAVEDEV_NPM_ENVIRONMENT}
          ${RORIRAVEDEV_NPM} pack ${_npm_folder} --pack-destination ${PROJECT_BINARY_DIR}/npm
          --ignore-scripts --offline --silent
  DEPENDS ${RORIRAVEDEV_WASM_MODULE} ${_npm_sources}/make_package.mjs
          ${_npm_sources}/roriravedev.js ${_npm_sources}/roriravedev.d.ts
          ${_npm_sources}/package.json.in ${PROJECT_SOURCE_DIR}/README-hosts.md
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/examples/web/index.html
  COMMENT "The npm package roriravedev-${PROJECT_VERSION}.tgz"
  VERBATIM)
add_custom_target(npm_package ALL DEPENDS ${RORIRAVEDEV_NPM_PACKAGE})
# Through the module's target: were the module's file only a file this
# target needs, a parallel build would make the module twice at once.
add_dependencies(npm_package wasm_module)
