#!/usr/bin/env bash
# The class library benchmark: libbench.LibraryBench (collections, sorting, queues, string
# building, formatting) and the numbers benchmark's benchnum.NumberKernels, each run by quirn
# (a product build, under qemu-i386) and by the host's java -Xint (under qemu-x86_64 when it
# is there, else natively, which the output says) on the same class files; then Hello on both:
# time to exit and peak resident memory (the children's maximum RSS, taken the same way for
# both). Never part of the tests; timings depend on the machine's load.
# Usage: tools/bench_library.sh [build dir] [scale]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
scale=${2:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -x "$build/quirn" ]; then
  echo "no quirn in $build: run tools/build.sh product first" >&2
  exit 2
fi

# Class files as the build makes them (version 50, against the project's class library).
mkdir -p "$work/classes"
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work/classes" \
  "$top/tests/bench/java/libbench/LibraryBench.java" "$top/tests/bench/numbers/benchnum/NumberKernels.java" \
  "$top/tests/java/lang/Hello.java"

source "$top/tools/bench_common.sh"
bench_runners
echo

# One line per kernel, "name ms result", from both programs' outputs.
run_all() {
  "$@" -cp "$work/classes" libbench.LibraryBench all "$scale"
  # NumberKernels prints "name N ms (result)"
  "$@" -cp "$work/classes" benchnum.NumberKernels $((20000 * scale)) |
    awk '{ r = $4; gsub(/[()]/, "", r); print "numbers." $1, $2, r }'
}
run_all "${vm[@]}" > "$work/vm.txt"
if [ ${#host[@]} -gt 0 ]; then
  run_all "${host[@]}" > "$work/host.txt"
else
  : > "$work/host.txt"
fi

bench_table 18
bench_hello 18
