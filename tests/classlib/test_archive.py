"""The archive around the images: header, TOC, package groups, entry storage and the small
custom archives the VM's reader tests need (version 0, empty packages, no closing byte,
stored and deflated entries, a class and a resource of one name)."""

import hashlib
import unittest

import qartest as q
from qartest import qarpack


def noise(size):
    """Deterministic bytes that deflate cannot shrink."""
    out = b""
    block = b"seed"
    while len(out) < size:
        block = hashlib.sha256(block).digest()
        out += block
    return out[:size]


def small_class(name):
    return q.ClassBuilder(name).build()


class HeaderTest(unittest.TestCase):
    def test_magic_by_version_and_first_entry_at_twelve(self):
        for version, magic in ((0, b"\x4f\x5a\xc0\xda"), (1, b"\x4f\x5a\xc0\xdb")):
            with self.subTest(version=version):
                archive = qarpack.Archive(version=version)
                archive.add_class(small_class("a/A"))
                data = archive.build()
                self.assertEqual(data[:4], magic)
                qar = q.Qar(data)        # checks the TOC offset, size and end
                self.assertEqual(qar.version, version)
                self.assertEqual(min(e.offset for e in qar.entries), 12)
                self.assertEqual(qar.ints == [], version == 0)
                qar.image("a/A")

    def test_same_input_same_bytes(self):
        classes = q.fixture_classes()
        forward = qarpack.Archive()
        backward = qarpack.Archive()
        for name in sorted(classes):
            forward.add_class(classes[name])
        for name in sorted(classes, reverse=True):
            backward.add_class(classes[name])
        self.assertEqual(forward.build(), backward.build())
        self.assertEqual(forward.build(), forward.build())


class TableOfContentsTest(unittest.TestCase):
    def build(self, extra_package=None, **options):
        archive = qarpack.Archive()
        if extra_package:
            archive.add_package(extra_package)
        archive.add_resource("b/z.txt", b"z")
        archive.add_class(small_class("a/b/C"))
        archive.add_resource("a/x.txt", b"x")
        archive.add_resource("META-INF/MANIFEST.MF", b"Manifest-Version: 1.0\n")
        archive.add_class(small_class("Main"))
        archive.add_package("a/empty")
        return q.Qar(archive.build(**options))

    def test_packages_in_byte_order_root_first(self):
        qar = self.build()
        self.assertEqual([name for name, _ in qar.packages],
                         ["", "META-INF", "a", "a/b", "a/empty", "b"])
        self.assertEqual([name for name, _ in qar.packages[0][1]], ["Main", "constpool"])
        self.assertEqual(dict(qar.packages)["a/empty"], [])
        self.assertEqual(qar.find("META-INF/MANIFEST.MF").data, b"Manifest-Version: 1.0\n")
        self.assertEqual(qar.find("a/b/C").is_class, True)

    def test_group_ends(self):
        # The last group ends with a 0 byte after the last record, or, on request, without.
        qar = self.build()
        self.assertEqual(qar.toc_tail, b"\0")
        without = self.build(closing_byte=False)
        self.assertEqual(without.toc_tail, b"")
        self.assertEqual(without.toc, qar.toc[:-1])
        self.assertEqual(without.packages, qar.packages)
        # Empty packages after the last record lose their group ends as well.
        qar = self.build(extra_package="zz")
        without = self.build(extra_package="zz", closing_byte=False)
        self.assertEqual(qar.toc_tail, b"\0\0")
        self.assertEqual(without.toc, qar.toc[:-2])
        self.assertEqual(without.packages[:-1], qar.packages[:-1])

    def test_empty_group_in_the_middle(self):
        qar = self.build()
        # "a/empty" lies between "a/b" (one record) and "b": its group is a lone 0 byte.
        c_record = b"C\0" + qarpack.varint(qar.find("a/b/C").offset)
        self.assertIn(c_record + b"\0\0z.txt\0", qar.toc)


