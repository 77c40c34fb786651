"""-verify from the launcher's command line: class files from a directory are checked when they
link, with the trace lines of -verbose:verify; archive classes never are. The self-checking
program of tests/e2e/classfiles, compiled at every class-file version from 45 to 50 (finally
blocks as subroutines up to 48), verifies and runs as it does without -verify."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BOOT_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes")
TARGETS = {
    45: ["-source", "1.3", "-target", "1.1"],
    46: ["-source", "1.3", "-target", "1.2"],
    47: ["-source", "1.3", "-target", "1.3"],
    48: ["-source", "1.4", "-target", "1.4"],
    49: ["-1.5"],
    50: ["-1.6"],
}


def compile_java(directory, source, options):
    os.makedirs(directory)
    subprocess.run([shutil.which("ecj")] + options + ["-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES,
                                                      "-d", directory, source], check=True)


def trace_lines(result):
    return [line for line in result.stdout.splitlines() if line.startswith("[Verif")]


class Verify(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        compile_java(os.path.join(cls.root, "hello"), os.path.join(HERE, "verify", "Hello.java"), ["-1.6"])
        for major, options in TARGETS.items():
            compile_java(os.path.join(cls.root, str(major)), os.path.join(HERE, "classfiles", "Main.java"), options)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def test_the_trace_names_the_class_and_each_method(self):
        hello = os.path.join(self.root, "hello")
        for option in ("-verify", "-strict"):
            with self.subTest(option=option):
                result = vmrun.quirn(option, "-verbose:verify", "-cp", hello, "Hello")
                self.assertEqual(0, result.status, result)
                self.assertEqual(["[Verifying class Hello]",
                                  "[Verified Hello.<init>()V]",
                                  "[Verified Hello.twice(I)I]",
                                  "[Verified Hello.main([Ljava/lang/String;)V]",
                                  "[Verification successful, Hello]"], trace_lines(result))
                self.assertEqual("", result.stderr, result)

    def test_without_verify_nothing_is_checked(self):
        hello = os.path.join(self.root, "hello")
        for options in ([], ["-noverify"], ["-verify", "-noverify"]):
            with self.subTest(options=options):
                result = vmrun.quirn(*(options + ["-verbose:verify", "-cp", hello, "Hello"]))
                self.assertEqual(0, result.status, result)
                self.assertEqual([], trace_lines(result))

    def test_every_version_verifies_and_runs_as_without(self):
        for major in TARGETS:
            with self.subTest(major=major):
                directory = os.path.join(self.root, str(major))
                plain = vmrun.quirn("-cp", directory, "Main")
                checked = vmrun.quirn("-verify", "-cp", directory, "Main")
                self.assertEqual(0, plain.status, plain)
                self.assertEqual((plain.status, plain.stdout, plain.stderr),
                                 (checked.status, checked.stdout, checked.stderr))
                traced = vmrun.quirn("-verify", "-verbose:verify", "-cp", directory, "Main")
                lines = trace_lines(traced)
                # The directory's classes, and no library class: those come from the archive.
                classes = sorted(name[:-6] for name in os.listdir(directory) if name.endswith(".class"))
                self.assertEqual(classes, sorted(line[len("[Verifying class "):-1] for line in lines
                                                 if line.startswith("[Verifying class ")))
                self.assertEqual(len(classes), len([line for line in lines if line.startswith("[Verification successful")]))
                self.assertFalse([line for line in lines if line.startswith("[Verification failed")], lines)


if __name__ == "__main__":
    vmrun.main()
