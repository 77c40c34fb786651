"""The test launcher's usage, help and version texts and how it reads option names."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

USAGE_HEAD = "usage: %s [-options] class [arguments] or\n"


class Usage(unittest.TestCase):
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

    def test_help_texts(self):
        help_result = vmrun.quirn("-help")
        self.assertEqual(1, help_result.status)
        self.assertTrue(help_result.stderr.startswith("=" * 67 + "\n"), help_result)
        self.assertIn("  5) finally add all jar/zip/qar files in\n     $QUIRNHOME/Libraries to the classpath.\n",
                      help_result.stderr)
        x_help = vmrun.quirn("-X")
        self.assertEqual(1, x_help.status)
        self.assertIn("compact if largest free block is smaller than N% of free space\n", x_help.stderr)


if __name__ == "__main__":
    vmrun.main()
