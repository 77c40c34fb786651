"""Java at start-up and the standard streams: the early parameter-passing test, output through
a pipe, command-line properties."""
import os
import subprocess
import unittest

import vmrun

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "startup.qar")
PARAMFAIL = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "paramfail.qar")
BOOTFAIL = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "bootfail.qar")
# What the check's one call into a native prints; the ten calls into Java print nothing.
ARGUMENT_LINES = "".join("a%-2s: %d\n" % (n, n) for n in range(1, 12))
LESSONS = os.path.join(os.path.abspath(vmrun.BIN), "java_tests", "lang")
STARTUP_CLASSES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                               "classlib", "startup-classes.txt")


class StartupTest(unittest.TestCase):
    def test_a_mebibyte_through_a_pipe_arrives_whole_before_exit(self):
        command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn"), "-cp", ARCHIVE, "BigWrite"]
        completed = subprocess.run(command, env=dict(os.environ, QUIRNNOGDB="1"), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=600)
        self.assertEqual(0, completed.returncode, completed.stderr)
        self.assertEqual(b"", completed.stderr)
        expected = bytes(i % 251 for i in range(1 << 20))
        self.assertEqual(len(expected), len(completed.stdout))
        self.assertTrue(expected == completed.stdout, "the bytes differ")

    def test_early_parameter_passing_test_runs_and_the_program_goes_on(self):
        result = vmrun.run("quirn", ["-cp", LESSONS, "Hello"],
                           env={"QUIRN_ENABLE_EARLY_PARAMETER_PASSING_TEST": "1"})
        self.assertEqual(0, result.status, result)
        self.assertEqual(ARGUMENT_LINES + "Hello, world\n", result.stdout, result)
        self.assertEqual("", result.stderr, result)

    def test_a_failed_early_check_ends_start_up(self):
        # The boot archive's VMSupport answers -3 for the calls into Java.
        result = vmrun.run("quirn", ["-Xbootclasspath:" + PARAMFAIL, "-cp", LESSONS, "Hello"],
                           env={"QUIRN_ENABLE_EARLY_PARAMETER_PASSING_TEST": "1"})
        self.assertEqual("NORQ initialization failed: parameter passing failed : -3\n", result.stdout, result)
        self.assertEqual(3, result.status, result)

    def test_bootstrap_complete_that_throws_ends_start_up(self):
        result = vmrun.run("quirn", ["-Xbootclasspath:" + BOOTFAIL, "-cp", LESSONS, "Hello"])
        self.assertEqual("NORQ initialization failed: bootstrapComplete threw exception: "
                         "java/lang/IllegalStateException\n", result.stdout, result)
        self.assertEqual(3, result.status, result)

    def test_the_classes_start_up_loads_are_the_listed_ones(self):
        # System.qar stores the listed classes uncompressed; a class that start-up newly loads
        # makes every start-up slower: avoid the load, or list it.
        result = vmrun.run("quirn", ["-verbose", "-cp", LESSONS, "Hello"])
        self.assertEqual(0, result.status, result)
        loaded = [line[len("[loaded "):-len(" from System.qar]")] for line in result.stdout.splitlines()
                  if line.startswith("[loaded ") and line.endswith(" from System.qar]")]
        with open(STARTUP_CLASSES, encoding="utf-8") as f:
            listed = [line.split("#", 1)[0].strip() for line in f]
        self.assertEqual(sorted(loaded), sorted(name for name in listed if name))


if __name__ == "__main__":
    vmrun.main()
