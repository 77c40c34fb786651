"""Native methods seen from outside: start-up's parameter-passing check
(QUIRN_ENABLE_PARAMETER_PASSING_TEST) calls into Java and into a built-in native, and a failed
check ends start-up."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

PARAMFAIL = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "paramfail.qar")
ARGUMENT_LINES = "".join("a%-2s: %d\n" % (n, n) for n in range(1, 12))
NO_MAIN = "In class java/lang/Object, public static void main(String[] args) method is not defined.\n"


class ParameterPassing(unittest.TestCase):
    def test_the_check_passes_and_start_up_goes_on(self):
        result = vmrun.quirn("java.lang.Object", env={"QUIRN_ENABLE_PARAMETER_PASSING_TEST": "1"})
        self.assertEqual(ARGUMENT_LINES + NO_MAIN, result.stdout, result)
        self.assertEqual(1, result.status, result)

    def test_a_failed_check_ends_start_up(self):
        # The boot archive's VMSupport answers -3 for the calls into Java.
        result = vmrun.quirn("-Xbootclasspath:" + PARAMFAIL, "java.lang.Object",
                             env={"QUIRN_ENABLE_PARAMETER_PASSING_TEST": "1"})
        self.assertEqual("NORQ initialization failed: parameter passing failed : -3\n", result.stdout, result)
        self.assertEqual(3, result.status, result)

    def test_without_the_variable_nothing_is_checked(self):
        result = vmrun.quirn("-Xbootclasspath:" + PARAMFAIL, "java.lang.Object")
        self.assertEqual(NO_MAIN, result.stdout, result)


if __name__ == "__main__":
    vmrun.main()
