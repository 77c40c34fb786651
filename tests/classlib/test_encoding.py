"""Class images as the packer writes them: a hand-checked image byte for byte, then every
encoding on fixture classes compiled by ecj, decoded by the independent reader of qartest."""

import struct
import unittest

import qartest as q
from qartest import qarpack


def pack(classes, **options):
    version = options.pop("version", 1)
    archive = qarpack.Archive(version=version, **options)
    for name in sorted(classes):
        archive.add_class(classes[name], name)
    return q.Qar(archive.build())


class VarintTest(unittest.TestCase):
    def test_boundaries(self):
        cases = [
            (0, "00"), (127, "7f"), (128, "8001"), (16383, "ff7f"), (16384, "808001"),
            (2097151, "ffff7f"), (2097152, "80808001"), (268435455, "ffffff7f"),
            (268435456, "8080808001"), (0xFFFFFFFF, "ffffffff0f"),
        ]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(qarpack.varint(value).hex(), expected)
                self.assertEqual(q.Bytes(bytes.fromhex(expected)).num(), value)

    def test_out_of_range(self):
        for value in (-1, 1 << 32):
            with self.assertRaises(ValueError):
                qarpack.varint(value)


class HandCheckedImageTest(unittest.TestCase):
    """One small class whose image and archive are spelled out byte for byte."""

    def build_class(self):
        b = q.ClassBuilder("G")                        # slots 1 "G", 2 class G,
        for text in ("X", "I", "ConstantValue"):       # 3 "java/lang/Object", 4 its class,
            b.utf8(text)                               # 5 X, 6 I, 7 ConstantValue,
        self.assertEqual(b.integer(300), 8)            # 8 int 300,
        for text in ("m", "()I", "Code", "LineNumberTable", "SourceFile", "G.java"):
            b.utf8(text)                               # 9 .. 14
        b.field(0x19, "X", "I", [b.attribute("ConstantValue", q.u2(8))])
        lines = b.attribute("LineNumberTable", q.u2(1) + q.u2(0) + q.u2(42))
        b.method(0x09, "m", "()I", [b.code(b"\x04\xac", 1, 0, attributes=[lines])])
        b.attributes.append(b.attribute("SourceFile", q.u2(14)))
        self.assertEqual(b.slots, 15)
        return b.build()

    def test_image_and_archive_bytes(self):
        archive = qarpack.Archive()
        archive.add_class(self.build_class())
        qar = q.Qar(archive.build())
        expected_image = bytes.fromhex(
            "0f"                                        # 15 slots
            "0101") + b"G\0" + bytes.fromhex("0701") + b"G\0" + bytes.fromhex(
            "0101") + b"java/lang/Object\0" + bytes.fromhex("0701") + b"java/lang/Object\0" + \
            bytes.fromhex("0103") + b"X\0I\0ConstantValue\0" + bytes.fromhex(
            "0301ac02"                                  # int 300
            "0106") + b"m\0()I\0Code\0LineNumberTable\0SourceFile\0G.java\0" + bytes.fromhex(
            "02"                                        # class flags: table index 2
            "0204"                                      # this, super
            "0e"                                        # source file: slot 14
            "00"                                        # no interfaces
            "01" "01" "05" "06" "08"                    # field X: flags 1, name, type, constant
            "01" "00" "09" "0a"                         # method m: flags 0, name, descriptor
            "02" "01" "00" "02" "04ac"                  # lines only, stack, locals, code
            "01" "002a")                                # one line entry: pc 0, line 42
        self.assertEqual(qar.find("G", is_class=True).data, expected_image)
        self.assertEqual(qar.ints, [0x00090100, 0x00190100, 0x00210400])
        self.assertEqual(qar.strings, [None])
        # TOC: one package (the root), two records, the group end.
        entry = qar.find("G")
        pool = qar.find("constpool")
        self.assertEqual(entry.offset, 12)
        self.assertEqual(qar.toc, bytes.fromhex("0001" "00" "0002") + b"G\0" + bytes([12])
                         + b"constpool\0" + qarpack.varint(pool.offset) + b"\0")


class FixtureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.classes = q.fixture_classes()
        cls.qar = pack(cls.classes)

    def image(self, name):
        return self.qar.image(name)


