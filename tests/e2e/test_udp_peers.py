"""UDP against real peers: the VM's echo client talking to a Python echo server and the VM's
echo server answering a Python client, on the IPv6 (default) and the IPv4 stack."""
import os
import socket
import subprocess
import threading
import unittest

import vmrun
from vmrun import BIN, EMULATOR, quirn

FIXTURES = os.path.join(os.path.abspath(BIN), "e2e_fixtures", "udp.qar")
STACKS = ([], ["-Djava.net.preferIPv4Stack=true"])


class PythonEchoServer:
    """Echoes every datagram on 127.0.0.1 port 0 until stopped."""

    def __init__(self):
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.socket.bind(("127.0.0.1", 0))
        self.socket.settimeout(1)
        self.port = self.socket.getsockname()[1]
        self.running = True
        self.thread = threading.Thread(target=self.serve)
        self.thread.start()

    def serve(self):
        while self.running:
            try:
                data, peer = self.socket.recvfrom(65536)
            except socket.timeout:
                continue
            self.socket.sendto(data, peer)

    def stop(self):
        self.running = False
        self.thread.join(30)
        self.socket.close()


class UdpPeerTest(unittest.TestCase):
    def test_vm_client_against_python_server(self):
        for stack in STACKS:
            with self.subTest(stack=stack):
                server = PythonEchoServer()
                try:
                    result = quirn(*stack, "-cp", FIXTURES, "UdpEchoClient", str(server.port))
                finally:
                    server.stop()
                self.assertEqual(result.status, 0, result)
                self.assertEqual(result.stdout, "echo 14 true from 127.0.0.1:true\n"
                                 "echo 1000 true from 127.0.0.1:true\necho 0 true from 127.0.0.1:true\n")

    def test_python_client_against_vm_server(self):
        for stack in STACKS:
            with self.subTest(stack=stack):
                command = EMULATOR + [os.path.join(os.path.abspath(BIN), "quirn")] + stack + [
                    "-cp", FIXTURES, "UdpEchoServer"]
                environment = dict(os.environ, QUIRNNOGDB="1")
                process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE)
                try:
                    port = int(process.stdout.readline())
                    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as client:
                        client.settimeout(300)
                        payloads = [b"one", bytes(range(256)) * 40, b""]
                        for payload in payloads:
                            client.sendto(payload, ("127.0.0.1", port))
                            data, peer = client.recvfrom(65536)
                            self.assertEqual(data, payload)
                            self.assertEqual(peer, ("127.0.0.1", port))
                        client.sendto(b"bye", ("127.0.0.1", port))
                    stdout, stderr = process.communicate(timeout=300)
                finally:
                    if process.poll() is None:
                        process.kill()
                        process.wait()
                self.assertEqual(process.returncode, 0, stderr)
                self.assertEqual(stdout.decode(), "echoed 3\n")


if __name__ == "__main__":
    vmrun.main()
