"""JARs of more than 65,535 entries, made here with Python's zipfile: one with the ZIP64 end
record and locator zipfile writes, and the same without them, its 16-bit entry count cut as
some writers leave it. The VM's class-path reader and java.util.zip.ZipFile see every entry,
the last ones included."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

import vmrun

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "runtime.qar")
CLASSASM = os.path.join(os.path.abspath(vmrun.SRC), "tests", "tools", "classasm.py")
FILLERS = 65600
LAST_CLASS = """class public z/Last
method public <init> ()V
  aload_0
  invokespecial java/lang/Object.<init> ()V
  return
end
"""


def without_zip64(data):
    """The ZIP with its ZIP64 end record and locator removed and the end record's counts cut
    to 16 bits."""
    end = data.rindex(b"PK\x05\x06")
    locator = end - 20
    assert data[locator:locator + 4] == b"PK\x06\x07"
    record = struct.unpack("<Q", data[locator + 8:locator + 16])[0]
    fields = list(struct.unpack("<4s4H2LH", data[end:end + 22]))
    count = struct.unpack("<Q", data[record + 32:record + 40])[0]
    fields[3] = fields[4] = count & 0xFFFF
    return data[:record] + struct.pack("<4s4H2LH", *fields) + data[end + 22:]


class ManyEntries(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        source = os.path.join(cls.root, "Last.jasm")
        with open(source, "w") as f:
            f.write(LAST_CLASS)
        subprocess.run([sys.executable, CLASSASM, "-d", cls.root, source], check=True)
        with open(os.path.join(cls.root, "z", "Last.class"), "rb") as f:
            last_class = f.read()
        cls.zip64 = os.path.join(cls.root, "zip64.jar")
        with zipfile.ZipFile(cls.zip64, "w", zipfile.ZIP_STORED) as z:
            for i in range(FILLERS):
                z.writestr("r/%05d" % i, b"")
            z.writestr("z/Last.class", last_class)
            z.writestr(zipfile.ZipInfo("z/last.txt"), b"the last entry", zipfile.ZIP_DEFLATED)
        with open(cls.zip64, "rb") as f:
            data = f.read()
        cls.cut = os.path.join(cls.root, "cut.jar")
        with open(cls.cut, "wb") as f:
            f.write(without_zip64(data))

    @classmethod
    def tearDownClass(cls):
        import shutil
        shutil.rmtree(cls.root)

    def check(self, jar):
        result = vmrun.quirn("-cp", jar + ":" + ARCHIVE, "ZipCount", jar)
        self.assertEqual(["class z.Last", "resource the last entry", "entries %d" % (FILLERS + 2),
                          "zip entry 14 the last entry"], result.stdout.splitlines(), result)
        self.assertEqual("", result.stderr, result)
        self.assertEqual(0, result.status, result)

    def test_zip64_end_record(self):
        self.check(self.zip64)

    def test_cut_count_without_zip64(self):
        with open(self.cut, "rb") as f:
            data = f.read()
        self.assertNotIn(b"PK\x06\x06", data[-200:])
        self.check(self.cut)


if __name__ == "__main__":
    vmrun.main()
