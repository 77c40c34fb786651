#!/usr/bin/env bash
# Allocation by size: each case of AllocSizes (tests/bench/alloc) run by quirn (a product build,
# under qemu-i386) and by the host's java -Xint (under qemu-x86_64 when it is there) on the same
# class files, under the instruction counter of ../shared/tools/icount: guest instructions per
# loop turn, the same case run with zero turns subtracted, and their ratio. Never part of the
# tests.
# Usage: [QUIRN_ICOUNT=1|dir] tools/bench_alloc_sizes.sh [build dir] [turns] [case...]
#   default cases: int0..int16 int24 int32 int48 int64 char16 table fields builder mixed
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
turns=${2:-100000}
shift 2 || shift $#
cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  for n in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 24 32 48 64; do cases+=("int$n"); done
  cases+=(char16 table fields builder mixed)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -x "$build/quirn" ]; then
  echo "no quirn in $build: run tools/build.sh product first" >&2
  exit 2
fi
mkdir -p "$work/classes"
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work/classes" \
  "$top/tests/bench/alloc/AllocSizes.java"

source "$top/tools/bench_common.sh"
bench_runners
QUIRN_ICOUNT=${QUIRN_ICOUNT:-1}
bench_icount
[ -n "$icount_lib" ] || { echo "no instruction counter" >&2; exit 2; }

# per_turn command...: instructions per turn of each case (the word TURNS and CASE replaced).
count_of() {
  rm -f "$work/count"
  counted "$work/count" "$@" > /dev/null
  awk '/^insns/ { print $2 }' "$work/count"
}
per_turn() {
  local c full empty
  for c in "${cases[@]}"; do
    full=$(count_of "${@/CASE/$c}" "$turns" "$c")
    empty=$(count_of "${@/CASE/$c}" 0 "$c")
    echo "$c $(( (full - empty) / turns ))"
  done
}
per_turn "${vm[@]}" -cp "$work/classes" AllocSizes > "$work/vm.txt"
if [ ${#host[@]} -gt 0 ]; then
  per_turn "${host[@]}" -cp "$work/classes" AllocSizes > "$work/host.txt"
else
  : > "$work/host.txt"
fi
printf "%-10s %12s %12s %8s\n" case "quirn insn" "java insn" ratio
while read -r c v; do
  h=$(awk -v k="$c" '$1 == k { print $2 }' "$work/host.txt")
  awk -v c="$c" -v v="$v" -v h="${h:-0}" \
    'BEGIN { printf "%-10s %12d %12s %8s\n", c, v, (h > 0 ? h : ""), (h > 0 ? sprintf("%.2f", v / h) : "") }'
done < "$work/vm.txt"
