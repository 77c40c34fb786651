# Benchmarks: built with the rest, never run by CTest. Run them by hand, e.g.
#   qemu-i386 -R 0xc0000000 build/product/bench_heap [rounds]
#   qemu-i386 -R 0xc0000000 build/product/bench_interp [scale]
quirn_executable(bench_heap ${CMAKE_SOURCE_DIR}/tests/bench/heap_bench.cpp)

# The full collector: collection times by live objects, marking and sweeping costs, allocation
# with collections, compaction; one phase alone when named (full, sweep, alloc, compact, young,
# barrier, or none for the start-up only):
#   qemu-i386 -R 0xc0000000 build/product/bench_gc [phase]
quirn_executable(bench_gc ${CMAKE_SOURCE_DIR}/tests/bench/gc_bench.cpp)

# The interpreter's kernels, packed as a class archive the benchmark puts on its class path:
#   qemu-i386 -R 0xc0000000 build/product/bench_interp [scale]
quirn_executable(bench_interp ${CMAKE_SOURCE_DIR}/tests/bench/interp_bench.cpp)
quirn_java_fixtures(bench_interp ${CMAKE_SOURCE_DIR}/tests/bench/java)

# Class loading from a JAR against a directory (up to 8,000 classes each, made by a script);
# count: how many of them, phase: jar, dir or none (tools/bench_icount.sh counts phases):
#   qemu-i386 -R 0xc0000000 build/product/bench_load [count] [phase]
set(QUIRN_LOAD_BENCH_DIR ${CMAKE_BINARY_DIR}/load_bench)
set(QUIRN_LOAD_BENCH_COUNT 8000)
add_custom_command(OUTPUT ${QUIRN_LOAD_BENCH_DIR}/load.jar
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/bench/make_load_bench.py
          ${CMAKE_SOURCE_DIR}/tests/classlib/qartest.py ${QUIRN_LOAD_BENCH_DIR} ${QUIRN_LOAD_BENCH_COUNT}
  DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/make_load_bench.py ${CMAKE_SOURCE_DIR}/tests/classlib/qartest.py
  COMMENT "Writing the class-loading benchmark's classes"
  VERBATIM)
add_custom_target(load_bench_inputs DEPENDS ${QUIRN_LOAD_BENCH_DIR}/load.jar)
quirn_executable(bench_load ${CMAKE_SOURCE_DIR}/tests/bench/load_bench.cpp)
add_dependencies(bench_load load_bench_inputs)
target_compile_definitions(bench_load PRIVATE
  QUIRN_LOAD_BENCH_COUNT=${QUIRN_LOAD_BENCH_COUNT}
  QUIRN_LOAD_BENCH_PATH="${QUIRN_LOAD_BENCH_DIR}/load.jar:${QUIRN_LOAD_BENCH_DIR}/classes")

# Verifying the library's class files against loading them without verification:
#   qemu-i386 -R 0xc0000000 build/product/bench_verify [rounds]
quirn_executable(bench_verify ${CMAKE_SOURCE_DIR}/tests/bench/verify_bench.cpp)
add_dependencies(bench_verify quirn_classlib_classes)
target_compile_definitions(bench_verify PRIVATE QUIRN_CLASSLIB_CLASSES_DIR="${QUIRN_CLASSLIB_CLASSES}")

# Number formatting and parsing, StrictMath, a 1024-bit modPow and a BigInteger parsed from
# count digits; tools/bench_numbers.sh runs
# it beside the host's java -Xint under qemu-x86_64 and prints the ratios:
#   qemu-i386 -R 0xc0000000 build/product/bench_numbers [count]
quirn_executable(bench_numbers ${CMAKE_SOURCE_DIR}/tests/bench/numbers_bench.cpp)
quirn_java_fixtures(bench_numbers ${CMAKE_SOURCE_DIR}/tests/bench/numbers)

