"""The user's arguments on their way to the program: the key tool launcher's limit, and
argument bytes that are not UTF-8 or hold characters beyond the 16-bit range."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

TOO_MANY = "qkeytool: too many arguments (at most 249 are accepted).\n"


class KeyToolLimit(unittest.TestCase):
    def test_limit_is_what_the_message_says(self):
        # -providerpath and its value count as arguments like any other.
        cases = [
            (["x"] * 249, True),
            (["x"] * 250, False),
            (["x"] * 251, False),
            (["-providerpath", "P"] + ["x"] * 247, True),
            (["-providerpath", "P"] + ["x"] * 248, False),
            (["x"] * 300, False),
        ]
        for args, accepted in cases:
            with self.subTest(count=len(args), providerpath=args[0] == "-providerpath"):
                result = vmrun.qkeytool(*args)
                if accepted:
                    # The tool's main runs: an unknown command gives its usage line.
                    self.assertEqual(0, result.status, result)
                    self.assertEqual("", result.stderr)
                    self.assertEqual("usage: qkeytool <command> [options]\n", result.stdout)
                else:
                    self.assertEqual(1, result.status, result)
                    self.assertEqual(TOO_MANY, result.stderr)
                    self.assertEqual("", result.stdout)


class ArgumentText(unittest.TestCase):
    def test_any_bytes_reach_the_program_as_a_plain_argument_does(self):
        # Arguments become Strings before main runs; none may fail for its bytes.
        odd = [
            ("emoji", "\U0001F600".encode()),
            ("alias with emoji", b"key-\xf0\x9f\x94\x91"),
            ("byte FF", b"\xff"),
            ("byte FE", b"a\xfeb"),
            ("cut sequence", b"\xe2\x82"),
            ("modified UTF-8 zero", b"\xc0\x80"),
        ]
        for launcher, head in ((vmrun.quirn, ["qkeytool", "-list", "-alias"]), (vmrun.qkeytool, ["-list", "-alias"])):
            plain = launcher(*(head + ["plain"]))
            self.assertNotIn("UTFDataFormatException", plain.stdout)
            for name, argument in odd:
                with self.subTest(launcher=launcher.__name__, argument=name):
                    result = launcher(*(head + [argument]))
                    self.assertEqual((plain.status, plain.stdout, plain.stderr),
                                     (result.status, result.stdout, result.stderr))


if __name__ == "__main__":
    vmrun.main()
