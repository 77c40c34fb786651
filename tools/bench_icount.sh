#!/usr/bin/env bash
# Runs one benchmark of a build under qemu-i386 and prints its own output (its times) followed by
# the guest instructions of the same run, counted by the qemu plugin of ../shared/tools/icount
# (built into <build>/icount on first use); without the plugin it runs the benchmark alone. With
# --phase P (repeatable) it also runs the benchmark once per phase P (passed as the last argument)
# and once with the phase "none" (start-up only), and prints each phase's instructions less the
# start-up's: figures that compare across machines. Never part of the tests.
# Usage: tools/bench_icount.sh [-b build dir] [--phase P]... PROGRAM [ARGS...]
#   tools/bench_icount.sh bench_gc
#   tools/bench_icount.sh --phase jar --phase dir bench_load 8000
#   tools/bench_icount.sh --phase empty --phase call quirn -cp build/product/bench_jni JniBench build/product/bench_jni 20000
# PROGRAM is a file of the build directory (bench_gc, bench_load, bench_heap, quirn, ...).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build/product
phases=()
while [ $# -gt 0 ]; do
  case "$1" in
    -b) build=$(cd "$2" && pwd); shift 2 ;;
    --phase) phases+=("$2"); shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { sed -n '2,13p' "$0" >&2; exit 2; }
program=$1
shift

plugin=
for dir in "${QUIRN_ICOUNT_DIR:-}" "$top/../shared/tools/icount" "$top/../../shared/tools/icount"; do
  if [ -n "$dir" ] && [ -f "$dir/icount.c" ]; then
    plugin=$build/icount/libicount.so
    [ -f "$plugin" ] || bash "$dir/build.sh" "$build/icount" > /dev/null
    break
  fi
done

export QUIRNNOGDB=1
emulator=(qemu-i386 -R 0xc0000000)
if [ -z "$plugin" ]; then
  echo "no ../shared/tools/icount: times only" >&2
  exec "${emulator[@]}" "$build/$program" "$@"
fi

counts=$(mktemp)
trap 'rm -f "$counts"' EXIT
# One run with its output to standard output (or to /dev/null with -q); its instructions are
# left in $counts.
run() {
  : > "$counts"
  if [ "$1" = -q ]; then
    shift
    "${emulator[@]}" -plugin "$plugin,out=$counts" "$build/$program" "$@" > /dev/null
  else
    "${emulator[@]}" -plugin "$plugin,out=$counts" "$build/$program" "$@"
  fi
}
instructions() { awk '/^insns/ { print $2 }' "$counts"; }

run "$@"
echo "guest instructions: $(instructions)"
if [ ${#phases[@]} -gt 0 ]; then
  run -q "$@" none
  base=$(instructions)
  printf '%-16s %16s\n' phase instructions
  printf '%-16s %16s\n' start-up "$base"
  for phase in "${phases[@]}"; do
    run -q "$@" "$phase"
    printf '%-16s %16s\n' "$phase" "$(($(instructions) - base))"
  done
fi
