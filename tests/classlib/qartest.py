"""Test helpers for the class archive: an archive and class-image reader written from the
format description (independent of the packer's code), a builder of hand-made class files,
a small class-file reader for cross-checks, and fixture compilation with ecj.
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
FIXTURES = os.path.join(HERE, "fixtures")


def setting(name, default):
    return os.environ.get(name) or default


ECJ = setting("QUIRN_ECJ", "ecj")
QARPACK = setting("QUIRN_QARPACK", os.path.join(TOP, "tools", "qarpack.py"))
CLASSLIB_SRC = setting("QUIRN_CLASSLIB_SRC", os.path.join(TOP, "classlib", "src"))
BUILD = setting("QUIRN_TEST_BIN", os.path.join(TOP, "build", "check"))
CLASSLIB_CLASSES = setting("QUIRN_CLASSLIB_CLASSES", os.path.join(BUILD, "classlib", "classes"))
# java.nio's typed buffers, written by the build from templates.
CLASSLIB_GENSRC = setting("QUIRN_CLASSLIB_GENSRC", os.path.join(BUILD, "classlib", "gensrc"))
SYSTEM_QAR = setting("QUIRN_SYSTEM_QAR", os.path.join(BUILD, "classlib", "System.qar"))

sys.path.insert(0, os.path.dirname(QARPACK))
import qarpack  # noqa: E402  (the module under test)

ECJ_FLAGS = ["-1.6", "-proc:none", "-g", "-nowarn", "-encoding", "UTF-8"]


def compile_java(source_dirs, out_dir, bootclasspath):
    """Compiles every .java under the source directory or list of them; returns {class name:
    class bytes}."""
    if isinstance(source_dirs, str):
        source_dirs = [source_dirs]
    result = subprocess.run([ECJ] + ECJ_FLAGS + ["-bootclasspath", bootclasspath,
                                                 "-d", out_dir] + list(source_dirs),
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode != 0:
        raise AssertionError("ecj failed:\n" + result.stdout.decode("utf-8", "replace"))
    classes = {}
    for root, _, files in os.walk(out_dir):
        for name in files:
            if name.endswith(".class"):
                path = os.path.join(root, name)
                relative = os.path.relpath(path, out_dir)[:-len(".class")].replace(os.sep, "/")
                with open(path, "rb") as f:
                    classes[relative] = f.read()
    return classes


_fixture_cache = {}


def fixture_classes():
    """The fixture classes under tests/classlib/fixtures, compiled once per process."""
    if not _fixture_cache:
        with tempfile.TemporaryDirectory() as out:
            _fixture_cache.update(compile_java(FIXTURES, out, CLASSLIB_CLASSES))
    return dict(_fixture_cache)


def fixture_line(path, marker):
    """Line number (from 1) of the line in a fixture source that holds the marker text."""
    with open(os.path.join(FIXTURES, path), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if marker in line:
                return number
    raise AssertionError("marker %r not in %s" % (marker, path))


# ---------------------------------------------------------------------------------------
# Reading archives and class images

class Bytes:
    def __init__(self, data, pos=0):
        self.data = data
        self.pos = pos

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("read past the end at %d (+%d of %d)" % (self.pos, n, len(self.data)))
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u1(self):
        return self.take(1)[0]

    def u2(self):
        return struct.unpack(">H", self.take(2))[0]

    def u4(self):
        return struct.unpack(">I", self.take(4))[0]

    def num(self):
        value = shift = 0
        while True:
            b = self.u1()
            value |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                return value
            if shift > 28:
                raise ValueError("varint longer than five bytes")

    def cstring(self):
        end = self.data.index(b"\0", self.pos)
        text = self.data[self.pos:end]
        self.pos = end + 1
        return text

    def at_end(self):
        return self.pos == len(self.data)


class Entry:
    def __init__(self, package, name, offset, data):
        self.package = package
        self.name = name
        self.offset = offset
        r = Bytes(data, offset)
        flags = r.u1()
        self.is_class = bool(flags & 0x80)
        self.method = flags & 0x7F
        self.stored_size = r.num()
        self.full_size = r.num() if self.method else self.stored_size
        self.header_size = r.pos - offset
        self.raw = r.take(self.stored_size)
        if self.method == 0:
            self.data = self.raw
        elif self.method == 1:
            self.data = zlib.decompress(self.raw, -15)
            if len(self.data) != self.full_size:
                raise ValueError("entry %s inflates to %d, not %d"
                                 % (name, len(self.data), self.full_size))
        else:
            raise ValueError("entry %s: storage method %d" % (name, self.method))

    @property
    def path(self):
        return self.package + "/" + self.name if self.package else self.name


class Qar:
    """An archive read as the VM's reader does: header, TOC, entries, constpool."""

    def __init__(self, data):
        self.data = data
        magic, self.toc_offset, self.toc_size = struct.unpack(">III", data[:12])
        self.version = {0x4F5AC0DA: 0, 0x4F5AC0DB: 1}[magic]
        inflater = zlib.decompressobj(-15)
        self.toc = inflater.decompress(data[self.toc_offset:])
        if not inflater.eof or inflater.unused_data:
            raise ValueError("the TOC does not end exactly at the end of the archive")
        if len(self.toc) != self.toc_size:
            raise ValueError("TOC of %d bytes, header says %d" % (len(self.toc), self.toc_size))
        r = Bytes(self.toc)
        names = [r.cstring().decode("utf-8") for _ in range(r.u2())]
        record_count = r.u2()
        self.packages = [(name, []) for name in names]
        current = 0
        read = 0
        while read < record_count:
            name = r.cstring()
            if not name:
                current += 1
                continue
            self.packages[current][1].append((name.decode("utf-8"), r.num()))
            read += 1
        self.toc_tail = self.toc[r.pos:]
        self.entries = [Entry(p, n, off, data) for p, records in self.packages for n, off in records]
        self.ints = []
        self.strings = [None]
        pool = self.find("constpool", is_class=False)
        if pool is not None:
            r = Bytes(pool.data)
            count = r.u2()
            if self.version == 1:
                self.ints = [r.u4() for _ in range(count)]
                count = r.u2()
            self.strings += [r.cstring() for _ in range(count - 1)]
            self.pool_tail = pool.data[r.pos:]
            if count > 1:
                # The length table after the texts: their lengths, its offset and the tag.
                table, tag = struct.unpack(">II", pool.data[-8:])
                if tag != 0x514C5431 or table != r.pos:
                    raise ValueError("constpool without its length table")
                t = Bytes(pool.data[table:-8])
                lengths = [t.num() for _ in range(count - 1)]
                if not t.at_end() or lengths != [len(text) for text in self.strings[1:]]:
                    raise ValueError("constpool length table does not match its texts")

    def find(self, path, is_class=None):
        for entry in self.entries:
            if entry.path == path and (is_class is None or entry.is_class == is_class):
                return entry
        return None

    def image(self, class_name):
        entry = self.find(class_name, is_class=True)
        if entry is None:
            raise KeyError(class_name)
        return Image(entry.data, self)

    def class_names(self):
        return [e.path for e in self.entries if e.is_class]