# The class library (collections, sorting, queues, string building, formatting: the program in
# tests/bench/java/libbench) and the number kernels, run by quirn and by the host's java -Xint
# on the same class files, with Hello's time to exit and peak memory on both (a script):
#   tools/bench_library.sh [build dir] [scale]

# Uncontended synchronized calls against the same calls unsynchronized, run by the launcher:
#   qemu-i386 -R 0xc0000000 build/product/quirn -cp build/product/bench_monitors SyncBench [calls]
set(QUIRN_MONITOR_BENCH_DIR ${CMAKE_BINARY_DIR}/bench_monitors)
file(GLOB monitor_bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/monitors/*.java)
add_custom_command(OUTPUT ${QUIRN_MONITOR_BENCH_DIR}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUIRN_MONITOR_BENCH_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRN_MONITOR_BENCH_DIR}
  COMMAND ${QUIRN_ECJ} ${QUIRN_ECJ_FLAGS} -bootclasspath ${QUIRN_CLASSLIB_CLASSES} -d ${QUIRN_MONITOR_BENCH_DIR}
          ${monitor_bench_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${QUIRN_MONITOR_BENCH_DIR}.stamp
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${monitor_bench_sources}
  COMMENT "Compiling the monitor benchmark"
  VERBATIM)
add_custom_target(bench_monitors ALL DEPENDS ${QUIRN_MONITOR_BENCH_DIR}.stamp)
add_dependencies(bench_monitors quirn_classlib_classes)
# Reflection against direct code (Method.invoke, Field.get and Field.getInt beside the plain call
# and read), a Java program compiled like the test programs; run it by hand beside the host's
# java -Xint (the program's first lines say how):
#   qemu-i386 -R 0xc0000000 build/product/quirn -cp build/product/bench_reflect ReflectBench [count]
set(QUIRN_REFLECT_BENCH_DIR ${CMAKE_BINARY_DIR}/bench_reflect)
add_custom_command(OUTPUT ${QUIRN_REFLECT_BENCH_DIR}/ReflectBench.class
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRN_REFLECT_BENCH_DIR}
  COMMAND ${QUIRN_ECJ} ${QUIRN_ECJ_FLAGS} -bootclasspath ${QUIRN_CLASSLIB_CLASSES} -d ${QUIRN_REFLECT_BENCH_DIR}
          ${CMAKE_SOURCE_DIR}/tests/bench/reflect/ReflectBench.java
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${CMAKE_SOURCE_DIR}/tests/bench/reflect/ReflectBench.java
  COMMENT "Compiling the reflection benchmark"
  VERBATIM)
add_custom_target(bench_reflect ALL DEPENDS ${QUIRN_REFLECT_BENCH_DIR}/ReflectBench.class)
add_dependencies(bench_reflect quirn_classlib_classes)

# JNI call costs (an empty JNI native, GetIntField, CallIntMethod) against a built-in native
# and a Java call; the program and its library go to bench_jni:
#   qemu-i386 -R 0xc0000000 build/product/quirn -cp build/product/bench_jni JniBench build/product/bench_jni [count]
set(QUIRN_JNI_BENCH_DIR ${CMAKE_BINARY_DIR}/bench_jni)
add_custom_command(OUTPUT ${QUIRN_JNI_BENCH_DIR}/JniBench.class
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRN_JNI_BENCH_DIR}
  COMMAND ${QUIRN_ECJ} ${QUIRN_ECJ_FLAGS} -bootclasspath ${QUIRN_CLASSLIB_CLASSES} -d ${QUIRN_JNI_BENCH_DIR}
          ${CMAKE_SOURCE_DIR}/tests/bench/jni/JniBench.java
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${CMAKE_SOURCE_DIR}/tests/bench/jni/JniBench.java
  COMMENT "Compiling the JNI benchmark"
  VERBATIM)
add_custom_target(bench_jni ALL DEPENDS ${QUIRN_JNI_BENCH_DIR}/JniBench.class)
add_dependencies(bench_jni quirn_classlib_classes)
add_library(bench_jni_natives MODULE ${CMAKE_SOURCE_DIR}/tests/bench/jni/jnibench.c)
set_target_properties(bench_jni_natives PROPERTIES PREFIX "lib" SUFFIX ".so" OUTPUT_NAME jnibench
  LIBRARY_OUTPUT_DIRECTORY ${QUIRN_JNI_BENCH_DIR})
target_include_directories(bench_jni_natives PRIVATE ${CMAKE_SOURCE_DIR}/jni/include)
target_compile_options(bench_jni_natives PRIVATE -fno-sanitize=all)
target_link_options(bench_jni_natives PRIVATE -fno-sanitize=all)

# Allocation and calls without an agent and with the test agent enabling only GC_FINISH (61):
#   qemu-i386 -R 0xc0000000 build/product/quirn -cp build/product/bench_jvmpi JvmpiBench [count]
#   qemu-i386 -R 0xc0000000 build/product/quirn -Djava.library.path=build/product/native_tests \
#     -Xrunjvmpiagent:log=/dev/null,events=61 -cp build/product/bench_jvmpi JvmpiBench [count]
set(QUIRN_JVMPI_BENCH_DIR ${CMAKE_BINARY_DIR}/bench_jvmpi)
add_custom_command(OUTPUT ${QUIRN_JVMPI_BENCH_DIR}/JvmpiBench.class
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRN_JVMPI_BENCH_DIR}
  COMMAND ${QUIRN_ECJ} ${QUIRN_ECJ_FLAGS} -bootclasspath ${QUIRN_CLASSLIB_CLASSES} -d ${QUIRN_JVMPI_BENCH_DIR}
          ${CMAKE_SOURCE_DIR}/tests/bench/jvmpi/JvmpiBench.java
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${CMAKE_SOURCE_DIR}/tests/bench/jvmpi/JvmpiBench.java
  COMMENT "Compiling the JVMPI benchmark"
  VERBATIM)
add_custom_target(bench_jvmpi ALL DEPENDS ${QUIRN_JVMPI_BENCH_DIR}/JvmpiBench.class)
add_dependencies(bench_jvmpi quirn_classlib_classes)

# Allocation and the young generation (binary trees with the collectors' counts, small objects and
# arrays), a Java program run by quirn and by the host's java the same way (its first lines say how):
#   qemu-i386 -R 0xc0000000 build/product/quirn -Xmx32m -cp build/product/bench_alloc AllocBench trees 16
# Allocation by size (int[0..64], a builder's char[16], a map's table, an object of many fields, a
# mixed kernel), instructions per loop turn beside the host's java -Xint:
#   QUIRN_ICOUNT=<dir of icount.c> tools/bench_alloc_sizes.sh [build dir] [turns] [case...]
set(QUIRN_ALLOC_BENCH_DIR ${CMAKE_BINARY_DIR}/bench_alloc)
add_custom_command(OUTPUT ${QUIRN_ALLOC_BENCH_DIR}/AllocBench.class ${QUIRN_ALLOC_BENCH_DIR}/AllocSizes.class
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRN_ALLOC_BENCH_DIR}
  COMMAND ${QUIRN_ECJ} ${QUIRN_ECJ_FLAGS} -bootclasspath ${QUIRN_CLASSLIB_CLASSES} -d ${QUIRN_ALLOC_BENCH_DIR}
          ${CMAKE_SOURCE_DIR}/tests/bench/alloc/AllocBench.java ${CMAKE_SOURCE_DIR}/tests/bench/alloc/AllocSizes.java
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${CMAKE_SOURCE_DIR}/tests/bench/alloc/AllocBench.java
          ${CMAKE_SOURCE_DIR}/tests/bench/alloc/AllocSizes.java
  COMMENT "Compiling the allocation benchmarks"
  VERBATIM)
add_custom_target(bench_alloc ALL DEPENDS ${QUIRN_ALLOC_BENCH_DIR}/AllocBench.class ${QUIRN_ALLOC_BENCH_DIR}/AllocSizes.class)
add_dependencies(bench_alloc quirn_classlib_classes)
