#!/usr/bin/env bash
# Installs what the build needs, builds the checking configuration and runs every test,
# then builds the fuzz targets (clang) and runs each for a bounded number of runs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
bash "$top/tools/build.sh" check
(cd "$top/build/check" && ctest --output-on-failure -j "$(nproc)" "$@")
bash "$top/tools/build.sh" fuzz fuzz_qar_reader fuzz_annotation fuzz_image fuzz_classfile fuzz_jar_reader fuzz_verifier fuzz_jdwp fuzz_lumitor_request
cd "$top/build/fuzz"
ctest --output-on-failure -j "$(nproc)" -R '^fuzz_'
