#!/usr/bin/env bash
# The interpreter benchmark in its program form: bench.KernelsProgram run by quirn (a product
# build, under qemu-i386) and by the host's java -Xint under qemu-x86_64 on the same class
# files, one after the other; then Hello on both, time to exit and peak resident memory of the
# emulated process, measured the same way for both. Never part of the tests.
# Usage: tests/bench/interp_program.sh [build dir] [scale]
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

"${vm[@]}" -cp "$work/classes" bench.KernelsProgram all "$scale" > "$work/vm.txt"
if [ ${#host[@]} -gt 0 ]; then
  "${host[@]}" -cp "$work/classes" bench.KernelsProgram all "$scale" > "$work/host.txt"
else
  : > "$work/host.txt"
fi

bench_table 14
bench_hello 14
