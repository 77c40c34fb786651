# The i386 target built with clang instead of gcc: the fuzzing build (libFuzzer comes with
# clang). Same flags and emulator as cmake/i386-toolchain.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/i386-toolchain.cmake)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
