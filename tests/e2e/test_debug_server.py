"""The debug server seen from a raw JDWP client: exact bytes of the handshake, the VM_START
event and the VirtualMachine, type and thread replies; error codes; connections that end in
every way; and the VM started with -debug without a debugger or with its port taken. Every
VM listens on its own free port of 127.0.0.1; every wait is bounded."""
import os
import socket
import struct
import subprocess
import threading
import time
import unittest

import vmrun

CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "jdwp")
JDB_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "jdb")
JDB_SOURCES = os.path.join(os.path.abspath(vmrun.SRC), "tests", "e2e", "fixtures", "jdb")
WAIT = 240  # seconds: the emulator is slow
# QUIRN_TEST_HOST_JVM=1 runs the debugger scenarios against the host's java instead of quirn,
# which checks the expected texts and bytes against a reference.
HOST = os.environ.get("QUIRN_TEST_HOST_JVM") == "1"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class DebugVM:
    """quirn -debug:<port>[,suspend=y] -cp <classes> <main> [args], its output collected as it comes.
    host: the host's java with its JDWP agent instead (to compare against)."""

    def __init__(self, port, suspend=True, wait=False, classes=CLASSES, args=(), host=False, main="Main"):
        """wait: Main reads a line from standard input (write_line) before it goes on."""
        self.port = port
        self.host = host
        arguments = list(args) + (["wait"] if wait else [])
        environment = dict(os.environ, QUIRNNOGDB="1")
        if host:
            option = "-agentlib:jdwp=transport=dt_socket,server=y,suspend=%s,address=127.0.0.1:%d" % (
                "y" if suspend else "n", port)
            command = ["java", option, "-cp", classes, main] + arguments
        else:
            option = "-debug:%d%s" % (port, ",suspend=y" if suspend else "")
            command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn"), option, "-cp", classes,
                                        main] + arguments
        self.process = subprocess.Popen(command, env=environment,
                                        stdin=subprocess.PIPE if "wait" in arguments else subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.stdout = b""
        self.stderr = b""
        self.lock = threading.Lock()
        self.readers = [threading.Thread(target=self._pump, args=(self.process.stdout, "stdout"), daemon=True),
                        threading.Thread(target=self._pump, args=(self.process.stderr, "stderr"), daemon=True)]
        for reader in self.readers:
            reader.start()

    def wait_listening(self):
        if self.host:
            self.wait_for("Listening for transport dt_socket at address: %d" % self.port)
        else:
            self.wait_for("[JDWP] Debug server running at port %d ..." % self.port)

    def _pump(self, stream, name):
        while True:
            chunk = stream.read1(4096) if hasattr(stream, "read1") else stream.read(1)
            if not chunk:
                return
            with self.lock:
                setattr(self, name, getattr(self, name) + chunk)

    def wait_for(self, text, stream="stdout", count=1):
        deadline = time.time() + WAIT
        while time.time() < deadline:
            with self.lock:
                if getattr(self, stream).count(text.encode()) >= count:
                    return
            if self.process.poll() is not None:
                time.sleep(0.5)
                with self.lock:
                    if getattr(self, stream).count(text.encode()) >= count:
                        return
                raise AssertionError("VM ended without %r on %s: %r %r" % (text, stream, self.stdout, self.stderr))
            time.sleep(0.1)
        raise AssertionError("no %r on %s in time: %r %r" % (text, stream, self.stdout, self.stderr))

    def write_line(self):
        self.process.stdin.write(b"go\n")
        self.process.stdin.flush()

    def finish(self):
        try:
            status = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise
        for reader in self.readers:
            reader.join(timeout=30)
        return status

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            if stream is not None:
                stream.close()


class Client:
    """A raw JDWP client on 127.0.0.1."""

    def __init__(self, port, handshake=b"JDWP-Handshake"):
        deadline = time.time() + WAIT
        while True:
            try:
                self.socket = socket.create_connection(("127.0.0.1", port), timeout=WAIT)
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.3)
        self.socket.settimeout(WAIT)
        self.next_id = 100
        self.events = []  # command packets from the VM read while waiting for a reply
        self.replies = {}  # replies read while waiting for another one: id -> (error, data)
        if handshake is not None:
            self.socket.sendall(handshake)

    def read_exactly(self, count):
        data = b""
        while len(data) < count:
            chunk = self.socket.recv(count - len(data))
            if not chunk:
                raise EOFError("connection closed after %d of %d bytes" % (len(data), count))
            data += chunk
        return data

    def read_packet(self):
        header = self.read_exactly(11)
        length, packet_id, flags = struct.unpack(">IIB", header[:9])
        return header + self.read_exactly(length - 11), packet_id, flags

    def send(self, command_set, command, data=b""):
        """Sends a command without waiting; answers its id."""
        self.next_id += 1
        self.socket.sendall(struct.pack(">IIBBB", 11 + len(data), self.next_id, 0, command_set, command) + data)
        return self.next_id

    def reply(self, packet_id):
        """(error code, reply data) of the reply with this id; events and other replies read
        meanwhile are kept."""
        while packet_id not in self.replies:
            packet, read_id, flags = self.read_packet()
            if flags == 0x80:
                self.replies[read_id] = (struct.unpack(">H", packet[9:11])[0], packet[11:])
            else:
                assert packet[9:11] == b"\x40\x64", packet
                self.events.append(packet[11:])
        return self.replies.pop(packet_id)

    def event(self):
        """The data of the next Composite event packet."""
        if self.events:
            return self.events.pop(0)
        packet, _, flags = self.read_packet()
        assert flags == 0 and packet[9:11] == b"\x40\x64", packet
        return packet[11:]

    def command(self, command_set, command, data=b""):
        """Sends a command and answers (error code, reply data)."""
        return self.reply(self.send(command_set, command, data))

    def ok(self, command_set, command, data=b""):
        error, reply = self.command(command_set, command, data)
        assert error == 0, (command_set, command, error)
        return reply

    def close(self):
        self.socket.close()


