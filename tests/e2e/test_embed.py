"""A C program hosting the VM (tests/native/embed.c, linked with the embedder library):
JNI_CreateJavaVM, calls into Java, native threads attached and detached, GetEnv's answers for
each kind of version, DestroyJavaVM waiting for a Java thread but not for a daemon that stays
in C, and one VM per process."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "embed")

EXPECTED = """JNI_CreateJavaVM: 0
embed.msg=hi
fail() left its IllegalStateException pending
Java sees thread main in group main, current thread alive: true
GetEnv(0x10003) = -3
GetEnv(0x10004) = 0
GetEnv(0x10001) = 0
GetEnv(0x10000002) = 0
JNI::getenv requested unsupported JVMDI interface: 536936448.
GetEnv(0x20010000) = -3
JNI::getenv requested unsupported JVMPI version: 268435459.
GetEnv(0x10000003) = -3
the main thread stays attached
attached: the same env twice, the const record intact
Java sees thread threadtracker in group system, current thread alive: true
detached
Java sees thread threadtracker (daemon) in group system, current thread alive: true
sleeper ends after DestroyJavaVM began
DestroyJavaVM: 0
second JNI_CreateJavaVM: -1
"""


class Embedding(unittest.TestCase):
    def test_host_program(self):
        result = vmrun.run("embed", [CLASSES], timeout=600)
        self.assertEqual(EXPECTED, result.stdout, result)
        self.assertEqual("", result.stderr, result)
        self.assertEqual(0, result.status, result)

    def test_jdk11_arguments(self):
        result = vmrun.run("embed", ["-v11", CLASSES], timeout=600)
        self.assertEqual("embed.msg=eleven\n", result.stdout, result)
        self.assertEqual(0, result.status, result)


if __name__ == "__main__":
    vmrun.main()
