#!/usr/bin/env bash
# Installs what the build needs, builds the product and runs qkeytool with the given
# arguments, under qemu-i386 when this kernel cannot run i386 programs itself.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
bash "$top/tools/build.sh" product qkeytool >&2
exe="$top/build/product/qkeytool"
status=0
"$exe" -version >/dev/null 2>&1 || status=$?
if [ "$status" -eq 126 ]; then
  exec qemu-i386 -R 0xc0000000 "$exe" "$@"
fi
exec "$exe" "$@"