def marked_line(marker):
    """The line of the jdb fixture that carries the comment "// @<marker>"."""
    for name in sorted(os.listdir(JDB_SOURCES)):
        with open(os.path.join(JDB_SOURCES, name)) as source:
            for number, line in enumerate(source, 1):
                if line.rstrip().endswith("// @" + marker):
                    return number
    raise KeyError(marker)


def jstring(text):
    data = text.encode()
    return struct.pack(">I", len(data)) + data


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, fmt):
        values = struct.unpack_from(">" + fmt, self.data, self.at)
        self.at += struct.calcsize(">" + fmt)
        return values if len(values) > 1 else values[0]

    def string(self):
        length = self.take("I")
        text = self.data[self.at:self.at + length].decode()
        self.at += length
        return text


class Ids:
    """Packs and reads IDs in the sizes the VM gives (VirtualMachine.IDSizes)."""

    def __init__(self, client):
        sizes = struct.unpack(">IIIII", client.ok(1, 7))
        self.field, self.method, self.object, self.type, self.frame = ("I" if size == 4 else "Q" for size in sizes)

    def pack(self, kinds, *values):
        """kinds: one letter per value; f m o t r for IDs, others as struct."""
        fmt = "".join({"f": self.field, "m": self.method, "o": self.object, "t": self.type, "r": self.frame}.get(k, k)
                      for k in kinds)
        return struct.pack(">" + fmt, *values)

    def take(self, reader, kinds):
        fmt = "".join({"f": self.field, "m": self.method, "o": self.object, "t": self.type, "r": self.frame}.get(k, k)
                      for k in kinds)
        return reader.take(fmt)


