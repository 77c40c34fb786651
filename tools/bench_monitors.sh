#!/usr/bin/env bash
# The monitor benchmark: SyncBench's cases (plain and synchronized instance and static calls, a
# synchronized block around a plain call) each run on its own by quirn (a product build, under
# qemu-i386) and by the host's java -Xint (under qemu-x86_64 when it is there) on the same class
# files: nanoseconds per call, and with QUIRN_ICOUNT=1 (tools/bench_common.sh) guest
# instructions per call, start-up subtracted. The last lines set the synchronized forms beside
# the plain call. Never part of the tests; timings depend on the machine's load.
# Usage: [QUIRN_ICOUNT=1|dir] tools/bench_monitors.sh [build dir] [calls]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
calls=${2:-2000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -x "$build/quirn" ]; then
  echo "no quirn in $build: run tools/build.sh product first" >&2
  exit 2
fi
mkdir -p "$work/classes"
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work/classes" \
  "$top/tests/bench/monitors/SyncBench.java"

source "$top/tools/bench_common.sh"
bench_runners
bench_icount

cases="plain locked plainStatic lockedStatic block"
run_cases() {
  local out=$1 case
  shift
  if [ -n "${icount_lib:-}" ]; then
    bench_kernels "$out" "$cases" "$@" -cp "$work/classes" SyncBench "$calls" KERNEL
  else
    : > "$out"
    for case in $cases; do
      "$@" -cp "$work/classes" SyncBench "$calls" "$case" >> "$out"
    done
  fi
}
run_cases "$work/vm.txt" "${vm[@]}"
if [ ${#host[@]} -gt 0 ]; then
  run_cases "$work/host.txt" "${host[@]}"
else
  : > "$work/host.txt"
fi

# "case ns made" lines and "case instructions" lines -> one row per case.
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
def table(name):
    rows = {}
    path = os.path.join(work, name)
    for line in open(path):
        case, ns, made = line.split()
        rows[case] = [float(ns), int(made), None]
    if os.path.exists(path + ".insns"):
        for line in open(path + ".insns"):
            case, count = line.split()
            rows[case][2] = int(count) / rows[case][1]
    return rows
vm, host = table("vm.txt"), table("host.txt")
def cell(value, fmt):
    return fmt % value if value is not None else ""
print("%-14s %12s %12s %14s %14s" % ("case", "quirn ns", "java ns", "quirn insn", "java insn"))
for case in vm:
    h = host.get(case, [None, None, None])
    print("%-14s %12s %12s %14s %14s" % (case, cell(vm[case][0], "%.0f"), cell(h[0], "%.0f"),
                                        cell(vm[case][2], "%.1f"), cell(h[2], "%.1f")))
print()
for slow, base in (("locked", "plain"), ("lockedStatic", "plainStatic"), ("block", "locked")):
    parts = []
    for label, rows, col in (("quirn ns", vm, 0), ("java ns", host, 0), ("quirn insn", vm, 2), ("java insn", host, 2)):
        if slow in rows and base in rows and rows[slow][col] and rows[base][col]:
            parts.append("%s %.2f" % (label, rows[slow][col] / rows[base][col]))
    print("%-26s %s" % (slow + " / " + base + ":", ", ".join(parts)))
PY
