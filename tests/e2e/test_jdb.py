"""The host's jdb (JDK 17) against the debug server: it attaches to a VM suspended at start
(the main class loaded, not run) and lists the loaded classes, the threads by group and the
VM's version; `cont` lets the program finish, `quit` lets it run to its end. On the jdb
fixture: breakpoints, stepping, locals and evaluation, exceptions caught and uncaught,
method traces, field watches, a deferred breakpoint and thread control. Each command is sent
once the previous output is in; every wait is bounded. With QUIRN_TEST_HOST_JVM=1 the fixture's
scenarios run against the host's java, which checks their expected texts."""
import os
import re
import shutil
import subprocess
import threading
import time
import unittest

import vmrun
from test_debug_server import HOST, JDB_CLASSES, WAIT, DebugVM, marked_line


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

    def do(self, command, *expected):
        """Sends command and waits for each expected text in turn; answers the output since."""
        mark = self.send(command)
        at = mark
        for text in expected:
            self.wait_for(text, at)
            with self.lock:
                at = self.output.index(text.encode(), at) + len(text.encode())
        return self.since(mark)

    def do_until(self, command, pattern):
        """Sends command and answers the first match of the regular expression in the output since."""
        mark = self.send(command)
        deadline = time.time() + WAIT
        while True:
            found = pattern.search(self.since(mark))
            if found:
                return found
            if time.time() > deadline or self.process.poll() is not None:
                raise AssertionError("no %r from jdb: %r" % (pattern.pattern, self.since(0)))
            time.sleep(0.1)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            stream.close()


@unittest.skipUnless(shutil.which("jdb"), "jdb (openjdk-17-jdk-headless) is not installed")
@unittest.skipIf(HOST, "the quirn debug server's own texts")
class JdbTest(unittest.TestCase):
    def test_classes_threads_version_and_cont(self):
        vm = DebugVM()
        jdb = None
        try:
            vm.wait_listening()
            jdb = Jdb(vm.port)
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
        vm = DebugVM()
        jdb = None
        try:
            vm.wait_listening()
            jdb = Jdb(vm.port)
            jdb.wait_for("VM Started:")
            self.assertNotIn(b"Main says", vm.stdout)
            jdb.send("quit")
            self.assertEqual(0, vm.finish())
            self.assertIn(b"Main says 42 after 3\n", vm.stdout)
        finally:
            if jdb is not None:
                jdb.close()
            vm.kill()


class Session:
    """jdb attached to the jdb fixture's Main started with args, suspended at its start; quirn, or
    the host's java with QUIRN_TEST_HOST_JVM=1."""

    def __init__(self, *args):
        self.vm = DebugVM(classes=JDB_CLASSES, args=args, host=HOST)
        self.jdb = None
        try:
            self.vm.wait_listening()
            self.jdb = Jdb(self.vm.port)
            self.jdb.wait_for("VM Started:")
        except BaseException:
            self.close()
            raise

    def close(self):
        if self.jdb is not None:
            self.jdb.close()
        self.vm.kill()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


MAIN_OUTPUT = b"twice 42 84\ncaught thrown\nMain(7)\nlater\n"


