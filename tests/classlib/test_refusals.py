"""What the packer refuses: classes the VM cannot represent, made by hand where ecj cannot
make them. Every refusal names the class; the command line then writes no archive."""

import os
import subprocess
import sys
import tempfile
import unittest

import qartest as q
from qartest import qarpack, u2

NAME = "bad/Thing"


def with_constant(tag, payload):
    b = q.ClassBuilder(NAME)
    b.constant(tag, payload)
    return b.build()


def with_method(descriptor, access=0x9, code=b"\xb1", class_access=0x21, name="m"):
    b = q.ClassBuilder(NAME, access=class_access)
    attributes = [b.code(code)] if code is not None else []
    b.method(access, name, descriptor, attributes)
    return b.build()


def method_handle_class():
    b = q.ClassBuilder(NAME)
    ref = b.method_ref("java/lang/Object", "hashCode", "()I")
    b.constant(15, bytes([5]) + u2(ref))
    return b.build()


def nat_class(tag):
    b = q.ClassBuilder(NAME)
    nat = b.constant(12, u2(b.utf8("run")) + u2(b.utf8("()V")))
    b.constant(tag, u2(0) + u2(nat))
    return b.build()


def pack(data):
    archive = qarpack.Archive()
    archive.add_class(data, "hand-made")
    return archive.build()


REFUSED = [
    ("method handle constant", method_handle_class, "constant-pool tag 15"),
    ("method type constant", lambda: with_constant(16, u2(1)), "constant-pool tag 16"),
    ("dynamic constant", lambda: nat_class(17), "constant-pool tag 17"),
    ("invokedynamic constant", lambda: nat_class(18), "constant-pool tag 18"),
    ("invokedynamic instruction", lambda: with_method("()V", code=b"\xba\x00\x01\x00\x00\xb1"),
     "invokedynamic at offset 0"),
    ("unknown opcode", lambda: with_method("()V", code=b"\x00\xcb\xb1"), "opcode 0xCB"),
    ("instance method of an interface with code",
     lambda: with_method("()V", access=0x1, class_access=0x601), "not abstract"),
    ("static method of an interface",
     lambda: with_method("()V", access=0x9, class_access=0x601), "not abstract"),
    ("empty code", lambda: with_method("()V", code=b""), "code length 0"),
    ("code over 65535 bytes", lambda: with_method("()V", code=b"\x00" * 65535 + b"\xb1"),
     "code length 65536"),
    ("static method with 256 argument slots",
     lambda: with_method("(" + "J" * 128 + ")V", access=0x108, code=None), "256 argument slots"),
    ("instance method with 256 argument slots",
     lambda: with_method("(" + "J" * 127 + "I)V", access=0x101, code=None), "256 argument slots"),
    ("class file version 51",
     lambda: q.ClassBuilder(NAME, major=51).build(), "version 51.0"),
]

ACCEPTED = [
    ("static method with 255 argument slots",
     lambda: with_method("(" + "J" * 127 + "I)V", access=0x108, code=None)),
    ("instance method with 255 argument slots",
     lambda: with_method("(" + "[J" * 254 + ")V", access=0x101, code=None)),
    ("interface with a static initialiser",
     lambda: with_method("()V", access=0x8, class_access=0x601, name="<clinit>")),
    ("interface with an abstract method",
     lambda: with_method("()V", access=0x401, class_access=0x601, code=None)),
    ("code of 65535 bytes", lambda: with_method("()V", code=b"\x00" * 65534 + b"\xb1")),
    ("switches and wide forms",
     lambda: with_method("(I)V", code=bytes.fromhex(
         "0000" "1a" "aa" "00000010" "00000000" "00000001" "00000010" "00000010"  # at 3: no pad
         "1a" "ab0000" "00000000" "00000001" "00000005" "00000000"        # at 25: two pad bytes
         "c4840001ffff" "c41500ff" "57" "b1"))),                             # wide iinc, iload
    ("lookupswitch without pairs just before the last instruction",
     lambda: with_method("(I)V", code=bytes.fromhex("1a" "ab0000" "0000000b" "00000000" "b1"))),
    ("class file version 48 (1.4)", lambda: q.ClassBuilder(NAME, major=48).build()),
    ("class file version 49 (5.0)", lambda: q.ClassBuilder(NAME, major=49).build()),
    # Each store's index byte reads as an unknown opcode unless the store is two bytes long.
    ("local stores with an index byte", lambda: with_method("()V", code=bytes.fromhex(
        "0336ca" "0937ca" "0b38ca" "0e39ca" "013aca" "b1"))),
]


