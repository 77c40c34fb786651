#!/usr/bin/env bash
# The numbers benchmark: the VM (bench_numbers of a build, default build/product) against the
# host's java -Xint under qemu-x86_64 on the same kernels, as ratios. Never part of the tests.
# Usage: tools/bench_numbers.sh [build dir] [count]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
count=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
javac -d "$work" "$top/tests/bench/numbers/benchnum/NumberKernels.java"
qemu-i386 -R 0xc0000000 "$build/bench_numbers" "$count" > "$work/vm.txt"
qemu-x86_64 "$(readlink -f "$(command -v java)")" -Xint -cp "$work" benchnum.NumberKernels "$count" > "$work/host.txt"
printf '%-12s %10s %10s %8s\n' kernel "vm ms" "host ms" ratio
while read -r name ms _; do
  host=$(awk -v k="$name" '$1 == k { print $2 }' "$work/host.txt")
  awk -v n="$name" -v v="$ms" -v h="$host" 'BEGIN { printf "%-12s %10d %10d %8.2f\n", n, v, h, (h > 0 ? v / h : 0) }'
done < "$work/vm.txt"