class Member:
    pass


class Image:
    """A pre-parsed class image decoded field by field; every byte must be used."""

    def __init__(self, data, qar):
        self.qar = qar
        self.version = qar.version
        r = self.r = Bytes(data)
        self.constant_pool()
        self.flags(self, 0x6FF)
        self.name = self.class_name(r.num())
        super_index = r.num()
        self.super_name = self.class_name(super_index) if super_index else None
        p = self.presence
        if self.version == 1:
            self.source_file = self.text(r.num()) if p & 0x400 else None
            self.signature = self.text(r.num()) if p & 0x002 else None
            self.visible = self.annotation_list() if p & 0x008 else None
            self.invisible = self.annotation_list() if p & 0x010 else None
            self.deprecated = bool(p & 0x004)
        else:
            self.source_file = self.text(r.num()) if p & 0x100 else None
            self.deprecated = bool(p & 0x800)
        self.interfaces = [self.class_name(r.num()) for _ in range(r.num())]
        self.fields = [self.field() for _ in range(r.num())]
        self.methods = [self.method() for _ in range(r.num())]
        if not r.at_end():
            raise ValueError("%d bytes after the last method" % (len(data) - r.pos))
        del self.r

    def flags(self, member, access_mask_v0):
        """Splits a flags number: an integer-table index (version 1) or access | presence."""
        number = self.r.num()
        if self.version == 1:
            word = self.qar.ints[number]
            member.flag_index = number
            member.access, member.presence = word >> 16, word & 0xFFFF
        else:
            member.flag_index = None
            member.access, member.presence = number & access_mask_v0, number

    def constant_pool(self):
        r = self.r
        count = r.num()
        self.cp = [None] * count
        self.runs = []
        filled = 1
        while filled < count:
            tag, run = r.u1(), r.num()
            self.runs.append((tag, run))
            for _ in range(run):
                if tag in (1, 7):
                    if r.data[r.pos] == 0:
                        r.pos += 1
                        text, form = r.take(r.num()), "length"
                    else:
                        text, form = r.cstring(), "nul"
                    self.cp[filled] = ("text" if tag == 1 else "class", text, form)
                elif tag in (14, 15):
                    number = r.num()
                    self.cp[filled] = ("text" if tag == 15 else "class", self.qar.strings[number],
                                       "pool", number)
                elif tag == 3:
                    self.cp[filled] = ("int", r.num())
                elif tag == 4:
                    self.cp[filled] = ("float", r.u4())
                elif tag in (5, 6):
                    high, low = r.u4(), r.u4()
                    self.cp[filled] = ("long" if tag == 5 else "double", high, low)
                    filled += 1
                    self.cp[filled] = ("second half",)
                elif tag in (9, 10, 11):
                    self.cp[filled] = ("ref", tag, r.num(), r.num())
                elif tag == 12:
                    self.cp[filled] = ("nat", r.num(), r.num())
                else:
                    raise ValueError("constant-pool tag %d" % tag)
                filled += 1
        if filled != count:
            raise ValueError("constant pool overran its slot count")

    def text(self, index):
        entry = self.cp[index]
        if entry is None or entry[0] != "text":
            raise ValueError("slot %d is not a text: %r" % (index, entry))
        return entry[1].decode("utf-8")

    def class_name(self, index):
        entry = self.cp[index]
        if entry is None or entry[0] != "class":
            raise ValueError("slot %d is not a class: %r" % (index, entry))
        return entry[1].decode("utf-8")

    def constant(self, index):
        return self.cp[index]

    def annotation_list(self):
        return [self.annotation() for _ in range(self.r.num())]

    def annotation(self):
        r = self.r
        kind = self.text(r.num())
        return (kind, [(self.text(r.num()), self.element_value()) for _ in range(r.num())])

    def element_value(self):
        r = self.r
        tag = chr(r.u1())
        if tag in "BCISZ":
            entry = self.cp[r.num()]
            assert entry[0] == "int", entry
            return (tag, entry[1])
        if tag in "DJ":
            entry = self.cp[r.num()]
            assert entry[0] == ("double" if tag == "D" else "long"), entry
            return (tag, (entry[1] << 32) | entry[2])
        if tag == "F":
            entry = self.cp[r.num()]
            assert entry[0] == "float", entry
            return (tag, entry[1])
        if tag in "sc":
            return (tag, self.text(r.num()))
        if tag == "e":
            return (tag, (self.text(r.num()), self.text(r.num())))
        if tag == "@":
            return (tag, self.annotation())
        if tag == "[":
            return (tag, [self.element_value() for _ in range(r.num())])
        raise ValueError("element tag %r" % tag)

    def parameter_lists(self):
        return [self.annotation_list() for _ in range(self.r.u1())]

    def field(self):
        r = self.r
        f = Member()
        self.flags(f, 0x6FF)
        f.name = self.text(r.num())
        f.descriptor = self.text(r.num())
        p = f.presence
        f.constant = f.signature = f.visible = f.invisible = None
        if self.version == 1:
            if p & 0x100:
                f.constant = self.constant(r.num())
            if p & 0x002:
                f.signature = self.text(r.num())
            if p & 0x008:
                f.visible = self.annotation_list()
            if p & 0x010:
                f.invisible = self.annotation_list()
            f.synthetic, f.deprecated = bool(p & 0x001), bool(p & 0x004)
        else:
            if p & 0x100:
                f.constant = self.constant(r.num())
            f.synthetic, f.deprecated = bool(p & 0x1000), bool(p & 0x800)
        return f

    def method(self):
        r = self.r
        m = Member()
        self.flags(m, 0x53F)
        m.name = self.text(r.num())
        m.descriptor = self.text(r.num())
        p = m.presence
        code_bit, exceptions_bit = (0x100, 0x200) if self.version == 1 else (0x040, 0x080)
        m.code = self.code() if p & code_bit else None
        m.exceptions = ([self.class_name(r.num()) for _ in range(r.num())]
                        if p & exceptions_bit else None)
        m.signature = m.visible = m.invisible = m.visible_params = m.invisible_params = None
        m.default = None
        if self.version == 1:
            if p & 0x002:
                m.signature = self.text(r.num())
            if p & 0x008:
                m.visible = self.annotation_list()
            if p & 0x010:
                m.invisible = self.annotation_list()
            if p & 0x400:
                m.visible_params = self.parameter_lists()
            if p & 0x800:
                m.invisible_params = self.parameter_lists()
            if p & 0x1000:
                m.default = self.element_value()
            if p & 0x8000:
                raise ValueError("precompiled code in a packed class")
        return m

    def code(self):
        r = self.r
        c = Member()
        c.table_flags = r.u1()
        c.max_stack, c.max_locals, length = r.num(), r.num(), r.num()
        c.bytes = r.take(length)
        c.handlers = c.lines = c.locals = None
        if c.table_flags & 1:
            c.handlers = [tuple(r.num() for _ in range(4)) for _ in range(r.num())]
        if c.table_flags & 2:
            c.lines = [tuple(r.num() for _ in range(2)) for _ in range(r.num())]
        if c.table_flags & 4:
            c.locals = [tuple(r.num() for _ in range(5)) for _ in range(r.num())]
        return c

    def member(self, members, name, descriptor=None):
        found = [m for m in members if m.name == name
                 and (descriptor is None or m.descriptor == descriptor)]
        if len(found) != 1:
            raise KeyError("%s%s: %d matches" % (name, descriptor or "", len(found)))
        return found[0]

    def field_named(self, name, descriptor=None):
        return self.member(self.fields, name, descriptor)

    def method_named(self, name, descriptor=None):
        return self.member(self.methods, name, descriptor)


