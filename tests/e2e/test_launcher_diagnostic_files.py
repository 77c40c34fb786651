"""Files the VM writes on request, seen from outside: cmdlines.txt and the file-activity log.
Only regular files of the user are written; anything else at the name is reported and left
alone, and never waited on."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

LOG_ENV = {"QUIRN_LOGCOMMANDLINE": "1"}
NOT_LOGGED = "cmdlines.txt is not a regular file of this user: the command line is not logged.\n"


class CommandLineLog(unittest.TestCase):
    def log_of(self, *args):
        with tempfile.TemporaryDirectory() as directory:
            vmrun.qkeytool(*args, env=LOG_ENV, cwd=directory)
            path = os.path.join(directory, "cmdlines.txt")
            mode = os.stat(path).st_mode & 0o777
            with open(path) as f:
                return f.read(), mode

    def test_vm_command_lines(self):
        cases = [
            ((), "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool\n"),
            (("a", "-providerpath", "P", "b", "-providerpath", "Q"),
             "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M -cp P qkeytool a b\n"),
            (("-ProviderPath", "x"), "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool -ProviderPath x\n"),
            (("a", "-providerpath"), "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool a\n"),
            (("-list", "-storepass", "secret", "-keypass=hidden"),
             "$QUIRNHOME/quirn -Xint -Xms120M -Xmx500M qkeytool -list -storepass **** -keypass=****\n"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                text, mode = self.log_of(*args)
                self.assertEqual(expected, text)
                self.assertEqual(0o600, mode)

    def test_log_appends_and_refuses_links(self):
        with tempfile.TemporaryDirectory() as directory:
            vmrun.qkeytool("one", env=LOG_ENV, cwd=directory)
            vmrun.qkeytool("two", env=LOG_ENV, cwd=directory)
            with open(os.path.join(directory, "cmdlines.txt")) as f:
                self.assertEqual(2, len(f.read().splitlines()))
            target = os.path.join(directory, "target")
            open(target, "w").close()
            os.remove(os.path.join(directory, "cmdlines.txt"))
            os.symlink(target, os.path.join(directory, "cmdlines.txt"))
            refused = vmrun.qkeytool("three", env=LOG_ENV, cwd=directory)
            self.assertEqual(0, os.path.getsize(target))
            self.assertIn(NOT_LOGGED, refused.stderr)

    def test_fifo_is_neither_waited_on_nor_fed(self):
        # A FIFO at the name would hold every run until somebody reads it, and hand the
        # command line (key store paths, aliases) to whoever does.
        plain = vmrun.qkeytool("-list", "-storepass", "secret")
        with tempfile.TemporaryDirectory() as directory:
            fifo = os.path.join(directory, "cmdlines.txt")
            os.mkfifo(fifo, 0o600)
            unread = vmrun.qkeytool("-list", "-storepass", "secret", env=LOG_ENV, cwd=directory)
            self.assertEqual((plain.status, plain.stdout), (unread.status, unread.stdout))
            self.assertEqual(NOT_LOGGED + plain.stderr, unread.stderr)
            reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
            try:
                read = vmrun.qkeytool("-list", "-alias", "mykey", env=LOG_ENV, cwd=directory)
                self.assertEqual(plain.status, read.status)
                self.assertIn(NOT_LOGGED, read.stderr)
                self.assertEqual(b"", os.read(reader, 4096))
            finally:
                os.close(reader)

    @unittest.skipUnless(os.geteuid() == 0, "giving a file to another user needs root")
    def test_another_users_file_is_left_alone(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "cmdlines.txt")
            with open(path, "w") as f:
                f.write("theirs\n")
            os.chmod(path, 0o666)
            os.chown(path, 65534, 65534)
            result = vmrun.qkeytool("-list", env=LOG_ENV, cwd=directory)
            self.assertIn(NOT_LOGGED, result.stderr)
            with open(path) as f:
                self.assertEqual("theirs\n", f.read())


class ActivityLog(unittest.TestCase):
    def test_fifo_log_is_not_waited_on(self):
        # Start-up writes through the logged layer; a FIFO nobody reads must not hold it.
        with tempfile.TemporaryDirectory() as directory:
            fifo = os.path.join(directory, "activity")
            os.mkfifo(fifo, 0o600)
            result = vmrun.quirn("Main", env={"QUIRNFILEACTIVITYLOG": fifo}, cwd=directory)
            self.assertEqual(1, result.status, result)
            self.assertIn("Exception loading class Main.\n", result.stdout)
            self.assertIn(fifo + " is not a regular file of this user: file activity is logged to standard output.\n",
                          result.stderr)


if __name__ == "__main__":
    vmrun.main()