class ConstantPoolTest(FixtureTest):
    def test_every_constant_kind(self):
        im = self.image("p/Constants")
        ints = {"V0": 0, "V127": 127, "V128": 128, "V16383": 16383, "V16384": 16384,
                "V2097151": 2097151, "V2097152": 2097152, "V268435455": 268435455,
                "V268435456": 268435456, "MINUS_ONE": 0xFFFFFFFF, "LETTER": ord("q")}
        for name, value in ints.items():
            with self.subTest(field=name):
                self.assertEqual(im.field_named(name).constant, ("int", value))
        self.assertEqual(im.field_named("ONE_AND_HALF").constant,
                         ("float", struct.unpack(">I", struct.pack(">f", 1.5))[0]))
        self.assertEqual(im.field_named("BIG").constant, ("long", 0x12345678, 0x9ABCDEF0))
        high, low = struct.unpack(">II", struct.pack(">d", 2.5))
        self.assertEqual(im.field_named("TWO_AND_HALF").constant, ("double", high, low))
        # Strings carry their text: empty (length form), with U+0000 (modified UTF-8), non-ASCII.
        self.assertEqual(im.field_named("EMPTY").constant[:3], ("text", b"", "length"))
        self.assertEqual(im.field_named("WITH_NUL").constant[1], b"a\xc0\x80b")
        self.assertEqual(im.field_named("EURO").constant[1], "\u20ac".encode("utf-8"))

    def test_long_and_double_take_two_slots(self):
        im = self.image("p/Constants")
        for index, entry in enumerate(im.cp):
            if entry and entry[0] in ("long", "double"):
                self.assertEqual(im.cp[index + 1], ("second half",))
        # The runs of tag 5/6 count constants, not slots.
        for tag, run in im.runs:
            if tag in (5, 6):
                slots = sum(1 for e in im.cp if e and e[0] == ("long" if tag == 5 else "double"))
                self.assertLessEqual(run, slots)

    def test_slots_stay_those_of_the_class_file(self):
        for name, data in self.classes.items():
            info = q.ClassFileInfo(data)
            im = self.image(name)
            with self.subTest(name=name):
                self.assertEqual(len(im.cp), len(info.cp))
                for index, entry in enumerate(info.cp):
                    if entry is None:
                        continue
                    got = im.cp[index]
                    if entry[0] == 1:
                        self.assertEqual(got[:2], ("text", entry[1]))
                    elif entry[0] == 8:        # a String constant carries the text itself
                        self.assertEqual(got[:2], ("text", info.cp[entry[1]][1]))
                    elif entry[0] == 7:
                        self.assertEqual(got[:2], ("class", info.cp[entry[1]][1]))
                    elif entry[0] in (9, 10, 11):
                        self.assertEqual(got, ("ref", entry[0], entry[1], entry[2]))
                    elif entry[0] == 12:
                        self.assertEqual(got, ("nat", entry[1], entry[2]))
                    elif entry[0] in (3, 4):
                        self.assertEqual(got[1], entry[1])
                    else:
                        self.assertEqual(got[1:], entry[1:])

    def test_references_of_every_kind(self):
        im = self.image("p/Constants")
        kinds = {entry[1] for entry in im.cp if entry and entry[0] == "ref"}
        self.assertEqual(kinds, {9, 10, 11})
        interface_calls = [e for e in im.cp if e and e[0] == "ref" and e[1] == 11]
        owner, nat = interface_calls[0][2], interface_calls[0][3]
        self.assertEqual(im.class_name(owner), "p/Shape")
        self.assertEqual(im.text(im.cp[nat][1]), "area")
        self.assertEqual(im.text(im.cp[nat][2]), "()J")

    def test_shared_texts_come_from_the_pool(self):
        strings = self.qar.strings[1:]
        self.assertEqual(strings, sorted(set(strings)))
        self.assertNotIn(b"", strings)
        users = {}
        for name in self.classes:
            for entry in self.image(name).cp:
                if entry and entry[0] in ("text", "class"):
                    users.setdefault(entry[1], set()).add(name)
        for name in self.classes:
            for entry in self.image(name).cp:
                if entry and entry[0] in ("text", "class") and entry[1]:
                    shared = len(users[entry[1]]) >= 2
                    self.assertEqual(entry[2] == "pool", shared, (name, entry))
        self.assertEqual(self.qar.strings.count(b"java/lang/Object"), 1)
        im = self.image("p/Constants")
        classes_of_object = [e for e in im.cp if e and e[:2] == ("class", b"java/lang/Object")]
        self.assertEqual(classes_of_object[0][2], "pool")

    def test_pool_threshold(self):
        everything = pack(self.classes, pool_min_users=1)
        inline = pack(self.classes, pool_min_users=1000)
        self.assertEqual(inline.strings, [None])
        im = everything.image("p/Lines")
        forms = {entry[2] for entry in im.cp if entry and entry[0] in ("text", "class")}
        self.assertEqual(forms, {"pool"})
        # The empty string always keeps the inline length form.
        self.assertNotIn(b"", everything.strings)
        empty = everything.image("p/Constants").field_named("EMPTY").constant
        self.assertEqual(empty[:3], ("text", b"", "length"))
        im = inline.image("p/Lines")
        forms = {entry[2] for entry in im.cp if entry and entry[0] in ("text", "class")}
        self.assertEqual(forms, {"nul"})


