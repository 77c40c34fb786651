"""Runs one Java test program under the VM and compares what it did with its expected files.

  run_java_program.py <quirn> <class path> <source dir> <Name>

Name.out is the expected stdout; Name.status the exit status (absent: 0); Name.err the
expected stderr (absent: stderr must be empty); Name.args the program's arguments and
Name.options the VM's options, one per line; in both the token @NATIVE_DIR@ stands for the
directory of the JNI test libraries (<QUIRN_TEST_BIN>/native_tests), and that directory is
written back as the token in what the program prints. QUIRN_TEST_EMULATOR (blank-separated) runs the
VM under the emulator. A program whose source has the line "// cwd: scratch" runs in a new
empty directory, removed afterwards; others run in their source directory. With Name.stdin
present the program's standard input is a pipe whose writing end stays open until the
program has ended. A program whose source has the line "// mask: hex" is compared with every
hexadecimal number (0x...) in its output written as 0x? (addresses differ from run to run).
QUIRN_EXTRA_OPTIONS (blank-separated) go before the program's own options.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

NATIVE_TOKEN = "@NATIVE_DIR@"
HEX = re.compile(rb"0x[0-9A-Fa-f]+")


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


def open_stdin(base):
    """With Name.stdin: the reading end of a pipe for the program and the writing end kept open."""
    if not os.path.exists(base + ".stdin"):
        return None, None
    return os.pipe()


def close_stdin(stdin, keep_open):
    if stdin is not None:
        os.close(stdin)
        os.close(keep_open)


def main():
    quirn, class_path, source_dir, name = sys.argv[1:5]
    base = os.path.join(source_dir, name)
    emulator = os.environ.get("QUIRN_TEST_EMULATOR", "qemu-i386 -R 0xc0000000").split()
    environment = dict(os.environ)
    for variable in ("QUIRN_LOGCOMMANDLINE", "QUIRNHOME", "CLASSPATH", "QUIRNCLASSPATH"):
        environment.pop(variable, None)
    environment.update({"QUIRNNOGDB": "1", "TZ": "UTC", "LC_ALL": "C.UTF-8"})
    native_dir = os.path.join(os.environ.get("QUIRN_TEST_BIN", ""), "native_tests")
    options = os.environ.get("QUIRN_EXTRA_OPTIONS", "").split()
    options += [line.replace(NATIVE_TOKEN, native_dir) for line in lines_of(base + ".options")]
    arguments = [line.replace(NATIVE_TOKEN, native_dir) for line in lines_of(base + ".args")]
    command = emulator + [quirn] + options + ["-cp", class_path, name] + arguments
    with open(base + ".java", encoding="utf-8") as handle:
        source_lines = handle.read().splitlines()
    scratch = "// cwd: scratch" in source_lines
    cwd = tempfile.mkdtemp(prefix="quirn-%s-" % name) if scratch else source_dir
    stdin, keep_open = open_stdin(base)
    try:
        completed = subprocess.run(command, env=environment, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=600)
    finally:
        close_stdin(stdin, keep_open)
        if scratch:
            shutil.rmtree(cwd, ignore_errors=True)
    completed.stdout = completed.stdout.replace(native_dir.encode(), NATIVE_TOKEN.encode())
    completed.stderr = completed.stderr.replace(native_dir.encode(), NATIVE_TOKEN.encode())
    if "// mask: hex" in source_lines:
        completed.stdout = HEX.sub(b"0x?", completed.stdout)
        completed.stderr = HEX.sub(b"0x?", completed.stderr)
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
