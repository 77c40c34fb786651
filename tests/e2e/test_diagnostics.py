"""Crash reports, signals, thread dumps and the watcher threads, seen from outside through
`quirn`. Crashes come from a real faulting store (a test-only native), so the sanitizer's own
SEGV handling is off for them (handle_segv=0): the process must end by SIGSEGV."""
import os
import queue
import re
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "diag.qar")
CRASH_ENV = {"ASAN_OPTIONS": "handle_segv=0:detect_leaks=0"}
SECRET_NAME = "QUIRN_TEST_SECRET_VALUE"
SECRET = "hush-7f3a9c"
DASHES = "-" * 73
REPORT_NAME = re.compile(r"^QuirnCrashReport-[0-9A-F]{8}$")


def environment(extra=None):
    """A small environment (reports list only the first 1,000 bytes of it), secret first."""
    env = {SECRET_NAME: SECRET, "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "QUIRNNOGDB": "1"}
    env.update(extra or {})
    return env


class Running:
    """A quirn process whose standard output is read line by line in the background."""

    def __init__(self, args, env=None, cwd=None):
        command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn")] + list(args)
        self.process = subprocess.Popen(command, env=environment(env), cwd=cwd, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.lines = queue.Queue()
        self.seen = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.errors = []
        self.error_reader = threading.Thread(target=lambda: self.errors.append(self.process.stderr.read()),
                                             daemon=True)
        self.error_reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.decode("utf-8", "replace"))
        self.lines.put(None)

    def wait_for(self, text, timeout=300):
        while True:
            line = self.lines.get(timeout=timeout)
            if line is None:
                raise AssertionError("output ended before %r: %r" % (text, "".join(self.seen)))
            self.seen.append(line)
            if text in line:
                return

    def finish(self, timeout=300):
        status = self.process.wait(timeout=timeout)
        self.reader.join(timeout)
        while True:
            line = self.lines.get(timeout=timeout)
            if line is None:
                break
            self.seen.append(line)
        self.error_reader.join(timeout)
        self.process.stdout.close()
        self.process.stderr.close()
        return status, "".join(self.seen)


def quirn(args, env=None, cwd=None, timeout=300):
    command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn")] + list(args)
    completed = subprocess.run(command, env=environment(env), cwd=cwd, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=timeout)
    return vmrun.Result(completed.returncode, completed.stdout.decode("utf-8", "replace"),
                        completed.stderr.decode("utf-8", "replace"))


def reports(directory):
    return sorted(name for name in os.listdir(directory) if name.startswith("QuirnCrashReport"))


class CrashReports(unittest.TestCase):
    def crash(self, *program, options=(), env=None):
        directory = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", directory]))
        extra = dict(CRASH_ENV)
        extra.update(env or {})
        result = quirn(list(options) + ["-cp", ARCHIVE] + list(program), env=extra, cwd=directory)
        return result, directory

    def test_fault_on_main_reports_and_ends_by_sigsegv(self):
        result, directory = self.crash("Crash", "main", "-storepass", "s3cret")
        self.assertEqual(-signal.SIGSEGV, result.status, result)
        out = result.stdout
        for text in (DASHES + "\n", "Segmentation Fault in thread \"main\" [0x", "[PID:", "PC at exception 0x",
                     "\tEAX  : 0x", "Stack Trace:", "--- Java Stack for main:", "Crash.nested",
                     "Environment variables:\n", "\t" + SECRET_NAME + "\n", "****"):
            self.assertIn(text, out)
        self.assertNotIn("TID:", out)
        self.assertNotIn("Attempting to attach to gdb ...", out)
        self.assertNotIn("not reached", out)
        names = reports(directory)
        self.assertEqual(1, len(names), os.listdir(directory))
        self.assertRegex(names[0], REPORT_NAME)
        self.assertEqual([names[0]], os.listdir(directory), "nothing else is written")
        path = os.path.join(directory, names[0])
        self.assertEqual(0o600, stat.S_IMODE(os.stat(path).st_mode))
        with open(path, encoding="utf-8", errors="replace") as f:
            report = f.read()
        self.assertTrue(report.startswith("NOR-Q Version 4.4.022 (BUILD:0003)\n"), report[:200])
        for text in ("Segmentation Fault in thread \"main\"", "--- Java Stack for main:", " [mc:",
                     "SYSTEM STATUS DUMP COMPLETE", "Startup command line:\n", "-storepass **** "):
            self.assertIn(text, report)
        for text in (out, report):
            self.assertNotIn("s3cret", text)
            self.assertNotIn(SECRET, text)

    def test_fault_on_another_thread_names_it(self):
        result, directory = self.crash("Crash", "thread")
        self.assertEqual(-signal.SIGSEGV, result.status, result)
        self.assertIn("Segmentation Fault in thread \"Crasher\" [0x", result.stdout)
        self.assertRegex(result.stdout, r"\[PID:\d+ TID:\d+\] ")
        self.assertIn("--- Java Stack for Crasher:", result.stdout)
        self.assertEqual(1, len(reports(directory)))

    def test_report_name_and_switch(self):
        result, directory = self.crash("Crash", "main", env={"QUIRNCRASHREPORT": "mine"})
        self.assertEqual(-signal.SIGSEGV, result.status, result)
        names = os.listdir(directory)
        self.assertEqual(1, len(names), names)
        self.assertRegex(names[0], r"^mine-[0-9A-F]{8}$")

        # With -Xcrashreportdetail the report file also gets the heap check.
        result, directory = self.crash("Crash", "main", options=["-Xcrashreportdetail"])
        self.assertEqual(-signal.SIGSEGV, result.status, result)
        with open(os.path.join(directory, reports(directory)[0])) as f:
            report = f.read()
        self.assertIn("\nCHECKING HEAP STATUS\n" + DASHES + "\n" + DASHES + "\nHEAP STATUS OK - DUMPING SYSTEM HEAP\n",
                      report)
        self.assertTrue(report.endswith("SYSTEM STATUS DUMP COMPLETE\n" + DASHES + "\n"), report[-300:])

        result, directory = self.crash("Crash", "main", options=["-Xdisablecrashreport"])
        self.assertEqual(-signal.SIGSEGV, result.status, result)
        self.assertIn("Segmentation Fault in thread \"main\"", result.stdout)
        self.assertIn("Stack Trace:", result.stdout)
        self.assertEqual([], os.listdir(directory))

    def test_force_crash(self):
        result, directory = self.crash("Crash", "force")
        self.assertEqual(-signal.SIGSEGV, result.status, result)
        self.assertIn("forcing crashing for debugging purposes.\n crashFunction=", result.stdout)
        self.assertIn(", param0=11111111, sample heap address: ", result.stdout)
        self.assertIn("Segmentation Fault in thread \"main\"", result.stdout)
        self.assertEqual(1, len(reports(directory)))

    def test_segv_sent_from_outside_is_no_crash(self):
        directory = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", directory]))
        running = Running(["-cp", ARCHIVE, "Crash", "wait"], env=CRASH_ENV, cwd=directory)
        running.wait_for("ready")
        running.process.send_signal(signal.SIGSEGV)
        status, out = running.finish()
        self.assertEqual(-signal.SIGSEGV, status, out)
        self.assertNotIn("Segmentation Fault", out)
        self.assertEqual([], os.listdir(directory))


class ThreadDumps(unittest.TestCase):
    def test_dump_threads_with_a_waiter_and_a_lock_holder(self):
        result = quirn(["-cp", ARCHIVE, "DumpThreads", "busy"])
        self.assertEqual(0, result.status, result)
        out = result.stdout
        for text in (" [pid:", DASHES + "\n", "--- Java Stack for main:", "--- Java Stack for Waiter:",
                     "--- Java Stack for Sleeper:",
                     "Object     instanceof           Thread                       Thread name",
                     "[Waiter] (java/lang/Thread) is waiting for 0x", "is owned by (", "dumped\n"):
            self.assertIn(text, out)
        self.assertNotIn("Nobody is waiting", out)
        self.assertTrue(out.startswith(DASHES + "\n"), out[:200])

    def test_dump_threads_with_nobody_waiting_and_to_a_file(self):
        result = quirn(["-cp", ARCHIVE, "DumpThreads", "idle"])
        self.assertEqual(0, result.status, result)
        self.assertIn("Nobody is waiting\n" + "=" * 79 + "\n", result.stdout)
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "dump.txt")
            result = quirn(["-cp", ARCHIVE, "DumpThreads", "idle", path])
            self.assertEqual("dumped\n", result.stdout)
            with open(path) as f:
                self.assertIn("--- Java Stack for main:", f.read())
            # An unwritable name writes nothing and the program goes on.
            result = quirn(["-cp", ARCHIVE, "DumpThreads", "idle", os.path.join(directory, "no", "such")])
            self.assertEqual((0, "dumped\n"), (result.status, result.stdout))


