#!/usr/bin/env bash
# The serialization benchmark: the VM (quirn of a build, default build/product) against the
# host's java -Xint under qemu-x86_64 on the same program, as ratios. Never part of the tests.
# Usage: tools/bench_serial.sh [build dir] [rounds] [objects]
# With --nested [build dir] [depth...] it prints instead the guest instructions of reading
# streams of nested arrays, each level with a class descriptor of its own
# (tests/bench/serial/NestedArrays.java, through tools/bench_icount.sh): the cost per level
# must not grow with the depth.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --nested ]; then
  shift
  build=${1:-$top/build/product}
  shift || true
  depths=("$@")
  [ ${#depths[@]} -gt 0 ] || depths=(1000 2000 4000 8000)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work" "$top/tests/bench/serial/NestedArrays.java"
  printf '%-8s %16s %14s\n' depth instructions "per level"
  for depth in "${depths[@]}"; do
    read=$(bash "$top/tools/bench_icount.sh" -b "$build" --phase read quirn -cp "$work" NestedArrays "$depth" |
      awk '$1 == "read" { print $2 }')
    printf '%-8s %16s %14s\n' "$depth" "$read" "$((read / depth))"
  done
  exit 0
fi
build=${1:-$top/build/product}
rounds=${2:-20}
size=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work" "$top/tests/bench/serial/SerialBench.java"
qemu-i386 -R 0xc0000000 "$build/quirn" -cp "$work" SerialBench "$rounds" "$size" > "$work/vm.txt"
qemu-x86_64 "$(readlink -f "$(command -v java)")" -Xint -cp "$work" SerialBench "$rounds" "$size" > "$work/host.txt"
printf '%-8s %10s %10s %8s\n' phase "vm ms" "host ms" ratio
for phase in write read; do
  vm=$(awk -v k="$phase" '$1 == k { print $2 }' "$work/vm.txt")
  host=$(awk -v k="$phase" '$1 == k { print $2 }' "$work/host.txt")
  awk -v n="$phase" -v v="$vm" -v h="$host" 'BEGIN { printf "%-8s %10d %10d %8.2f\n", n, v, h, (h > 0 ? v / h : 0) }'
done
grep bytes "$work/vm.txt"
