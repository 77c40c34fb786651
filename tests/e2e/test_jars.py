"""Programs from JAR files: stored and deflated entries on the class path (from the file and, with
-Xfastloadjars, from memory), a corrupt JAR next to good sources, -jar alone with the manifest's
Main-Class, Main-Class-Args, Class-Path and System-Properties; a missing JAR, one without a
main class and one whose manifest starts with a continuation line; the -verbose lines of a
program's own class loaders; manifests folded at 72 bytes, and Class-Path entries taken from the
JAR's own directory and followed for -cp JARs too."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "jars")
BOOT_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes")
MANIFEST = ("Manifest-Version: 1.0\r\nMain-Class: p.Main\r\nMain-Class-Args: one \"two three\" four\r\n"
            "Class-Path: lib\r\nSystem-Properties: a=1,b=2\r\n")


CLASSASM = os.path.join(os.path.abspath(vmrun.SRC), "tests", "tools", "classasm.py")
# A main class whose name runs past the 72-byte fold of a Main-Class line; it runs p.Main.
LONG_MAIN = "a/package/name/long/enough/to/be/folded/ClassWhoseNameRunsPastTheManifestFold"
LONG_MAIN_SOURCE = """class public %s
method public static main ([Ljava/lang/String;)V
  aload_0
  invokestatic p/Main.main ([Ljava/lang/String;)V
  return
end
""" % LONG_MAIN


def fold(text):
    """Manifest lines as every writer makes them: at most 72 bytes, longer ones continued after
    CR LF and a blank."""
    out = []
    for line in text.split("\r\n"):
        out.append(line[:72])
        line = line[72:]
        while line:
            out.append(" " + line[:71])
            line = line[71:]
    return "\r\n".join(out)


def jar(path, entries, manifest=None):
    """entries: (name, file, deflated)."""
    with zipfile.ZipFile(path, "w") as z:
        if manifest is not None:
            z.writestr("META-INF/MANIFEST.MF", manifest, compress_type=zipfile.ZIP_DEFLATED)
        for name, source, deflated in entries:
            z.write(source, name, compress_type=zipfile.ZIP_DEFLATED if deflated else zipfile.ZIP_STORED)


class Jars(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        cls.classes = os.path.join(cls.root, "classes")
        subprocess.run([shutil.which("ecj"), "-1.6", "-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES,
                        "-d", cls.classes, os.path.join(SOURCES, "p", "Main.java"),
                        os.path.join(SOURCES, "lib", "p", "Helper.java")], check=True)
        os.makedirs(os.path.join(cls.root, "lib", "p"))
        cls.main_class = os.path.join(cls.classes, "p", "Main.class")
        cls.helper_class = os.path.join(cls.classes, "p", "Helper.class")
        # Main stored, Helper deflated; and the -jar archive, whose Helper lies in lib/.
        jar(os.path.join(cls.root, "lib", "app.jar"),
            [("p/Main.class", cls.main_class, False), ("p/Helper.class", cls.helper_class, True)])
        jar(os.path.join(cls.root, "main.jar"), [("p/Main.class", cls.main_class, True)], MANIFEST)
        shutil.copy(cls.helper_class, os.path.join(cls.root, "lib", "p", "Helper.class"))
        jar(os.path.join(cls.root, "helper.jar"), [("p/Helper.class", cls.helper_class, True)])
        jar(os.path.join(cls.root, "plain.jar"), [("p/Main.class", cls.main_class, False)],
            "Manifest-Version: 1.0\r\n")
        # A first line that continues nothing: the host JVM refuses the manifest.
        jar(os.path.join(cls.root, "misplaced.jar"), [("p/Main.class", cls.main_class, False)],
            " x\r\nMain-Class: p.Main\r\n")
        with open(os.path.join(cls.root, "lib", "app.jar"), "rb") as f:
            data = f.read()
        with open(os.path.join(cls.root, "corrupt.jar"), "wb") as f:
            f.write(b"\0" * 100 + data)  # bytes before the ZIP
        # Manifests folded at 72 bytes, and Class-Path entries relative to deep/dir.
        source = os.path.join(cls.root, "LongMain.jasm")
        with open(source, "w") as f:
            f.write(LONG_MAIN_SOURCE)
        subprocess.run([sys.executable, CLASSASM, "-d", cls.classes, source], check=True)
        deep = os.path.join(cls.root, "deep", "dir")
        os.makedirs(os.path.join(deep, "lib", "p"))
        shutil.copy(cls.helper_class, os.path.join(deep, "lib", "p", "Helper.class"))
        unused = " ".join("../../unused/library-number-%d.jar" % i for i in range(4))
        jar(os.path.join(deep, "long.jar"),
            [(LONG_MAIN + ".class", os.path.join(cls.classes, LONG_MAIN + ".class"), True),
             ("p/Main.class", cls.main_class, True)],
            fold("Manifest-Version: 1.0\r\nMain-Class: %s\r\nClass-Path: %s lib\r\n\r\n"
                 % (LONG_MAIN.replace("/", "."), unused)))
        # first.jar names second.jar, which names first.jar again and itself in other ways, one
        # through a link back to its own directory (loop/loop/... would never end).
        jar(os.path.join(deep, "first.jar"), [("p/Main.class", cls.main_class, True)],
            "Manifest-Version: 1.0\r\nClass-Path: second.jar\r\n\r\n")
        jar(os.path.join(deep, "second.jar"), [("p/Helper.class", cls.helper_class, True)],
            "Manifest-Version: 1.0\r\nClass-Path: first.jar ./second.jar ../dir/first.jar loop/second.jar\r\n\r\n")
        os.symlink(".", os.path.join(deep, "loop"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def quirn(self, *args):
        return vmrun.quirn(*args, cwd=self.root)

    def loaded(self, result):
        return [line for line in result.stdout.splitlines()
                if line.startswith("[loaded p/")]

    def test_classes_from_stored_and_deflated_entries(self):
        result = self.quirn("-verbose", "-cp", "lib/app.jar", "p.Main")
        self.assertEqual(0, result.status, result)
        self.assertEqual(["[loaded p/Main from lib/app.jar]", "[loaded p/Helper from lib/app.jar]"],
                         self.loaded(result))
        self.assertEqual("", result.stderr)

    def test_classes_from_a_jar_read_into_memory(self):
        result = self.quirn("-verbose", "-Xfastloadjars", "-cp", "lib/app.jar", "p.Main")
        self.assertEqual(0, result.status, result)
        lines = self.loaded(result)
        self.assertEqual(2, len(lines), result)
        self.assertRegex(lines[0], r"^\[loaded p/Main from <internal memfs\d+>\]$")

    def test_a_corrupt_jar_is_reported_once_and_other_sources_serve(self):
        result = self.quirn("-verbose", "-cp", "corrupt.jar:helper.jar:lib/app.jar", "p.Main")
        self.assertEqual(0, result.status, result)
        self.assertEqual("Failed to open jar file\n", result.stderr)
        self.assertEqual(["[loaded p/Main from lib/app.jar]", "[loaded p/Helper from helper.jar]"],
                         self.loaded(result))

    def test_jar_with_manifest_arguments_and_class_path(self):
        # The archive alone: the system class loader serves it; the manifest's Class-Path adds
        # lib, its arguments follow the command line's and its properties are set.
        result = self.quirn("-verbose", "-jar", "main.jar", "a", "b")
        self.assertEqual(0, result.status, result)
        self.assertEqual(["[loaded p/Main from main.jar]", "[loaded p/Helper from lib]"], self.loaded(result))
        printed = [line for line in result.stdout.splitlines() if not line.startswith("[")]
        self.assertEqual(["helper 42", "argument a", "argument b", "argument one", "argument two three",
                          "argument four", "a=1 b=2"], printed)
        self.assertEqual("", result.stderr, result)

    def test_folded_manifest_with_entries_from_the_jars_directory(self):
        # A Main-Class and a Class-Path longer than a manifest line, run from another directory:
        # "lib" is the JAR's own deep/dir/lib.
        result = self.quirn("-verbose", "-jar", "deep/dir/long.jar")
        self.assertEqual(0, result.status, result)
        self.assertEqual(["[loaded p/Main from deep/dir/long.jar]", "[loaded p/Helper from deep/dir/lib]"],
                         self.loaded(result))
        self.assertIn("helper 42", result.stdout.splitlines())

    def test_class_path_of_a_cp_jar_is_followed_once(self):
        # The -cp JAR's Class-Path brings second.jar, whose Class-Path leads back: each JAR
        # joins the path once.
        result = self.quirn("-verbose", "-cp", "deep/dir/first.jar", "p.Main")
        self.assertEqual(0, result.status, result)
        self.assertEqual(["[loaded p/Main from deep/dir/first.jar]", "[loaded p/Helper from deep/dir/second.jar]"],
                         self.loaded(result))
        self.assertEqual("", result.stderr, result)

    def test_verbose_lines_of_a_programs_own_loaders(self):
        # The Java test program, with the fixtures its build made.
        bin_dir = os.path.abspath(vmrun.BIN)
        result = vmrun.quirn("-verbose", "-cp", os.path.join(bin_dir, "java_tests", "jar"), "OwnLoaders",
                             env={"QUIRN_TEST_BIN": bin_dir})
        self.assertEqual(0, result.status, result)
        lines = result.stdout.splitlines()
        defined = [line for line in lines if line.startswith("[defined class ")]
        # Greeter and its Helper in each of the two loaders; the refused definitions print none.
        self.assertEqual(4, len(defined), defined)
        self.assertRegex(defined[0], r"^\[defined class q/Greeter from OwnLoaders\$JarLoader@[0-9a-f]+\]$")
        self.assertIn("[mismatched class name q/Helper while trying to load q/Other[q.Other]]", lines)

    def test_jars_that_cannot_run(self):
        cases = [("x.jar", "x.jar does not exist or is not a valid JAR file."),
                 ("corrupt.jar", "corrupt.jar does not exist or is not a valid JAR file."),
                 ("plain.jar", "plain.jar is not an executable JAR file."),
                 ("misplaced.jar", "misplaced.jar is not an executable JAR file.")]
        for name, message in cases:
            with self.subTest(jar=name):
                result = self.quirn("-jar", name)
                self.assertEqual(1, result.status, result)
                self.assertEqual(message, result.stdout.splitlines()[0], result)


if __name__ == "__main__":
    vmrun.main()