class Signals(unittest.TestCase):
    def test_sigquit_dumps_and_the_program_goes_on(self):
        running = Running(["-cp", ARCHIVE, "Waiting", "6"])
        running.wait_for("ready")
        running.process.send_signal(signal.SIGQUIT)
        status, out = running.finish()
        self.assertEqual(0, status, out)
        for text in ("NOR-Q Version 4.4.022 (BUILD:0003)", "Signal 3 in thread \"QuirnSignalHandler\"",
                     "--- Java Stack for main:", "\t" + SECRET_NAME + "\n", "done\n"):
            self.assertIn(text, out)
        self.assertNotIn(SECRET, out)

    def test_sigquit_to_dump_file(self):
        with tempfile.TemporaryDirectory() as directory:
            running = Running(["-cp", ARCHIVE, "Waiting", "6"], env={"QUIRN_DUMPFILE": "d"},
                              cwd=directory)
            running.wait_for("ready")
            running.process.send_signal(signal.SIGQUIT)
            running.wait_for("Thread status output redirect to : d")
            status, out = running.finish()
            self.assertEqual(0, status, out)
            path = os.path.join(directory, "d")
            self.assertEqual(0o600, stat.S_IMODE(os.stat(path).st_mode))
            with open(path) as f:
                dump = f.read()
            self.assertTrue(dump.startswith("NOR-Q Version 4.4.022 (BUILD:0003)"), dump[:200])
            self.assertIn("--- Java Stack for main:", dump)
            self.assertNotIn(SECRET, dump)
            self.assertNotIn("--- Java Stack for main:", out)

    def test_sigint_exits_through_the_hooks_once(self):
        running = Running(["-cp", ARCHIVE, "Waiting", "120"])
        running.wait_for("ready")
        running.process.send_signal(signal.SIGINT)
        running.process.send_signal(signal.SIGINT)
        status, out = running.finish()
        self.assertEqual(249, status, out)
        self.assertEqual(1, out.count("hook ran\n"), out)
        self.assertNotIn("done", out)


