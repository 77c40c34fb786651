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
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo

export QUIRNNOGDB=1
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

# Time to exit (wall clock) and peak resident memory (kB) of one run: the python child's
# rusage of its one child, the emulator running the VM.
measure() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
elapsed = time.monotonic() - start
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print("%.2f %d" % (elapsed, peak))
PY
}
echo
printf '%-18s %10s %12s\n' "Hello" "exit s" "peak RSS kB"
read -r seconds peak < <(measure "${vm[@]}" -cp "$work/classes" Hello)
printf '%-18s %10s %12s\n' quirn "$seconds" "$peak"
if [ ${#host[@]} -gt 0 ]; then
  read -r seconds peak < <(measure "${host[@]}" -cp "$work/classes" Hello)
  printf '%-18s %10s %12s\n' "java -Xint" "$seconds" "$peak"
fi
