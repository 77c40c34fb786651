#!/usr/bin/env python3
"""QAR archive packer: turns compiled classes and resource files into a QAR archive with
pre-parsed class images (format version 1, or version 0 for test archives).

Rules a change must keep: the output depends only on the input bytes (sorted packages and
entries, sorted pool strings and flag words, a fixed deflate level), and every class the VM
could not represent is refused with a message naming the class, never written.
Standard library only: the build runs this with the host's python3.
"""

import argparse
import os
import struct
import sys
import zlib

MAGIC_V0 = 0x4F5AC0DA
MAGIC_V1 = 0x4F5AC0DB
CONSTPOOL = "constpool"
# Ends a constpool entry that carries a length table ("QLT1"; a pool without one ends in 0).
POOL_LENGTHS_TAG = 0x514C5431
BUNDLE = "!$*01"
RESERVED_ROOT_NAMES = (CONSTPOOL, BUNDLE)

ENTRY_CLASS = 0x80
METHOD_STORED = 0
METHOD_DEFLATED = 1
MAX_ENTRY_SIZE = 1 << 28      # entry sizes must fit in four varint bytes
MAX_U16 = 0xFFFF

# Class-file constant-pool tags.
CP_UTF8, CP_INTEGER, CP_FLOAT, CP_LONG, CP_DOUBLE = 1, 3, 4, 5, 6
CP_CLASS, CP_STRING, CP_FIELDREF, CP_METHODREF, CP_IMETHODREF, CP_NAMEANDTYPE = 7, 8, 9, 10, 11, 12

# Image constant-pool tags: text and class name inline (1, 7) or from the archive pool (15, 14).
IMG_TEXT, IMG_CLASS, IMG_POOL_CLASS, IMG_POOL_TEXT = 1, 7, 14, 15

# Constant kinds of later class files, with their sizes: the VM has no form for them.
UNSUPPORTED_TAG_SIZES = {15: 3, 16: 2, 17: 4, 18: 4, 19: 2, 20: 2}

ACC_STATIC = 0x0008
ACC_INTERFACE = 0x0200
ACC_ABSTRACT = 0x0400

# Presence bits of the low half of a version-1 flag word.
P_SYNTHETIC = 0x0001
P_SIGNATURE = 0x0002
P_DEPRECATED = 0x0004
P_VISIBLE = 0x0008
P_INVISIBLE = 0x0010
P_CONSTANT = 0x0100
P_CODE = 0x0100
P_EXCEPTIONS = 0x0200
P_SOURCE_FILE = 0x0400
P_VISIBLE_PARAMS = 0x0400
P_INVISIBLE_PARAMS = 0x0800
P_DEFAULT = 0x1000

# Version 0 keeps only these access bits and puts presence in the bits they leave free.
V0_CLASS_FIELD_ACCESS = 0x6FF
V0_METHOD_ACCESS = 0x53F
V0_CLASS_SOURCE_FILE = 0x100
V0_CLASS_DEPRECATED = 0x800
V0_FIELD_CONSTANT = 0x100
V0_FIELD_DEPRECATED = 0x800
V0_FIELD_SYNTHETIC = 0x1000
V0_METHOD_CODE = 0x040
V0_METHOD_EXCEPTIONS = 0x080

CODE_HAS_EXCEPTIONS = 0x1
CODE_HAS_LINES = 0x2
CODE_HAS_LOCALS = 0x4

MAX_ARG_SLOTS = 255
MAX_CODE_LENGTH = 65535
OP_INVOKEDYNAMIC = 0xBA


class PackError(Exception):
    """An input the archive cannot carry; the message names the class or file."""


def varint(value):
    """Unsigned number in 7-bit groups, least significant first, bit 7 set when more follow."""
    if value < 0 or value > 0xFFFFFFFF:
        raise ValueError("varint out of range: %d" % value)
    out = bytearray()
    while True:
        group = value & 0x7F
        value >>= 7
        if value:
            out.append(group | 0x80)
        else:
            out.append(group)
            return bytes(out)


def text_bytes(text):
    """An inline text: NUL-terminated, or 0, length, bytes when it is empty or holds a NUL."""
    if text and b"\0" not in text:
        return text + b"\0"
    return b"\0" + varint(len(text)) + text


# ---------------------------------------------------------------------------------------
# Class-file reading

class _Reader:
    def __init__(self, data, where):
        self.data = data
        self.pos = 0
        self.where = where

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise PackError("%s: truncated class file" % self.where)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u1(self):
        return self.take(1)[0]

    def u2(self):
        return struct.unpack(">H", self.take(2))[0]

    def u4(self):
        return struct.unpack(">I", self.take(4))[0]

    def at_end(self):
        return self.pos == len(self.data)


class Attribute:
    def __init__(self, name, data):
        self.name = name
        self.data = data


