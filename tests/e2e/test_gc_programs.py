"""Collection seen from Java programs whose output depends on timing: the class of a dropped
class loader is unloaded once, and -verbose:gc reports it; the GC log keeps up with
collections that free a full heap of small objects."""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

PROGRAMS = os.path.join(os.path.abspath(vmrun.BIN), "java_tests", "gc")
GCLOG_ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "gclog.qar")


class Unloading(unittest.TestCase):
    def test_a_dropped_loaders_class_is_unloaded_once(self):
        result = vmrun.quirn("-verbose:gc", "-cp", PROGRAMS, "GCUnload")
        self.assertEqual(0, result.status, result)
        unloads = re.findall(r"\[Unloading class ([^\]]*)\]", result.stdout)
        # Only the own loader's copy goes; the class path's copy runs after the collections.
        self.assertEqual(["GCUnload$Unloadee"], unloads, result)
        self.assertIn("Unloadee ran 1\nsame class as the class path's: false\n", result.stdout)
        self.assertTrue(result.stdout.endswith("Unloadee ran 1\ndone\n"), result)
        self.assertRegex(result.stdout, r"\[Full GC#\d+ \d+K->\d+K\(\d+K\), \d+\.\d{6} secs\]")

    def test_without_verbose_gc_nothing_is_reported(self):
        result = vmrun.quirn("-cp", PROGRAMS, "GCUnload")
        self.assertEqual(0, result.status, result)
        self.assertNotIn("[Unloading", result.stdout)


class GCLogUnderPressure(unittest.TestCase):
    def test_collections_that_free_a_full_heap_are_logged(self):
        # Some 250,000 records a collection: a log buffer grown by a fixed step made each
        # collection quadratic and stopped the checking build inside the allocator.
        result = vmrun.quirn("-Xmx8m", "-cp", GCLOG_ARCHIVE, "FillRounds", "250000", env={"QUIRN_GCLOG": "2"})
        self.assertEqual("done\n", result.stdout, result)
        self.assertEqual("", result.stderr, result)
        self.assertEqual(0, result.status, result)


if __name__ == "__main__":
    vmrun.main()
