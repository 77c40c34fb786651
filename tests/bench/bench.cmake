# Benchmarks: built with the rest, never run by CTest. Run them by hand, e.g.
#   qemu-i386 -R 0xc0000000 build/product/bench_heap [rounds]
quirn_executable(bench_heap ${CMAKE_SOURCE_DIR}/tests/bench/heap_bench.cpp)