class Member:
    """A field or method: access flags, name and descriptor indexes, attributes by name."""

    def __init__(self, access, name_index, desc_index, attributes):
        self.access = access
        self.name_index = name_index
        self.desc_index = desc_index
        self.attributes = attributes


class ClassFile:
    """The parts of a class file that a class image carries."""

    def __init__(self):
        self.cp = [None]          # slot -> (tag, value); None for slot 0 and long halves
        self.access = 0
        self.this_index = 0
        self.super_index = 0
        self.interfaces = []
        self.fields = []
        self.methods = []
        self.attributes = []
        self.name = None

    def utf8(self, index, what):
        entry = self.cp[index] if 0 < index < len(self.cp) else None
        if entry is None or entry[0] != CP_UTF8:
            raise PackError("%s: %s index %d is not a Utf8 constant" % (self.label(), what, index))
        return entry[1]

    def text_of(self, index):
        """Member names and descriptors as str (modified UTF-8 is close enough for ASCII)."""
        return self.utf8(index, "name").decode("utf-8", "replace")

    def label(self):
        return self.name if self.name is not None else "<unnamed class>"


def _read_attributes(r, cf):
    attributes = []
    for _ in range(r.u2()):
        name = cf.utf8(r.u2(), "attribute name").decode("utf-8", "replace")
        attributes.append(Attribute(name, r.take(r.u4())))
    return attributes


def parse_class_file(data, where="<class bytes>"):
    r = _Reader(data, where)
    if len(data) < 4 or r.u4() != 0xCAFEBABE:
        raise PackError("%s: not a class file" % where)
    minor, major = r.u2(), r.u2()
    cf = ClassFile()
    # Refusals found before this_class wait for the class name, so that messages name it.
    problem = None
    if not 45 <= major <= 50:
        problem = "class file version %d.%d is not supported (major 45 to 50)" % (major, minor)
    count = r.u2()
    if count == 0:
        raise PackError("%s: empty constant pool" % where)
    slot = 1
    while slot < count:
        tag = r.u1()
        if tag == CP_UTF8:
            value = r.take(r.u2())
        elif tag in (CP_INTEGER, CP_FLOAT):
            value = r.u4()
        elif tag in (CP_LONG, CP_DOUBLE):
            value = (r.u4(), r.u4())
        elif tag in (CP_CLASS, CP_STRING):
            value = r.u2()
        elif tag in (CP_FIELDREF, CP_METHODREF, CP_IMETHODREF, CP_NAMEANDTYPE):
            value = (r.u2(), r.u2())
        elif tag in UNSUPPORTED_TAG_SIZES:
            value = r.take(UNSUPPORTED_TAG_SIZES[tag])
            if problem is None:
                problem = ("constant-pool tag %d at slot %d is not supported (method handles, "
                           "dynamic constants and invokedynamic)" % (tag, slot))
        else:
            raise PackError("%s: unknown constant-pool tag %d at slot %d" % (where, tag, slot))
        cf.cp.append((tag, value))
        slot += 1
        if tag in (CP_LONG, CP_DOUBLE):
            if slot >= count:
                raise PackError("%s: long or double constant in the last slot" % where)
            cf.cp.append(None)
            slot += 1
    cf.access = r.u2()
    cf.this_index = r.u2()
    cf.name = _class_name(cf, cf.this_index, where)
    if problem is not None:
        raise PackError("%s: %s" % (cf.name, problem))
    cf.super_index = r.u2()
    if cf.super_index:
        _class_name(cf, cf.super_index, cf.name)
    cf.interfaces = [r.u2() for _ in range(r.u2())]
    for index in cf.interfaces:
        _class_name(cf, index, cf.name)
    for members in (cf.fields, cf.methods):
        for _ in range(r.u2()):
            access, name_index, desc_index = r.u2(), r.u2(), r.u2()
            cf.utf8(name_index, "member name")
            cf.utf8(desc_index, "member descriptor")
            members.append(Member(access, name_index, desc_index, _read_attributes(r, cf)))
    cf.attributes = _read_attributes(r, cf)
    if not r.at_end():
        raise PackError("%s: %d bytes after the end of the class" % (cf.name, len(data) - r.pos))
    _take_own_inner_flags(cf)
    return cf


ACC_SUPER = 0x0020


def _take_own_inner_flags(cf):
    """The InnerClasses record that names the class itself gives its access flags (with the
    class-file word's ACC_SUPER), as the VM reads them from a class file: images carry no inner-
    class records, so the packer stores the flags a class file would come to."""
    for attribute in cf.attributes:
        if attribute.name != "InnerClasses" or len(attribute.data) < 2:
            continue
        count = (attribute.data[0] << 8) | attribute.data[1]
        for i in range(count):
            at = 2 + 8 * i
            if at + 8 > len(attribute.data):
                break
            inner = (attribute.data[at] << 8) | attribute.data[at + 1]
            if inner == cf.this_index:
                flags = (attribute.data[at + 6] << 8) | attribute.data[at + 7]
                cf.access = flags | (cf.access & ACC_SUPER)
                return


