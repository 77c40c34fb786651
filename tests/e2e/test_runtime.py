"""Runtime seen from outside: the library search path a program sets, as it and its children
see it; the process-creation log."""
import os
import stat
import subprocess
import tempfile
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


class ExecLogTest(unittest.TestCase):
    LOG = "log_java_lang_runtime_exec.txt"

    def run_missing(self, *options):
        with tempfile.TemporaryDirectory() as directory:
            result = vmrun.quirn(*(list(options) + ["-cp", ARCHIVE, "ExecMissing"]), cwd=directory)
            path = os.path.join(directory, self.LOG)
            if not os.path.exists(path):
                return result, None, None
            with open(path, encoding="utf-8") as handle:
                return result, handle.read(), stat.S_IMODE(os.lstat(path).st_mode)

    def test_the_log_shows_a_failed_exec_from_both_sides(self):
        result, log, mode = self.run_missing("-Djava.lang.runtime.exec.debug")
        self.assertEqual("No such file or directory\n", result.stdout, result)
        self.assertIsNotNone(log, result)
        self.assertEqual(0o600, mode)
        lines = log.splitlines()
        self.assertEqual("Enter execNative.", lines[0])
        self.assertIn("CHILD: execvp failed - writing error pipe errno: 2, rc =-1.", lines)
        self.assertTrue("PARENT: got error value: 2" in lines or "PARENT: got execvp error value: 2." in lines, log)
        self.assertEqual("Exit execNative via exception errno: 2.", lines[-1])

    def test_without_the_property_there_is_no_log(self):
        result, log, _ = self.run_missing()
        self.assertEqual("No such file or directory\n", result.stdout, result)
        self.assertIsNone(log)


if __name__ == "__main__":
    vmrun.main()