# ---------------------------------------------------------------------------------------
# Class files: a reader for cross-checks and a builder for classes ecj cannot make

class ClassFileInfo:
    """The members and code tables of a class file, read independently of the packer."""

    def __init__(self, data):
        r = Bytes(data)
        assert r.u4() == 0xCAFEBABE
        r.u4()
        count = r.u2()
        self.cp = [None] * count
        i = 1
        while i < count:
            tag = r.u1()
            if tag == 1:
                self.cp[i] = (1, r.take(r.u2()))
            elif tag in (3, 4):
                self.cp[i] = (tag, r.u4())
            elif tag in (5, 6):
                self.cp[i] = (tag, r.u4(), r.u4())
                i += 1
            elif tag in (7, 8):
                self.cp[i] = (tag, r.u2())
            else:
                self.cp[i] = (tag, r.u2(), r.u2())
            i += 1
        self.access = r.u2()
        self.this_index, self.super_index = r.u2(), r.u2()
        self.interfaces = [r.u2() for _ in range(r.u2())]
        self.fields = [self.member(r) for _ in range(r.u2())]
        self.methods = [self.member(r) for _ in range(r.u2())]
        self.attributes = self.attributes_of(r)

    def utf8(self, index):
        return self.cp[index][1].decode("utf-8")

    def attributes_of(self, r):
        return [(self.utf8(r.u2()), r.take(r.u4())) for _ in range(r.u2())]

    def member(self, r):
        m = Member()
        m.access, m.name, m.descriptor = r.u2(), self.utf8(r.u2()), self.utf8(r.u2())
        m.attributes = dict(self.attributes_of(r))
        if "Code" in m.attributes:
            c = Bytes(m.attributes["Code"])
            c.u2(), c.u2()
            c.take(c.u4())
            m.handlers = [tuple(c.u2() for _ in range(4)) for _ in range(c.u2())]
            m.lines = m.locals = None
            for name, data in self.attributes_of(c):
                t = Bytes(data)
                if name == "LineNumberTable":
                    m.lines = (m.lines or []) + [(t.u2(), t.u2()) for _ in range(t.u2())]
                elif name == "LocalVariableTable":
                    m.locals = (m.locals or []) + [tuple(t.u2() for _ in range(5))
                                                   for _ in range(t.u2())]
        return m


