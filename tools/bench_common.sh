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

# The table of "name ms result" lines in $work/vm.txt against $work/host.txt; a result that
# differs between the two is reported on stderr. $1: the width of the name column.
bench_table() {
  local width=$1 name ms result line hms hresult
  printf "%-${width}s %10s %10s %8s\n" kernel "quirn ms" "java ms" ratio
  while read -r name ms result; do
    line=$(awk -v k="$name" '$1 == k { print $2, $3 }' "$work/host.txt")
    hms=${line%% *}
    hresult=${line#* }
    if [ -n "$line" ] && [ "$hresult" != "$result" ]; then
      echo "$name: results differ ($result against $hresult)" >&2
    fi
    awk -v n="$name" -v v="$ms" -v h="${hms:-0}" -v w="$width" \
      'BEGIN { printf "%-" w "s %10.1f %10.1f %8.2f\n", n, v, h, (h > 0 ? v / h : 0) }'
  done < "$work/vm.txt"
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
