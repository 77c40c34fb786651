"""Launcher, option passes and exit statuses seen from outside the process."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

USAGE_HEAD = "usage: %s [-options] class [arguments] or\n"


class CommandLineLog(unittest.TestCase):
    def log_of(self, *args):
        with tempfile.TemporaryDirectory() as directory:
            vmrun.qkeytool(*args, env={"QUIRN_LOGCOMMANDLINE": "1"}, cwd=directory)
            path = os.path.join(directory, "cmdlines.txt")
            mode = os.stat(path).st_mode & 0o777
            with open(path) as f:
                return f.read(), mode

    def test_vm_command_lines(self):
        cases = [
            ((), "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool\n"),
            (("a", "-providerpath", "P", "b", "-providerpath", "Q"),
             "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M -cp P qkeytool a b\n"),
            (("-ProviderPath", "x"), "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool -ProviderPath x\n"),
            (("a", "-providerpath"), "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool a\n"),
            (("-list", "-storepass", "secret", "-keypass=hidden"),
             "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool -list -storepass **** -keypass=****\n"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                text, mode = self.log_of(*args)
                self.assertEqual(expected, text)
                self.assertEqual(0o600, mode)

    def test_log_appends_and_refuses_links(self):
        with tempfile.TemporaryDirectory() as directory:
            env = {"QUIRN_LOGCOMMANDLINE": "1"}
            vmrun.qkeytool("one", env=env, cwd=directory)
            vmrun.qkeytool("two", env=env, cwd=directory)
            with open(os.path.join(directory, "cmdlines.txt")) as f:
                self.assertEqual(2, len(f.read().splitlines()))
            target = os.path.join(directory, "target")
            open(target, "w").close()
            os.remove(os.path.join(directory, "cmdlines.txt"))
            os.symlink(target, os.path.join(directory, "cmdlines.txt"))
            vmrun.qkeytool("three", env=env, cwd=directory)
            self.assertEqual(0, os.path.getsize(target))

    def test_too_many_arguments_refused(self):
        result = vmrun.qkeytool(*["x"] * 300)
        self.assertEqual(1, result.status)
        self.assertIn("too many arguments", result.stderr)


class Statuses(unittest.TestCase):
    def test_no_arguments_prints_usage(self):
        result = vmrun.quirn()
        program = os.path.join(os.path.abspath(vmrun.BIN), "quirn")
        self.assertEqual(1, result.status)
        self.assertTrue(result.stderr.startswith(USAGE_HEAD % program), result)
        self.assertTrue(result.stderr.endswith("specify search path for classes and resources\n\n"), result)
        self.assertEqual("", result.stdout)

    def test_version_and_showversion(self):
        result = vmrun.quirn("-version")
        self.assertEqual(1, result.status)
        self.assertIn(" Version 4.4.022 (BUILD:0003)\nBuild options: assembly-loop", result.stderr)
        self.assertIn("NOR-Q Build name: NORQ-Embedded-i686-pc-linux-gnu3-keytool-version-4.4.022-build0003-1e53e8f\n",
                      result.stderr)
        shown = vmrun.quirn("-showversion", "NoSuchClass")
        self.assertIn("Build options:", shown.stderr)
        self.assertIn("Exception loading class NoSuchClass.", shown.stdout)
        self.assertEqual(1, shown.status)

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

    def test_option_letter_case(self):
        refused = vmrun.quirn("-XINT", "Main")
        self.assertEqual(1, refused.status)
        self.assertTrue(refused.stderr.startswith("Unrecognized option: -XINT\n\nusage: "), refused)
        for option in ("-XNOGC", "-VERBOSE", "-Xint", "-CP"):
            with self.subTest(option=option):
                args = (option, ".", "Main") if option == "-CP" else (option, "Main")
                result = vmrun.quirn(*args)
                self.assertNotIn("Unrecognized option", result.stderr)
                self.assertIn("Exception loading class Main.", result.stdout)

    def test_nocmdlineerror_ignores_unknown_options(self):
        result = vmrun.quirn("-nocmdlineerror", "-Xbogus")
        self.assertNotIn("Unrecognized", result.stderr)
        self.assertEqual(1, result.status)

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

    def test_help_texts(self):
        help_result = vmrun.quirn("-help")
        self.assertEqual(1, help_result.status)
        self.assertTrue(help_result.stderr.startswith("=" * 67 + "\n"), help_result)
        self.assertIn("  5) finally add all jar/zip/qar files in\n     $QUIRNHOME/Libraries to the classpath.\n",
                      help_result.stderr)
        x_help = vmrun.quirn("-X")
        self.assertEqual(1, x_help.status)
        self.assertIn("compact if largest free block is smaller than N% of free space\n", x_help.stderr)

    def test_bad_sizes_are_reported_and_ignored(self):
        for option, message in (("-Xmx12q", "Bad maximum heap size : -Xmx12q\n"),
                                ("-Xmx4096M", "Bad maximum heap size : -Xmx4096M\n"),
                                ("-Xms5000M", "Bad initial java heap size : -Xms5000M\n"),
                                ("-Xssx", "Bad -Xss paramater: -Xssx\n")):
            with self.subTest(option=option):
                result = vmrun.quirn(option, "Main")
                self.assertTrue(result.stdout.startswith(message), result)

    def test_unknown_define_reported(self):
        result = vmrun.quirn("-D=x", "Main")
        self.assertIn("Unknown or wrong option D=x.\n", result.stdout)


if __name__ == "__main__":
    vmrun.main()
