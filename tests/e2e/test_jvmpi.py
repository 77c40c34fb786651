"""Profiling agents through -Xrun: the test agent (tests/native/jvmpiagent.c) logs the events
it receives, one line each, and its natives let the drivers (tests/e2e/fixtures/jvmpi) request
dumps, traces and raw-monitor actions."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

BIN = os.path.abspath(vmrun.BIN)
CLASSES = os.path.join(BIN, "e2e_fixtures", "jvmpi")
NATIVE = os.path.join(BIN, "native_tests")
SOURCE = os.path.join(os.path.abspath(vmrun.SRC), "tests", "e2e", "fixtures", "jvmpi")


def run_agent(main, options, *extra):
    args = ["-Djava.library.path=" + NATIVE, "-cp", CLASSES]
    args += list(extra)
    args += ["-Xrunjvmpiagent" + (":" + options if options is not None else ""), main]
    return vmrun.quirn(*args, timeout=900)


class AgentRun(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.log = os.path.join(self.directory.name, "events.log")

    def tearDown(self):
        self.directory.cleanup()

    def log_lines(self):
        with open(self.log) as f:
            return f.read().splitlines()

    def index(self, lines, text, start=0):
        for i in range(start, len(lines)):
            if lines[i] == text or lines[i].startswith(text + " "):
                return i
        self.fail("%r not in the log after line %d:\n%s" % (text, start, "\n".join(lines[-60:])))


class Events(AgentRun):
    def test_the_agent_sees_start_up_threads_monitors_collections_and_shut_down(self):
        events = "46+4+42+33+34+54+55+56+57+58+60+61+47"
        result = run_agent("Events", "log=%s,probe,alloconce,events=%s" % (self.log, events))
        self.assertEqual(0, result.status, result)
        out = result.stdout.splitlines()
        self.assertEqual(["worker entered", "heap dump 0", "done"], out[1:], result)
        lock = out[0].split()[1]
        lines = self.log_lines()
        self.assertEqual("OPTIONS log=%s,probe,alloconce,events=%s" % (self.log, events), lines[0])
        self.assertEqual(["ENABLE 62 -> -1", "ENABLE 37 -> 1", "ENABLE 61 -> 0"], lines[1:4])
        self.assertEqual("JVM_INIT_DONE", lines[4])
        self.assertTrue(lines[5].startswith("OBJECT_ALLOC class_id=0 is_array=0 arena=1 "), lines[5])
        self.assertTrue(lines[6].startswith("CLASS_LOAD java/lang/Class "), lines[6])
        self.assertTrue(lines[7].startswith("CLASS_LOAD "), lines[7])
        main = self.index(lines, "THREAD_START main group=main parent=system")
        self.assertTrue(all(l.startswith("CLASS_LOAD ") for l in lines[7:main] if not l.startswith("THREAD_START")))
        driver = self.index(lines, "CLASS_LOAD Events", main)
        worker = self.index(lines, "THREAD_START worker", driver)
        enter = self.index(lines, "MONITOR_CONTENDED_ENTER " + lock, worker)
        self.index(lines, "MONITOR_CONTENDED_EXIT " + lock, enter)
        self.index(lines, "MONITOR_CONTENDED_ENTERED " + lock, enter)
        self.index(lines, "THREAD_END worker", enter)
        wait = self.index(lines, "MONITOR_WAIT %s 50" % lock, enter)
        waited = self.index(lines, "MONITOR_WAITED %s 50" % lock, wait)
        marks = [i for i, l in enumerate(lines) if l.startswith("OBJECT_ALLOC requested") and l.endswith("obj_id=" + lock)]
        self.assertEqual(2, len(marks), lines)
        self.assertLess(waited, marks[0])
        start = self.index(lines, "GC_START", marks[0])
        finish = self.index(lines, "GC_FINISH", start)
        self.assertLess(finish, marks[1])
        dump = self.index(lines, "HEAP_DUMP 0x10000025 level=2", marks[1])
        self.assertEqual("JVM_SHUT_DOWN", lines[-1])
        self.assertLess(dump, len(lines) - 1)

    def test_options_arrive_unchanged_and_null_without_a_colon(self):
        result = run_agent("Hooked", None)
        self.assertEqual(0, result.status, result)
        self.assertEqual("OPTIONS null\nORIGINAL text\n", result.stdout, result)

    def test_a_failing_agent_is_unloaded_before_any_event(self):
        result = run_agent("Hooked", "log=%s,fail,events=46+42+47" % self.log, "-verbose:dll")
        self.assertIn("[Error returned from JVM_OnLoad in DLL : ", result.stdout, result)
        self.assertIn("Could not load library: jvmpiagent.", result.stdout, result)
        self.assertIn("ORIGINAL text\n", result.stdout, result)
        self.assertEqual(["OPTIONS log=%s,fail,events=46+42+47" % self.log], self.log_lines())


class Methods(AgentRun):
    def test_entries_and_exits_until_method_entry_is_disabled(self):
        result = run_agent("Methods", "log=%s,methods=Methods,events=42+1+3" % self.log)
        self.assertEqual(0, result.status, result)
        self.assertEqual("9\n3\n", result.stdout, result)
        # c() runs untraced; main, entered while traced, still reports its exit.
        calls = [l for l in self.log_lines() if l.startswith("METHOD_")]
        self.assertEqual(["METHOD_ENTRY Methods.main", "METHOD_ENTRY Methods.a", "METHOD_ENTRY Methods.b",
                          "METHOD_EXIT Methods.b", "METHOD_EXIT Methods.a", "METHOD_EXIT Methods.main"], calls)

    def test_the_class_load_hook_swaps_the_bytes(self):
        result = run_agent("Hooked", "log=%s,hook,events=35" % self.log)
        self.assertEqual(0, result.status, result)
        self.assertEqual("REPLACED text\n", result.stdout, result)
        self.assertIn("CLASS_LOAD_HOOK replaced", self.log_lines())


class Dumps(AgentRun):
    def test_object_heap_and_monitor_dumps(self):
        result = run_agent("Dumps", "log=%s,events=61" % self.log)
        self.assertEqual(0, result.status, result)
        self.assertEqual("\n".join([
            "object dump 0 type 0x10000032",
            "char[] record: true",
            "instance record: true",
            "unknown id: -1",
            "heap dump 2: 0 type 0x10000025 traces true",
            "level 2 holds the record: true",
            "level 1 holds the record: true",
            "level 0: 5-byte records true, pair seen true",
            "dump with collection held off: 0 true",
            "monitor dump: visible true, _priv false, java monitor owner true entries 1 entering 0 waiting 1",
            "done", ""]), result.stdout)
        lines = self.log_lines()
        mark = max(i for i, l in enumerate(lines) if l.startswith("OBJECT_ALLOC requested"))
        self.index(lines, "GC_FINISH", mark)


class Traces(AgentRun):
    def line_of(self, marker):
        with open(os.path.join(SOURCE, "Trace.java")) as f:
            for number, text in enumerate(f, 1):
                if marker in text:
                    return number
        self.fail(marker)

    def test_call_trace_method_class_and_profiler_exit(self):
        result = run_agent("Trace", "log=%s" % self.log)
        self.assertEqual(3, result.status, result)
        self.assertEqual("\n".join([
            "top -3 true",
            "b %d true" % self.line_of("// line-b"),
            "a %d true" % self.line_of("// line-a"),
            "String method class: true",
            "cpu time: true",
            "exiting", ""]), result.stdout)
        self.assertEqual("ooJVMPI_ProfilerExit(3) called - TERMINATE VM!\n", result.stderr)


class RawMonitors(AgentRun):
    def test_raw_monitors_agent_thread_and_thread_status(self):
        result = run_agent("Raw", "log=%s,exitin=4" % self.log)
        self.assertEqual(0, result.status, result)
        self.assertEqual("\n".join([
            "default names: true true true",
            "held once more, other waits to enter: true",
            "other entered after the second exit",
            "wait on an unheld monitor returned",
            "agent thread: 0",
            "agent waiting: true",
            "agent woken: true",
            "status in Object.wait: 2",
            "interrupted flag: true",
            "[JVMPI] ??? ooJVMPI_GetThreadStatus() for 0 thread called?",
            "null env: 0",
            "thread lists: -1 -1 -1 -1",
            "storage: true",
            "after the agent's exception",
            "done", ""]), result.stdout)
        self.assertIn("java.lang.IllegalMonitorStateException", result.stderr)
        lines = self.log_lines()
        self.assertIn("AGENT_THREAD woken", lines)
        self.assertIn("EXIT_UNHELD", lines)
        self.assertNotIn("EXIT_UNHELD returned", lines)


if __name__ == "__main__":
    vmrun.main()
