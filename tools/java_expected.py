#!/usr/bin/env python3
"""Writes the expected files of the Java test programs from the host's `java`.

  tools/java_expected.py <build dir> [area ...]

Runs each program of tests/java/<area> that is not marked `// expected: vm` with the host's
java on the class files the build made (<build>/java_tests/<area>), with the same arguments,
options, time zone and locale as the tests, and writes Name.out, Name.err (only when the
program wrote to stderr) and Name.status (only when not 0); QUIRN_TEST_BIN names the build
directory, where an area's fixtures are. Programs marked vm keep their
hand-written files. A program with the line "// cwd: scratch" runs in a new empty directory,
and with Name.stdin present reads a pipe kept open until it has ended, as the tests run it.
The token @NATIVE_DIR@ in Name.args and Name.options names a directory of the JNI test
libraries (tests/native/*.c) built for the host with `gcc -shared -fPIC` against the
project's own jni.h; that directory is written back as the token in what the program prints.
The host's warning that System.setSecurityManager is deprecated (Java 17 prints it on
stderr; Java SE 6 and this VM print nothing) is left out of Name.err; a program that installs a
manager runs on the host with "-Djava.security.manager=allow" in its Name.options.
Stops at the first program the host cannot run.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCE = os.path.join(ROOT, "tests", "java")
NATIVE_TOKEN = "@NATIVE_DIR@"
SECURITY_MANAGER_WARNING = re.compile(
    rb"WARNING: A terminally deprecated method in java\.lang\.System has been called\n"
    rb"WARNING: System::setSecurityManager has been called by [^\n]*\n"
    rb"WARNING: Please consider reporting this to the maintainers of [^\n]*\n"
    rb"WARNING: System::setSecurityManager will be removed in a future release\n")


def lines_of(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as handle:
        return [line.rstrip("\n") for line in handle if line.rstrip("\n") != ""]


def write_or_remove(path, data, keep):
    if keep:
        with open(path, "wb") as handle:
            handle.write(data)
    elif os.path.exists(path):
        os.remove(path)


def build_native_libraries(directory):
    """The JNI test libraries for the host's java, one lib<name>.so per tests/native/<name>.c."""
    sources = os.path.join(ROOT, "tests", "native")
    for file_name in sorted(os.listdir(sources)):
        if not file_name.endswith(".c"):
            continue
        output = os.path.join(directory, "lib%s.so" % file_name[:-2])
        command = ["gcc", "-shared", "-fPIC", "-O1", "-I", os.path.join(ROOT, "jni", "include"), "-o", output,
                   os.path.join(sources, file_name), "-lpthread"]
        if subprocess.run(command).returncode != 0:
            sys.exit("cannot build %s for the host" % file_name)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    areas = sys.argv[2:] or sorted(d for d in os.listdir(SOURCE) if os.path.isdir(os.path.join(SOURCE, d)))
    environment = dict(os.environ, TZ="UTC", LC_ALL="C.UTF-8", QUIRN_TEST_BIN=os.path.abspath(build))
    native_dir = tempfile.mkdtemp(prefix="quirn-native-")
    try:
        build_native_libraries(native_dir)
        run_areas(build, areas, environment, native_dir)
    finally:
        shutil.rmtree(native_dir, ignore_errors=True)


def run_areas(build, areas, environment, native_dir):
    for area in areas:
        source_dir = os.path.join(SOURCE, area)
        classes = os.path.abspath(os.path.join(build, "java_tests", area))
        if not os.path.isdir(classes):
            sys.exit("no class files at %s: build the tests first" % classes)
        for file_name in sorted(os.listdir(source_dir)):
            if not file_name.endswith(".java"):
                continue
            name = file_name[:-5]
            base = os.path.join(source_dir, name)
            with open(base + ".java", encoding="utf-8") as handle:
                source = handle.read()
            if "// expected: vm" in source:
                continue
            scratch = "// cwd: scratch" in source.splitlines()
            cwd = tempfile.mkdtemp(prefix="quirn-%s-" % name) if scratch else source_dir
            options = [line.replace(NATIVE_TOKEN, native_dir) for line in lines_of(base + ".options")]
            arguments = [line.replace(NATIVE_TOKEN, native_dir) for line in lines_of(base + ".args")]
            command = ["java", "-Dfile.encoding=UTF-8"] + options + ["-cp", classes, name] + arguments
            try:
                stdin, keep_open = os.pipe() if os.path.exists(base + ".stdin") else (None, None)
                try:
                    completed = subprocess.run(command, env=environment, cwd=cwd, stdin=stdin,
                                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
                finally:
                    if stdin is not None:
                        os.close(stdin)
                        os.close(keep_open)
            except OSError as error:
                sys.exit("cannot run the host java: %s" % error)
            finally:
                if scratch:
                    shutil.rmtree(cwd, ignore_errors=True)
            if b"Error: Could not find or load main class" in completed.stderr or \
                    b"Unrecognized option" in completed.stderr:
                sys.exit("the host java could not run %s/%s:\n%s" % (area, name, completed.stderr.decode()))
            completed.stdout = completed.stdout.replace(native_dir.encode(), NATIVE_TOKEN.encode())
            completed.stderr = completed.stderr.replace(native_dir.encode(), NATIVE_TOKEN.encode())
            completed.stderr = SECURITY_MANAGER_WARNING.sub(b"", completed.stderr)
            write_or_remove(base + ".out", completed.stdout, True)
            write_or_remove(base + ".err", completed.stderr, len(completed.stderr) > 0)
            write_or_remove(base + ".status", b"%d\n" % completed.returncode, completed.returncode != 0)
            print("%s/%s: status %d" % (area, name, completed.returncode))


if __name__ == "__main__":
    main()
