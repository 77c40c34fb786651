#!/usr/bin/env bash
# Configures and builds one configuration: "product" (-O2), "check" (sanitizers) or "fuzz"
# (clang, sanitizers and the libFuzzer targets).
# Usage: tools/build.sh product|check|fuzz [target...]   -> build directory build/<config>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
config=${1:-product}
toolchain="$top/cmake/i386-toolchain.cmake"
fuzz=OFF
case "$config" in
  product) checking=OFF ;;
  check) checking=ON ;;
  fuzz) checking=ON; fuzz=ON; toolchain="$top/cmake/i386-clang-toolchain.cmake" ;;
  *) echo "usage: $0 product|check|fuzz" >&2; exit 2 ;;
esac
dir="$top/build/$config"
cmake -S "$top" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=None -DQUIRN_CHECKING=$checking -DQUIRN_FUZZ=$fuzz >/dev/null
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "${QUIRN_JOBS:-$(nproc)}" "${targets[@]}"
