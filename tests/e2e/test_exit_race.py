"""Threads calling System.exit at once: 2, 8 and 20 exiting threads, 20 runs each (two runs at
a time). Every run prints every shutdown hook's line and ends with one of the exiting threads'
statuses: a later caller blocks until the first caller's hooks ran and the VM ended."""
import concurrent.futures
import os
import unittest

import vmrun

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "runtime.qar")
RUNS = 20
HOOK_LINES = ["hook 0", "hook 1", "hook 2"]


class ExitRace(unittest.TestCase):
    def check_runs(self, threads):
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            results = list(pool.map(lambda _: vmrun.quirn("-cp", ARCHIVE, "ExitRace", str(threads)), range(RUNS)))
        for run, result in enumerate(results):
            with self.subTest(threads=threads, run=run):
                self.assertEqual(HOOK_LINES, sorted(result.stdout.splitlines()), result)
                self.assertIn(result.status, range(10, 10 + threads), result)
                self.assertEqual("", result.stderr, result)

    def test_two_threads(self):
        self.check_runs(2)

    def test_eight_threads(self):
        self.check_runs(8)

    def test_twenty_threads(self):
        self.check_runs(20)


if __name__ == "__main__":
    vmrun.main()