@unittest.skipUnless(shutil.which("jdb"), "jdb (openjdk-17-jdk-headless) is not installed")
class JdbControlTest(unittest.TestCase):
    def test_breakpoint_locals_print_step_next_and_cont(self):
        call, first = marked_line("call"), marked_line("twice")
        with Session() as session:
            jdb = session.jdb
            jdb.do("stop at Main:%d" % call, "Main:%d" % call)
            jdb.do("run", 'Breakpoint hit: "thread=main", Main.main(), line=%d ' % call)
            self.assertNotIn(b"twice", session.vm.stdout)
            where = jdb.do("where", "[1] Main.main (Main.java:%d)" % call, "main[1] ")
            self.assertNotIn("[2]", where)
            jdb.do("locals", "Method arguments:", "args = instance of java.lang.String[0]", "Local variables:",
                   "obj = instance of Main")
            jdb.do("print obj.field", " obj.field = 7")
            jdb.do("print obj.toString()", ' obj.toString() = "Main(7)"')
            jdb.do("step", 'Step completed: "thread=main", Main.twice(), line=%d ' % first)
            jdb.do("where", "[1] Main.twice (Main.java:%d)" % first, "[2] Main.main (Main.java:%d)" % call)
            jdb.do("step up", 'Step completed: "thread=main", Main.main(), line=%d ' % call)
            jdb.do("next", 'Step completed: "thread=main", Main.main(), line=%d ' % marked_line("next"))
            self.assertNotIn(b"twice", session.vm.stdout)
            jdb.do("cont", "The application exited")
            self.assertEqual(0, session.vm.finish())
            self.assertIn(MAIN_OUTPUT, session.vm.stdout)

    def test_groups_class_path_statics_and_new_objects(self):
        call = marked_line("call")
        with Session() as session:
            jdb = session.jdb
            jdb.do("stop at Main:%d" % call, "Main:%d" % call)
            jdb.do("run", 'Breakpoint hit: "thread=main", Main.main(), line=%d ' % call)
            groups = jdb.do("threadgroups", "main[1] ")
            self.assertRegex(groups, r"1\. \(java\.lang\.ThreadGroup\)\w+ system\s+2\. \(java\.lang\.ThreadGroup\)\w+ main")
            if not HOST:
                jdb.do("classpath", "classpath: [System.qar, %s]" % JDB_CLASSES)
            jdb.do("set Main.spins = 5", " Main.spins = 5 = 5")
            jdb.do("print Main.spins", " Main.spins = 5")
            # A constructor run on the stopped thread, twice: the classes the first one loads
            # leave the thread ready for the next.
            jdb.do("print new Main()", ' new Main() = "Main(7)"')
            jdb.do("print new Main().field", " new Main().field = 7")
            jdb.do("cont", "The application exited")
            self.assertEqual(0, session.vm.finish())
            self.assertIn(MAIN_OUTPUT, session.vm.stdout)

    def test_quit_at_a_breakpoint_removes_it_and_resumes(self):
        # twice runs twice: the second call must run through the removed breakpoint.
        with Session() as session:
            session.jdb.do("stop at Main:%d" % marked_line("twice"))
            session.jdb.do("run", 'Breakpoint hit: "thread=main", Main.twice(), line=')
            session.jdb.send("quit")
            self.assertEqual(0, session.vm.finish())
            self.assertIn(MAIN_OUTPUT, session.vm.stdout)

    def test_suspend_where_resume_and_interrupt_threads(self):
        with Session("threads") as session:
            jdb = session.jdb
            jdb.do("stop at Main:%d" % marked_line("workers"))
            jdb.do("run", 'Breakpoint hit: "thread=main", Main.workers(), line=%d ' % marked_line("workers"))
            threads = jdb.do("threads", " looper ", " sleeper ")
            looper = re.search(r"\(Main\$Looper\)(\S+)", threads).group(1)
            sleeper = re.search(r"\(Main\$Sleeper\)(\S+)", threads).group(1)
            jdb.do("cont")
            session.vm.wait_for("workers started")
            jdb.do("suspend " + looper)
            jdb.do("where " + looper, "[1] Main$Looper.run (Main.java:")
            jdb.do("resume " + looper)
            jdb.do("where " + looper, "Current thread isn't suspended.")
            self.assertNotIn(b"sleeper", session.vm.stdout)
            jdb.do("interrupt " + sleeper, "The application exited")
            self.assertEqual(0, session.vm.finish())
            self.assertIn(b"sleeper interrupted\nlooper stopped\nworkers done\n", session.vm.stdout)


