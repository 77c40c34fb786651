"""Heap sizing options seen through the test launcher: bad sizes and corrected sizes are
reported on standard output and never stop start-up."""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

NO_CLASS = "Exception loading class Main.\n"
TOO_SMALL = "The specified initial heap size is too small - using 262144 bytes.\n"
INITIAL_TOO_LARGE = "The specified initial heap size is too large - using 536870908 bytes.\n"
MAXIMUM_TOO_LARGE = "The specified maximum heap size is too large - using 536870908 bytes.\n"
# Start-up makes its first Java objects, so a first segment larger than the host can map
# falls back with a hyphen-framed report whose numbers depend on the host.
FALLBACK = re.compile(r"-{61}\nFailed to allocate \d+ byte heap, falling back to \d+ bytes\n(\t-X\w+ *: \d+\n)*-{61}\n")


def without_fallback(text):
    return FALLBACK.sub("", text)


class HeapOptions(unittest.TestCase):
    def test_messages(self):
        cases = [
            ((), ""),
            (("-Xms100k",), TOO_SMALL),
            (("-Xms120M", "-Xmx100M"),
             "The specified maximum heap size -Xmx must be greater than the initial heap size"
             " - using 67108864 bytes).\n"
             "The default initial and maximum heap sizes are 1048576 and 67108864 bytes.\n"),

            (("-Xnms600M",), INITIAL_TOO_LARGE),
            (("-Xnmx700M",), MAXIMUM_TOO_LARGE),
            (("-Xmx600M", "-Xnms1M", "-Xnmx2M"), INITIAL_TOO_LARGE + MAXIMUM_TOO_LARGE),
            (("-Xss1k",), "The specified default thread stack size is too small - using 20480 bytes.\n"),
            (("-Xmx12q",), "Bad maximum heap size : -Xmx12q\n"),
            (("-Xmsabc", "-Xnmx1q"), "Bad initial java heap size : -Xmsabc\nBad maximum native heap size : -Xnmx1q\n"),
        ]
        for args, messages in cases:
            with self.subTest(args=args):
                result = vmrun.quirn(*(args + ("Main",)))
                self.assertEqual(messages + NO_CLASS, without_fallback(result.stdout))
                self.assertEqual(1, result.status, result)

    def test_the_smallest_native_heap_is_refused_by_start_up(self):
        # The native heap is raised to its floor of 256 KiB: the embedded class archive opens
        # (its constpool is read in place), but the first classes run out of native memory
        # before the exception classes exist: the VM says so and ends as start-up failures do.
        result = vmrun.quirn("-Xnms100k", "-Xnmx200k", "Main")
        self.assertEqual(TOO_SMALL + "The specified maximum heap size -Xnmx must be greater than the initial heap size"
                         " - using 262144 bytes).\n"
                         "NORQ initialization failed: not enough memory.\n",
                         without_fallback(result.stdout))
        self.assertEqual(3, result.status, result)

    def test_largest_sizes_start_without_a_fallback(self):
        # The largest initial size is rounded within the maximum, so the first segment is
        # not refused by construction; sizes are never shown as negative numbers.
        for args in (("-Xms512M",), ("-Xmx4095M",), ("-Xms512M", "-Xmx4095M")):
            with self.subTest(args=args):
                result = vmrun.quirn(*(args + ("Main",)))
                self.assertNotIn("Failed to allocate", result.stdout)
                self.assertNotIn(": -", result.stdout)
                self.assertTrue(result.stdout.endswith(NO_CLASS), result)

    def test_key_tool_heap_starts(self):
        # The product launcher asks for a 120 MiB initial heap; start-up goes on to the
        # class world without any heap message.
        result = vmrun.qkeytool()
        self.assertNotIn("heap size", result.stdout)
        self.assertNotIn("Failed to allocate", result.stdout)


if __name__ == "__main__":
    vmrun.main()
