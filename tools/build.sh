#!/usr/bin/env bash
# Configures and builds one configuration: "product" (-O2) or "check" (sanitizers).
# Usage: tools/build.sh product|check [target...]   -> build directory build/<config>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
config=${1:-product}
case "$config" in
  product) checking=OFF ;;
  check) checking=ON ;;
  *) echo "usage: $0 product|check" >&2; exit 2 ;;
esac
dir="$top/build/$config"
cmake -S "$top" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/i386-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=None -DQUIRN_CHECKING=$checking >/dev/null
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