@unittest.skipUnless(shutil.which("jdb"), "jdb (openjdk-17-jdk-headless) is not installed")
class JdbEventTest(unittest.TestCase):
    def test_catch_caught_and_uncaught(self):
        with Session("uncaught") as session:
            jdb = session.jdb
            jdb.do("catch java.lang.IllegalStateException", "java.lang.IllegalStateException")
            caught = jdb.do("run", "Exception occurred: java.lang.IllegalStateException (to be caught at: Main.main(), "
                                   "line=%d " % marked_line("catch"), '"thread=main", Main.main(), line=')
            self.assertNotIn("uncaught", caught)
            jdb.do("cont", "Exception occurred: java.lang.IllegalStateException (uncaught)",
                   '"thread=main", Main.main(), line=%d ' % marked_line("uncaught"))
            jdb.do("cont", "The application exited")
            self.assertEqual(1, session.vm.finish())
            self.assertIn(MAIN_OUTPUT, session.vm.stdout)

    def test_trace_methods_of_main_only(self):
        # Each method event stops the VM; `cont` goes on to the next until Main ends. Without
        # return values (a JDWP 1.4 VM) jdb prints "Method exited" and the location at once.
        event = re.compile(r'Method (entered|exited)(?:: )?(?:return value = .*?, )?"thread=main", ([\w.<>$]+)\(\), '
                           r'line=(\d+) bci=\d+|The application exited')
        with Session() as session:
            jdb = session.jdb
            jdb.do("trace methods")
            seen = [jdb.do_until("run", event)]
            while seen[-1].group(0) != "The application exited":
                seen.append(jdb.do_until("cont", event))
            self.assertEqual(0, session.vm.finish())
        method_line = {name: marked_line(marker) for name, marker in (("Main.twice", "twice"),
                                                                       ("Main.toString", "toString"),
                                                                       ("Later.greet", "greet"))}
        # Main's constructor, main and the last lines: the lines the host's VM reports.
        expected = [("entered", "Main.main", marked_line("main")),
                    ("entered", "Main.<init>", marked_line("class")),
                    ("exited", "Main.<init>", marked_line("class")),
                    ("entered", "Main.twice", method_line["Main.twice"]),
                    ("exited", "Main.twice", method_line["Main.twice"] + 1),
                    ("entered", "Main.twice", method_line["Main.twice"]),
                    ("exited", "Main.twice", method_line["Main.twice"] + 1),
                    ("entered", "Main.toString", method_line["Main.toString"]),
                    ("exited", "Main.toString", method_line["Main.toString"]),
                    ("entered", "Later.greet", method_line["Later.greet"]),
                    ("exited", "Later.greet", method_line["Later.greet"] + 1),
                    ("exited", "Main.main", marked_line("end"))]
        self.assertEqual(expected, [(m.group(1), m.group(2), int(m.group(3))) for m in seen[:-1]])

    def test_watch_modification_access_and_deferred_breakpoint(self):
        greet = marked_line("greet")
        with Session() as session:
            jdb = session.jdb
            jdb.do("watch Main.field", "Main.field")
            jdb.do("watch access Main.field", "Main.field")
            jdb.do("stop at Later:%d" % greet, "Deferring breakpoint Later:%d." % greet)
            jdb.do("run", 'Field (Main.field) is 0, will be 7: "thread=main", Main.<init>(), line=')
            jdb.do("cont", 'Field (Main.field) access encountered: "thread=main", Main.toString(), line=%d '
                   % marked_line("toString"))
            jdb.do("where", "[1] Main.toString (Main.java:%d)" % marked_line("toString"))
            self.assertNotIn(b"Main(7)", session.vm.stdout)
            jdb.do("cont", "Set deferred breakpoint Later:%d" % greet,
                   'Breakpoint hit: "thread=main", Later.greet(), line=%d ' % greet)
            self.assertIn(b"Main(7)\n", session.vm.stdout)
            self.assertNotIn(b"later", session.vm.stdout)
            # A caller's frame is at its call, though the instruction after a void call is
            # on the next line.
            jdb.do("where", "[2] Main.main (Main.java:%d)" % marked_line("callGreet"))
            jdb.do("cont", "The application exited")
            self.assertEqual(0, session.vm.finish())
            self.assertIn(MAIN_OUTPUT, session.vm.stdout)

@unittest.skipUnless(shutil.which("jdb"), "jdb (openjdk-17-jdk-headless) is not installed")
@unittest.skipIf(HOST, "the host's agent takes one debugger only")
class JdbKilledTest(unittest.TestCase):
    def test_a_killed_jdb_ends_only_its_session(self):
        twice = marked_line("twice")
        with Session("again") as session:
            jdb = session.jdb
            jdb.do("stop at Main:%d" % twice, "Main:%d" % twice)
            jdb.do("run")
            session.vm.write_line()
            jdb.wait_for('Breakpoint hit: "thread=main", Main.twice(), line=%d ' % twice)
            jdb.do("threads", "main      running (at breakpoint)")
            # Killed at the breakpoint, every thread suspended: the program goes on with its
            # work (the breakpoint gone, twice runs twice) and waits for its second line.
            jdb.process.kill()
            jdb.process.wait()
            session.vm.wait_for("waiting again\n")
            self.assertIn(b"twice 42 84\ncaught thrown\nMain(7)\nlater\n", session.vm.stdout)

            again = Jdb(session.vm.port)
            try:
                again.wait_for("VM Started:")
                line = marked_line("again")
                again.do("stop at Main:%d" % line, "Main:%d" % line)
                again.do("cont")
                session.vm.write_line()
                again.wait_for('Breakpoint hit: "thread=main", Main.main(), line=%d ' % line)
                again.do("cont", "The application exited")
            finally:
                again.close()
            self.assertEqual(3, session.vm.finish(), "the program's own status")
            self.assertIn(b"done again\n", session.vm.stdout)


if __name__ == "__main__":
    vmrun.main()