def _class_name(cf, index, where):
    entry = cf.cp[index] if 0 < index < len(cf.cp) else None
    if entry is None or entry[0] != CP_CLASS:
        raise PackError("%s: index %d is not a Class constant" % (where, index))
    return cf.utf8(entry[1], "class name").decode("utf-8", "replace")


# ---------------------------------------------------------------------------------------
# Bytecode checks

def _opcode_lengths():
    lengths = [1] * 256
    for op in (0x10, 0x12, 0x15, 0x16, 0x17, 0x18, 0x19, 0x36, 0x37, 0x38, 0x39, 0x3A, 0xA9, 0xBC):
        lengths[op] = 2
    for op in [0x11, 0x13, 0x14, 0x84, 0xBB, 0xBD, 0xC0, 0xC1, 0xC6, 0xC7] + \
            list(range(0x99, 0xA9)) + list(range(0xB2, 0xB9)):
        lengths[op] = 3
    lengths[0xC5] = 4
    for op in (0xB9, 0xBA, 0xC8, 0xC9):
        lengths[op] = 5
    for op in range(0xCA, 0x100):
        lengths[op] = 0           # not a standard instruction
    lengths[0xAA] = lengths[0xAB] = lengths[0xC4] = -1   # length depends on the operands
    return lengths


_OPCODE_LENGTHS = _opcode_lengths()


def check_bytecode(code, where):
    """Walks the instructions; refuses invokedynamic and anything that is not standard code."""
    pc = 0
    n = len(code)
    while pc < n:
        op = code[pc]
        length = _OPCODE_LENGTHS[op]
        if op == OP_INVOKEDYNAMIC:
            raise PackError("%s: invokedynamic at offset %d is not supported" % (where, pc))
        if length == 0:
            raise PackError("%s: unknown opcode 0x%02X at offset %d" % (where, op, pc))
        if op in (0xAA, 0xAB):
            base = (pc + 4) & ~3
            # default, low, high (tableswitch) or default, pair count (lookupswitch)
            if base + (12 if op == 0xAA else 8) > n:
                raise PackError("%s: truncated switch at offset %d" % (where, pc))
            if op == 0xAA:
                low, high = struct.unpack(">ii", code[base + 4:base + 12])
                if high < low:
                    raise PackError("%s: bad tableswitch range at offset %d" % (where, pc))
                length = base - pc + 12 + 4 * (high - low + 1)
            else:
                pairs = struct.unpack(">i", code[base + 4:base + 8])[0]
                if pairs < 0:
                    raise PackError("%s: bad lookupswitch at offset %d" % (where, pc))
                length = base - pc + 8 + 8 * pairs
        elif op == 0xC4:
            if pc + 1 >= n:
                raise PackError("%s: truncated wide instruction at offset %d" % (where, pc))
            length = 6 if code[pc + 1] == 0x84 else 4
        if pc + length > n:
            raise PackError("%s: truncated instruction at offset %d" % (where, pc))
        pc += length


def argument_slots(descriptor, is_static):
    """Argument words of a method: long and double take two, the receiver one."""
    if not descriptor.startswith("(") or ")" not in descriptor:
        raise ValueError("bad method descriptor %r" % descriptor)
    slots = 0 if is_static else 1
    i = 1
    while i < len(descriptor) and descriptor[i] != ")":
        c = descriptor[i]
        if c in "JD":
            slots += 2
        elif c == "[":
            while i < len(descriptor) and descriptor[i] == "[":
                i += 1
            slots += 1
            if i < len(descriptor) and descriptor[i] == "L":
                i = descriptor.index(";", i)
        elif c == "L":
            slots += 1
            i = descriptor.index(";", i)
        else:
            slots += 1
        i += 1
    return slots


# ---------------------------------------------------------------------------------------
# Class images

SINGLE_ATTRIBUTES = ("Code", "Exceptions", "Signature", "SourceFile", "ConstantValue",
                     "AnnotationDefault", "RuntimeVisibleAnnotations",
                     "RuntimeInvisibleAnnotations", "RuntimeVisibleParameterAnnotations",
                     "RuntimeInvisibleParameterAnnotations")


def _attributes_by_name(attributes, where):
    found = {}
    for attribute in attributes:
        if attribute.name in found and attribute.name in SINGLE_ATTRIBUTES:
            raise PackError("%s: more than one %s attribute" % (where, attribute.name))
        found.setdefault(attribute.name, attribute)
    return found


