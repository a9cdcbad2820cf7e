# The engine as one WebAssembly module, which the npm package holds:
#   wasm/roriravedev.wasm   (RORIRAVEDEV_WASM_MODULE)
# built by Debian's clang for its wasm32-wasi target and linked by wasm-ld,
# with the headers of Debian's wasi-libc and of libc++ for wasm32; it takes
# memcpy, memset and fmod from wasi-libc's static library and imports
# nothing. The engine's sources and exports/wasm_module.cpp, its entry
# points, compiled as the library is: C++17, -O3, the whole module
# optimised at once, no fused multiply-add, with the header's limits; no
# exceptions or run-time type information, which the engine never uses.
# Reproducible: the same sources give the same bytes, and no path of the
# build machine is written into the module (no debug information, names
# stripped).
roriravedev_require_program(RORIRAVEDEV_WASM_CXX clang++)
roriravedev_require_program(RORIRAVEDEV_WASM_LD wasm-ld)

set(RORIRAVEDEV_WASM_MODULE ${PROJECT_BINARY_DIR}/wasm/roriravedev.wasm)
set(_wasm_sources ${RORIRAVEDEV_ENGINE_SOURCES} exports/wasm_module.cpp)
list(TRANSFORM _wasm_sources PREPEND ${PROJECT_SOURCE_DIR}/)
file(GLOB _wasm_headers ${PROJECT_SOURCE_DIR}/engine/*.h)
set(_wasm_definitions ${RORIRAVEDEV_HEADER_LIMITS})
list(TRANSFORM _wasm_definitions PREPEND -D)

add_custom_command(
  OUTPUT ${RORIRAVEDEV_WASM_MODULE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/wasm
  COMMAND ${RORIRAVEDEV_WASM_CXX} --target=wasm32-wasi --sysroot=/usr -std=c++17 -O3 -flto
          -fno-exceptions -fno-rtti -ffp-contract=off -Wall -Wextra -Werror
          ${_wasm_definitions} -I${PROJECT_SOURCE_DIR}/engine ${_wasm_sources}
          -nostartfiles -Wl,--no-entry -Wl,--strip-all -o ${RORIRAVEDEV_WASM_MODULE}
  DEPENDS ${_wasm_sources} ${_wasm_headers}
  COMMENT "The WebAssembly module roriravedev.wasm"
  VERBATIM)
add_custom_target(wasm_module ALL DEPENDS ${RORIRAVEDEV_WASM_MODULE})
