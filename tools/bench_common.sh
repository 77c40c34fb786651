# Shared by the program benchmarks (sourced, never run): the two runners, the comparison table
# and the exit-time and memory lines. The caller sets `build` and `work` first.

# vm: quirn under qemu-i386; host: the host's java -Xint (under qemu-x86_64 when it is there,
# else natively, which the output says), empty without a host java.
bench_runners() {
  vm=(qemu-i386 -R 0xc0000000 "$build/quirn")
  host=()
  if command -v java > /dev/null; then
    if command -v qemu-x86_64 > /dev/null; then
      host=(qemu-x86_64 "$(readlink -f "$(command -v java)")" -Xint)
      echo "host: java -Xint under qemu-x86_64"
    else
      host=(java -Xint)
      echo "host: java -Xint natively (no qemu-x86_64): the ratios favour the host"
    fi
  else
    echo "no host java: the reference column stays empty" >&2
  fi
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
  export QUIRNNOGDB=1
}

# Guest-instruction counts. With QUIRN_ICOUNT set (1: the counter's sources in
# ../shared/tools/icount beside the checkout; otherwise the directory holding icount.c and
# build.sh), the counter is built into $work and every emulated run of the kernels is made
# under it: icount_lib names the plugin, empty when not counting. Counts are exact and the
# same on every machine; times stay those of the same (counted) runs.
bench_icount() {
  icount_lib=""
  if [ -z "${QUIRN_ICOUNT:-}" ] || [ "$QUIRN_ICOUNT" = 0 ]; then
    return 0
  fi
  local dir=$QUIRN_ICOUNT
  if [ "$dir" = 1 ]; then
    dir="$top/../shared/tools/icount"
  fi
  if [ ! -f "$dir/icount.c" ] || [ ! -f "$dir/build.sh" ]; then
    echo "QUIRN_ICOUNT: no icount.c and build.sh in $dir" >&2
    exit 2
  fi
  bash "$dir/build.sh" "$work/icount" > /dev/null
  icount_lib="$work/icount/libicount.so"
  echo "guest instructions counted (start-up subtracted)"
}

# counted FILE command...: runs the command; when counting and the command's first word is an
# emulator, under the counter, which appends "insns N" to FILE.
counted() {
  local file=$1
  shift
  if [ -n "${icount_lib:-}" ] && [[ "$(basename "$1")" == qemu-* ]]; then
    "$1" -plugin "$icount_lib,out=$file" "${@:2}"
  else
    "$@"
  fi
}