class _AnnotationCoder:
    """Re-encodes class-file annotations (u16 counts and indexes) with varints."""

    CONST_TAGS = b"BCDFIJSZsc"

    def __init__(self, data, where):
        self.r = _Reader(data, where)
        self.where = where
        self.out = bytearray()

    def finish(self):
        if not self.r.at_end():
            raise PackError("%s: annotation attribute longer than its contents" % self.where)
        return bytes(self.out)

    def annotation_list(self):
        count = self.r.u2()
        self.out += varint(count)
        for _ in range(count):
            self.annotation()

    def annotation(self):
        self.out += varint(self.r.u2())
        pairs = self.r.u2()
        self.out += varint(pairs)
        for _ in range(pairs):
            self.out += varint(self.r.u2())
            self.element_value()

    def element_value(self):
        tag = self.r.u1()
        self.out.append(tag)
        if tag in self.CONST_TAGS:
            self.out += varint(self.r.u2())
        elif tag == ord("e"):
            self.out += varint(self.r.u2())
            self.out += varint(self.r.u2())
        elif tag == ord("@"):
            self.annotation()
        elif tag == ord("["):
            count = self.r.u2()
            self.out += varint(count)
            for _ in range(count):
                self.element_value()
        else:
            raise PackError("%s: unknown annotation element tag 0x%02X" % (self.where, tag))

    def parameter_lists(self):
        count = self.r.u1()
        self.out.append(count)
        for _ in range(count):
            self.annotation_list()


def encode_annotations(data, where):
    coder = _AnnotationCoder(data, where)
    coder.annotation_list()
    return coder.finish()


def encode_parameter_annotations(data, where):
    coder = _AnnotationCoder(data, where)
    coder.parameter_lists()
    return coder.finish()


def encode_element_value(data, where):
    coder = _AnnotationCoder(data, where)
    coder.element_value()
    return coder.finish()


def _u2_index(attribute, where):
    if len(attribute.data) != 2:
        raise PackError("%s: %s attribute of length %d" % (where, attribute.name,
                                                           len(attribute.data)))
    return struct.unpack(">H", attribute.data)[0]


# Annotation attributes kept in images: (attribute, presence bit, encoder).
_ANNOTATIONS = (
    ("RuntimeVisibleAnnotations", P_VISIBLE, encode_annotations),
    ("RuntimeInvisibleAnnotations", P_INVISIBLE, encode_annotations),
)
_METHOD_ANNOTATIONS = _ANNOTATIONS + (
    ("RuntimeVisibleParameterAnnotations", P_VISIBLE_PARAMS, encode_parameter_annotations),
    ("RuntimeInvisibleParameterAnnotations", P_INVISIBLE_PARAMS, encode_parameter_annotations),
    ("AnnotationDefault", P_DEFAULT, encode_element_value),
)


