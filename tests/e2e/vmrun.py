"""Runs the VM's launchers under the emulator for end-to-end tests.

CTest sets QUIRN_TEST_BIN (build directory), QUIRN_TEST_EMULATOR (the emulator command,
blank-separated, empty when programs run natively) and QUIRN_TEST_SRC (source tree).
"""
import os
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
    for name in ("QUIRN_LOGCOMMANDLINE", "QUIRNHOME", "CLASSPATH", "QUIRNCLASSPATH"):
        environment.pop(name, None)
    if env:
        environment.update(env)
    command = EMULATOR + [os.path.join(os.path.abspath(BIN), program)] + list(args)
    completed = subprocess.run(command, env=environment, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=timeout)
    return Result(completed.returncode, completed.stdout.decode("utf-8", "replace"),
                  completed.stderr.decode("utf-8", "replace"))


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