@unittest.skipIf(HOST, "the quirn debug server's own texts")
class RawClientTest(unittest.TestCase):
    def test_session_bytes_errors_dispose_and_exit(self):
        port = free_port()
        vm = DebugVM(port, wait=True)
        try:
            vm.wait_for("[JDWP] Debug server running at port %d ..." % port)
            client = Client(port)
            self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
            event, event_id, flags = client.read_packet()
            self.assertEqual(29, len(event))
            self.assertEqual((29, 1, 0, 64, 100), struct.unpack(">IIBBB", event[:11]))
            policy, count, kind, request, thread = struct.unpack(">BIBIQ", event[11:])
            self.assertEqual((2, 1, 90, 0), (policy, count, kind, request))
            self.assertEqual("DebugServer[%d]" % port, Reader(client.ok(11, 1, struct.pack(">Q", thread))).string())

            self.assertEqual(struct.pack(">IIIII", 4, 4, 8, 8, 4), client.ok(1, 7))
            version = Reader(client.ok(1, 1))
            self.assertEqual("Quirn VM Version 4.4.022 (BUILD:0003).\nQuirn Debug Wire Protocol version 1.4.0.0.\n",
                             version.string())
            self.assertEqual((1, 0), version.take("II"))
            version.string()
            self.assertEqual("Quirn NOR-Q", version.string())
            self.assertEqual(bytes([1, 1, 1, 0, 1, 1, 1]), client.ok(1, 12))

            objects = Reader(client.ok(1, 2, jstring("Ljava/lang/Object;")))
            self.assertEqual((1, 1), objects.take("IB"))
            object_class = objects.take("Q")
            self.assertEqual(6, objects.take("I"))
            self.assertEqual(len(objects.data), objects.at, "no signature in the entries")
            self.assertEqual(struct.pack(">I", 0), client.ok(1, 2, jstring("[Ljava/lang/Object;")))

            threads = Reader(client.ok(1, 4))
            names = {}
            for _ in range(threads.take("I")):
                thread_id = threads.take("Q")
                names[Reader(client.ok(11, 1, struct.pack(">Q", thread_id))).string()] = thread_id
            self.assertIn("DebugServer[%d]" % port, names)
            main_thread = names["main"]
            # Suspended since the handshake: two more Suspends and one Resume leave it so.
            client.ok(1, 8)
            client.ok(1, 8)
            client.ok(1, 9)
            self.assertEqual(struct.pack(">I", 1), client.ok(11, 4, struct.pack(">Q", main_thread))[4:])
            self.assertEqual(struct.pack(">I", 1), client.ok(11, 12, struct.pack(">Q", main_thread)))
            client.ok(1, 9)
            client.ok(1, 9)
            self.assertEqual(struct.pack(">I", 0), client.ok(11, 12, struct.pack(">Q", main_thread)))
            client.ok(1, 9)
            self.assertEqual(struct.pack(">I", 0), client.ok(11, 12, struct.pack(">Q", main_thread)),
                             "a Resume too many changes nothing")

            # Main, loaded before the VM waited for its debugger, now runs up to its read: it is
            # listed once linked and initialised.
            deadline = time.time() + 120
            while True:
                classes = Reader(client.ok(1, 3))
                listed = {}
                for _ in range(classes.take("I")):
                    tag, class_id = classes.take("BQ")
                    signature = classes.string()
                    listed[signature] = (tag, class_id, classes.take("I"))
                if "LMain;" in listed and listed["LMain;"][2] == 6 or time.time() > deadline:
                    break
                time.sleep(0.2)
            self.assertEqual(6, listed.get("LMain;", (0, 0, None))[2])
            self.assertEqual(2, listed["Ljava/lang/Runnable;"][0])
            self.assertEqual(object_class, listed["Ljava/lang/Object;"][1])
            self.assertFalse([s for s in listed if not s.startswith("L")], "no array or primitive class")
            main_class = listed["LMain;"][1]
            self.assertEqual("Main.java", Reader(client.ok(2, 7, struct.pack(">Q", main_class))).string())

            methods = Reader(client.ok(2, 5, struct.pack(">Q", main_class)))
            found = {}
            for _ in range(methods.take("I")):
                method_id = methods.take("I")
                found[(methods.string(), methods.string())] = method_id
                methods.take("I")
            add = found[("add", "(JI)J")]
            variables = Reader(client.ok(6, 2, struct.pack(">QI", main_class, add)))
            self.assertEqual(4, variables.take("I"), "argCnt counts slots: this, a long, an int")
            # A method ID that is not a method record of the class (or its supertypes) is refused.
            self.assertEqual(23, client.command(6, 1, struct.pack(">QI", main_class, add + 4))[0])
            string_class = listed["Ljava/lang/String;"][1]
            self.assertEqual(23, client.command(6, 1, struct.pack(">QI", string_class, add))[0])

            # Requests: IDs from 1, never reused; modifiers read to the end, five ClassExcludes
            # (as jdb's step sends) all kept; an unknown modifier or a forged method makes none.
            excludes = b"".join(b"\x06" + jstring(p) for p in ("java.*", "javax.*", "sun.*", "com.sun.*", "jdk.*"))
            first = client.ok(15, 1, struct.pack(">BBI", 8, 0, 6) + excludes + b"\x01" + struct.pack(">I", 2))
            self.assertEqual(struct.pack(">I", 1), first)
            self.assertEqual(struct.pack(">I", 2), client.ok(15, 1, struct.pack(">BBI", 6, 1, 0)))
            client.ok(15, 2, struct.pack(">BI", 8, 1))
            self.assertEqual(103, client.command(15, 1, struct.pack(">BBI", 6, 1, 1) + b"\x0b")[0])
            location = struct.pack(">BQIQ", 1, main_class, add + 4, 0)
            self.assertEqual(23, client.command(15, 1, struct.pack(">BBIB", 2, 1, 1, 7) + location)[0])
            self.assertEqual(103, client.command(15, 1, struct.pack(">BBI", 8, 0, 1) + b"\x05\0\0\0\x09ja")[0])
            self.assertEqual(struct.pack(">I", 3), client.ok(15, 1, struct.pack(">BBI", 6, 1, 0)))
            client.ok(15, 3)

            for command_set, command in ((7, 1), (18, 1), (203, 1), (1, 17)):
                self.assertEqual((99, b""), client.command(command_set, command), (command_set, command))
            self.assertEqual((103, b""), client.command(2, 7, b"\0\0\0"), "a packet shorter than its arguments")
            self.assertEqual((103, b""), client.command(1, 10, b"\0\0"), "a short Exit does nothing")
            self.assertEqual(20, client.command(9, 1, struct.pack(">Q", 999999))[0])
            self.assertEqual((0, b"\x01"), client.command(9, 9, struct.pack(">Q", 999999)))

            client.ok(1, 6)
            vm.wait_for("   Replies       : ", "stderr")
            client.close()
            client = Client(port)
            self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
            event, _, _ = client.read_packet()
            self.assertEqual(1, struct.unpack(">Q", event[-8:])[0], "the first ID after Dispose is 1")
            client.ok(1, 10, struct.pack(">I", 42))
            self.assertEqual(42, vm.finish())
            self.assertNotIn(b"Main says", vm.stdout)
        finally:
            vm.kill()

    def test_bad_handshake_oversized_packet_and_leaving(self):
        port = free_port()
        vm = DebugVM(port, wait=True)
        try:
            vm.wait_for("[JDWP] Debug server running at port %d ..." % port)
            bad = Client(port, handshake=b"JDWP-Handshak!")
            vm.wait_for("[JDWP] Transport error, error code = 106")
            self.assertEqual(b"", bad.socket.recv(16), "no handshake reply")
            bad.close()
            client = Client(port)
            self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
            client.read_packet()
            client.socket.sendall(struct.pack(">IIBBB", 0x7FFFFFFF, 5, 0, 1, 1))
            self.assertEqual(b"", client.socket.recv(16), "the connection ends")
            client.close()
            client = Client(port)
            self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
            client.read_packet()
            client.ok(1, 7)
            client.close()
            vm.wait_for("[JDWP] Transport error, error code = 0")
            vm.write_line()
            self.assertEqual(0, vm.finish())
            self.assertIn(b"Main says 42 after 3\n", vm.stdout)
        finally:
            vm.kill()