class ImageWriter:
    """Encodes one parsed class as a pre-parsed image.

    flag_index maps a version-1 flag word to its integer-table index; pool_number maps a text
    to its archive pool number or None for an inline text.
    """

    def __init__(self, cf, version, flag_index, pool_number):
        self.cf = cf
        self.version = version
        self.flag_index = flag_index
        self.pool_number = pool_number
        self.out = bytearray()

    def num(self, value):
        self.out += varint(value)

    def flags(self, access, presence_v1, presence_v0, access_mask_v0):
        if self.version == 1:
            self.num(self.flag_index((access << 16) | presence_v1))
        else:
            self.num((access & access_mask_v0) | presence_v0)

    def signature_and_annotations(self, attrs, where, extras, kinds):
        """Version 1 only: appends the signature and annotation extras, returns their bits."""
        if self.version != 1:
            return 0
        p1 = 0
        if "Signature" in attrs:
            p1 |= P_SIGNATURE
            extras.append(varint(_u2_index(attrs["Signature"], where)))
        for attr_name, bit, coder in kinds:
            if attr_name in attrs:
                p1 |= bit
                extras.append(coder(attrs[attr_name].data, where))
        return p1

    def encode(self):
        cf = self.cf
        where = cf.name
        self.constant_pool()
        attrs = _attributes_by_name(cf.attributes, where)
        extras = []
        p1 = p0 = 0
        if "SourceFile" in attrs:
            p1 |= P_SOURCE_FILE
            p0 |= V0_CLASS_SOURCE_FILE
            extras.append(varint(_u2_index(attrs["SourceFile"], where)))
        p1 |= self.signature_and_annotations(attrs, where, extras, _ANNOTATIONS)
        if "Deprecated" in attrs:
            p1 |= P_DEPRECATED
            p0 |= V0_CLASS_DEPRECATED
        self.flags(cf.access, p1, p0, V0_CLASS_FIELD_ACCESS)
        self.num(cf.this_index)
        self.num(cf.super_index)
        for extra in extras:
            self.out += extra
        self.num(len(cf.interfaces))
        for index in cf.interfaces:
            self.num(index)
        self.num(len(cf.fields))
        for field in cf.fields:
            self.field(field)
        self.num(len(cf.methods))
        for method in cf.methods:
            self.method(method)
        return bytes(self.out)

    def constant_pool(self):
        cf = self.cf
        self.num(len(cf.cp))
        runs = []
        for slot in range(1, len(cf.cp)):
            entry = cf.cp[slot]
            if entry is None:
                continue            # second half of a long or double
            tag, payload = self.constant(entry)
            if runs and runs[-1][0] == tag:
                runs[-1][1].append(payload)
            else:
                runs.append((tag, [payload]))
        for tag, payloads in runs:
            self.out.append(tag)
            self.num(len(payloads))
            for payload in payloads:
                self.out += payload

    def text_constant(self, text, inline_tag, pool_tag):
        number = self.pool_number(text)
        if number is None:
            return inline_tag, text_bytes(text)
        return pool_tag, varint(number)

    def constant(self, entry):
        tag, value = entry
        cf = self.cf
        if tag == CP_UTF8:
            return self.text_constant(value, IMG_TEXT, IMG_POOL_TEXT)
        if tag == CP_STRING:
            return self.text_constant(cf.utf8(value, "String constant"), IMG_TEXT, IMG_POOL_TEXT)
        if tag == CP_CLASS:
            return self.text_constant(cf.utf8(value, "Class constant"), IMG_CLASS, IMG_POOL_CLASS)
        if tag == CP_INTEGER:
            return tag, varint(value)
        if tag == CP_FLOAT:
            return tag, struct.pack(">I", value)
        if tag in (CP_LONG, CP_DOUBLE):
            return tag, struct.pack(">II", value[0], value[1])
        return tag, varint(value[0]) + varint(value[1])

    def field(self, field):
        where = "%s.%s" % (self.cf.name, self.cf.text_of(field.name_index))
        attrs = _attributes_by_name(field.attributes, where)
        extras = []
        p1 = p0 = 0
        if "ConstantValue" in attrs:
            p1 |= P_CONSTANT
            p0 |= V0_FIELD_CONSTANT
            extras.append(varint(_u2_index(attrs["ConstantValue"], where)))
        p1 |= self.signature_and_annotations(attrs, where, extras, _ANNOTATIONS)
        if "Synthetic" in attrs:
            p1 |= P_SYNTHETIC
            p0 |= V0_FIELD_SYNTHETIC
        if "Deprecated" in attrs:
            p1 |= P_DEPRECATED
            p0 |= V0_FIELD_DEPRECATED
        self.flags(field.access, p1, p0, V0_CLASS_FIELD_ACCESS)
        self.num(field.name_index)
        self.num(field.desc_index)
        for extra in extras:
            self.out += extra

    def method(self, method):
        cf = self.cf
        name = cf.text_of(method.name_index)
        descriptor = cf.text_of(method.desc_index)
        where = "%s.%s%s" % (cf.name, name, descriptor)
        if cf.access & ACC_INTERFACE and name != "<clinit>" and not method.access & ACC_ABSTRACT:
            raise PackError("%s: interface method is not abstract" % where)
        try:
            slots = argument_slots(descriptor, method.access & ACC_STATIC)
        except ValueError:
            raise PackError("%s: bad method descriptor" % where)
        if slots > MAX_ARG_SLOTS:
            raise PackError("%s: %d argument slots (at most %d)" % (where, slots, MAX_ARG_SLOTS))
        attrs = _attributes_by_name(method.attributes, where)
        extras = []
        p1 = p0 = 0
        if "Code" in attrs:
            p1 |= P_CODE
            p0 |= V0_METHOD_CODE
            extras.append(self.code(attrs["Code"].data, where))
        if "Exceptions" in attrs:
            p1 |= P_EXCEPTIONS
            p0 |= V0_METHOD_EXCEPTIONS
            extras.append(self.exceptions(attrs["Exceptions"].data, where))
        p1 |= self.signature_and_annotations(attrs, where, extras, _METHOD_ANNOTATIONS)
        if self.version == 1 and "Deprecated" in attrs:
            p1 |= P_DEPRECATED
        self.flags(method.access, p1, p0, V0_METHOD_ACCESS)
        self.num(method.name_index)
        self.num(method.desc_index)
        for extra in extras:
            self.out += extra

    def exceptions(self, data, where):
        r = _Reader(data, where)
        count = r.u2()
        out = bytearray(varint(count))
        for _ in range(count):
            index = r.u2()
            _class_name(self.cf, index, where)
            out += varint(index)
        if not r.at_end():
            raise PackError("%s: Exceptions attribute longer than its contents" % where)
        return bytes(out)

    def code(self, data, where):
        r = _Reader(data, where)
        max_stack, max_locals, length = r.u2(), r.u2(), r.u4()
        if length == 0 or length > MAX_CODE_LENGTH:
            raise PackError("%s: code length %d (1 to %d)" % (where, length, MAX_CODE_LENGTH))
        code = r.take(length)
        check_bytecode(code, where)
        handlers = [(r.u2(), r.u2(), r.u2(), r.u2()) for _ in range(r.u2())]
        lines = locals_ = None
        for attribute in _read_attributes(r, self.cf):
            ar = _Reader(attribute.data, where)
            if attribute.name == "LineNumberTable":
                lines = (lines or []) + [(ar.u2(), ar.u2()) for _ in range(ar.u2())]
            elif attribute.name == "LocalVariableTable":
                locals_ = (locals_ or []) + [tuple(ar.u2() for _ in range(5))
                                             for _ in range(ar.u2())]
            else:
                continue
            if not ar.at_end():
                raise PackError("%s: %s longer than its contents" % (where, attribute.name))
        if not r.at_end():
            raise PackError("%s: Code attribute longer than its contents" % where)
        table_flags = ((CODE_HAS_EXCEPTIONS if handlers else 0)
                       | (CODE_HAS_LINES if lines is not None else 0)
                       | (CODE_HAS_LOCALS if locals_ is not None else 0))
        out = bytearray([table_flags])
        out += varint(max_stack) + varint(max_locals) + varint(length) + code
        for present, table in ((table_flags & CODE_HAS_EXCEPTIONS, handlers),
                               (table_flags & CODE_HAS_LINES, lines),
                               (table_flags & CODE_HAS_LOCALS, locals_)):
            if present:
                out += varint(len(table))
                for row in table:
                    for value in row:
                        out += varint(value)
        return bytes(out)


