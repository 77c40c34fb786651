#!/usr/bin/env bash
# Installs what the build needs, builds the checking configuration and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
bash "$top/tools/build.sh" check
cd "$top/build/check"
ctest --output-on-failure -j "$(nproc)" "$@"
