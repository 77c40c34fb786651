#!/usr/bin/env bash
# The security benchmark: benchsec.DigestBench (SHA-256, MD5, SHA-1, SHA-512, HMAC-SHA256 and
# AES-128-CBC over the same data) run by quirn (a product build, under qemu-i386) and by the
# host's java -Xint (under qemu-x86_64 when it is there, else natively, which the output says)
# on the same class files, with each kernel's throughput. Never part of the tests; timings
# depend on the machine's load.
# With QUIRN_ICOUNT=1 (or the directory of icount.c and build.sh) each kernel's guest
# instructions are counted too, which machine load does not change.
# Then benchsec.RsaBench the same way: 2048-bit products and modPow, 1024-bit primes, an RSA-2048
# key pair (from a seeded SHA1PRNG, the same on every run of one VM) and count SHA256withRSA
# signatures and verifications with it; sign and verify make that key first, so their counts
# have keygen's subtracted (verify's also holds one signature). The host's java -Xint needs
# minutes for the key pair under the emulator.
# Usage: tools/bench_security.sh [build dir] [KiB per kernel] [RSA count]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/product}
kib=${2:-1024}
rsa_count=${3:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -x "$build/quirn" ]; then
  echo "no quirn in $build: run tools/build.sh product first" >&2
  exit 2
fi

# Class files as the build makes them (version 50, against the project's class library).
mkdir -p "$work/classes"
ecj -1.6 -proc:none -nowarn -bootclasspath "$build/classlib/classes" -d "$work/classes" \
  "$top"/tests/bench/security/benchsec/*.java

source "$top/tools/bench_common.sh"
bench_runners
bench_icount
echo "data per kernel: $kib KiB"
echo

# One line per kernel, "name ms result"; with QUIRN_ICOUNT, one counted run per kernel.
kernels="sha256 md5 sha1 sha512 hmacsha256 aes128cbc"
bench_kernels "$work/vm.txt" "$kernels" "${vm[@]}" -cp "$work/classes" benchsec.DigestBench "$kib" KERNEL
if [ ${#host[@]} -gt 0 ]; then
  bench_kernels "$work/host.txt" "$kernels" "${host[@]}" -cp "$work/classes" benchsec.DigestBench "$kib" KERNEL
else
  : > "$work/host.txt"
fi

bench_table 14
echo
printf "%-14s %12s %12s\n" kernel "quirn KiB/s" "java KiB/s"
while read -r name ms result; do
  hms=$(awk -v k="$name" '$1 == k { print $2 }' "$work/host.txt")
  awk -v n="$name" -v v="$ms" -v h="${hms:-0}" -v kib="$kib" \
    'BEGIN { printf "%-14s %12.0f %12.0f\n", n, (v > 0 ? kib * 1000 / v : 0), (h > 0 ? kib * 1000 / h : 0) }'
done < "$work/vm.txt"

# RSA-2048 and the big-integer kernels under it.
echo
echo "RSA-2048, count $rsa_count"
rm -f "$work"/vm.txt* "$work"/host.txt*
kernels="mul2048 modPow2048 prime1024 keygen sign:keygen verify:keygen"
bench_kernels "$work/vm.txt" "$kernels" "${vm[@]}" -cp "$work/classes" benchsec.RsaBench "$rsa_count" KERNEL
if [ ${#host[@]} -gt 0 ]; then
  bench_kernels "$work/host.txt" "$kernels" "${host[@]}" -cp "$work/classes" benchsec.RsaBench "$rsa_count" KERNEL
else
  : > "$work/host.txt"
fi
bench_table 14
