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

vm=(qemu-i386 -R 0xc0000000 "$build/quirn")
host=()
if command -v java > /dev/null && command -v qemu-x86_64 > /dev/null; then
  host=(qemu-x86_64 "$(readlink -f "$(command -v java)")" -Xint)
else
  echo "no host java or qemu-x86_64: the reference column stays empty" >&2
fi

export QUIRNNOGDB=1
"${vm[@]}" -cp "$work/classes" bench.KernelsProgram all "$scale" > "$work/vm.txt"
if [ ${#host[@]} -gt 0 ]; then
  "${host[@]}" -cp "$work/classes" bench.KernelsProgram all "$scale" > "$work/host.txt"
else
  : > "$work/host.txt"
fi

printf '%-14s %10s %10s %8s\n' kernel "quirn ms" "java ms" ratio
while read -r name ms result; do
  line=$(awk -v k="$name" '$1 == k { print $2, $3 }' "$work/host.txt")
  hms=${line%% *}
  hresult=${line#* }
  if [ -n "$line" ] && [ "$hresult" != "$result" ]; then
    echo "$name: results differ ($result against $hresult)" >&2
  fi
  awk -v n="$name" -v v="$ms" -v h="${hms:-0}" \
    'BEGIN { printf "%-14s %10.1f %10.1f %8.2f\n", n, v, h, (h > 0 ? v / h : 0) }'
done < "$work/vm.txt"

# Time to exit (wall clock) and peak resident memory (kB) of one run, from GNU time's format
# or, without it, from the shell's clock and the child's rusage through python.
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
printf '%-14s %10s %12s\n' "Hello" "exit s" "peak RSS kB"
read -r seconds peak < <(measure "${vm[@]}" -cp "$work/classes" Hello)
printf '%-14s %10s %12s\n' quirn "$seconds" "$peak"
if [ ${#host[@]} -gt 0 ]; then
  read -r seconds peak < <(measure "${host[@]}" -cp "$work/classes" Hello)
  printf '%-14s %10s %12s\n' "java -Xint" "$seconds" "$peak"
fi