class FlagsTest(FixtureTest):
    def test_integer_table_holds_every_flag_word(self):
        ints = self.qar.ints
        self.assertEqual(ints, sorted(set(ints)))
        used = set()
        for name, data in self.classes.items():
            info = q.ClassFileInfo(data)
            im = self.image(name)
            self.assertEqual(im.access, info.access, name)
            used.add(im.flag_index)
            for got, expected in zip(im.fields + im.methods, info.fields + info.methods):
                self.assertEqual((got.name, got.access), (expected.name, expected.access))
                used.add(got.flag_index)
        self.assertEqual(used, set(range(len(ints))))

    def test_presence_bits(self):
        cases = [
            # class, member (None: the class), presence bits
            ("p/Constants", None, 0x400),
            ("p/Generic", None, 0x400 | 0x002 | 0x004),
            ("p/Annotated", None, 0x400 | 0x008 | 0x010),
            ("p/Constants", "V128", 0x100),
            ("p/Constants", "counter", 0),
            ("p/Generic", "table", 0x002 | 0x004),
            ("p/Annotated", "field", 0x010),
            ("p/Constants", "uses", 0x100),
            ("p/Shape", "area", 0),
            ("p/Shape", "scale", 0x200),
            ("p/Generic", "convert", 0x200 | 0x002),
            ("p/Annotated", "method", 0x100 | 0x400 | 0x800),
            ("p/Visible", "i", 0x1000),
            ("p/Visible", "j", 0),
        ]
        for class_name, member, bits in cases:
            with self.subTest(class_name=class_name, member=member):
                im = self.image(class_name)
                if member is None:
                    target = im
                else:
                    found = [m for m in im.fields + im.methods if m.name == member]
                    target = found[0]
                self.assertEqual(target.presence, bits)

    def test_varargs_and_bridge_bits_stay_access_flags(self):
        # In version 1 the whole access word is kept; version 0 drops the bits it reuses.
        generic = self.image("p/Generic")
        self.assertEqual(generic.method_named("sum").access & 0x80, 0x80)
        old = pack(self.classes, version=0).image("p/Generic")
        method = old.method_named("sum")
        self.assertIsNone(method.exceptions)
        self.assertIsNotNone(method.code)


