# The compiler, its flags, and the tools that make rebuilding quick.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Nestwell needs clang 19 or newer: g++ 12 frees the arguments of co_await twice. "
                      "Use scripts/run, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-adds would let one seed give different games on different processors.
add_compile_options(-ffp-contract=off -fdebug-compilation-dir=.
                    -Wall -Wextra -Wno-missing-field-initializers -Werror)
# libstdc++ 12's own stable_sort calls a deprecated function, and clang blames the caller.
add_compile_options(-Wno-deprecated-declarations)
include(${CMAKE_CURRENT_LIST_DIR}/hardening.cmake)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Named first, so that a shared library's use of the standard library never pulls in one of our objects.
add_link_options(-lstdc++)