class RefusalTest(unittest.TestCase):
    def test_refused_classes_name_the_class(self):
        for what, make, fragment in REFUSED:
            with self.subTest(what):
                with self.assertRaises(qarpack.PackError) as caught:
                    pack(make())
                message = str(caught.exception)
                self.assertIn(NAME, message)
                self.assertIn(fragment, message)

    def test_boundary_cases_are_accepted(self):
        for what, make in ACCEPTED:
            with self.subTest(what):
                q.Qar(pack(make())).image(NAME)

    def test_malformed_input(self):
        cases = [
            (b"\xca\xfe\xba\xbe\x00\x00", "truncated"),
            (b"PK\x03\x04", "not a class file"),
            (q.ClassBuilder(NAME).build() + b"\0", "after the end"),
        ]
        for data, fragment in cases:
            with self.subTest(fragment):
                with self.assertRaises(qarpack.PackError) as caught:
                    pack(data)
                self.assertIn(fragment, str(caught.exception))

    def test_duplicates_and_reserved_names(self):
        archive = qarpack.Archive()
        data = q.ClassBuilder(NAME).build()
        archive.add_class(data)
        with self.assertRaises(qarpack.PackError):
            archive.add_class(data)
        archive.add_resource("bad/Thing", b"a resource may share the class's name")
        with self.assertRaises(qarpack.PackError):
            archive.add_resource("bad/Thing", b"but not another resource's")
        for name in ("constpool", "!$*01", "a\\b", "dir/", ""):
            with self.subTest(name=name):
                with self.assertRaises(qarpack.PackError):
                    archive.add_resource(name, b"")
        with self.assertRaises(qarpack.PackError):
            archive.add_class(q.ClassBuilder("constpool").build())


class CommandLineTest(unittest.TestCase):
    def run_packer(self, *args):
        return subprocess.run([sys.executable, q.QARPACK] + list(args),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def test_refusal_writes_no_archive(self):
        with tempfile.TemporaryDirectory() as tmp:
            classes = os.path.join(tmp, "classes")
            os.makedirs(os.path.join(classes, "bad"))
            with open(os.path.join(classes, "bad", "Thing.class"), "wb") as f:
                f.write(method_handle_class())
            out = os.path.join(tmp, "out.qar")
            result = self.run_packer("-o", out, "--classes", classes)
            self.assertEqual(result.returncode, 1)
            self.assertIn(b"qarpack: error: bad/Thing: constant-pool tag 15", result.stderr)
            self.assertEqual(os.listdir(tmp), ["classes"])

    def test_archive_matches_the_library_call(self):
        with tempfile.TemporaryDirectory() as tmp:
            classes = os.path.join(tmp, "classes")
            os.makedirs(os.path.join(classes, "good"))
            good = q.ClassBuilder("good/One").build()
            with open(os.path.join(classes, "good", "One.class"), "wb") as f:
                f.write(good)
            note = os.path.join(tmp, "note.txt")
            with open(note, "wb") as f:
                f.write(b"hello")
            out = os.path.join(tmp, "out.qar")
            result = self.run_packer("-o", out, "--classes", classes,
                                     "--resource", "META-INF/note.txt=" + note,
                                     "--empty-package", "empty")
            self.assertEqual(result.returncode, 0, result.stderr)
            archive = qarpack.Archive()
            archive.add_class(good)
            archive.add_resource("META-INF/note.txt", b"hello")
            archive.add_package("empty")
            with open(out, "rb") as f:
                self.assertEqual(f.read(), archive.build())


if __name__ == "__main__":
    unittest.main()