def pool_texts(cf):
    """The texts of a class that may come from the archive pool (Utf8, String and Class)."""
    texts = set()
    for entry in cf.cp:
        if entry is None:
            continue
        tag, value = entry
        if tag == CP_UTF8:
            texts.add(value)
        elif tag in (CP_STRING, CP_CLASS):
            texts.add(cf.utf8(value, "constant"))
    return texts


# ---------------------------------------------------------------------------------------
# Archives

class _Entry:
    def __init__(self, name, is_class, data, storage):
        self.name = name
        self.is_class = is_class
        self.data = data
        self.storage = storage


def split_path(path):
    """'java/lang/Object' -> ('java/lang', 'Object'); a name without '/' is in the root."""
    slash = path.rfind("/")
    return (path[:slash], path[slash + 1:]) if slash >= 0 else ("", path)


class Archive:
    """Collects classes and resources and writes them as one QAR archive.

    version 1 is the VM's format; version 0 (no integer table, flags with presence bits, no
    signatures or annotations) exists for test archives. A text used by at least
    pool_min_users classes goes to the shared pool; the others stay inline.
    """

    def __init__(self, version=1, pool_min_users=2):
        if version not in (0, 1):
            raise ValueError("version must be 0 or 1")
        self.version = version
        self.pool_min_users = pool_min_users
        self.packages = {"": []}
        self.classes = {}
        self.front = []     # classes placed last in the body, in this order (store_classes)

    def _package(self, name):
        if "\0" in name or "\\" in name or name.startswith("/") or name.endswith("/") \
                or "//" in name:
            raise PackError("bad package name %r" % name)
        return self.packages.setdefault(name, [])

    def add_package(self, name):
        """A package that may stay empty."""
        self._package(name)

    def add_class(self, data, where="<class bytes>", storage=None):
        cf = parse_class_file(data, where)
        if cf.name in self.classes:
            raise PackError("%s: class given twice" % cf.name)
        package, simple = split_path(cf.name)
        if not simple or "\\" in cf.name or (package == "" and simple in RESERVED_ROOT_NAMES):
            raise PackError("%s: bad class name" % cf.name)
        self.classes[cf.name] = cf
        self._package(package).append(_Entry(simple, True, cf, storage))
        return cf.name

    def store_classes(self, names):
        """Stores the images of the named classes uncompressed (the classes every start-up
        loads: reading them in place is cheaper than inflating them) and places them, in the
        order given, after the constpool at the end of the body, their pool texts at the
        pool's end: start-up then touches a few pages at the archive's end, next to the TOC,
        instead of pages all over it."""
        for name in names:
            if name not in self.classes:
                raise PackError("%s: listed to be stored, but not in the archive" % name)
            package, simple = split_path(name)
            for entry in self.packages[package]:
                if entry.is_class and entry.name == simple:
                    entry.storage = "stored"
            if name not in self.front:
                self.front.append(name)

    def add_resource(self, path, data, storage=None):
        package, name = split_path(path)
        if not name or "\0" in name or "\\" in name:
            raise PackError("resource %r: bad name" % path)
        if package == "" and name in RESERVED_ROOT_NAMES:
            raise PackError("resource %r: the name is reserved in the root package" % path)
        entries = self._package(package)
        if any(e.name == name and not e.is_class for e in entries):
            raise PackError("resource %r given twice" % path)
        entries.append(_Entry(name, False, bytes(data), storage))

    def _pool(self):
        users = {}
        for cf in self.classes.values():
            for text in pool_texts(cf):
                users[text] = users.get(text, 0) + 1
        texts = [t for t, n in users.items()
                 if n >= self.pool_min_users and t and b"\0" not in t]
        if len(texts) > MAX_U16 - 1:
            # Keep the most shared texts; the rest stay inline.
            texts.sort(key=lambda t: (-users[t], t))
            texts = texts[:MAX_U16 - 1]
        # Sorted, except that the texts of the front classes (store_classes) come last, next to
        # the length table: start-up reads only that end of the pool.
        front = set()
        for name in self.front:
            front.update(pool_texts(self.classes[name]))
        texts.sort(key=lambda t: (t in front, t))
        return {text: i + 1 for i, text in enumerate(texts)}

    def _images(self, pool):
        """Encodes every class; version 1 first collects the flag words of all of them."""
        def number(text):
            return pool.get(text)

        flag_table = {}
        if self.version == 1:
            words = set()

            def record(word):
                words.add(word)
                return 0
            for cf in self.classes.values():
                ImageWriter(cf, 1, record, number).encode()
            if len(words) > MAX_U16:
                raise PackError("more than %d distinct flag words" % MAX_U16)
            flag_table = {word: i for i, word in enumerate(sorted(words))}
        images = {}
        for name, cf in self.classes.items():
            images[name] = ImageWriter(cf, self.version, flag_table.__getitem__, number).encode()
        return images, sorted(flag_table, key=flag_table.get)

    @staticmethod
    def _constpool_bytes(version, flag_words, pool):
        out = bytearray()
        if version == 1:
            out += struct.pack(">H", len(flag_words))
            for word in flag_words:
                out += struct.pack(">I", word)
        out += struct.pack(">H", len(pool) + 1)
        texts = sorted(pool, key=pool.get)
        for text in texts:
            out += text + b"\0"
        if not pool:
            # Readers fetch big-endian words four bytes at a time: keep them inside the entry.
            out += b"\0\0"
            return bytes(out)
        # The length table: each text's length as a varint, then the table's offset in the
        # entry and the tag. A reader finds every text from it without reading the texts;
        # readers that stop after the last text never see it.
        table = len(out)
        for text in texts:
            out += varint(len(text))
        out += struct.pack(">II", table, POOL_LENGTHS_TAG)
        return bytes(out)

    def build(self, storage="auto", sort=True, closing_byte=True):
        """The archive bytes. storage: 'auto' (deflate when it shrinks), 'stored' or 'deflated'
        for entries without a storage of their own. sort=False keeps entries in the order they
        were added; closing_byte=False ends the TOC with the last record (no group ends after
        it, not even those of empty packages that sort after it)."""
        pool = self._pool()
        images, flag_words = self._images(pool)
        packages = {name: list(entries) for name, entries in self.packages.items()}
        # Stored: every start-up reads the whole pool, and inflating it would cost more with
        # each class the archive gains.
        constpool = _Entry(CONSTPOOL, False, self._constpool_bytes(self.version, flag_words, pool), "stored")
        packages[""].append(constpool)
        names = sorted(packages, key=lambda n: n.encode("utf-8"))
        if len(names) > MAX_U16:
            raise PackError("more than %d packages" % MAX_U16)
        body = bytearray(12)
        toc = bytearray(struct.pack(">H", len(names)))
        for name in names:
            toc += name.encode("utf-8") + b"\0"
        ordered = []
        for name in names:
            entries = packages[name]
            if sort:
                entries = sorted(entries, key=lambda e: (e.name.encode("utf-8"), not e.is_class))
            ordered.append((name, entries))
        # The body holds the entries in TOC order, except that the constpool and the listed
        # classes (when classes were listed) come last, next to the TOC; the records give each
        # entry's offset.
        front = []
        for full in self.front:
            package, simple = split_path(full)
            front += [(package, e) for e in packages[package] if e.is_class and e.name == simple]
        if front:
            front.insert(0, ("", constpool))
        last = {id(entry) for _, entry in front}
        offsets = {}
        for package, entry in [(name, e) for name, entries in ordered for e in entries
                               if id(e) not in last] + front:
            offsets[id(entry)] = len(body)
            data = images[self._full_name(package, entry.name)] if entry.is_class else entry.data
            body += self._entry_bytes(entry, data, entry.storage or storage)
        records = bytearray()
        count = after_last_record = 0
        for name, entries in ordered:
            for entry in entries:
                records += entry.name.encode("utf-8") + b"\0" + varint(offsets[id(entry)])
                count += 1
                after_last_record = len(records)
            records += b"\0"
        if count > MAX_U16:
            raise PackError("more than %d entries" % MAX_U16)
        if not closing_byte:
            # Readers stop at the record count: nothing after the last record is read.
            records = records[:after_last_record]
        toc += struct.pack(">H", count) + records
        toc_offset = len(body)
        body += _deflate(bytes(toc))
        if len(body) > 0xFFFFFFFE:
            raise PackError("archive larger than 4 GiB")
        magic = MAGIC_V1 if self.version == 1 else MAGIC_V0
        body[0:12] = struct.pack(">III", magic, toc_offset, len(toc))
        return bytes(body)

    @staticmethod
    def _full_name(package, name):
        return package + "/" + name if package else name

    def _entry_bytes(self, entry, data, storage):
        if len(data) >= MAX_ENTRY_SIZE:
            raise PackError("%s: entry of %d bytes is too large"
                            % (entry.name, len(data)))
        flags = ENTRY_CLASS if entry.is_class else 0
        if storage == "stored":
            packed = None
        elif storage in ("auto", "deflated"):
            packed = _deflate(data)
            if storage == "auto" and len(packed) >= len(data):
                packed = None
        else:
            raise ValueError("storage must be 'auto', 'stored' or 'deflated'")
        if packed is None:
            return bytes([flags | METHOD_STORED]) + varint(len(data)) + data
        return bytes([flags | METHOD_DEFLATED]) + varint(len(packed)) + varint(len(data)) + packed


