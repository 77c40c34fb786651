"""The debug server seen from a raw JDWP client: exact bytes of the handshake, the VM_START
event and the VirtualMachine, type and thread replies; error codes; connections that end in
every way; and the VM started with -debug without a debugger or with its port taken. Every
VM listens on its own free port of 127.0.0.1; every wait is bounded."""
import collections
import contextlib
import os
import socket
import struct
import subprocess
import sys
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


free_port = vmrun.free_port
BIND_ERROR = b"[JDWP] Transport error, error code = 99"


class DebugVM:
    """quirn -debug:<port>[,suspend=y] -cp <classes> <main> [args], its output collected as it comes.
    host: the host's java with its JDWP agent instead (to compare against). Without a port the
    VM gets a free one, and another when that one is taken before the VM binds it."""

    def __init__(self, port=None, suspend=True, wait=False, classes=CLASSES, args=(), host=False, main="Main",
                 verbose=False):
        """wait: Main reads a line from standard input (write_line) before it goes on. verbose:
        the debug server's traces (-debug:...,verbose)."""
        self.fixed_port = port is not None
        self.host = host
        self.verbose = verbose
        self.arguments = list(args) + (["wait"] if wait else [])
        self.suspend = suspend
        self.classes = classes
        self.main = main
        self._spawn(port if port is not None else free_port())

    def _spawn(self, port):
        self.port = port
        environment = dict(os.environ, QUIRNNOGDB="1")
        if self.host:
            option = "-agentlib:jdwp=transport=dt_socket,server=y,suspend=%s,address=127.0.0.1:%d" % (
                "y" if self.suspend else "n", port)
            command = ["java", option, "-cp", self.classes, self.main] + self.arguments
        else:
            option = "-debug:%d%s%s" % (port, ",suspend=y" if self.suspend else "", ",verbose" if self.verbose else "")
            command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn"), option, "-cp",
                                        self.classes, self.main] + self.arguments
        self.process = subprocess.Popen(command, env=environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.stdout = b""
        self.stderr = b""
        self.lock = threading.Lock()
        self.readers = [threading.Thread(target=self._pump, args=(self.process.stdout, "stdout"), daemon=True),
                        threading.Thread(target=self._pump, args=(self.process.stderr, "stderr"), daemon=True)]
        for reader in self.readers:
            reader.start()

    def _taken(self):
        with self.lock:
            return BIND_ERROR in self.stdout or b"bind failed" in self.stderr

    def wait_listening(self):
        """Until the VM holds the listening socket of its port; a VM whose port was taken meanwhile
        is started again on another one."""
        deadline = time.time() + WAIT
        while not vmrun.owns_listener(self.process.pid, self.port):
            if not self.fixed_port and self._taken():
                self.kill()
                self._spawn(free_port())
                continue
            if self.process.poll() is not None:
                raise AssertionError("VM ended before it listened: %r %r" % (self.stdout, self.stderr))
            if time.time() > deadline:
                raise AssertionError("VM not listening in time: %r %r" % (self.stdout, self.stderr))
            time.sleep(0.1)

    def descriptors(self):
        """Descriptors the VM's process holds open (the emulator's own included)."""
        return len(os.listdir("/proc/%d/fd" % self.process.pid))

    def report(self):
        with self.lock:
            return "VM standard output:\n%s\nVM standard error:\n%s" % (
                self.stdout.decode("utf-8", "replace")[-6000:], self.stderr.decode("utf-8", "replace")[-6000:])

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
    """A raw JDWP client on 127.0.0.1. It keeps its last packets for a failure's report."""

    def __init__(self, port, handshake=b"JDWP-Handshake"):
        self.log = collections.deque(maxlen=16)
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
        packet = header + self.read_exactly(length - 11)
        self.log.append("got  " + packet[:64].hex())
        return packet, packet_id, flags

    def send(self, command_set, command, data=b""):
        """Sends a command without waiting; answers its id."""
        self.next_id += 1
        packet = struct.pack(">IIBBB", 11 + len(data), self.next_id, 0, command_set, command) + data
        self.log.append("sent " + packet[:64].hex())
        self.socket.sendall(packet)
        return self.next_id

    def reset(self):
        """Ends the connection with a reset instead of an orderly close."""
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.socket.close()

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


@contextlib.contextmanager
def explained(vm):
    """A failure inside prints the VM's output and the last packets of every client made
    inside (the list it yields) first; the clients are closed at the end."""
    clients = []
    try:
        yield clients
    except BaseException:
        print(vm.report(), file=sys.stderr)
        for number, client in enumerate(clients):
            print("client %d, last packets:\n  %s" % (number, "\n  ".join(client.log)), file=sys.stderr)
        raise
    finally:
        for client in clients:
            client.close()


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
        vm = DebugVM(wait=True)
        try:
            vm.wait_listening()
            port = vm.port
            with explained(vm) as clients:
                client = Client(port)
                clients.append(client)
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

                # Main, loaded before the VM waited for its debugger, now runs up to its read: it
                # is listed once linked and initialised.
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
                clients.append(client)
                self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
                event, _, _ = client.read_packet()
                self.assertEqual(1, struct.unpack(">Q", event[-8:])[0], "the first ID after Dispose is 1")
                client.ok(1, 10, struct.pack(">I", 42))
                self.assertEqual(42, vm.finish())
                self.assertNotIn(b"Main says", vm.stdout)
        finally:
            vm.kill()

    def test_bad_handshake_idle_newcomer_oversized_packet_and_leaving(self):
        vm = DebugVM(wait=True)
        try:
            vm.wait_listening()
            port = vm.port
            with explained(vm) as clients:
                bad = Client(port, handshake=b"JDWP-Handshak!")
                clients.append(bad)
                vm.wait_for("[JDWP] Transport error, error code = 106")
                self.assertEqual(b"", bad.socket.recv(16), "no handshake reply")
                # A connection that never says hello is closed after its time (ETIMEDOUT), and
                # the next debugger gets in.
                idle = Client(port, handshake=None)
                clients.append(idle)
                vm.wait_for("[JDWP] Transport error, error code = 110")
                self.assertEqual(b"", idle.socket.recv(16), "closed without a reply")
                client = Client(port)
                clients.append(client)
                self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
                client.read_packet()
                # One debugger at a time: a second connection ends at once, the session goes on.
                newcomer = Client(port)
                clients.append(newcomer)
                try:
                    ended = newcomer.socket.recv(16) == b""
                except ConnectionResetError:  # closed with its handshake unread
                    ended = True
                self.assertTrue(ended, "a newcomer is refused")
                client.ok(1, 7)
                client.socket.sendall(struct.pack(">IIBBB", 0x7FFFFFFF, 5, 0, 1, 1))
                self.assertEqual(b"", client.socket.recv(16), "the connection ends")
                client = Client(port)
                clients.append(client)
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

    def test_a_debugger_after_many_abandoned_connections_is_answered(self):
        # 150 connections that end before or halfway through the handshake, while one that
        # says nothing holds the server; then a debugger. It waits for its turn (it is not
        # closed), and is answered as soon as the abandoned ones are gone, with no pause for
        # each of them; the server keeps no descriptor of theirs.
        vm = DebugVM(wait=True)
        try:
            vm.wait_listening()
            port = vm.port
            before = vm.descriptors()
            with explained(vm) as clients:
                warm = Client(port)
                clients.append(warm)
                self.assertEqual(b"JDWP-Handshake", warm.read_exactly(14))
                warm.read_packet()
                warm.ok(1, 1)
                warm.close()
                vm.wait_for("[JDWP] Transport error, error code = 0")
                idle = Client(port, handshake=None)
                clients.append(idle)
                for n in range(150):
                    abandoned = socket.create_connection(("127.0.0.1", port), timeout=WAIT)
                    if n % 3 == 1:
                        abandoned.sendall(b"JDWP-Ha")
                    elif n % 3 == 2:
                        abandoned.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    abandoned.close()
                client = Client(port)
                clients.append(client)
                idle.close()
                client.socket.settimeout(60)  # 150 pauses of half a second would take 75 s
                self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
                client.read_packet()
                version = client.ok(1, 1)
                self.assertIn(b"Quirn", version)
                client.close()
                deadline = time.time() + WAIT
                while vm.descriptors() > before and time.time() < deadline:
                    time.sleep(0.1)
                self.assertLessEqual(vm.descriptors(), before)
                vm.write_line()
                self.assertEqual(0, vm.finish())
        finally:
            vm.kill()

    def test_a_reset_ends_the_session_and_the_program_runs_on(self):
        # The jdb fixture stopped at a breakpoint with policy ALL, suspended once more, events
        # held; then the debugger resets its connection.
        vm = DebugVM(classes=JDB_CLASSES, args=["again"])
        try:
            vm.wait_listening()
            with explained(vm) as clients:
                client = Client(vm.port)
                clients.append(client)
                self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
                client.event()
                main_class, methods = main_class_and_methods(client)
                twice = methods["twice"]
                index = line_index(client, main_class, twice, marked_line("twice"))
                location = struct.pack(">BQIQ", 1, main_class, twice, index)
                client.ok(15, 1, struct.pack(">BBIB", 2, 2, 1, 7) + location)
                client.ok(1, 9)
                vm.write_line()
                event = Reader(client.event())
                self.assertEqual((2, 1, 2), event.take("BIB"), "a breakpoint, policy ALL")
                client.ok(1, 8)
                client.ok(1, 15)
                client.reset()
                vm.wait_for("[JDWP] Transport error, error code = 104")
                # Breakpoint gone, every thread resumed: main runs up to its second read.
                vm.wait_for("waiting again\n")
                self.assertIn(b"twice 42 84\ncaught thrown\nMain(7)\nlater\n", vm.stdout)

                again = Client(vm.port)
                clients.append(again)
                self.assertEqual(b"JDWP-Handshake", again.read_exactly(14))
                start = Reader(again.event())
                self.assertEqual((2, 1, 90, 0), start.take("BIBI"))
                self.assertEqual(1, start.take("Q"), "a fresh ID table")
                again.ok(1, 9)
                vm.write_line()
                kinds = []
                try:
                    while True:
                        event = Reader(again.event())
                        event.take("BI")
                        kinds.append(event.take("B"))
                except (EOFError, ConnectionError):
                    pass
                self.assertEqual([99], kinds, "VM_DEATH: the events the first debugger held are free")
                self.assertEqual(3, vm.finish(), "the program's own status")
                self.assertIn(b"done again\n", vm.stdout)
        finally:
            vm.kill()

    def test_classes_by_signature_and_the_class_traces(self):
        vm = DebugVM(classes=JDB_CLASSES, verbose=True)
        try:
            vm.wait_listening()
            with explained(vm) as clients:
                client = Client(vm.port)
                clients.append(client)
                self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
                client.event()
                everything = Reader(client.ok(1, 3)).take("I")

                def found(signature):
                    reply = Reader(client.ok(1, 2, jstring(signature)))
                    entries = [reply.take("BQI") for _ in range(reply.take("I"))]
                    self.assertEqual(len(reply.data), reply.at, signature)
                    return entries

                main = found("LMain;")
                self.assertEqual(1, len(main))
                # The pattern is the signature without one leading 'L' and one trailing ';'; a '*'
                # makes what comes before it a prefix; array and primitive classes are never listed.
                rows = [("Main", main), ("Main;", main), ("LMain", main), ("[LMain;", []), ("[I", []), ("I", []),
                        ("LMai*", main), ("LNoSuch*", [])]
                for signature, expected in rows:
                    self.assertEqual(expected, found(signature), signature)
                self.assertEqual(everything, len(found("*")))
                package = found("Ljava/lang/*")
                self.assertGreater(len(package), 10)
                for _, class_id, _ in package:
                    self.assertTrue(Reader(client.ok(2, 1, struct.pack(">Q", class_id))).string().startswith("Ljava/lang/"))
                vm.wait_for("---- getLoadedClasses(LMain;)class=Main")
                vm.wait_for("---- getLoadedClasses([I)")

                main_class = main[0][1]
                fields = Reader(client.ok(2, 4, struct.pack(">Q", main_class)))
                ids = {}
                for _ in range(fields.take("I")):
                    field_id = fields.take("I")
                    ids[fields.string()] = field_id
                    fields.string()
                    fields.take("I")
                vm.wait_for("ooQuirnDebugSupport::getClassFields() class: Main\n\t-> [0] name: field, type: I mod "
                            "0x00000000\n\t-> [1] name: stop, type: Z mod 0x00000048\n")
                values = client.ok(2, 6, struct.pack(">QIII", main_class, 2, ids["field"], ids["stop"]))
                self.assertEqual(struct.pack(">IBB", 1, ord("Z"), 0), values, "only the static field has a value")
                vm.wait_for("ooQuirnDebugSupport::getClassValues() called.\nfield=Main.field(I)\nfield=Main.stop(Z)\n"
                            "->is static.\n")
                client.ok(1, 10, struct.pack(">I", 0))
                self.assertEqual(0, vm.finish())
        finally:
            vm.kill()

    def test_a_debugger_gone_during_an_invoke_holds_nobody(self):
        # main stopped at a breakpoint (policy EVENT_THREAD) runs block, which reads a line; the
        # debugger resets meanwhile. When block returns, its reply has nowhere to go and main,
        # whose session has ended, runs on instead of waiting for a debugger to come.
        vm = DebugVM(classes=JDB_CLASSES, args=["again"])
        try:
            vm.wait_listening()
            with explained(vm) as clients:
                client = Client(vm.port)
                clients.append(client)
                self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
                client.event()
                main_class, methods = main_class_and_methods(client)
                index = line_index(client, main_class, methods["twice"], marked_line("twice"))
                location = struct.pack(">BQIQ", 1, main_class, methods["twice"], index)
                client.ok(15, 1, struct.pack(">BBIB", 2, 1, 1, 7) + location)
                client.ok(1, 9)
                vm.write_line()
                event = Reader(client.event())
                self.assertEqual((1, 1, 2), event.take("BIB"))
                event.take("I")
                thread = event.take("Q")
                client.send(3, 3, struct.pack(">QQIII", main_class, thread, methods["block"], 0, 1))
                client.reset()
                vm.wait_for("[JDWP] Transport error, error code = 104")
                vm.write_line()
                vm.wait_for("waiting again\n")
                vm.write_line()
                self.assertEqual(3, vm.finish())
                self.assertIn(b"twice 42 84\n", vm.stdout)
        finally:
            vm.kill()

    def test_version_while_a_thread_holds_the_properties(self):
        # The properties a debugger asks for first are not read through Java: a thread that
        # holds the table's monitor (or was suspended inside it) cannot make the reply wait.
        vm = DebugVM(suspend=False, args=["props"])
        try:
            vm.wait_listening()
            vm.wait_for("holding the properties\n")
            with explained(vm) as clients:
                client = Client(vm.port)
                clients.append(client)
                self.assertEqual(b"JDWP-Handshake", client.read_exactly(14))
                client.socket.settimeout(60)
                version = Reader(client.ok(1, 1))
                version.string()
                self.assertEqual((1, 0), version.take("II"))
                self.assertEqual("1.6.0", version.string(), "java.version is not set")
                self.assertEqual("Quirn NOR-Q", version.string())
                paths = Reader(client.ok(1, 13))
                paths.string()  # java.home
                entries = [paths.string() for _ in range(paths.take("I"))]
                self.assertEqual(0, paths.take("I"), "no boot class path")
                self.assertEqual(len(paths.data), paths.at)
                self.assertEqual(CLASSES, entries[-1], entries)
                self.assertIn("System.qar", entries[0])
                client.close()
                vm.write_line()
                self.assertEqual(0, vm.finish())
                self.assertIn(b"Main says 42 after 3\n", vm.stdout)
        finally:
            vm.kill()


def main_class_and_methods(client):
    """The class ID of the jdb fixture's Main and its methods by name."""
    found = Reader(client.ok(1, 2, jstring("LMain;")))
    assert found.take("I") == 1
    found.take("B")
    main_class = found.take("Q")
    methods = Reader(client.ok(2, 5, struct.pack(">Q", main_class)))
    by_name = {}
    for _ in range(methods.take("I")):
        method_id = methods.take("I")
        by_name[methods.string()] = method_id
        methods.string()
        methods.take("I")
    return main_class, by_name


def line_index(client, class_id, method_id, line):
    """The code index of a line of a method (Method.LineTable)."""
    table = Reader(client.ok(6, 1, struct.pack(">QI", class_id, method_id)))
    table.take("QQ")
    for _ in range(table.take("I")):
        index, number = table.take("QI")
        if number == line:
            return index
    raise AssertionError("no line %d" % line)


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
        vm = DebugVM(classes=JDB_CLASSES, args=["wait"], host=HOST)
        client = None
        try:
            vm.wait_listening()
            client = Client(vm.port)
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
            # Stopped at the breakpoint: running, and suspended by the debugger.
            self.assertEqual(struct.pack(">II", 1, 1), client.ok(11, 4, ids.pack("o", main_thread)))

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
        for _ in range(5):
            vm = DebugVM(suspend=False)
            try:
                self.assertEqual(0, vm.finish())
            finally:
                vm.kill()
            if BIND_ERROR not in vm.stdout:  # else the port was taken before the VM bound it
                break
        self.assertEqual(("[JDWP] Debug server running at port %d ...\nMain says 42 after 3\n" % vm.port).encode(),
                         vm.stdout)
        self.assertIn(b"Quirn VM version 4.4.022 (BUILD:0003) (DEBUG MODE)\n", vm.stderr)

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
        for _ in range(5):
            port = free_port()
            result = vmrun.quirn("-debug:127.0.0.1:%d" % port, "-cp", CLASSES, "Main", timeout=WAIT,
                                 stdin=subprocess.DEVNULL)
            if BIND_ERROR.decode() not in result.stdout:  # else the port was taken meanwhile
                break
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
