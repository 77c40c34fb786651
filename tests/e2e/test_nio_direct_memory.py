"""Direct buffer memory seen through the system-memory log: a block dropped with its buffer is
freed by finalization, once; a block a live view still reaches is not; unmapping frees at once."""
import os
import re
import tempfile
import unittest

import vmrun

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "nio.qar")
ALLOCATED = re.compile(r"Allocated system chunk : (\d+) \[0x([0-9A-F]{8})\]")
DISPOSED = re.compile(r"Disposed system chunk : \[0x([0-9A-F]{8})\]")


class DirectMemoryTest(unittest.TestCase):
    def test_blocks_are_freed_once_by_finalization_or_unmapping(self):
        with tempfile.TemporaryDirectory() as directory:
            log = os.path.join(directory, "sysmem.txt")
            result = vmrun.quirn("-verbose:sysmem", "-cp", ARCHIVE, "DirectRelease", os.path.join(directory, "f"),
                                 env={"QUIRN_SYSMEM_FILE": log}, timeout=600)
            self.assertEqual(0, result.status, result)
            self.assertEqual("view still reads 7\nreleased: yes\n", result.stdout, result)
            with open(log, encoding="utf-8", errors="replace") as handle:
                text = handle.read()
        # The log names a block by its caller's address when made and by its header (4 bytes
        # lower) when disposed.
        big = [int(address, 16) for size, address in ALLOCATED.findall(text) if size == str(777777 + 4)]
        small = [int(address, 16) for size, address in ALLOCATED.findall(text) if size == str(555555 + 4)]
        disposed = [int(address, 16) + 4 for address in DISPOSED.findall(text)]
        self.assertEqual(21, len(big), text[-2000:])
        self.assertEqual(1, len(small))
        kept, dropped = big[0], big[1:]
        self.assertNotIn(kept, disposed)
        # A conservative stack scan may keep a stray one or two alive.
        freed = [address for address in dropped if address in disposed]
        self.assertGreaterEqual(len(freed), 15, "dropped blocks freed: %d" % len(freed))
        self.assertEqual(1, disposed.count(small[0]))


if __name__ == "__main__":
    vmrun.main()