def u2(value):
    return struct.pack(">H", value)


def u4(value):
    return struct.pack(">I", value)


class ClassBuilder:
    """Writes small class files by hand, including forms that ecj never produces."""

    def __init__(self, name, super_name="java/lang/Object", access=0x21, major=50):
        self.pool = []
        self.slots = 1
        self.index = {}
        self.access = access
        self.major = major
        self.this_index = self.class_ref(name)
        self.super_index = self.class_ref(super_name) if super_name else 0
        self.fields = []
        self.methods = []
        self.attributes = []

    def constant(self, tag, payload, slots=1):
        key = (tag, payload)
        if key not in self.index:
            self.index[key] = self.slots
            self.pool.append(bytes([tag]) + payload)
            self.slots += slots
        return self.index[key]

    def utf8(self, text):
        data = text.encode("utf-8") if isinstance(text, str) else text
        return self.constant(1, u2(len(data)) + data)

    def class_ref(self, name):
        return self.constant(7, u2(self.utf8(name)))

    def integer(self, value):
        return self.constant(3, u4(value & 0xFFFFFFFF))

    def method_ref(self, owner, name, descriptor):
        nat = self.constant(12, u2(self.utf8(name)) + u2(self.utf8(descriptor)))
        return self.constant(10, u2(self.class_ref(owner)) + u2(nat))

    def attribute(self, name, data):
        return u2(self.utf8(name)) + u4(len(data)) + data

    def code(self, code, max_stack=2, max_locals=2, handlers=(), attributes=()):
        body = u2(max_stack) + u2(max_locals) + u4(len(code)) + code + u2(len(handlers))
        for handler in handlers:
            body += b"".join(u2(v) for v in handler)
        body += u2(len(attributes)) + b"".join(attributes)
        return self.attribute("Code", body)

    def field(self, access, name, descriptor, attributes=()):
        self.fields.append(u2(access) + u2(self.utf8(name)) + u2(self.utf8(descriptor))
                           + u2(len(attributes)) + b"".join(attributes))

    def method(self, access, name, descriptor, attributes=()):
        self.methods.append(u2(access) + u2(self.utf8(name)) + u2(self.utf8(descriptor))
                            + u2(len(attributes)) + b"".join(attributes))

    def build(self):
        out = u4(0xCAFEBABE) + u2(0) + u2(self.major) + u2(self.slots) + b"".join(self.pool)
        out += u2(self.access) + u2(self.this_index) + u2(self.super_index) + u2(0)
        out += u2(len(self.fields)) + b"".join(self.fields)
        out += u2(len(self.methods)) + b"".join(self.methods)
        out += u2(len(self.attributes)) + b"".join(self.attributes)
        return out
