"""Runs one Java test program under the VM and compares what it did with its expected files.

  run_java_program.py <quirn> <class path> <source dir> <Name>

Name.out is the expected stdout; Name.status the exit status (absent: 0); Name.err the
expected stderr (absent: stderr must be empty); Name.args the program's arguments and
Name.options the VM's options, one per line. QUIRN_TEST_EMULATOR (blank-separated) runs the
VM under the emulator. A program whose source has the line "// cwd: scratch" runs in a new
empty directory, removed afterwards; others run in their source directory.
"""
import os
import shutil
import subprocess
import sys
import tempfile


def lines_of(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as handle:
        return [line.rstrip("\n") for line in handle if line.rstrip("\n") != ""]


def read(path, default):
    if not os.path.exists(path):
        return default
    with open(path, "rb") as handle:
        return handle.read()


def main():
    quirn, class_path, source_dir, name = sys.argv[1:5]
    base = os.path.join(source_dir, name)
    emulator = os.environ.get("QUIRN_TEST_EMULATOR", "qemu-i386 -R 0xc0000000").split()
    environment = dict(os.environ)
    for variable in ("QUIRN_LOGCOMMANDLINE", "QUIRNHOME", "CLASSPATH", "QUIRNCLASSPATH"):
        environment.pop(variable, None)
    environment.update({"QUIRNNOGDB": "1", "TZ": "UTC", "LC_ALL": "C.UTF-8"})
    command = emulator + [quirn] + lines_of(base + ".options") + ["-cp", class_path, name] + lines_of(base + ".args")
    with open(base + ".java", encoding="utf-8") as handle:
        scratch = "// cwd: scratch" in handle.read().splitlines()
    cwd = tempfile.mkdtemp(prefix="quirn-%s-" % name) if scratch else source_dir
    try:
        completed = subprocess.run(command, env=environment, cwd=cwd, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=600)
    finally:
        if scratch:
            shutil.rmtree(cwd, ignore_errors=True)
    expected_out = read(base + ".out", None)
    if expected_out is None:
        sys.exit("%s.out is missing" % base)
    expected_status = int(read(base + ".status", b"0").decode().strip())
    expected_err = read(base + ".err", b"")
    failures = []
    if completed.returncode != expected_status:
        failures.append("status %d, expected %d" % (completed.returncode, expected_status))
    if completed.stdout != expected_out:
        failures.append("stdout differs:\n--- got\n%s\n--- expected\n%s" % (
            completed.stdout.decode("utf-8", "replace"), expected_out.decode("utf-8", "replace")))
    if completed.stderr != expected_err:
        failures.append("stderr differs:\n--- got\n%s\n--- expected\n%s" % (
            completed.stderr.decode("utf-8", "replace"), expected_err.decode("utf-8", "replace")))
    if failures:
        print("%s: %s" % (name, " ".join(command)))
        print("\n".join(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