# bench_kernels OUT "k1 k2 ..." command...: the command once per kernel, the word KERNEL in it
# replaced by the kernel's name, its "name ms result" lines appended to OUT. When counting,
# also once with "none" (start-up and nothing else), and OUT.insns gets "name instructions"
# with that run's count subtracted. A kernel given as name:other has the whole count of the run
# of kernel other (listed before it) subtracted instead: for a kernel whose run must first do
# what other does, untimed.
bench_kernels() {
  local out=$1 kernels=$2 entry kernel base count
  shift 2
  : > "$out"
  if [ -z "${icount_lib:-}" ]; then
    "${@//KERNEL/all}" >> "$out"
    return 0
  fi
  rm -f "$work/count"
  counted "$work/count" "${@//KERNEL/none}" > /dev/null
  echo "none $(awk '/^insns/ { print $2 }' "$work/count")" > "$out.raw"
  : > "$out.insns"
  for entry in $kernels; do
    kernel=${entry%%:*}
    base=none
    if [ "$entry" != "$kernel" ]; then
      base=${entry#*:}
    fi
    rm -f "$work/count"
    counted "$work/count" "${@//KERNEL/$kernel}" >> "$out"
    count=$(awk '/^insns/ { print $2 }' "$work/count")
    echo "$kernel $count" >> "$out.raw"
    base=$(awk -v k="$base" '$1 == k { print $2 }' "$out.raw")
    echo "$kernel $((count - base))" >> "$out.insns"
  done
}

# The table of "name ms result" lines in $work/vm.txt against $work/host.txt; a result that
# differs between the two is reported on stderr. With counts ($work/vm.txt.insns and
# $work/host.txt.insns) two more columns give millions of guest instructions per kernel and a
# ratio; the last line gives the geometric means of the ratios. $1: the width of the name column.
bench_table() {
  local width=$1 name ms result line hms hresult vi hi
  local counts=0
  if [ -f "$work/vm.txt.insns" ]; then
    counts=1
  fi
  if [ $counts = 1 ]; then
    printf "%-${width}s %10s %10s %8s %12s %12s %8s\n" kernel "quirn ms" "java ms" ratio \
      "quirn Minsn" "java Minsn" ratio
  else
    printf "%-${width}s %10s %10s %8s\n" kernel "quirn ms" "java ms" ratio
  fi
  : > "$work/ratios"
  while read -r name ms result; do
    line=$(awk -v k="$name" '$1 == k { print $2, $3 }' "$work/host.txt")
    hms=${line%% *}
    hresult=${line#* }
    if [ -n "$line" ] && [ "$hresult" != "$result" ]; then
      echo "$name: results differ ($result against $hresult)" >&2
    fi
    if [ $counts = 1 ]; then
      vi=$(awk -v k="$name" '$1 == k { print $2 }' "$work/vm.txt.insns")
      hi=$(awk -v k="$name" '$1 == k { print $2 }' "$work/host.txt.insns" 2>/dev/null || true)
      awk -v n="$name" -v v="$ms" -v h="${hms:-0}" -v w="$width" -v vi="${vi:-0}" -v hi="${hi:-0}" \
        'BEGIN { printf "%-" w "s %10.1f %10.1f %8.2f %12.1f %12.1f %8.2f\n", n, v, h, (h > 0 ? v / h : 0),
                 vi / 1e6, hi / 1e6, (hi > 0 ? vi / hi : 0) }' | tee -a "$work/ratios"
    else
      awk -v n="$name" -v v="$ms" -v h="${hms:-0}" -v w="$width" \
        'BEGIN { printf "%-" w "s %10.1f %10.1f %8.2f\n", n, v, h, (h > 0 ? v / h : 0) }' | tee -a "$work/ratios"
    fi
  done < "$work/vm.txt"
  awk -v w="$width" -v counts=$counts '
    $4 > 0 { t += log($4); nt++ }
    counts == 1 && $7 > 0 { c += log($7); nc++ }
    END {
      if (nt == 0) exit
      if (counts == 1 && nc > 0) printf "%-" w "s %10s %10s %8.2f %12s %12s %8.2f\n", "geometric mean", "", "", exp(t / nt), "", "", exp(c / nc)
      else printf "%-" w "s %10s %10s %8.2f\n", "geometric mean", "", "", exp(t / nt)
    }' "$work/ratios"
}

# Time to exit (wall clock) and peak resident memory (kB) of one run: the python child's
# rusage of its one child, the emulator running the VM.
bench_measure() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
elapsed = time.monotonic() - start
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print("%.2f %d" % (elapsed, peak))
PY
}

# Hello on both VMs: time to exit and peak memory. $1: the width of the name column.
bench_hello() {
  local width=$1 seconds peak
  echo
  printf "%-${width}s %10s %12s\n" "Hello" "exit s" "peak RSS kB"
  read -r seconds peak < <(bench_measure "${vm[@]}" -cp "$work/classes" Hello)
  printf "%-${width}s %10s %12s\n" quirn "$seconds" "$peak"
  if [ ${#host[@]} -gt 0 ]; then
    read -r seconds peak < <(bench_measure "${host[@]}" -cp "$work/classes" Hello)
    printf "%-${width}s %10s %12s\n" "java -Xint" "$seconds" "$peak"
  fi
}