def _deflate(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9, zlib.Z_DEFAULT_STRATEGY)
    return packer.compress(data) + packer.flush()


# ---------------------------------------------------------------------------------------
# Command line

def _walk(directory):
    """Files under a directory as (relative '/' path, full path), sorted."""
    found = []
    for root, dirs, files in os.walk(directory):
        dirs.sort()
        for name in files:
            full = os.path.join(root, name)
            found.append((os.path.relpath(full, directory).replace(os.sep, "/"), full))
    return sorted(found)


def _read(path):
    with open(path, "rb") as f:
        return f.read()


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="qarpack", description="Writes a QAR archive of class images and resources.")
    parser.add_argument("-o", "--output", required=True, help="archive to write")
    parser.add_argument("--classes", action="append", default=[], metavar="DIR",
                        help="directory of compiled classes (every *.class below it)")
    parser.add_argument("--resources", action="append", default=[], metavar="DIR",
                        help="directory whose files become resources under their relative path")
    parser.add_argument("--resource", action="append", default=[], metavar="NAME=FILE",
                        help="one resource under the given archive name")
    parser.add_argument("--format", type=int, choices=(0, 1), default=1,
                        help="archive format version (0 only for test archives)")
    parser.add_argument("--storage", choices=("auto", "stored", "deflated"), default="auto",
                        help="entry storage: deflate when it shrinks (default), or always one")
    parser.add_argument("--stored-classes", metavar="FILE",
                        help="classes whose images are stored uncompressed, one name a line "
                             "('java/lang/Object'; '#' starts a comment)")
    parser.add_argument("--empty-package", action="append", default=[], metavar="NAME",
                        help="add a package without entries")
    parser.add_argument("--no-closing-byte", action="store_true",
                        help="end the TOC with the last record, without group ends after it")
    parser.add_argument("class_files", nargs="*", help="single class files")
    args = parser.parse_args(argv)

    try:
        archive = Archive(version=args.format)
        for directory in args.classes:
            if not os.path.isdir(directory):
                raise PackError("%s: no such directory" % directory)
            for relative, full in _walk(directory):
                if relative.endswith(".class"):
                    archive.add_class(_read(full), full)
        for path in args.class_files:
            archive.add_class(_read(path), path)
        for directory in args.resources:
            if not os.path.isdir(directory):
                raise PackError("%s: no such directory" % directory)
            for relative, full in _walk(directory):
                archive.add_resource(relative, _read(full))
        for item in args.resource:
            name, sep, path = item.partition("=")
            if not sep or not name:
                raise PackError("--resource %r: expected NAME=FILE" % item)
            archive.add_resource(name, _read(path))
        if args.stored_classes:
            with open(args.stored_classes, encoding="utf-8") as f:
                listed = [line.split("#", 1)[0].strip() for line in f]
            archive.store_classes([name for name in listed if name])
        for name in args.empty_package:
            archive.add_package(name)
        data = archive.build(storage=args.storage, closing_byte=not args.no_closing_byte)
    except (PackError, OSError) as e:
        print("qarpack: error: %s" % e, file=sys.stderr)
        return 1
    temporary = args.output + ".tmp"
    try:
        with open(temporary, "wb") as f:
            f.write(data)
        os.replace(temporary, args.output)
    except OSError as e:
        print("qarpack: error: %s" % e, file=sys.stderr)
        if os.path.exists(temporary):
            os.remove(temporary)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