class EventTest(unittest.TestCase):
    """Breakpoints and invokes on the jdb fixture, started with "wait" so that it first reads a
    line: two breakpoints and a Count 1 one at twice's first line (twice runs twice)."""

    def location_of(self, client, ids, class_id, method_id, line):
        table = Reader(client.ok(6, 1, ids.pack("tm", class_id, method_id)))
        table.take("QQ")
        for _ in range(table.take("I")):
            index, number = table.take("QI")
            if number == line:
                return index
        raise AssertionError("no line %d" % line)

    def breakpoint_event(self, ids, data):
        """(policy, [(request, thread, class, method, index)]) of a Composite of breakpoints."""
        event = Reader(data)
        policy, count = event.take("BI")
        entries = []
        for _ in range(count):
            kind, request = event.take("BI")
            self.assertEqual(2, kind, data)
            thread = ids.take(event, "o")
            tag, class_id, method_id, index = ids.take(event, "BtmQ")
            self.assertEqual(1, tag)
            entries.append((request, thread, class_id, method_id, index))
        self.assertEqual(len(data), event.at)
        return policy, entries

    def test_breakpoint_sets_count_and_invokes(self):
        port = free_port()
        vm = DebugVM(port, classes=JDB_CLASSES, args=["wait"], host=HOST)
        client = None
        try:
            vm.wait_listening()
            client = Client(port)
            self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
            ids = Ids(client)
            start = Reader(client.event())
            self.assertEqual((2, 1, 90, 0), start.take("BIBI"))

            found = Reader(client.ok(1, 2, jstring("LMain;")))
            if found.take("I") == 0:  # the host's VM loads Main after its start: wait for it
                prepare = client.ok(15, 1, struct.pack(">BBIB", 8, 2, 1, 5) + jstring("Main"))
                client.ok(1, 9)
                event = Reader(client.event())
                self.assertEqual((2, 1, 8) + struct.unpack(">I", prepare), event.take("BIBI"))
                ids.take(event, "o")
                event.take("B")
                main_class = ids.take(event, "t")
                client.ok(15, 2, struct.pack(">B", 8) + prepare)
            else:
                found.take("B")
                main_class = ids.take(found, "t")
            threads = Reader(client.ok(1, 4))
            for _ in range(threads.take("I")):
                thread = ids.take(threads, "o")
                if Reader(client.ok(11, 1, ids.pack("o", thread))).string() == "main":
                    main_thread = thread
            methods = Reader(client.ok(2, 5, ids.pack("t", main_class)))
            by_name = {}
            for _ in range(methods.take("I")):
                method_id = ids.take(methods, "m")
                by_name[methods.string()] = method_id
                methods.string()
                methods.take("I")
            twice = by_name["twice"]
            index = self.location_of(client, ids, main_class, twice, marked_line("twice"))
            location = ids.pack("BtmQ", 1, main_class, twice, index)

            def breakpoint(policy, count=None):
                modifiers = [b"\x07" + location]
                if count is not None:
                    modifiers.insert(0, b"\x01" + struct.pack(">I", count))
                data = struct.pack(">BBI", 2, policy, len(modifiers)) + b"".join(modifiers)
                return struct.unpack(">I", client.ok(15, 1, data))[0]

            quiet, stopping, once = breakpoint(0), breakpoint(1), breakpoint(0, count=1)
            self.assertEqual(3, len({quiet, stopping, once}))

            # Main reads its line: a thread only ThreadReference.Suspend-ed raised no event.
            client.ok(1, 9)
            client.ok(11, 2, ids.pack("o", main_thread))
            # INVOKE_SINGLE_THREADED: the thread alone runs and is stopped again as after its event.
            invoke_block = ids.pack("tomII", main_class, main_thread, by_name["block"], 0, 1)
            # THREAD_NOT_SUSPENDED (the host's VM answers INVALID_THREAD)
            self.assertEqual(10 if HOST else 13, client.command(3, 3, invoke_block)[0])
            client.ok(11, 3, ids.pack("o", main_thread))
            vm.write_line()

            policy, entries = self.breakpoint_event(ids, client.event())
            self.assertEqual(1, policy, "NONE and EVENT_THREAD give EVENT_THREAD")
            in_creation_order = [(quiet, main_thread, main_class, twice, index),
                                 (stopping, main_thread, main_class, twice, index),
                                 (once, main_thread, main_class, twice, index)]
            # (the host's VM lists the newest request first)
            self.assertEqual(in_creation_order[::-1] if HOST else in_creation_order, entries)

            # The invoke of block waits for a line; a second one meanwhile is refused.
            first = client.send(3, 3, invoke_block)
            # ALREADY_INVOKING (the host's VM answers INVALID_THREAD)
            self.assertEqual((10 if HOST else 502, b""), client.command(3, 3, invoke_block))
            vm.write_line()
            self.assertEqual((0, b"I" + struct.pack(">i", ord("g")) + b"L" + ids.pack("o", 0)), client.reply(first))
            self.assertEqual([], client.events)

            client.ok(11, 3, ids.pack("o", main_thread))
            policy, entries = self.breakpoint_event(ids, client.event())
            self.assertEqual(1, policy)
            self.assertEqual(sorted([quiet, stopping], reverse=HOST), [entry[0] for entry in entries],
                             "the Count 1 request fired once")
            client.ok(11, 3, ids.pack("o", main_thread))
            kinds = []
            try:
                while True:
                    event = Reader(client.event())
                    event.take("BI")
                    kinds.append(event.take("B"))
            except (EOFError, ConnectionError):
                pass
            self.assertEqual([99], kinds, "VM_DEATH and no more breakpoints")
            self.assertEqual(0, vm.finish())
            self.assertIn(b"twice 42 84\n", vm.stdout)
        finally:
            if client is not None:
                client.close()
            vm.kill()


