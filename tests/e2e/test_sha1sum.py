"""MessageDigest("SHA-1") against sha1sum on generated files: every size from 0 to 200 bytes
and one of 64 MiB."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

FIXTURE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "sha1sum.qar")


class Sha1Sum(unittest.TestCase):
    def compare(self, paths):
        result = vmrun.quirn("-cp", FIXTURE, "Sha1Sum", *paths, timeout=1200)
        self.assertEqual((0, ""), (result.status, result.stderr), result)
        expected = subprocess.run(["sha1sum"] + paths, check=True, stdout=subprocess.PIPE).stdout.decode()
        self.assertEqual(expected.splitlines(), result.stdout.splitlines())

    def test_small_files(self):
        with tempfile.TemporaryDirectory() as directory:
            paths = []
            for size in range(201):
                path = os.path.join(directory, "f%03d" % size)
                with open(path, "wb") as f:
                    f.write(bytes((i * 13 + size) & 0xFF for i in range(size)))
                paths.append(path)
            self.compare(paths)

    def test_64_mebibytes(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "big")
            block = bytes((i * 31 + i // 251) & 0xFF for i in range(1 << 20))
            with open(path, "wb") as f:
                for k in range(64):
                    f.write(bytes([k]) + block[1:])
            self.compare([path])


if __name__ == "__main__":
    vmrun.main()
