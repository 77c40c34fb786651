#!/usr/bin/env bash
# Installs what the build needs, builds the checking configuration and runs every test but the
# ones labelled gcstress_local (the collector's own suites under the stress seam, which
# `ctest -L gcstress_local` runs). The fuzz targets' seeds and saved crashes are replayed as
# tests of this build; real fuzzing is tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
bash "$top/tools/build.sh" check
cd "$top/build/check"
ctest --output-on-failure -j "${QUIRN_JOBS:-$(nproc)}" -LE gcstress_local "$@"