@unittest.skipIf(HOST, "the quirn debug server's own texts")
class StartTest(unittest.TestCase):
    def test_without_debugger_main_runs(self):
        port = free_port()
        vm = DebugVM(port, suspend=False)
        try:
            self.assertEqual(0, vm.finish())
            self.assertEqual(("[JDWP] Debug server running at port %d ...\nMain says 42 after 3\n" % port).encode(),
                             vm.stdout)
            self.assertIn(b"Quirn VM version 4.4.022 (BUILD:0003) (DEBUG MODE)\n", vm.stderr)
        finally:
            vm.kill()

    def test_port_taken_gives_up_and_main_runs(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen(1)
            port = taken.getsockname()[1]
            vm = DebugVM(port, suspend=False)
            try:
                self.assertEqual(0, vm.finish())
            finally:
                vm.kill()
        self.assertIn(b"[JDWP] Transport error, error code = 99\n"
                      b"[JDWP] TERMINATING DEBUG SERVER (BIND ERROR) - Debug support not available.\n", vm.stdout)
        self.assertIn(b"Main says 42 after 3\n", vm.stdout)

    def test_bad_ports_and_addresses_are_bind_errors(self):
        for option in ("-debug:70000", "-debug:0", "-debug:999.1.1.1:%d" % free_port(), "-debug:localhost:5003"):
            result = vmrun.quirn(option, "-cp", CLASSES, "Main", timeout=WAIT, stdin=subprocess.DEVNULL)
            self.assertEqual(0, result.status, (option, result))
            self.assertIn("[JDWP] Transport error, error code = 99\n", result.stdout, option)
            self.assertIn("Main says 42 after 3\n", result.stdout, option)

    def test_an_explicit_address(self):
        port = free_port()
        result = vmrun.quirn("-debug:127.0.0.1:%d" % port, "-cp", CLASSES, "Main", timeout=WAIT,
                             stdin=subprocess.DEVNULL)
        self.assertEqual(0, result.status, result)
        self.assertEqual("[JDWP] Debug server running at port %d ...\nMain says 42 after 3\n" % port, result.stdout)
        self.assertNotIn("Warning", result.stderr)

    def test_port_taken_with_suspend_keeps_trying(self):
        taken = socket.socket()
        taken.bind(("127.0.0.1", 0))
        taken.listen(1)
        port = taken.getsockname()[1]
        vm = DebugVM(port)
        try:
            vm.wait_for("[JDWP] Transport error, error code = 99", count=2)
            self.assertNotIn(b"Main says", vm.stdout)
            taken.close()
            client = Client(port)
            self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
            client.read_packet()
            client.ok(1, 9)
            client.ok(1, 6)
            client.close()
            self.assertEqual(0, vm.finish())
            self.assertIn(b"Main says 42 after 3\n", vm.stdout)
        finally:
            taken.close()
            vm.kill()


if __name__ == "__main__":
    vmrun.main()