class StorageTest(unittest.TestCase):
    def entry(self, data, storage="auto", per_entry=None):
        archive = qarpack.Archive()
        archive.add_resource("r/data", data, storage=per_entry)
        return q.Qar(archive.build(storage=storage)).find("r/data")

    def test_deflate_only_when_it_shrinks(self):
        cases = [
            # data, archive storage, entry storage, expected method
            (b"a" * 1000, "auto", None, 1),
            (noise(1000), "auto", None, 0),
            (b"", "auto", None, 0),
            (b"a" * 1000, "stored", None, 0),
            (noise(1000), "deflated", None, 1),
            (b"a" * 1000, "auto", "stored", 0),
            (noise(300), "stored", "deflated", 1),
        ]
        for data, storage, per_entry, method in cases:
            with self.subTest(size=len(data), storage=storage, entry=per_entry):
                entry = self.entry(data, storage, per_entry)
                self.assertEqual(entry.method, method)
                self.assertEqual(entry.data, data)
                self.assertEqual(entry.full_size, len(data))
                if method == 0:
                    self.assertEqual(entry.stored_size, len(data))
                    self.assertEqual(entry.header_size, 1 + len(qarpack.varint(len(data))))
                else:
                    self.assertLess(entry.stored_size, len(data) + 16)

    def test_entry_header_bytes(self):
        archive = qarpack.Archive()
        archive.add_resource("r/data", noise(200))
        archive.add_class(small_class("r/K"), storage="stored")
        qar = q.Qar(archive.build())
        resource, image = qar.find("r/data"), qar.find("r/K")
        # flags (resource, stored), stored size 200 as a varint; then the data itself.
        self.assertEqual(qar.data[resource.offset:resource.offset + 3], b"\x00\xc8\x01")
        self.assertEqual(qar.data[image.offset], 0x80)
        self.assertEqual(qar.data[image.offset + image.header_size:][:len(image.data)],
                         image.data)

    def test_listed_classes_and_the_constpool_are_stored_and_end_the_body(self):
        archive = qarpack.Archive()
        for name in ("r/Listed", "r/Other"):
            builder = q.ClassBuilder(name)
            for k in range(40):  # an image that deflate shrinks
                builder.field(0, "f%d" % k, "I")
            archive.add_class(builder.build())
        archive.store_classes(["r/Listed"])
        qar = q.Qar(archive.build())
        self.assertEqual(qar.find("r/Listed").method, 0)
        self.assertEqual(qar.find("r/Other").method, 1)
        self.assertEqual(qar.find("constpool").method, 0)
        # The constpool, then the listed classes in their order, end the body, next to the
        # TOC; the TOC stays sorted and every entry reads back.
        archive = qarpack.Archive()
        for name in ("r/Listed", "r/Other", "a/First"):
            archive.add_class(small_class(name))
        archive.store_classes(["r/Other", "r/Listed"])
        qar = q.Qar(archive.build())
        by_offset = sorted(qar.entries, key=lambda e: e.offset)
        self.assertEqual([e.path for e in by_offset], ["a/First", "constpool", "r/Other", "r/Listed"])
        self.assertEqual(by_offset[0].offset, 12)
        last = by_offset[-1]
        self.assertEqual(last.offset + last.header_size + last.stored_size, qar.toc_offset)
        self.assertEqual([e.path for e in qar.entries], ["constpool", "a/First", "r/Listed", "r/Other"])
        for name in ("r/Listed", "r/Other", "a/First"):
            qar.image(name)
        with self.assertRaisesRegex(qarpack.PackError, "r/Gone: listed to be stored"):
            archive.store_classes(["r/Gone"])


class SameNameTest(unittest.TestCase):
    def test_class_and_resource_of_one_name(self):
        for sort, resource_first in ((True, False), (True, True), (False, True), (False, False)):
            with self.subTest(sort=sort, resource_first=resource_first):
                archive = qarpack.Archive()
                if resource_first:
                    archive.add_resource("n/Same", b"resource bytes")
                archive.add_class(small_class("n/Same"))
                if not resource_first:
                    archive.add_resource("n/Same", b"resource bytes")
                qar = q.Qar(archive.build(sort=sort))
                records = dict(qar.packages)["n"]
                self.assertEqual([name for name, _ in records], ["Same", "Same"])
                kinds = [e.is_class for e in qar.entries if e.package == "n"]
                expected_first_class = sort or not resource_first
                self.assertEqual(kinds, [expected_first_class, not expected_first_class])
                self.assertEqual(qar.find("n/Same", is_class=False).data, b"resource bytes")
                self.assertEqual(qar.image("n/Same").name, "n/Same")


class ConstpoolTest(unittest.TestCase):
    def test_archive_without_classes(self):
        for version in (0, 1):
            with self.subTest(version=version):
                archive = qarpack.Archive(version=version)
                archive.add_resource("only.txt", b"text")
                qar = q.Qar(archive.build())
                pool = qar.find("constpool")
                self.assertFalse(pool.is_class)
                expected = (b"\0\0" if version == 1 else b"") + b"\0\x01"
                self.assertTrue(pool.data.startswith(expected))
                self.assertEqual(qar.strings, [None])
                # Four bytes or more from the string count to the end of the entry.
                self.assertGreaterEqual(len(pool.data) - len(expected) + 2, 4)


if __name__ == "__main__":
    unittest.main()
