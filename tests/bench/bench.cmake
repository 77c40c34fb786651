# Benchmarks: built with the rest, never run by CTest. Run them by hand, e.g.
#   qemu-i386 -R 0xc0000000 build/product/bench_heap [rounds]
#   qemu-i386 -R 0xc0000000 build/product/bench_interp [scale]
quirn_executable(bench_heap ${CMAKE_SOURCE_DIR}/tests/bench/heap_bench.cpp)

# The interpreter's kernels, packed as a class archive the benchmark puts on its class path:
#   qemu-i386 -R 0xc0000000 build/product/bench_interp [scale]
quirn_executable(bench_interp ${CMAKE_SOURCE_DIR}/tests/bench/interp_bench.cpp)
quirn_java_fixtures(bench_interp ${CMAKE_SOURCE_DIR}/tests/bench/java)
