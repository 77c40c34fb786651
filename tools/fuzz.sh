#!/usr/bin/env bash
# Fuzzes one target with libFuzzer for a while: the clang build in build/fuzz, started from the
# target's seeds and the corpus that earlier runs kept (build/fuzz/corpus/<target>), with a new
# random seed each run. An input that crashes is written to build/fuzz/artifacts/<target>/; copy
# it into tests/fuzz/crashes/<target>/ to keep it, and every test run replays it.
# Usage: tools/fuzz.sh TARGET [seconds]; with QUIRN_FUZZ_BUILT=1 the target is not built first
# (for several targets started at once after one build of them all).
#   TARGET: qar_reader annotation image classfile jar_reader verifier jdwp lumitor_request utf8
#           manifest decimal serial jdwp_transport main_class_args x509 jks inflate properties
#           bigtext text_format
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: tools/fuzz.sh TARGET [seconds]}
seconds=${2:-300}
if [ "${QUIRN_FUZZ_BUILT:-}" != 1 ]; then
  bash "$top/tools/install-deps.sh" fuzz
  bash "$top/tools/build.sh" fuzz "fuzz_$target" >&2
fi
dir="$top/build/fuzz"
mkdir -p "$dir/corpus/$target" "$dir/artifacts/$target"
seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
exe="$dir/fuzz_$target"
run=()
status=0
"$exe" -help=1 >/dev/null 2>&1 || status=$?
[ "$status" -eq 126 ] && run=(qemu-i386 -R 0xc0000000)
cd "$dir"
# The options the emulator needs are explained where tests/fuzz/CMakeLists.txt sets them.
exec "${run[@]}" "$exe" -rss_limit_mb=0 -detect_leaks=0 -purge_allocator_interval=-1 -close_fd_mask=1 \
  -timeout=60 -seed="$seed" -max_total_time="$seconds" -seed_inputs=@"fuzz_seeds/$target.list" \
  -artifact_prefix="artifacts/$target/" "corpus/$target"
