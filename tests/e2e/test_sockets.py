"""TCP sockets against real peers: the VM's echo client and server talking to Python ones, the
reset of open sockets at System.exit, and the network trace and send-flag message."""
import os
import socket
import subprocess
import threading
import unittest

import vmrun
from vmrun import BIN, EMULATOR, quirn

FIXTURES = os.path.join(os.path.abspath(BIN), "e2e_fixtures", "sockets.qar")


class Listener:
    """A Python server on 127.0.0.1 port 0 that runs handler(connection) for one client."""

    def __init__(self, handler):
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.socket.bind(("127.0.0.1", 0))
        self.socket.listen(1)
        self.socket.settimeout(300)
        self.port = self.socket.getsockname()[1]
        self.error = None
        self.thread = threading.Thread(target=self.serve, args=(handler,))
        self.thread.start()

    def serve(self, handler):
        try:
            connection, _ = self.socket.accept()
            connection.settimeout(300)
            with connection:
                handler(connection)
        except Exception as e:  # reported by finish()
            self.error = e

    def finish(self):
        self.thread.join(300)
        self.socket.close()
        if self.error:
            raise self.error


def echo(connection):
    while True:
        data = connection.recv(4096)
        if not data:
            return
        connection.sendall(data)


class SocketTest(unittest.TestCase):
    def test_vm_client_against_python_server(self):
        listener = Listener(echo)
        result = quirn("-cp", FIXTURES, "EchoClient", str(listener.port))
        listener.finish()
        self.assertEqual(result.status, 0, result)
        self.assertEqual(result.stdout, "echo first line\necho second: \u00e9\u20ac\necho third\nend -1\n")

    def test_python_client_against_vm_server(self):
        command = EMULATOR + [os.path.join(os.path.abspath(BIN), "quirn"), "-cp", FIXTURES, "EchoServer"]
        environment = dict(os.environ, QUIRNNOGDB="1")
        process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            port = int(process.stdout.readline())
            payload = bytes(range(256)) * 1000
            with socket.create_connection(("127.0.0.1", port), timeout=300) as client:
                received = bytearray()

                def read_all():
                    while True:
                        data = client.recv(65536)
                        if not data:
                            return
                        received.extend(data)

                reader = threading.Thread(target=read_all)
                reader.start()
                client.sendall(payload)
                client.shutdown(socket.SHUT_WR)
                reader.join(300)
            out, err = process.communicate(timeout=300)
        finally:
            if process.poll() is None:
                process.kill()
        self.assertEqual(process.returncode, 0, err)
        self.assertEqual(bytes(received), payload)
        self.assertEqual(out.decode(), "served %d bytes\n" % len(payload))

    def test_exit_resets_open_sockets(self):
        outcome = {}
        exited = threading.Event()

        def handler(connection):
            outcome["first"] = connection.recv(1)
            exited.wait(300)
            try:
                while connection.recv(4096):
                    pass
                connection.send(b"after exit")
                outcome["send"] = "sent"
            except (ConnectionResetError, BrokenPipeError) as e:
                outcome["send"] = type(e).__name__

        listener = Listener(handler)
        result = quirn("-cp", FIXTURES, "ExitWhileReading", str(listener.port))
        exited.set()
        listener.finish()
        self.assertEqual(result.status, 3, result)
        self.assertEqual(result.stdout, "exiting\n")
        self.assertEqual(outcome["first"], b"R")
        self.assertIn(outcome["send"], ("ConnectionResetError", "BrokenPipeError"))

    def test_loopback_reachability(self):
        # The VM's own ICMP echo needs a raw socket: without the privilege the answer is false.
        try:
            socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_ICMP).close()
            answer = "true"
        except OSError:
            answer = "false"
        result = quirn("-cp", FIXTURES, "Reachable", timeout=300)
        self.assertEqual(("reachable %s\nwith ttl %s\ntimeout: timeout can't be negative\nttl: ttl can't be negative\n"
                          % (answer, answer), 0), (result.stdout, result.status), result)

    def test_network_trace(self):
        def handler(connection):
            self.assertEqual(connection.recv(1) + connection.recv(1), b"ok")
            connection.sendall(b"hello")
            connection.recv(1)

        listener = Listener(handler)
        result = quirn("-cp", FIXTURES, "TraceRead", str(listener.port), env={"QUIRNSHOWNETWORKDATA": ""})
        listener.finish()
        self.assertEqual(result.status, 0, result)
        row1 = "0x0000: 6F " + "   " * 31 + "   o\n"
        recv1 = "0x0000: 68 65 6C 6C 6F " + "00 " * 27 + "   hello" + "." * 27 + "\n"
        recv2 = "0x0020: " + "00 " * 32 + "   " + "." * 32 + "\n"
        # The one-byte write has no trace line.
        expected = ("send(0, 1) : 1 [0]\n" + row1 + "\n" + "recv(0, 64) : 5 [0]\n" + recv1 + recv2 + "\n" + "read 5\n")
        self.assertEqual(result.stdout, expected)

    def test_nosignal_message_once(self):
        def handler(connection):
            connection.recv(2)
            connection.sendall(b"x")
            connection.recv(1)

        listener = Listener(handler)
        result = quirn("-verbose", "-Djava.net.streams.msg.nosignal=1", "-cp", FIXTURES, "TraceRead",
                       str(listener.port))
        listener.finish()
        self.assertEqual(result.status, 0, result)
        self.assertEqual(result.stdout.count("java.net.stream::send(... MSG_NOSIGNAL)\n"), 1, result.stdout)
        self.assertIn("read 1\n", result.stdout)


if __name__ == "__main__":
    vmrun.main()
