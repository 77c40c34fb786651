"""Programs from class directories: one self-checking program compiled by ecj at every class-file
version from 45 to 50 runs from a directory; other versions, cut, padded and image-magic class
files are refused with "Exception loading class Main." and status 1."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "classfiles", "Main.java")
BOOT_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes")

# ecj options giving each major version.
TARGETS = {
    45: ["-source", "1.3", "-target", "1.1"],
    46: ["-source", "1.3", "-target", "1.2"],
    47: ["-source", "1.3", "-target", "1.3"],
    48: ["-source", "1.4", "-target", "1.4"],
    49: ["-1.5"],
    50: ["-1.6"],
}


def compile_main(directory, options):
    os.makedirs(directory)
    subprocess.run([shutil.which("ecj")] + options + ["-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES,
                                                      "-d", directory, SOURCE], check=True)


class ClassDirectories(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        for major, options in TARGETS.items():
            compile_main(os.path.join(cls.root, str(major)), options)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def directory(self, major):
        return os.path.join(self.root, str(major))

    def edited(self, name, edit):
        """A copy of the version-50 classes whose Main.class bytes went through edit."""
        directory = os.path.join(self.root, name)
        if os.path.exists(directory):
            shutil.rmtree(directory)
        shutil.copytree(self.directory(50), directory)
        path = os.path.join(directory, "Main.class")
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            f.write(edit(data))
        return directory

    def test_every_version_from_45_to_50_runs(self):
        for major in TARGETS:
            with self.subTest(major=major):
                with open(os.path.join(self.directory(major), "Main.class"), "rb") as f:
                    self.assertEqual(major, int.from_bytes(f.read(8)[6:8], "big"))
                result = vmrun.quirn("-verbose", "-cp", self.directory(major), "Main")
                self.assertEqual(0, result.status, result)
                self.assertIn("[loaded Main from %s]" % self.directory(major), result.stdout.splitlines(), result)
                self.assertIn("[loaded Main$Square from %s]" % self.directory(major), result.stdout.splitlines())
                self.assertEqual("", result.stderr, result)

    def test_a_failed_self_check_is_seen(self):
        # The program checks that it got no arguments: with one its check divides by zero.
        result = vmrun.quirn("-cp", self.directory(45), "Main", "x")
        self.assertEqual(1, result.status, result)
        self.assertEqual("Error running Main, java/lang/ArithmeticException.", result.stdout.splitlines()[0], result)

    def test_refused_class_files(self):
        def with_major(major):
            return lambda data: data[:6] + major.to_bytes(2, "big") + data[8:]
        # (edit, the first line of the ClassFormatError's trace)
        cases = {
            "major44": (with_major(44), "java.lang.ClassFormatError"),
            "major51": (with_major(51), "java.lang.ClassFormatError"),
            "trailing": (lambda data: data + b"\0", "java.lang.ClassFormatError: Invalid class file length"),
            "cut": (lambda data: data[:len(data) // 2], "java.lang.ClassFormatError"),
            "image-magic": (lambda data: b"\xCA\xFE\xBA\xBF" + data[4:],
                            "java.lang.ClassFormatError: class image not issued by a class archive"),
        }
        for name, (edit, trace) in cases.items():
            with self.subTest(case=name):
                result = vmrun.quirn("-cp", self.edited(name, edit), "Main")
                self.assertEqual(1, result.status, result)
                self.assertEqual("Exception loading class Main.", result.stdout.splitlines()[0], result)
                self.assertEqual(trace, result.stderr.splitlines()[0], result)


if __name__ == "__main__":
    vmrun.main()
