"""Object, string, array, class-loader, thread and frame commands and the invoke hand-over's
refusals, seen from a raw JDWP client against the Subject fixture: main waits in `hold`, two
threads wait on one object, a sleeper sleeps and a collector thread collects now and then.
One VM serves every test of the class; every wait is bounded."""
import os
import struct
import time
import unittest

import vmrun
from test_debug_server import WAIT, Client, DebugVM, Reader, jstring

CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "jdwpcmd")


def SubjectVM():
    """quirn -debug:<port> -cp <fixtures> Subject, running while the client looks at it."""
    return DebugVM(suspend=False, classes=CLASSES, main="Subject")


def eventually(probe, what):
    """Polls probe() until it answers something true; that answer."""
    deadline = time.time() + WAIT
    while time.time() < deadline:
        answer = probe()
        if answer:
            return answer
        time.sleep(0.3)
    raise AssertionError("never: " + what)


class CommandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.vm = SubjectVM()
        try:
            cls.vm.wait_listening()
            cls.client = Client(cls.vm.port)
            assert cls.client.read_exactly(14) == b"JDWP-Handshake"
            cls.subject = eventually(lambda: cls.class_id("LSubject;"), "Subject loaded")
            cls.fields = cls.members(2, 4, cls.subject)
            cls.methods = cls.members(2, 5, cls.subject)
            eventually(lambda: cls.static("waiting")[1] == 2, "two threads waiting on gate")
            cls.main = cls.list_threads()["main"]
            cls.hold = cls.methods[("hold", "(JILjava/lang/Object;)V")]
            cls.hold_frame = eventually(cls.find_hold_frame, "main waiting in hold")
            # main has started every other thread before it holds.
            cls.threads = cls.list_threads()
        except BaseException:
            cls.vm.kill()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.client.ok(1, 10, struct.pack(">I", 3))
            status = cls.vm.finish()
            assert status == 3, (status, cls.vm.stderr[-4000:])
        except (OSError, EOFError):
            cls.vm.kill()
            raise AssertionError("the VM left: %r" % cls.vm.stderr[-4000:])
        finally:
            cls.vm.kill()

    # ---- helpers

    @classmethod
    def list_threads(cls):
        """name -> thread ID."""
        threads = Reader(cls.client.ok(1, 4))
        named = {}
        for _ in range(threads.take("I")):
            thread = threads.take("Q")
            named[Reader(cls.client.ok(11, 1, struct.pack(">Q", thread))).string()] = thread
        return named

    @classmethod
    def class_id(cls, signature):
        reply = Reader(cls.client.ok(1, 2, jstring(signature)))
        return reply.take("BQI")[1] if reply.take("I") == 1 else None

    @classmethod
    def members(cls, command_set, command, class_id):
        """name and signature -> field or method ID."""
        reply = Reader(cls.client.ok(command_set, command, struct.pack(">Q", class_id)))
        found = {}
        for _ in range(reply.take("I")):
            member = reply.take("I")
            found[(reply.string(), reply.string())] = member
            reply.take("I")
        return found

    @classmethod
    def field(cls, name):
        return [f for (n, _), f in cls.fields.items() if n == name][0]

    @classmethod
    def static(cls, name):
        """(tag, value) of a static field of Subject: an int or an object ID."""
        reply = Reader(cls.client.ok(2, 6, struct.pack(">QII", cls.subject, 1, cls.field(name))))
        assert reply.take("I") == 1
        tag = reply.take("B")
        return tag, reply.take("i" if tag == ord("I") else "Q")

    @classmethod
    def frames(cls, thread):
        """(frame ID, class ID, method ID, index) from the top."""
        error, data = cls.client.command(11, 6, struct.pack(">Qii", thread, 0, -1))
        if error:
            return error
        reply = Reader(data)
        return [(reply.take("I"),) + reply.take("BQIQ")[1:] for _ in range(reply.take("I"))]

    @classmethod
    def find_hold_frame(cls):
        frames = cls.frames(cls.main)
        hold = [f for f in frames if f[2] == cls.hold] if isinstance(frames, list) else []
        return hold[0][0] if hold else None

    def variables(self, method):
        """name -> slot of the method's local-variable table."""
        reply = Reader(self.client.ok(6, 2, struct.pack(">QI", self.subject, method)))
        reply.take("II")
        table = {}
        while reply.at < len(reply.data):
            reply.take("Q")
            name, _ = reply.string(), reply.string()
            reply.take("I")
            table[name] = reply.take("I")
        return table

    def monitor_info(self, object_id):
        reply = Reader(self.client.ok(9, 5, struct.pack(">Q", object_id)))
        owner, entries, count = reply.take("QII")
        return owner, entries, sorted(reply.take("Q") for _ in range(count))

    # ---- arrays and strings

    def test_array_regions(self):
        numbers = self.static("numbers")
        self.assertEqual(ord("["), numbers[0])
        numbers = numbers[1]
        self.assertEqual(struct.pack(">I", 3), self.client.ok(13, 1, struct.pack(">Q", numbers)))
        cases = [
            ((1, 2), (0, b"I" + struct.pack(">Iii", 2, 20, 30))),
            ((0, 0), (0, struct.pack(">I", 0))),
            ((3, 0), (0, struct.pack(">I", 0))),
            ((2, 2), (503, b"")),
            ((-1, 1), (503, b"")),
            ((4, 0), (503, b"")),
            ((1, 0x7FFFFFFF), (503, b"")),  # first + length past 32 bits
            ((0x7FFFFFFF, 0x7FFFFFFF), (503, b"")),
        ]
        for (first, length), expected in cases:
            self.assertEqual(expected, self.client.command(13, 2, struct.pack(">Qii", numbers, first, length)),
                             (first, length))

        objects = self.static("objects")[1]
        reply = Reader(self.client.ok(13, 2, struct.pack(">Qii", objects, 0, 2)))
        self.assertEqual((ord("L"), 2, ord("L"), 0), reply.take("BIBQ"), "a null first element: tag L")
        self.assertEqual(ord("s"), reply.take("B"), "each reference element carries its own tag")

        letters = self.static("letters")[1]
        self.client.ok(13, 3, struct.pack(">QiiHH", letters, 1, 2, ord("y"), ord("z")))
        self.assertEqual(b"C" + struct.pack(">IHHH", 3, ord("a"), ord("y"), ord("z")),
                         self.client.ok(13, 2, struct.pack(">Qii", letters, 0, 3)))
        floats = self.static("floats")[1]
        self.client.ok(13, 3, struct.pack(">Qiif", floats, 1, 1, 1.5))
        self.assertEqual(b"F" + struct.pack(">Iff", 2, 0.0, 1.5), self.client.ok(13, 2, struct.pack(">Qii", floats, 0, 2)))
        self.assertEqual(503, self.client.command(13, 3, struct.pack(">QiiH", letters, 3, 1, 0))[0])
        # An element of the wrong class: nothing stored, not even the elements before it.
        names = self.static("names")[1]
        self.assertEqual(34, self.client.command(13, 3, struct.pack(">QiiQQ", names, 0, 2, self.static("text")[1],
                                                                    numbers))[0])
        reply = Reader(self.client.ok(13, 2, struct.pack(">Qii", names, 0, 1)))
        self.assertEqual((ord("L"), 1, ord("s")), reply.take("BIB"))
        self.assertNotEqual(self.static("text")[1], reply.take("Q"))

        text = self.static("text")
        self.assertEqual(ord("s"), text[0])
        self.assertEqual("h\u00e9llo", Reader(self.client.ok(10, 1, struct.pack(">Q", text[1]))).string())
        self.assertEqual(506, self.client.command(10, 1, struct.pack(">Q", numbers))[0])
        self.assertEqual(508, self.client.command(13, 1, struct.pack(">Q", text[1]))[0])

    # ---- objects

    def test_object_fields_and_reference_types(self):
        instance = self.static("instance")[1]
        field = self.field("field")
        self.assertEqual(struct.pack(">IBi", 1, ord("I"), 7), self.client.ok(9, 2, struct.pack(">QII", instance, 1, field)))
        self.client.ok(9, 3, struct.pack(">QIIi", instance, 1, field, 11))
        self.assertEqual(struct.pack(">IBi", 1, ord("I"), 11), self.client.ok(9, 2, struct.pack(">QII", instance, 1, field)))
        # A field of another class is refused before anything is read or stored.
        self.assertEqual(25, self.client.command(9, 2, struct.pack(">QII", self.static("gate")[1], 1, field))[0])

        self.assertEqual(3, self.client.ok(9, 1, struct.pack(">Q", self.static("numbers")[1]))[0], "int[]: ARRAY")
        reflected = self.client.ok(17, 1, struct.pack(">Q", self.subject))
        self.assertEqual(struct.pack(">BQ", 1, self.subject), reflected)

        loader = struct.unpack(">Q", self.client.ok(2, 2, struct.pack(">Q", self.subject)))[0]
        for loader_id in (loader, 0):
            reply = Reader(self.client.ok(14, 1, struct.pack(">Q", loader_id)))
            listed = [reply.take("BQ")[1] for _ in range(reply.take("I"))]
            self.assertIn(self.subject, listed, loader_id)

    def test_monitors(self):
        waiters = sorted([self.threads["waiter0"], self.threads["waiter1"]])
        gate = self.static("gate")[1]
        self.assertEqual((0, 0, waiters), self.monitor_info(gate))
        self.assertEqual((0, 0, []), self.monitor_info(self.static("numbers")[1]), "never locked")
        outer = self.static("outer")[1]
        self.assertEqual((self.main, 1, []), self.monitor_info(outer))
        self.assertEqual(struct.pack(">IBQ", 1, ord("L"), outer), self.client.ok(11, 8, struct.pack(">Q", self.main)))
        self.assertEqual(struct.pack(">BQ", ord("L"), self.static("lock")[1]),
                         self.client.ok(11, 9, struct.pack(">Q", self.main)))

    def test_disabled_collection_keeps_the_fifty_first(self):
        int_array = struct.unpack(">BQ", self.client.ok(9, 1, struct.pack(">Q", self.static("numbers")[1])))[1]

        def new_array():
            return struct.unpack(">BQ", self.client.ok(4, 1, struct.pack(">QI", int_array, 4)))[1]

        # A new array is referenced by nothing: the collector may take it before it is disabled.
        # The one left collectable is made first, the server's stack no longer holding it.
        control = new_array()
        made = []
        while len(made) < 51:
            array = new_array()
            if self.client.command(9, 7, struct.pack(">Q", array))[0] == 0:
                made.append(array)
        for _ in range(3):
            new_array()

        def collected(array):
            return self.client.ok(9, 9, struct.pack(">Q", array)) == b"\x01"

        eventually(lambda: collected(control), "the array left collectable is collected")
        self.assertFalse([a for a in made if collected(a)], "every disabled array lives")
        self.client.ok(9, 8, struct.pack(">Q", made[50]))
        self.client.ok(1, 14, struct.pack(">IQI", 1, made[0], 1))
        for _ in range(3):
            new_array()
        eventually(lambda: collected(made[50]) and collected(made[0]), "enabled arrays are collected")
        self.assertFalse(collected(made[1]))

    # ---- threads

    def test_thread_stop_and_interrupt(self):
        sleeper = self.threads["sleeper"]
        self.assertEqual(21, self.client.command(11, 10, struct.pack(">QQ", sleeper, self.static("text")[1]))[0])
        self.assertEqual(20, self.client.command(11, 10, struct.pack(">QQ", sleeper, 0))[0])
        self.client.ok(11, 11, struct.pack(">Q", sleeper))
        self.vm.wait_for("sleeper interrupted\n")
        self.client.ok(11, 11, struct.pack(">Q", sleeper))
        self.vm.wait_for("sleeper interrupted\n", count=2)
        # A busy thread gets no exception at some instruction: its status is set.
        self.client.ok(11, 11, struct.pack(">Q", self.threads["spinner"]))
        self.vm.wait_for("spinner saw its interrupt\n")
        self.assertNotIn(b"spinner got", self.vm.stdout)

    # ---- frames

    def test_frame_values(self):
        frame = self.hold_frame
        slots = self.variables(self.hold)
        head = struct.pack(">QI", self.main, frame)
        instance = self.static("instance")[1]
        reply = self.client.ok(16, 1, head + struct.pack(">IIBIBIB", 3, slots["big"], ord("J"), slots["small"], ord("I"),
                                                          slots["ref"], ord("L")))
        self.assertEqual(struct.pack(">IBqBiBQ", 3, ord("J"), 0x123456789ABCDEF0, ord("I"), 5, ord("L"), instance), reply,
                         "the long from slots n (high) and n + 1 (low)")
        self.assertEqual(35, self.client.command(16, 1, head + struct.pack(">IIB", 1, slots["after"], ord("I")))[0],
                         "a local whose range starts later")
        self.assertEqual((0, struct.pack(">BQ", ord("L"), 0)), self.client.command(16, 3, head), "static: no this")

        # Values must fit the variable's type; nothing is stored by a refused packet.
        for value, error in ((b"I" + struct.pack(">i", 1), 34), (b"s" + struct.pack(">Q", self.static("text")[1]), 0)):
            self.assertEqual(error, self.client.command(16, 2, head + struct.pack(">II", 1, slots["ref"]) + value)[0])
        self.assertEqual(34, self.client.command(16, 2, head + struct.pack(">II", 1, slots["small"]) + b"L" +
                                                 struct.pack(">Q", instance))[0])
        self.client.ok(16, 2, head + struct.pack(">IIBiIBq", 2, slots["small"], ord("I"), 9, slots["big"], ord("J"), -2))
        self.assertEqual(struct.pack(">IBiBq", 2, ord("I"), 9, ord("J"), -2),
                         self.client.ok(16, 1, head + struct.pack(">IIBIB", 2, slots["small"], ord("I"), slots["big"],
                                                                  ord("J"))))

        # A frame that is not on the stack; frame 0; a thread that is not stopped.
        gone = struct.pack(">QI", self.main, frame + 4)
        self.assertEqual(struct.pack(">I", 0), self.client.ok(16, 1, gone + struct.pack(">IIB", 1, 0, ord("I"))))
        self.assertEqual(30, self.client.command(16, 3, gone)[0])
        self.assertEqual(30, self.client.command(16, 3, struct.pack(">QI", self.main, 0))[0])

    # ---- types, methods, threads and groups

    def test_type_method_thread_and_group_replies(self):
        def ids(*values):
            return struct.pack(">" + "Q" * len(values), *values)

        runnable = self.class_id("Ljava/lang/Runnable;")
        object_class = self.class_id("Ljava/lang/Object;")
        counter_class = self.class_id("LSubject$Counter;")
        int_array = struct.unpack(">BQ", self.client.ok(9, 1, ids(self.static("numbers")[1])))[1]
        top = Reader(self.client.ok(1, 5))
        self.assertEqual(1, top.take("I"), "one top-level group")
        system_group = top.take("Q")
        main = self.threads["main"]
        main_group = struct.unpack(">Q", self.client.ok(11, 5, ids(main)))[0]
        server = [thread for name, thread in self.threads.items() if name.startswith("DebugServer[")][0]
        object_init = self.members(2, 5, object_class)[("<init>", "()V")]
        twice = self.methods[("twice", "(I)I")]
        hold_frames = len(self.frames(main))
        cases = [
            ("Signature of a class", 2, 1, ids(self.subject), (0, jstring("LSubject;"))),
            ("Signature of a nested class", 2, 1, ids(counter_class), (0, jstring("LSubject$Counter;"))),
            ("Signature of an array type", 2, 1, ids(int_array), (0, jstring("[I"))),
            ("Modifiers of a public class", 2, 3, ids(self.subject), (0, struct.pack(">I", 0x21))),
            ("Modifiers of an interface", 2, 3, ids(runnable), (0, struct.pack(">I", 0x601))),
            ("Status, whatever the state", 2, 9, ids(counter_class), (0, struct.pack(">I", 7))),
            ("Interfaces", 2, 10, ids(self.subject), (0, struct.pack(">IQ", 1, runnable))),
            ("Interfaces of an interface", 2, 10, ids(runnable), (0, struct.pack(">I", 0))),
            ("ClassObject: the class itself", 2, 11, ids(self.subject), (0, ids(self.subject))),
            ("Superclass", 3, 1, ids(self.subject), (0, ids(object_class))),
            ("Superclass of Object", 3, 1, ids(object_class), (0, ids(0))),
            ("Superclass of an interface", 3, 1, ids(runnable), (0, ids(0))),
            ("Bytecodes of a method read from a class file", 6, 3, struct.pack(">QI", self.subject, twice),
             (0, struct.pack(">I", 0))),
            ("Bytecodes of a method of a pre-parsed image", 6, 3, struct.pack(">QI", object_class, object_init),
             (0, struct.pack(">IB", 1, 0xB1))),
            ("ThreadGroup of main", 11, 5, ids(main), (0, ids(main_group))),
            ("ThreadGroup of a system thread", 11, 5, ids(self.threads["Finalizer"]), (0, ids(system_group))),
            ("ThreadGroup of a thread without a Thread object", 11, 5, ids(server), (0, ids(0))),
            ("FrameCount of a waiting thread", 11, 7, ids(main), (0, struct.pack(">I", hold_frames))),
            ("FrameCount of a running thread", 11, 7, ids(self.threads["spinner"]), (13, b"")),
            ("FrameCount of a system thread", 11, 7, ids(server), (0, struct.pack(">I", 0))),
            ("Name of the top group", 12, 1, ids(system_group), (0, jstring("system"))),
            ("Name of main's group", 12, 1, ids(main_group), (0, jstring("main"))),
            ("Parent of the top group", 12, 2, ids(system_group), (0, ids(0))),
            ("Parent of main's group", 12, 2, ids(main_group), (0, ids(system_group))),
            ("a group ID that names no group", 12, 1, ids(self.static("text")[1]), (11, b"")),
            ("HoldEvents", 1, 15, b"", (0, b"")),
            ("ReleaseEvents", 1, 16, b"", (0, b"")),
            ("ReleaseEvents with nothing held", 1, 16, b"", (0, b"")),
        ]
        for what, command_set, command, data, expected in cases:
            self.assertEqual(expected, self.client.command(command_set, command, data), what)
        self.assertGreater(hold_frames, 1)

        # NestedTypes: the member and anonymous classes, each once; none inside Counter.
        nested = Reader(self.client.ok(2, 8, ids(self.subject)))
        listed = [nested.take("BQ") for _ in range(nested.take("I"))]
        self.assertIn((1, counter_class), listed)
        self.assertEqual(len(listed), len(set(listed)))
        for _, class_id in listed:
            self.assertTrue(Reader(self.client.ok(2, 1, ids(class_id))).string().startswith("LSubject$"))
        self.assertEqual(struct.pack(">I", 0), self.client.ok(2, 8, ids(counter_class)))

        # Children: main's group holds the program's threads and no group; the top group holds
        # main's group.
        children = Reader(self.client.ok(12, 3, ids(main_group)))
        members = {children.take("Q") for _ in range(children.take("I"))}
        program = {self.threads[name] for name in ("main", "waiter0", "waiter1", "sleeper", "spinner", "ticker",
                                                   "collector")}
        self.assertEqual(program, members)
        self.assertEqual(0, children.take("I"))
        children = Reader(self.client.ok(12, 3, ids(system_group)))
        [children.take("Q") for _ in range(children.take("I"))]
        self.assertEqual([main_group], [children.take("Q") for _ in range(children.take("I"))])

        # CreateString: one String per text.
        first = self.client.ok(1, 11, jstring("\u00e9t\u00e9"))
        self.assertEqual(first, self.client.ok(1, 11, jstring("\u00e9t\u00e9")))
        self.assertEqual("\u00e9t\u00e9", Reader(self.client.ok(10, 1, first)).string())

        # ClassType.SetValues: static fields of each kind, read back.
        counter, stamp, label = (self.field(name) for name in ("counter", "stamp", "label"))
        self.client.ok(3, 2, struct.pack(">QIIiIqI", self.subject, 3, counter, 5, stamp, -3, label) + first)
        values = self.client.ok(2, 6, struct.pack(">QIIII", self.subject, 3, counter, stamp, label))
        self.assertEqual(struct.pack(">IBiBqB", 3, ord("I"), 5, ord("J"), -3, ord("s")) + first, values)

    # ---- invoke hand-over

    def test_invoke_refusals(self):
        waiter = self.threads["waiter0"]
        twice = self.methods[("twice", "(I)I")]
        arguments = struct.pack(">IBi", 1, ord("I"), 4)
        static_invoke = lambda thread, method: self.client.command(
            3, 3, struct.pack(">QQI", self.subject, thread, method) + arguments + struct.pack(">I", 0))[0]
        self.assertEqual(10, static_invoke(0x7FFFFFFF, twice))
        self.assertEqual(23, static_invoke(waiter, 0))
        self.assertEqual(13, static_invoke(waiter, twice), "running")
        self.client.ok(11, 2, struct.pack(">Q", waiter))
        try:
            self.assertEqual(13, static_invoke(waiter, twice), "suspended by ThreadReference.Suspend: no event")
            # The object must be an instance of the method's class.
            to_string = self.methods[("toString", "()Ljava/lang/String;")]
            task = self.static("task")[1]
            self.assertEqual(103, self.client.command(9, 6, struct.pack(">QQQII", task, waiter, self.subject, to_string, 0)
                                                      + struct.pack(">I", 0))[0])
        finally:
            self.client.ok(11, 3, struct.pack(">Q", waiter))

    def test_invokes_on_a_thread_stopped_at_a_breakpoint(self):
        tick = self.methods[("tick", "()V")]
        location = struct.pack(">BQIQ", 1, self.subject, tick, 0)
        request = struct.unpack(">I", self.client.ok(15, 1, struct.pack(">BBIB", 2, 1, 1, 7) + location))[0]
        packet, _, _ = self.client.read_packet()
        event = Reader(packet[11:])
        self.assertEqual((1, 1, 2, request), event.take("BIBI"), "a breakpoint, policy EVENT_THREAD")
        ticker = event.take("Q")
        self.assertEqual(self.threads["ticker"], ticker)
        self.client.ok(15, 2, struct.pack(">BI", 2, request))
        no_exception = b"L" + struct.pack(">Q", 0)
        single = struct.pack(">I", 1)
        try:
            # The reply carries the command's id (the client checks it); the thread stops again.
            twice = self.methods[("twice", "(I)I")]
            self.assertEqual((0, b"I" + struct.pack(">i", 42) + no_exception),
                             self.client.command(3, 3, struct.pack(">QQIIBi", self.subject, ticker, twice, 1, ord("I"),
                                                                   21) + single))
            self.assertEqual(1, struct.unpack(">I", self.client.ok(11, 12, struct.pack(">Q", ticker)))[0])

            # NewInstance: a Subject made by its constructor on the ticker.
            init = self.methods[("<init>", "()V")]
            error, reply = self.client.command(3, 4, struct.pack(">QQII", self.subject, ticker, init, 0) + single)
            self.assertEqual((0, ord("L"), no_exception), (error, reply[0], reply[9:]))
            made = struct.unpack(">Q", reply[1:9])[0]
            self.assertEqual(struct.pack(">BQ", 1, self.subject), self.client.ok(9, 1, struct.pack(">Q", made)))
            self.assertEqual(struct.pack(">IBi", 1, ord("I"), 7),
                             self.client.ok(9, 2, struct.pack(">QII", made, 1, self.field("field"))))

            # What the method threw, not a wrapper, with a void value.
            fail = self.methods[("fail", "()V")]
            error, reply = self.client.command(3, 3, struct.pack(">QQII", self.subject, ticker, fail, 0) + single)
            self.assertEqual((0, b"V", ord("L")), (error, reply[:1], reply[1]))
            thrown = struct.unpack(">Q", reply[2:])[0]
            self.assertEqual(struct.pack(">BQ", 1, self.class_id("Ljava/lang/IllegalStateException;")),
                             self.client.ok(9, 1, struct.pack(">Q", thrown)))

            # An interface method runs the object's implementation.
            runnable = self.class_id("Ljava/lang/Runnable;")
            run = self.members(2, 5, runnable)[("run", "()V")]
            task = self.static("task")[1]
            self.assertEqual((0, b"V" + no_exception),
                             self.client.command(9, 6, struct.pack(">QQQII", task, ticker, runnable, run, 0) + single))
            counter = self.class_id("LSubject$Counter;")
            count = self.members(2, 4, counter)[("count", "I")]
            self.assertEqual(struct.pack(">IBi", 1, ord("I"), 10), self.client.ok(9, 2, struct.pack(">QII", task, 1, count)))

            # Object.toString runs the override, or Object's own with INVOKE_NONVIRTUAL.
            object_class = self.class_id("Ljava/lang/Object;")
            to_string = self.members(2, 5, object_class)[("toString", "()Ljava/lang/String;")]
            instance = self.static("instance")[1]
            texts = []
            for options in (1, 3):
                error, reply = self.client.command(9, 6, struct.pack(">QQQIII", instance, ticker, object_class, to_string,
                                                                     0, options))
                self.assertEqual((0, ord("s")), (error, reply[0]))
                self.assertEqual(no_exception, reply[9:])
                texts.append(Reader(self.client.ok(10, 1, reply[1:9])).string())
            self.assertTrue(texts[0].startswith("Subject("), texts)
            self.assertTrue(texts[1].startswith("Subject@"), texts)
        finally:
            self.client.ok(11, 3, struct.pack(">Q", ticker))


if __name__ == "__main__":
    vmrun.main()
