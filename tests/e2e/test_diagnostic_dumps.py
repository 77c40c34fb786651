"""The memory profile of -mem, the -verbose:outofmem report and its profile file, and the binary
GC log, seen from the launcher: file names, sections, the safe creation of diagnostic files."""
import glob
import os
import re
import shutil
import stat
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "dumps.qar")


class TempDir(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="dumps")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def read(self, name):
        with open(os.path.join(self.dir, name), "rb") as f:
            return f.read()


class MemProfile(TempDir):
    def test_the_exit_profile_holds_every_section(self):
        result = vmrun.quirn("-mem:mem.prof", "-cp", ARCHIVE, "Quiet", cwd=self.dir)
        self.assertEqual(0, result.status, result)
        self.assertEqual("done\nWriting memory profile information to mem.prof.\n", result.stdout)
        path = os.path.join(self.dir, "mem.prof")
        self.assertEqual(0o600, stat.S_IMODE(os.stat(path).st_mode))
        text = self.read("mem.prof").decode("latin-1")
        at = 0
        for section in ("SORTED BY AMOUNT OF MEMORY CURRENTLY USED", "SORTED BY CLASS NAME", "NATIVE MEMORY USAGE",
                        "ROOT OBJECTS", "ALL OBJECTS"):
            found = text.find(section, at)
            self.assertGreaterEqual(found, 0, section)
            at = found
        self.assertRegex(text, r"\nMethod Blocks, \d+, \d+ \(num methods : \d+\)\n")
        self.assertRegex(text, r"\nString 0x[0-9A-F]{8} length=300 \"q{250}\.\.\.\"\n")
        self.assertRegex(text, r"\n  static held : 0x[0-9A-F]{8} <java/lang/String>\n")


class OutOfMemory(TempDir):
    def test_the_report_names_the_profile_file_it_writes(self):
        result = vmrun.quirn("-Xmx4M", "-verbose:outofmem", "-cp", ARCHIVE, "Exhaust", cwd=self.dir)
        self.assertEqual(0, result.status, result)
        self.assertIn("caught after some blocks\n", result.stdout)
        self.assertRegex(result.stdout, r"Memory completely exhausted while trying to allocate : \d+\n")
        names = re.findall(r"Writing memory profile information to (quirnmem\.prof-\d+)\.\n", result.stdout)
        self.assertTrue(names, result.stdout[:2000])
        files = sorted(os.path.basename(p) for p in glob.glob(os.path.join(self.dir, "quirnmem.prof-*")))
        self.assertEqual(sorted(set(names)), files)
        path = os.path.join(self.dir, files[0])
        self.assertEqual(0o600, stat.S_IMODE(os.stat(path).st_mode))
        text = self.read(files[0]).decode("latin-1")
        self.assertTrue(text.startswith("=" * 62 + "\nMemory completely exhausted while trying to allocate : "), text[:200])
        self.assertIn("Thread performing GC : main\n", text)
        self.assertIn("Exhaust.main", text, "the collecting thread's stack")
        self.assertRegex(text, r"actualFreeMem : \d+ \(reported: \d+\)\n<ClassView>\n")
        self.assertRegex(text, r"\t<instance name=\"\[I\" count=\"\d+\" size=\"\d+\"/>\n")
        self.assertTrue(text.endswith("</ClassView>\n"), text[-200:])


class GCLogFile(TempDir):
    def run_collections(self, path, rounds, keep="2"):
        env = {"QUIRN_GCLOG": keep, "QUIRN_GCLOG_FILE": path}
        return vmrun.quirn("-cp", ARCHIVE, "Collections", str(rounds), cwd=self.dir, env=env)

    def test_header_then_cycle_records_with_their_events(self):
        path = os.path.join(self.dir, "gc.bin")
        result = self.run_collections(path, 5)
        self.assertEqual(0, result.status, result)
        self.assertEqual("collected 5\n", result.stdout)
        data = self.read("gc.bin")
        self.assertEqual(bytes.fromhex("EFBE574F0600000088880000"), data[:12])
        self.assertEqual((510, 68), struct.unpack_from("<II", data, 136))
        self.assertEqual(0o600, stat.S_IMODE(os.stat(path).st_mode))
        at, cycles = 144, []
        while at < len(data):
            self.assertLessEqual(at + 44, len(data))
            self.assertEqual(b"\0" * 28, data[at:at + 28])
            used, capacity, _buffer, _next = struct.unpack_from("<IIII", data, at + 28)
            self.assertLessEqual(used, capacity)
            cycles.append(data[at + 44:at + 44 + used])
            at += 44 + used
        self.assertEqual(len(data), at, "whole cycles only")
        self.assertGreaterEqual(len(cycles), 4, "five collections with two cycles kept")
        self.assertEqual(b"", cycles[0], "the set-up cycle holds nothing")
        numbers = []
        for records in cycles[1:]:
            self.assertEqual(1, records[0], "START first")
            numbers.append(struct.unpack_from("<I", records, 1)[0])
            self.assertEqual(b"\x02\x00", records[-2:], "DONE last")
            self.assertIn(b"\x03", records)
        self.assertEqual(list(range(numbers[0], numbers[0] + len(numbers))), numbers, "one cycle per collection, in order")

    def test_a_link_at_the_log_name_is_not_followed(self):
        victim = os.path.join(self.dir, "victim")
        with open(victim, "w") as f:
            f.write("keep")
        path = os.path.join(self.dir, "gc.bin")
        os.symlink(victim, path)
        result = self.run_collections(path, 2)
        self.assertEqual(0, result.status, result)
        with open(victim) as f:
            self.assertEqual("keep", f.read())


if __name__ == "__main__":
    vmrun.main()
