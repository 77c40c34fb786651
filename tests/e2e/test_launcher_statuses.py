"""Exit statuses of the test launcher and what start-up reports for a bad main class,
JAR name, size or property option."""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402


class Statuses(unittest.TestCase):
    def test_main_class_from_the_system_archive(self):
        # The tool's class loads from the embedded archive after the core classes.
        loaded = vmrun.quirn("-verbose", "qkeytool")
        lines = [l for l in loaded.stdout.splitlines() if l.startswith("[loaded ")]
        self.assertEqual("[loaded java/lang/Object from System.qar]", lines[0])
        self.assertIn("[loaded qkeytool from System.qar]", lines)
        self.assertGreater(lines.index("[loaded qkeytool from System.qar]"),
                           lines.index("[loaded java/lang/ClassLoader from System.qar]"))
        # Dots name the class as slashes do; a class without main says so.
        no_main = vmrun.quirn("-exitcode", "java.lang.Object")
        self.assertEqual("In class java/lang/Object, public static void main(String[] args) method is not "
                         "defined.\nexitcode=1\n", no_main.stdout)
        self.assertEqual(1, no_main.status)

    def test_key_tool_runs_its_main_class(self):
        result = vmrun.qkeytool()
        self.assertEqual("usage: qkeytool <command> [options]\n", result.stdout, result)
        self.assertEqual("", result.stderr, result)
        self.assertEqual(0, result.status, result)

    def test_bad_jar_name_fails_start_up(self):
        result = vmrun.quirn("-jar", "app.txt")
        self.assertEqual(3, result.status)
        self.assertEqual("app.txt is not an executable JAR file.\nNORQ initialization failed: bad command line.\n",
                         result.stdout)

    def test_exitcode_reports_real_status(self):
        bad = vmrun.quirn("-exitcode", "-jar", "app.txt")
        self.assertEqual(3, bad.status)
        self.assertTrue(bad.stdout.endswith("exitcode=3\n"), bad)
        missing = vmrun.quirn("-exitcode", "Missing")
        self.assertEqual(1, missing.status)
        self.assertEqual("Exception loading class Missing.\nexitcode=1\n", missing.stdout)

    def test_bad_sizes_are_reported_and_ignored(self):
        for option, message in (("-Xmx12q", "Bad maximum heap size : -Xmx12q\n"),
                                ("-Xmx4096M", "Bad maximum heap size : -Xmx4096M\n"),
                                ("-Xms5000M", "Bad initial java heap size : -Xms5000M\n"),
                                ("-Xssx", "Bad -Xss paramater: -Xssx\n")):
            with self.subTest(option=option):
                result = vmrun.quirn(option, "Main")
                self.assertTrue(result.stdout.startswith(message), result)

    def test_toolchain_check_ends_a_vm_on_another_kernel(self):
        # The toolchain's kernel is 2.4.26 (132122); this machine's release is compared as
        # major * 65536 + minor * 256 + patch, fields the release lacks counting 0.
        fields = re.match(r"(\d+)(?:\.(\d+)(?:\.(\d+))?)?", os.uname().release).groups()
        found = sum(int(field or 0) << shift for field, shift in zip(fields, (16, 8, 0)))
        self.assertNotEqual(132122, found, "this test needs a kernel other than 2.4.26")
        checked = vmrun.qkeytool(env={"QUIRN_VERIFY_TOOLCHAIN": "1"})
        self.assertEqual((1, "NOR-Q Configuration Error: toolchain kernel version 132122 does not match platform kernel "
                             "version %d\n" % found), (checked.status, checked.stdout), checked)
        unchecked = vmrun.qkeytool()
        self.assertEqual((0, "usage: qkeytool <command> [options]\n"), (unchecked.status, unchecked.stdout))

    def test_unknown_define_reported(self):
        result = vmrun.quirn("-D=x", "Main")
        self.assertIn("Unknown or wrong option D=x.\n", result.stdout)


if __name__ == "__main__":
    vmrun.main()
