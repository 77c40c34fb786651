"""The HTTP status server (-Xlumitor) driven by curl and Python's standard library.

One VM serves the pages, the views, the memory feed, slow clients and a string of bad clients
(each test on its own leaves the server as it found it, so any of them runs alone) and must
then end normally; two more show the explicit address form and a taken port.
"""
import html.parser
import os
import select
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vmrun  # noqa: E402

CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "lumitor")
WAIT = 300  # seconds: start-up and each wait under the emulator
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
        "track", "wbr"}
NAMED_PAGES = ["index.html", "systemproperties.html", "availablefonts.html", "awthierarchy.html",
               "desktop.html", "logging_out.html", "logging_err.html", "logging_thrown.html",
               "logging_caught.html", "logging_nwt.html", "profiler_memoryview.html",
               "profiler_heapwalker.html", "profiler_cpuview.html", "profiler_threadview.html",
               "profiler_telemetry.html"]
DEEP_NAME = "a\"<b&'c>"


free_port = vmrun.free_port
BIND_FAILED = "Lumitor: Failed to bind server socket.\n"


class VM:
    """quirn -Xlumitor... -cp <fixtures> Sleeper <stop file>, output collected on threads."""

    @classmethod
    def serving(cls, template):
        """A ready VM whose option is template with a free port for its %d; another port when
        that one was taken before the VM bound it."""
        for _ in range(5):
            port = free_port()
            vm = cls(template % port)
            vm.port = port
            vm.wait_ready()
            if BIND_FAILED not in vm.stdout:
                return vm
            vm.kill()
        raise AssertionError("no free port for the status server")

    def __init__(self, option):
        self.directory = tempfile.mkdtemp(prefix="quirn-lumitor-")
        self.stop_file = os.path.join(self.directory, "stop")
        environment = dict(os.environ)
        environment["QUIRNNOGDB"] = "1"
        command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn"), option, "-cp", CLASSES,
                                    "Sleeper", self.stop_file]
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.stdout = []
        self.stderr = []
        self.ready = threading.Event()
        threading.Thread(target=self._read, args=(self.process.stdout, self.stdout, True), daemon=True).start()
        threading.Thread(target=self._read, args=(self.process.stderr, self.stderr, False), daemon=True).start()

    def _read(self, stream, lines, signal):
        for line in iter(stream.readline, b""):
            lines.append(line.decode("utf-8", "replace"))
            if signal and line.strip() == b"ready":
                self.ready.set()

    def wait_ready(self):
        if not self.ready.wait(WAIT):
            raise AssertionError("no 'ready' from the VM: %r %r" % (self.stdout, self.stderr))

    def finish(self):
        """Lets main return; the status of the process."""
        open(self.stop_file, "w").close()
        try:
            return self.process.wait(WAIT)
        finally:
            self.kill()

    def kill(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, 9)
            self.process.wait()


def connect(port, timeout=WAIT):
    """A connection to the server, retried while the server thread has not listened yet."""
    deadline = time.time() + timeout
    while True:
        try:
            s = socket.create_connection(("127.0.0.1", port), timeout=WAIT)
            return s
        except OSError:
            if time.time() > deadline:
                raise
            time.sleep(0.2)


def read_all(s):
    chunks = []
    try:
        while True:
            data = s.recv(65536)
            if not data:
                break
            chunks.append(data)
    except (ConnectionResetError, socket.timeout):
        pass
    return b"".join(chunks)


def raw_request(port, data):
    s = connect(port)
    try:
        s.sendall(data)
        return read_all(s)
    finally:
        s.close()


def curl(port, path, *extra):
    """(status, headers dict, body) through curl."""
    completed = subprocess.run(["curl", "-s", "-i", "--max-time", str(WAIT)] + list(extra) +
                               ["http://127.0.0.1:%d%s" % (port, path)], stdout=subprocess.PIPE, timeout=WAIT + 30)
    head, _, body = completed.stdout.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    status = int(lines[0].split()[1]) if lines[0].startswith("HTTP/") else None
    headers = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        headers[name.strip().lower()] = value.strip()
    return status, headers, body


