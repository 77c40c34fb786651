"""Class-path order seen from outside: with -verbose every class is reported from the first
source on the class path that holds it (boot entries, then the embedded System.qar, then the
QUIRNCLASSPATH entries)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

OBJECT_CLASS = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes", "java", "lang", "Object.class")
QARPACK = os.path.join(os.path.abspath(vmrun.SRC), "tools", "qarpack.py")


def loaded_from(result, name):
    """The sources named by the "[loaded <name> from ...]" lines, in order."""
    prefix = "[loaded %s from " % name
    return [line[len(prefix):-1] for line in result.stdout.splitlines() if line.startswith(prefix)]


class ClassPathOrder(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.directory)

    def archive(self, name):
        """An archive in the temporary directory holding java/lang/Object."""
        path = os.path.join(self.directory, name)
        subprocess.run([sys.executable, QARPACK, "-o", path, OBJECT_CLASS], check=True)
        return path

    def test_first_boot_archive_holding_a_class_wins(self):
        first, second = self.archive("a.qar"), self.archive("b.qar")
        for order in ((first, second), (second, first)):
            with self.subTest(order=order):
                result = vmrun.quirn("-verbose", "-Xbootclasspath:" + ":".join(order), "Main")
                self.assertEqual([order[0]], loaded_from(result, "java/lang/Object"), result)
                self.assertEqual(["System.qar"], loaded_from(result, "java/lang/String"), result)

    def test_embedded_archive_comes_before_quirnclasspath(self):
        extra = self.archive("extra.qar")
        result = vmrun.quirn("-verbose", "Main", env={"QUIRNCLASSPATH": extra})
        self.assertEqual(["System.qar"], loaded_from(result, "java/lang/Object"), result)

    def test_boot_directory_delivers_class_files(self):
        classes = os.path.join(self.directory, "classes")
        os.makedirs(os.path.join(classes, "java", "lang"))
        shutil.copy(OBJECT_CLASS, os.path.join(classes, "java", "lang", "Object.class"))
        result = vmrun.quirn("-verbose", "-Xbootclasspath:" + classes, "Main")
        self.assertEqual([classes], loaded_from(result, "java/lang/Object"), result)


if __name__ == "__main__":
    vmrun.main()
