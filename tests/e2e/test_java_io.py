"""Java file streams seen from outside: 1 MiB written to a pipe arrives whole, System.in reads
a pipe, and -Xjail maps absolute Java paths under the jail and refuses those that leave it."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

FIXTURE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "javaio.qar")


def quirn_bytes(args, stdin=subprocess.DEVNULL, cwd=None):
    """Runs quirn with args; stdout as bytes, stderr as text."""
    environment = dict(os.environ, QUIRNNOGDB="1")
    for name in ("QUIRN_LOGCOMMANDLINE", "QUIRNHOME", "CLASSPATH", "QUIRNCLASSPATH"):
        environment.pop(name, None)
    command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn")] + list(args)
    completed = subprocess.run(command, env=environment, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=600)
    return completed.returncode, completed.stdout, completed.stderr.decode("utf-8", "replace")


class Pipes(unittest.TestCase):
    def test_a_mebibyte_to_a_pipe_arrives_whole(self):
        status, out, err = quirn_bytes(["-cp", FIXTURE, "PipeWriter"])
        self.assertEqual((0, ""), (status, err))
        data = bytes((i * 7 + i // 4096) & 0xFF for i in range(1 << 20))
        self.assertEqual(2 << 20, len(out))
        self.assertTrue(out == data + data, "the bytes differ")

    def test_system_in_reads_a_pipe(self):
        reader, writer = os.pipe()
        os.write(writer, b"xyz\n123")
        os.close(writer)
        try:
            status, out, err = quirn_bytes(["-cp", FIXTURE, "StdinReader"], stdin=reader)
        finally:
            os.close(reader)
        self.assertEqual((0, ""), (status, err))
        self.assertEqual(b"available 7\nfirst x rest [yz\n123] end -1 -1\n", out)


class Jail(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="quirn-jail-")
        self.jail = os.path.join(self.top, "jail")
        os.makedirs(os.path.join(self.jail, "inside"))
        shutil.copy(FIXTURE, os.path.join(self.jail, "javaio.qar"))
        with open(os.path.join(self.top, "secret"), "w") as handle:
            handle.write("outside")
        os.symlink(self.top, os.path.join(self.jail, "up"))
        self.work = os.path.join(self.top, "work")
        os.mkdir(self.work)

    def tearDown(self):
        shutil.rmtree(self.top, ignore_errors=True)

    def test_absolute_paths_map_under_the_jail_and_escapes_are_refused(self):
        probes = ["w:/inside/made.txt", "r:/inside/made.txt", "r:/inside/../inside/made.txt",
                  "r:/../secret", "w:/inside/../../secret", "rw:/up/secret", "r:/up/secret",
                  "w:/up/new.txt", "w:relative.txt"]
        status, out, err = quirn_bytes(["-Xjail:" + self.jail, "-cp", "/javaio.qar", "JailProbe"] + probes,
                                       cwd=self.work)
        self.assertEqual((0, ""), (status, err))
        self.assertEqual("wrote /inside/made.txt\n"
                         "read /inside/made.txt: /inside/made.txt\n"
                         "read /inside/../inside/made.txt: /inside/made.txt\n"
                         "refused /../secret: FileNotFoundException: /../secret\n"
                         "refused /inside/../../secret: FileNotFoundException: /inside/../../secret\n"
                         "refused /up/secret: FileNotFoundException: /up/secret\n"
                         "refused /up/secret: FileNotFoundException: /up/secret\n"
                         "refused /up/new.txt: FileNotFoundException: /up/new.txt\n"
                         "wrote relative.txt\n", out.decode())
        with open(os.path.join(self.jail, "inside", "made.txt")) as handle:
            self.assertEqual("/inside/made.txt", handle.read())
        with open(os.path.join(self.top, "secret")) as handle:
            self.assertEqual("outside", handle.read())
        self.assertFalse(os.path.exists(os.path.join(self.top, "new.txt")))
        # A relative path stays relative to the working directory.
        self.assertTrue(os.path.exists(os.path.join(self.work, "relative.txt")))


if __name__ == "__main__":
    vmrun.main()
