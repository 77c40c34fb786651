#!/usr/bin/env bash
# The file channel and process benchmark: benchnio.NioBench (a file copied with a heap buffer,
# a direct buffer, mappings and transferTo; runs of /bin/true waited for) run by quirn (a
# product build, under qemu-i386) and by the host's java -Xint (under qemu-x86_64 when it is
# there, else natively, which the output says) on the same class files, in a scratch directory
# on the same file system. Never part of the tests; timings depend on the machine's load.
# Usage: tools/bench_nio.sh [build dir] [MiB] [runs]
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

mkdir -p "$work/classes" "$work/scratch"
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work/classes" \
  "$top/tests/bench/nio/benchnio/NioBench.java"

vm=(qemu-i386 -R 0xc0000000 "$build/quirn")
host=()
if command -v java > /dev/null; then
  if command -v qemu-x86_64 > /dev/null; then
    host=(qemu-x86_64 "$(readlink -f "$(command -v java)")" -Xint)
    echo "host: java -Xint under qemu-x86_64"
  else
    host=(java -Xint)
    echo "host: java -Xint natively (no qemu-x86_64): the ratios favour the host"
  fi
else
  echo "no host java: the reference column stays empty" >&2
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $mib MiB, $runs runs"
echo

export QUIRNNOGDB=1
"${vm[@]}" -cp "$work/classes" benchnio.NioBench "$work/scratch" "$mib" "$runs" > "$work/vm.txt"
if [ ${#host[@]} -gt 0 ]; then
  "${host[@]}" -cp "$work/classes" benchnio.NioBench "$work/scratch" "$mib" "$runs" > "$work/host.txt"
else
  : > "$work/host.txt"
fi

printf '%-18s %10s %10s %8s\n' kernel "quirn ms" "java ms" ratio
while read -r name ms result; do
  line=$(awk -v k="$name" '$1 == k { print $2, $3 }' "$work/host.txt")
  hms=${line%% *}
  hresult=${line#* }
  if [ -n "$line" ] && [ "$hresult" != "$result" ]; then
    echo "$name: results differ ($result against $hresult)" >&2
  fi
  awk -v n="$name" -v v="$ms" -v h="${hms:-0}" \
    'BEGIN { printf "%-18s %10.1f %10.1f %8.2f\n", n, v, h, (h > 0 ? v / h : 0) }'
done < "$work/vm.txt"