class MemberExtrasTest(FixtureTest):
    def test_signatures_and_throws(self):
        im = self.image("p/Generic")
        self.assertEqual(im.signature, "<T::Ljava/lang/Comparable<TT;>;>Ljava/lang/Object;")
        self.assertEqual(im.field_named("table").signature,
                         "Ljava/util/Hashtable<Ljava/lang/String;TT;>;")
        convert = im.method_named("convert")
        self.assertTrue(convert.signature.startswith("<U:Ljava/lang/Object;>"))
        self.assertEqual(convert.exceptions, ["java/io/IOException"])
        self.assertIsNone(convert.code)
        self.assertTrue(im.deprecated)
        self.assertTrue(im.field_named("table").deprecated)

    def test_interface_with_static_initialiser(self):
        im = self.image("p/Shape")
        self.assertEqual(im.access & 0x200, 0x200)
        self.assertIsNotNone(im.method_named("<clinit>").code)
        self.assertEqual(im.method_named("scale").exceptions, ["java/io/IOException"])

    def test_annotations(self):
        im = self.image("p/Annotated")
        float_bits = struct.unpack(">I", struct.pack(">f", 2.5))[0]
        double_bits = struct.unpack(">Q", struct.pack(">d", 1.5))[0]
        self.assertEqual(im.visible, [("Lp/Visible;", [
            ("b", ("B", 1)), ("c", ("C", ord("x"))), ("d", ("D", double_bits)),
            ("f", ("F", float_bits)), ("j", ("J", 9000000000)), ("s", ("S", 0xFFFFFFFE)),
            ("z", ("Z", 1)), ("str", ("s", "hello")), ("e", ("e", ("Lp/Kind;", "TWO"))),
            ("cls", ("c", "Ljava/lang/String;")),
            ("at", ("@", ("Lp/Inner;", [("value", ("s", "in"))]))),
            ("arr", ("[", [("I", 1), ("I", 2), ("I", 3)]))])])
        self.assertEqual(im.invisible, [("Lp/Hidden;", [("value", ("I", 5))])])
        self.assertEqual(im.field_named("field").invisible, [("Lp/Hidden;", [("value", ("I", 6))])])
        method = im.method_named("method")
        self.assertEqual(method.visible_params,
                         [[("Lp/Inner;", [("value", ("s", "first"))])], [], []])
        self.assertEqual(method.invisible_params,
                         [[], [], [("Lp/Hidden;", [("value", ("I", 1))])]])
        self.assertEqual(self.image("p/Visible").method_named("i").default, ("I", 7))


class CodeTest(FixtureTest):
    def test_tables_match_the_class_file(self):
        for name, data in self.classes.items():
            info = q.ClassFileInfo(data)
            im = self.image(name)
            for expected, got in zip(info.methods, im.methods):
                if "Code" not in expected.attributes:
                    self.assertIsNone(got.code)
                    continue
                with self.subTest(method=name + "." + expected.name):
                    code = got.code
                    self.assertEqual(code.handlers, expected.handlers or None)
                    self.assertEqual(code.lines, expected.lines)
                    self.assertEqual(code.locals, expected.locals)
                    self.assertEqual(code.table_flags,
                                     (1 if expected.handlers else 0)
                                     | (2 if expected.lines is not None else 0)
                                     | (4 if expected.locals is not None else 0))

    def test_lines_locals_and_handler_of_a_method(self):
        im = self.image("p/Lines")
        code = im.method_named("compute", "(I)I").code
        marked = {q.fixture_line("p/Lines.java", "LINE-" + m) for m in "ABCD"}
        self.assertTrue(marked <= {line for _, line in code.lines})
        names = {im.text(local[2]): im.text(local[3]) for local in code.locals}
        self.assertEqual(names, {"x": "I", "y": "I"})
        self.assertEqual(len(code.handlers), 1)
        start, end, handler, catch_type = code.handlers[0]
        self.assertLess(start, end)
        self.assertEqual(im.class_name(catch_type), "java/lang/ArithmeticException")
        self.assertEqual(code.bytes, self.code_bytes("p/Lines", "compute"))

    def code_bytes(self, class_name, method_name):
        info = q.ClassFileInfo(self.classes[class_name])
        method = [m for m in info.methods if m.name == method_name][0]
        data = method.attributes["Code"]
        length = struct.unpack(">I", data[4:8])[0]
        return data[8:8 + length]


class VersionZeroTest(FixtureTest):
    def test_flags_carry_presence_bits(self):
        qar = pack(self.classes, version=0)
        self.assertEqual(qar.version, 0)
        self.assertEqual(qar.ints, [])
        generic = qar.image("p/Generic")
        self.assertEqual(generic.presence & ~0x6FF, 0x100 | 0x800)
        self.assertEqual(generic.source_file, "Generic.java")
        self.assertTrue(generic.deprecated)
        constant = qar.image("p/Constants").field_named("V128")
        self.assertEqual(constant.presence, 0x19 | 0x100)
        self.assertEqual(constant.constant, ("int", 128))
        scale = qar.image("p/Shape").method_named("scale")
        self.assertEqual(scale.presence, 0x401 | 0x080)
        self.assertEqual(scale.exceptions, ["java/io/IOException"])
        # Signatures and annotations have no place in version 0: every image still decodes.
        for name in self.classes:
            qar.image(name)


if __name__ == "__main__":
    unittest.main()
