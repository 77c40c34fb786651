#!/usr/bin/env bash
# The loopback socket benchmark: the VM (quirn of a build, default build/product) against the
# host's java -Xint under qemu-x86_64 on the same program: MiB/s through one echoed connection
# and connections per second. Never part of the tests.
# Usage: tools/bench_net.sh [build dir] [MiB] [connections]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
megabytes=${2:-32}
connections=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work" "$top/tests/bench/net/NetBench.java"
qemu-i386 -R 0xc0000000 "$build/quirn" -cp "$work" NetBench "$megabytes" "$connections" > "$work/vm.txt"
qemu-x86_64 "$(readlink -f "$(command -v java)")" -Xint -cp "$work" NetBench "$megabytes" "$connections" > "$work/host.txt"
printf '%-12s %12s %12s %8s\n' phase "vm /s" "host /s" ratio
for phase in throughput connections; do
  read -r vm_ms amount < <(awk -v k="$phase" '$1 == k { print $2, $3 }' "$work/vm.txt")
  host_ms=$(awk -v k="$phase" '$1 == k { print $2 }' "$work/host.txt")
  awk -v n="$phase" -v v="$vm_ms" -v h="$host_ms" -v a="$amount" \
    'BEGIN { vr = (v > 0 ? a * 1000 / v : 0); hr = (h > 0 ? a * 1000 / h : 0);
             printf "%-12s %12.1f %12.1f %8.2f\n", n, vr, hr, (hr > 0 ? vr / hr : 0) }'
done
