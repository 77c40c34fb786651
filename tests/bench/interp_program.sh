#!/usr/bin/env bash
# The interpreter benchmark in its program form: bench.KernelsProgram run by quirn (a product
# build, under qemu-i386) and by the host's java -Xint under qemu-x86_64 on the same class
# files, one after the other; then Hello on both, time to exit and peak resident memory of the
# emulated process, measured the same way for both. With QUIRN_ICOUNT=1 (tools/bench_common.sh)
# each kernel runs on its own under the instruction counter and the table adds millions of
# guest instructions per kernel, start-up subtracted. Never part of the tests.
# Usage: [QUIRN_ICOUNT=1|dir] tests/bench/interp_program.sh [build dir] [scale]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/product}
scale=${2:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Class files as the build makes them (version 50, against the project's class library).
mkdir -p "$work/classes"
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work/classes" \
  "$top/tests/bench/java/bench/Kernels.java" "$top/tests/bench/java/bench/KernelsProgram.java" \
  "$top/tests/java/lang/Hello.java"

source "$top/tools/bench_common.sh"
bench_runners
bench_icount

# With QUIRN_ICOUNT, one counted run per kernel (see bench_kernels).
kernels="fib loops sieve longs doubles virtualCalls interfaceCalls fields allocation catches longArithmetic
  interfaceMono interfacePoly atomics concurrentMap"
bench_kernels "$work/vm.txt" "$kernels" "${vm[@]}" -cp "$work/classes" bench.KernelsProgram KERNEL "$scale"
if [ ${#host[@]} -gt 0 ]; then
  bench_kernels "$work/host.txt" "$kernels" "${host[@]}" -cp "$work/classes" bench.KernelsProgram KERNEL "$scale"
else
  : > "$work/host.txt"
fi

bench_table 14
bench_hello 14