class Watchers(unittest.TestCase):
    def test_heart_beat(self):
        result = quirn(["-heartbeat:1", "-cp", ARCHIVE, "Waiting", "5"])
        self.assertEqual(0, result.status, result)
        out = result.stdout
        for text in ("NORQ HEARTBEAT 1 (every 1 seconds)", "NORQ HEARTBEAT 2 (every 1 seconds)",
                     " seconds since startup\n", "--- Java Stack for main:",
                     "   PID USER  SYS OSPR JPR   TYPE PROCESS/THREAD NAME \n",
                     "Total user time spent in java threads       : ", "Total idle time"):
            self.assertIn(text, out)
        self.assertNotIn("nan", out)
        self.assertLess(out.index("NORQ HEARTBEAT 1 "), out.index("NORQ HEARTBEAT 2 "))

    def test_thread_monitor(self):
        banner = "Thread monitor thread running with interval of 1 seconds\n"
        result = quirn(["-cp", ARCHIVE, "Waiting", "4"], env={"QUIRN_MONITOR": "1"})
        self.assertEqual(0, result.status, result)
        self.assertIn(banner, result.stdout)
        self.assertRegex(result.stdout, r"0: \[pid:\d+ OSID:0x[0-9A-F]{8}\] main\n")
        self.assertIn("total threads: ", result.stdout)
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "monitor.txt")
            result = quirn(["-cp", ARCHIVE, "Waiting", "4"], env={"QUIRN_MONITOR": "1", "QUIRN_MONITOR_FILE": path})
            self.assertEqual(0, result.status, result)
            self.assertNotIn(banner, result.stdout)
            with open(path) as f:
                text = f.read()
            self.assertIn(banner, text)
            self.assertIn("total threads: ", text)

    def test_thread_count_warning_carries_a_dump(self):
        result = quirn(["-cp", ARCHIVE, "ManyThreads"], env={"QUIRN_THREAD_THRESHOLD": "2"})
        self.assertEqual(0, result.status, result)
        out = result.stdout
        banner = ":::::::::::::::: THREAD COUNT WARNING THRESHOLD EXCEEDED ::::::::::::::::\n"
        self.assertEqual(1, out.count(banner), out)
        start = out.index(banner)
        self.assertIn("--- Java Stack for main:", out[start:])
        self.assertIn(DASHES + "\n", out[start + len(banner):])


if __name__ == "__main__":
    vmrun.main()
