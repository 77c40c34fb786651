"""Start-up against hostile inputs: preloaded-class bundles that fail before the exceptions
exist, long class paths, and archives that are special files (a FIFO must never hang the
VM). Each run has a time-out; a successful start-up is shown by the main class's own report."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

sys.path.insert(0, os.path.join(os.path.abspath(vmrun.SRC), "tools"))
import qarpack  # noqa: E402

OBJECT_CLASS = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes", "java", "lang", "Object.class")
# What a start-up that got as far as running the main class prints for java.lang.Object.
NO_MAIN = "In class java/lang/Object, public static void main(String[] args) method is not defined.\n"
TIMEOUT = 240


def archive_with_bundle(path, bundle):
    """Writes an archive whose root entry "!$*01" holds the bundle bytes (the packer refuses
    that name for resources, so the entry is added directly)."""
    archive = qarpack.Archive()
    archive.packages[""].append(qarpack._Entry(qarpack.BUNDLE, False, bundle, None))
    with open(path, "wb") as f:
        f.write(archive.build())
    return path


class Workspace(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.directory)

    def path(self, name):
        return os.path.join(self.directory, name)

    def assertStartsAndReportsNoMain(self, result):
        self.assertEqual(NO_MAIN, result.stdout, result)
        self.assertEqual(1, result.status, result)


class BundlesAtStartUp(Workspace):
    """Start-up loads bundles before the exceptions exist: the first failure ends the bundle
    quietly wherever the archive comes from, and start-up goes on."""

    def bundles(self):
        with open(OBJECT_CLASS, "rb") as f:
            class_file = f.read()
        return {
            "two bytes": b"\0\1",
            "junk": b"\0\0\0\1junk",
            "a class file": b"\0\0\0\1" + class_file,
            "a count beyond the images": b"\0\0\0\x09",
        }

    def test_bundle_failures_end_the_bundle_quietly(self):
        for what, bundle in self.bundles().items():
            archive = archive_with_bundle(self.path("bundle.qar"), bundle)
            ways = {
                "-Xbootclasspath/a": (("-Xbootclasspath/a:" + archive, "java.lang.Object"), None),
                "QUIRNCLASSPATH": (("java.lang.Object",), {"QUIRNCLASSPATH": archive}),
                "-cp, boot rule disabled": (("-Dquirn.disable.bootclasspath", "-cp", archive, "java.lang.Object"),
                                            None),
                "-cp": (("-cp", archive, "java.lang.Object"), None),
            }
            for way, (args, env) in ways.items():
                with self.subTest(bundle=what, way=way):
                    result = vmrun.quirn(*args, env=env, timeout=TIMEOUT)
                    self.assertStartsAndReportsNoMain(result)

    def test_provider_path_bundle_starts_the_tool_as_without_it(self):
        archive = archive_with_bundle(self.path("provider.qar"), b"\0\0\0\1junk")
        plain = vmrun.qkeytool(timeout=TIMEOUT)
        with_bundle = vmrun.qkeytool("-providerpath", archive, timeout=TIMEOUT)
        self.assertNotIn("INTERNAL ERROR", with_bundle.stdout)
        self.assertEqual((plain.status, plain.stdout), (with_bundle.status, with_bundle.stdout))


class LongClassPaths(Workspace):
    """The class path is sized by what it holds: thousands of entries or separators start."""

    def test_many_separators_and_entries(self):
        # Relative names keep the list within the system's limit for one argument.
        entries = ":".join("d%d" % i for i in range(7000))
        cases = {
            "7,000 separators": (("-cp", ":" * 7000 + ".", "java.lang.Object"), None),
            "7,000 entries": (("-cp", entries, "java.lang.Object"), None),
            "CLASSPATH of 7,000 entries": (("java.lang.Object",), {"CLASSPATH": entries}),
        }
        for what, (args, env) in cases.items():
            with self.subTest(what):
                result = vmrun.quirn(*args, env=env, cwd=self.directory, timeout=TIMEOUT)
                self.assertStartsAndReportsNoMain(result)

    def test_provider_path_of_60000_separators(self):
        plain = vmrun.qkeytool(timeout=TIMEOUT)
        long_path = vmrun.qkeytool("-providerpath", ":" * 60000, timeout=TIMEOUT)
        self.assertNotIn("INTERNAL ERROR", long_path.stdout)
        self.assertEqual((plain.status, plain.stdout), (long_path.status, long_path.stdout))


class ArchivesThatAreNotFiles(Workspace):
    """-jar with an archive that is no regular file, or too short to hold a file tag: the
    reader says why and the launcher reports the archive, status 1, without blocking."""

    def test_jar_archive_kinds(self):
        os.mkfifo(self.path("fifo.qar"))
        os.mkdir(self.path("dir.qar"))
        with open(self.path("short.qar"), "wb") as f:
            f.write(b"QA")
        cases = [
            ("fifo.qar", "", "not a regular file"),
            ("dir.qar", "", "a directory, not a file"),
            ("short.qar", "[QAR] File too short for a file tag: 2 bytes\n", "too short for a file tag"),
            ("missing.qar", "", "no such file"),
        ]
        for name, reader_line, reason in cases:
            with self.subTest(name):
                try:
                    result = vmrun.quirn("-jar", name, cwd=self.directory, timeout=TIMEOUT)
                except subprocess.TimeoutExpired:
                    self.fail("-jar %s blocked" % name)
                self.assertEqual(reader_line + "[QAR] Failed read qar file \"%s\": %s\n"
                                 "%s does not exist or is not a valid QAR file.\n" % (name, reason, name),
                                 result.stdout)
                self.assertEqual(1, result.status, result)


if __name__ == "__main__":
    vmrun.main()