class Nesting(html.parser.HTMLParser):
    """Balanced, properly nested elements (void elements aside)."""

    def __init__(self):
        super().__init__()
        self.stack = []
        self.errors = []

    def handle_starttag(self, tag, attrs):
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        pass

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.errors.append("</%s> closes %r" % (tag, self.stack))
        else:
            self.stack.pop()


def check_html(test, text, where):
    parser = Nesting()
    parser.feed(text)
    parser.close()
    test.assertEqual([], parser.errors, where)
    test.assertEqual([], parser.stack, where)


def read_frames(s, count):
    data = b""
    while len(data) < 16 * count:
        chunk = s.recv(16 * count - len(data))
        if not chunk:
            break
        data += chunk
    return [struct.unpack(">IIII", data[i:i + 16]) for i in range(0, len(data) - len(data) % 16, 16)]


class StatusServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.vm = VM.serving("-Xlumitor:%d")
        cls.port = cls.vm.port
        connect(cls.port).close()
        with open(os.path.join(vmrun.SRC, "debug", "status", "pages", "header.html"), "rb") as f:
            cls.header = f.read()
        with open(os.path.join(vmrun.SRC, "debug", "status", "pages", "footer.html"), "rb") as f:
            cls.footer = f.read()

    @classmethod
    def tearDownClass(cls):
        # Whatever the tests did, the program ends normally and the server said nothing.
        status = cls.vm.finish()
        output = "".join(cls.vm.stdout + cls.vm.stderr)
        assert status == 0, output
        assert "done\n" in cls.vm.stdout, output
        assert [line for line in cls.vm.stdout if line.startswith("Lumitor:")] == [], output

    def get_ok(self):
        status, _, body = curl(self.port, "/about.txt")
        self.assertEqual(200, status)
        self.assertIn(b"Quirn VM status server", body)

    def test_pages(self):
        for path in ["/", "/x.htm", "/foo.html"] + ["/" + page for page in NAMED_PAGES]:
            status, headers, body = curl(self.port, path)
            self.assertEqual(200, status, path)
            self.assertEqual("text/html", headers.get("content-type"), path)
            self.assertTrue(body.startswith(self.header), path)
            self.assertTrue(body.endswith(self.footer), path)
            check_html(self, body.decode("utf-8"), path)
            if path.endswith("desktop.html"):
                self.assertIn(b"Not implemented yet.", body)
        for path in ["/", "/x.htm", "/foo.html", "/index.html", "/profiler_memoryview.html"]:
            body = curl(self.port, path)[2]
            self.assertIn(b'<applet name="Profiler" archive="profiler.zip"', body, path)

    def test_files_and_errors(self):
        with open(os.path.join(vmrun.SRC, "debug", "status", "pages", "quirn.gif"), "rb") as f:
            gif = f.read()
        for path in ["/quirn.gif", "/quirn.gif?x=1", "//quirn.gif"]:
            status, headers, body = curl(self.port, path)
            self.assertEqual((200, "image/gif", str(len(gif)), gif),
                             (status, headers.get("content-type"), headers.get("content-length"), body), path)
        for path in ["/about.txt", "/about.txt?x=1"]:
            status, headers, body = curl(self.port, path)
            self.assertEqual(200, status)
            self.assertEqual("text/plain", headers.get("content-type"))
            self.assertEqual(str(len(body)), headers.get("content-length"))
        status, headers, body = curl(self.port, "/lumitor.css")
        self.assertEqual((200, "text/css"), (status, headers.get("content-type")))

        error = b"<html><body><h2>Error: 400</h2></body></html>"
        status, headers, body = curl(self.port, "/missing.txt")
        self.assertEqual((400, "text/html", error), (status, headers.get("content-type"), body))
        check_html(self, body.decode(), "error page")
        status, _, body = curl(self.port, "/", "-X", "POST")
        self.assertEqual((501, b"<html><body><h2>Error: 501</h2></body></html>"), (status, body))
        # Python's client reads the status line without a reason phrase too.
        import http.client
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=WAIT)
        connection.request("DELETE", "/")
        self.assertEqual(501, connection.getresponse().status)
        connection.close()

    def test_views(self):
        status, headers, body = curl(self.port, "/threads.xml")
        self.assertEqual((200, "text/xml"), (status, headers.get("content-type")))
        root = ET.fromstring(body)
        self.assertEqual("ThreadView", root.tag)
        threads = root.findall("thread")
        names = [t.get("name") for t in threads]
        for name in ("main", "Lumitor Server", "Lumitor Request Handler", DEEP_NAME):
            self.assertIn(name, names)
        deep = threads[names.index(DEEP_NAME)]
        traces = deep.findall("stacktrace/trace")
        self.assertEqual(50, len(traces))
        self.assertEqual("Sleeper", traces[-1].get("class"))
        self.assertEqual("descend", traces[-1].get("method"))
        for thread in threads:
            self.assertLessEqual(len(thread.findall("stacktrace/trace")), 50)
            self.assertIn(thread.get("type"), ("system", "user", "main", "OS"))

        status, headers, body = curl(self.port, "/memoryview_class.xml")
        self.assertEqual((200, "text/xml"), (status, headers.get("content-type")))
        root = ET.fromstring(body)
        self.assertEqual("ClassView", root.tag)
        instances = root.findall("instance")
        self.assertIn("java/lang/String", [i.get("name") for i in instances])
        for instance in instances:
            int(instance.get("count"))
            int(instance.get("size"))

    def check_frames(self, frames):
        for frame in frames:
            self.assertLessEqual(frame[1], frame[0])
            self.assertEqual(frame[:2], frame[2:])
            self.assertGreater(frame[0], 0)

    def test_memory_feed(self):
        completed = subprocess.run(["curl", "-s", "--http0.9", "--max-time", "4",
                                    "http://127.0.0.1:%d/memory.cgi" % self.port],
                                   stdout=subprocess.PIPE, timeout=WAIT)
        data = completed.stdout
        self.assertGreaterEqual(len(data), 32)
        self.check_frames([struct.unpack(">IIII", data[i:i + 16]) for i in range(0, len(data) - 15, 16)])
        feeds = []
        try:
            # A feed whose client went away is counted until its next send fails.
            deadline = time.time() + WAIT
            while len(feeds) < 5:
                s = connect(self.port)
                s.sendall(b"GET /memory.cgi HTTP/1.0\r\n\r\n")
                first = read_frames(s, 1)
                if first and first[0][0] != struct.unpack(">I", b"HTTP")[0]:
                    feeds.append(s)
                    continue
                s.close()
                self.assertLess(time.time(), deadline, "a sixth feed is refused while five run")
                time.sleep(1)
            for s in feeds:
                self.check_frames(read_frames(s, 2))
            reply = raw_request(self.port, b"GET /memory.cgi HTTP/1.0\r\n\r\n")
            self.assertTrue(reply.startswith(b"HTTP/1.0 503\r\n"), reply)
            self.assertTrue(reply.endswith(b"<html><body><h2>Error: 503</h2></body></html>"), reply)
        finally:
            for s in feeds:
                s.close()
        self.get_ok()

    def test_bad_clients(self):
        self.assertEqual(b"", raw_request(self.port, b"BOGUS\r\n\r\n"))
        self.get_ok()
        raw_request(self.port, bytes(range(1, 256)) * 8)
        self.get_ok()
        s = connect(self.port)
        try:
            s.sendall(b"GET /" + b"a" * (100 * 1024) + b" HTTP/1.0\r\n\r\n")
        except OSError:
            pass
        self.assertNotIn(b"200", read_all(s))
        s.close()
        self.get_ok()
        s = connect(self.port)
        s.sendall(b"GET /about")
        time.sleep(1.5)
        try:
            s.sendall(b".txt HTTP/1.0\r\n\r\n")
        except OSError:
            pass
        read_all(s)
        s.close()
        self.get_ok()
        self.assertEqual(b"", raw_request(self.port, b"ABCDEFGHIJKL / HTTP/1.0\r\n\r\n"))
        self.get_ok()
        reply = raw_request(self.port, b"GET /a/../../b.txt HTTP/1.0\r\n\r\n")
        self.assertTrue(reply.startswith(b"HTTP/1.0 400\r\n"), reply)
        self.get_ok()

    def test_idle_and_many_clients(self):
        idle = [connect(self.port) for _ in range(15)]
        self.get_ok()
        for s in idle:
            self.assertEqual(b"", read_all(s))  # closed at the time-out without a reply
            s.close()
        reader = connect(self.port)
        reader.sendall(b"GET /memory.cgi HTTP/1.0\r\n\r\n")  # and never read
        self.get_ok()
        many = []
        for _ in range(200):
            s = connect(self.port)
            s.sendall(b"GET /about.txt HTTP/1.0\r\n\r\n")
            many.append(s)
        answered = sum(1 for s in many if read_all(s).startswith(b"HTTP/1.0 200 OK\r\n"))
        for s in many:
            s.close()
        self.assertGreater(answered, 0)
        self.get_ok()
        reader.close()

    def test_slow_clients_hold_no_handler(self):
        # Forty clients drip a request line a byte at a time and never end it. A normal request
        # meanwhile is answered while they are still connected (ten handlers waiting on them
        # would have made it wait until most were closed), and each slow one is closed without
        # a reply once its time for arriving is up.
        drips = [connect(self.port) for _ in range(40)]
        stop = threading.Event()

        def drip():
            while not stop.is_set():
                for s in drips:
                    try:
                        s.send(b"G")
                    except OSError:
                        pass
                stop.wait(0.3)

        def still_open(s):
            # Nothing to read means no end (and no reset) has arrived.
            return not select.select([s], [], [], 0)[0]

        dripping = threading.Thread(target=drip, daemon=True)
        dripping.start()
        try:
            status, _, body = curl(self.port, "/about.txt")
            open_when_answered = sum(1 for s in drips if still_open(s))
        finally:
            stop.set()
            dripping.join()
        self.assertEqual(200, status)
        self.assertIn(b"Quirn VM status server", body)
        self.assertGreater(open_when_answered, 10)
        for s in drips:
            self.assertEqual(b"", read_all(s))
            s.close()

    def test_loopback_only(self):
        with open("/proc/net/tcp") as f:
            rows = [line.split() for line in f.readlines()[1:]]
        listening = [row[1] for row in rows if row[3] == "0A" and row[1].endswith(":%04X" % self.port)]
        self.assertEqual(["0100007F:%04X" % self.port], listening)



class AddressAndTakenPort(unittest.TestCase):
    def test_explicit_address_and_taken_port(self):
        blocker = socket.socket()
        blocker.bind(("127.0.0.1", 0))
        blocker.listen(1)
        taken = VM("-Xlumitor:%d" % blocker.getsockname()[1])
        serving = None
        try:
            serving = VM.serving("-Xlumitor:127.0.0.1:%d")
            port = serving.port
            connect(port).close()
            status, _, body = curl(port, "/")
            self.assertEqual(200, status)
            self.assertEqual(0, serving.finish())
            self.assertEqual([], serving.stderr)

            taken.wait_ready()
            self.assertEqual(0, taken.finish())
            self.assertIn("Lumitor: Failed to bind server socket.\n", taken.stdout)
            self.assertIn("done\n", taken.stdout)
        finally:
            if serving is not None:
                serving.kill()
            taken.kill()
            blocker.close()


if __name__ == "__main__":
    vmrun.main()
