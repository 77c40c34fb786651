#!/usr/bin/env bash
# The file channel and process benchmark: benchnio.NioBench (a file copied with a heap buffer,
# a direct buffer, mappings and transferTo; bulk puts and gets of a direct buffer; runs of
# /bin/true waited for) run by quirn (a product build, under qemu-i386) and by the host's java
# -Xint (under qemu-x86_64 when it is there, else natively, which the output says) on the same
# class files, each in a scratch directory of its own. With QUIRN_ICOUNT=1
# (tools/bench_common.sh) each kernel runs on its own under the instruction counter and the
# table adds millions of guest instructions per kernel, the making of the source file
# subtracted. Never part of the tests; timings depend on the machine's load.
# Usage: [QUIRN_ICOUNT=1|dir] tools/bench_nio.sh [build dir] [MiB] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
mib=${2:-64}
runs=${3:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -x "$build/quirn" ]; then
  echo "no quirn in $build: run tools/build.sh product first" >&2
  exit 2
fi

mkdir -p "$work/classes" "$work/vm" "$work/host"
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work/classes" \
  "$top/tests/bench/nio/benchnio/NioBench.java"

source "$top/tools/bench_common.sh"
bench_runners
bench_icount
echo "$mib MiB copied, $runs processes"
echo

kernels="copy.heap copy.direct copy.mapped copy.transferTo bulk.put bulk.get exec.true"
bench_kernels "$work/vm.txt" "$kernels" "${vm[@]}" -cp "$work/classes" benchnio.NioBench "$work/vm" "$mib" "$runs" KERNEL
if [ ${#host[@]} -gt 0 ]; then
  bench_kernels "$work/host.txt" "$kernels" "${host[@]}" -cp "$work/classes" benchnio.NioBench "$work/host" "$mib" "$runs" KERNEL
else
  : > "$work/host.txt"
fi

bench_table 18
