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
        # lower) when disposed. An address can be handed out again once freed, so each disposal
        # is matched to the allocation live at its address, in the order of the log.
        EVENT = re.compile(ALLOCATED.pattern + "|" + DISPOSED.pattern)
        allocations = []  # (size, address, times disposed)
        live = {}
        stray = []
        for size, made, gone in EVENT.findall(text):
            if made:
                live[int(made, 16)] = len(allocations)
                allocations.append([int(size), int(made, 16), 0])
            else:
                index = live.pop(int(gone, 16) + 4, None)
                if index is None:
                    stray.append(int(gone, 16) + 4)
                else:
                    allocations[index][2] += 1
        big = [a for a in allocations if a[0] == 777777 + 4]
        small = [a for a in allocations if a[0] == 555555 + 4]
        self.assertEqual(21, len(big), text[-2000:])
        self.assertEqual(1, len(small))
        # A second disposal of a block would find no live allocation at its address.
        watched = set(a[1] for a in big + small)
        self.assertEqual([], [hex(a) for a in stray if a in watched])
        kept, dropped = big[0], big[1:]
        self.assertEqual(0, kept[2])
        # A conservative stack scan may keep a stray one or two alive.
        freed = [a for a in dropped if a[2] == 1]
        self.assertGreaterEqual(len(freed), 15, "dropped blocks freed: %d" % len(freed))
        self.assertEqual(1, small[0][2])

if __name__ == "__main__":
    vmrun.main()
