"""Runtime seen from outside: the library search path a program sets, as it and its children
see it."""
import os
import subprocess
import unittest

import vmrun

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "runtime.qar")


def run_library_path(path, old):
    environment = dict(os.environ, QUIRNNOGDB="1")
    environment.pop("LD_LIBRARY_PATH", None)
    if old is not None:
        environment["LD_LIBRARY_PATH"] = old
    command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn"), "-cp", ARCHIVE,
                                "LibraryPath", path]
    return subprocess.run(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=600)


class LibraryPathTest(unittest.TestCase):
    def test_unset_path_becomes_the_path_alone(self):
        # No "." for the unset value: children must not load libraries from their directory.
        completed = run_library_path("/opt/quirn/lib", None)
        self.assertEqual(b"here: /opt/quirn/lib\nchild sees the same: true\n", completed.stdout, completed)
        self.assertEqual(0, completed.returncode, completed)

    def test_path_goes_in_front_of_the_old_value(self):
        completed = run_library_path("/opt/quirn/lib", "/usr/old:/usr/older")
        self.assertEqual(b"here: /opt/quirn/lib:/usr/old:/usr/older\nchild sees the same: true\n",
                         completed.stdout, completed)
        self.assertEqual(0, completed.returncode, completed)


if __name__ == "__main__":
    vmrun.main()
