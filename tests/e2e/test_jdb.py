"""The host's jdb (JDK 17) against the debug server: it attaches to a VM suspended at start
(the main class loaded, not run) and lists the loaded classes, the threads by group and the
VM's version; `cont` lets the program finish, `quit` lets it run to its end. Each command is
sent once the previous output is in; every wait is bounded."""
import os
import shutil
import subprocess
import threading
import time
import unittest

import vmrun
from test_debug_server import WAIT, DebugVM, free_port


class Jdb:
    def __init__(self, port):
        self.process = subprocess.Popen(["jdb", "-attach", "127.0.0.1:%d" % port], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.output = b""
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._pump, daemon=True)
        self.reader.start()

    def _pump(self):
        while True:
            chunk = self.process.stdout.read1(4096)
            if not chunk:
                return
            with self.lock:
                self.output += chunk

    def mark(self):
        with self.lock:
            return len(self.output)

    def wait_for(self, text, since=0):
        deadline = time.time() + WAIT
        while time.time() < deadline:
            with self.lock:
                if text.encode() in self.output[since:]:
                    return
            if self.process.poll() is not None:
                time.sleep(0.5)
                with self.lock:
                    if text.encode() in self.output[since:]:
                        return
                raise AssertionError("jdb ended without %r: %r" % (text, self.output))
            time.sleep(0.1)
        raise AssertionError("no %r from jdb in time: %r" % (text, self.output))

    def send(self, command):
        mark = self.mark()
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()
        return mark

    def since(self, mark):
        with self.lock:
            return self.output[mark:].decode("utf-8", "replace")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            stream.close()


@unittest.skipUnless(shutil.which("jdb"), "jdb (openjdk-17-jdk-headless) is not installed")
class JdbTest(unittest.TestCase):
    def test_classes_threads_version_and_cont(self):
        port = free_port()
        vm = DebugVM(port)
        jdb = None
        try:
            vm.wait_for("[JDWP] Debug server running at port %d ..." % port)
            jdb = Jdb(port)
            jdb.wait_for("VM Started:")
            mark = jdb.send("classes")
            jdb.wait_for("** classes list **", mark)
            jdb.wait_for("\nMain\n", mark)
            self.assertIn("\njava.lang.String\n", jdb.since(mark))
            mark = jdb.send("threads")
            jdb.wait_for("Group main:", mark)
            jdb.wait_for(" main ", mark)
            self.assertIn("Group system:", jdb.since(mark))
            mark = jdb.send("version")
            jdb.wait_for("Quirn Debug Wire Protocol version 1.4.0.0.", mark)
            self.assertIn("Quirn VM Version 4.4.022 (BUILD:0003).", jdb.since(mark))
            self.assertNotIn(b"Main says", vm.stdout)
            jdb.send("cont")
            jdb.wait_for("The application exited")
            self.assertEqual(0, vm.finish())
            self.assertIn(b"Main says 42 after 3\n", vm.stdout)
        finally:
            if jdb is not None:
                jdb.close()
            vm.kill()

    def test_quit_lets_main_run_to_its_end(self):
        port = free_port()
        vm = DebugVM(port)
        jdb = None
        try:
            vm.wait_for("[JDWP] Debug server running at port %d ..." % port)
            jdb = Jdb(port)
            jdb.wait_for("VM Started:")
            self.assertNotIn(b"Main says", vm.stdout)
            jdb.send("quit")
            self.assertEqual(0, vm.finish())
            self.assertIn(b"Main says 42 after 3\n", vm.stdout)
        finally:
            if jdb is not None:
                jdb.close()
            vm.kill()


if __name__ == "__main__":
    vmrun.main()
