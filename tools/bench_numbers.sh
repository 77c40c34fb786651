#!/usr/bin/env bash
# The numbers benchmark: the VM (bench_numbers of a build, default build/product) against the
# host's java -Xint under qemu-x86_64 on the same kernels, as ratios. With QUIRN_ICOUNT=1
# (tools/bench_common.sh) each kernel runs on its own under the instruction counter and the
# table adds millions of guest instructions per kernel, start-up (and for parse the making of
# its texts) subtracted. Never part of the tests.
# Usage: [QUIRN_ICOUNT=1|dir] tools/bench_numbers.sh [build dir] [count]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
count=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
javac -d "$work" "$top/tests/bench/numbers/benchnum/NumberKernels.java"

source "$top/tools/bench_common.sh"
bench_runners
bench_icount

# Both print "name ms ms ..." lines: keep the name and the milliseconds, with no result (the VM
# prints none).
kernels="format formatFloat parseTexts parse:parseTexts strictMath modPow bigText parseBig:bigText bigValue printBig:bigValue"
bench_kernels "$work/vm.raw" "$kernels" qemu-i386 -R 0xc0000000 "$build/bench_numbers" "$count" KERNEL
awk '{ print $1, $2, "-" }' "$work/vm.raw" > "$work/vm.txt"
if [ -f "$work/vm.raw.insns" ]; then cp "$work/vm.raw.insns" "$work/vm.txt.insns"; fi
if [ ${#host[@]} -gt 0 ]; then
  bench_kernels "$work/host.raw" "$kernels" "${host[@]}" -cp "$work" benchnum.NumberKernels "$count" KERNEL
  awk '{ print $1, $2, "-" }' "$work/host.raw" > "$work/host.txt"
  if [ -f "$work/host.raw.insns" ]; then cp "$work/host.raw.insns" "$work/host.txt.insns"; fi
else
  : > "$work/host.txt"
fi
bench_table 12
