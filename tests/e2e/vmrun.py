"""Runs the VM's launchers under the emulator for end-to-end tests.

CTest sets QUIRN_TEST_BIN (build directory), QUIRN_TEST_EMULATOR (the emulator command,
blank-separated, empty when programs run natively) and QUIRN_TEST_SRC (source tree).
"""
import os
import socket
import sys
import subprocess
import unittest

BIN = os.environ.get("QUIRN_TEST_BIN", os.path.join(os.path.dirname(__file__), "..", "..", "build", "check"))
SRC = os.environ.get("QUIRN_TEST_SRC", os.path.join(os.path.dirname(__file__), "..", ".."))
EMULATOR = os.environ.get("QUIRN_TEST_EMULATOR", "qemu-i386 -R 0xc0000000").split()


class Result:
    def __init__(self, status, stdout, stderr):
        self.status = status
        self.stdout = stdout
        self.stderr = stderr

    def __repr__(self):
        return "status=%d\nstdout=%r\nstderr=%r" % (self.status, self.stdout, self.stderr)


def run(program, args, env=None, cwd=None, timeout=300, stdin=None):
    """Runs build/<program> with args; returns its status, stdout and stderr as text. stdin is
    a file descriptor or file for the program's standard input (default: inherited)."""
    environment = dict(os.environ)
    environment["QUIRNNOGDB"] = "1"
    for name in ("QUIRN_LOGCOMMANDLINE", "QUIRNHOME", "CLASSPATH", "QUIRNCLASSPATH", "QUIRN_VERIFY_TOOLCHAIN"):
        environment.pop(name, None)
    if env:
        environment.update(env)
    command = EMULATOR + [os.path.join(os.path.abspath(BIN), program)] + list(args)
    completed = subprocess.run(command, env=environment, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=timeout)
    return Result(completed.returncode, completed.stdout.decode("utf-8", "replace"),
                  completed.stderr.decode("utf-8", "replace"))


def free_port():
    """A port of 127.0.0.1 that was free a moment ago. Another process may take it before the VM
    binds it: callers check that the VM owns its listener (owns_listener) and try another port
    when the VM reports it taken."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def owns_listener(pid, port):
    """True when process pid holds a TCP socket listening on port (per /proc)."""
    inodes = set()
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        try:
            with open(table) as rows:
                lines = rows.read().splitlines()[1:]
        except OSError:
            continue
        for line in lines:
            fields = line.split()
            if len(fields) > 9 and fields[3] == "0A" and int(fields[1].rsplit(":", 1)[1], 16) == port:
                inodes.add(fields[9])
    if not inodes:
        return False
    directory = "/proc/%d/fd" % pid
    try:
        descriptors = os.listdir(directory)
    except OSError:
        return False
    for descriptor in descriptors:
        try:
            link = os.readlink(os.path.join(directory, descriptor))
        except OSError:
            continue
        if link.startswith("socket:[") and link[8:-1] in inodes:
            return True
    return False


def quirn(*args, **kwargs):
    return run("quirn", args, **kwargs)


def qkeytool(*args, **kwargs):
    return run("qkeytool", args, **kwargs)


# CTest's code for a driver that did not run all its cases (SKIP_RETURN_CODE).
SKIPPED = 77


def main():
    """Runs the driver's cases; a run with no failure but with skipped cases ends with SKIPPED, so
    that CTest shows the driver as skipped rather than passed."""
    result = unittest.main(verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped else 0)
