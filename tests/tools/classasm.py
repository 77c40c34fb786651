#!/usr/bin/env python3
"""A small class-file assembler for test fixtures that compilers do not produce: duplicate
lookupswitch keys, jsr_w and goto_w, wide ret, exception ranges placed at will.

Source (.jasm), one statement a line, '#' starts a comment:

    class [public|final|abstract|interface|super ...] pkg/Name
    super pkg/Base                  (default java/lang/Object)
    implements pkg/Iface
    version 49                      (class-file major version; default 49, minor 0)
    source Name.java                (SourceFile attribute)
    field [flags] name descriptor
    method [flags] name descriptor
      limit stack N                 (default 8)
      limit locals N                (default: the argument slots and every local used)
      label:                        (a label names the next instruction's offset)
      line N                        (a LineNumberTable row for the next instruction)
      catch from to handler pkg/Exc (or 'any'; from/to/handler are labels)
      var from to slot name descriptor
                                    (a LocalVariableTable row; from and to are labels or raw
                                    pcs, the row's length is to - from)
      bytes N...                    (raw code bytes, each a number: opcodes no compiler writes)
      <instruction>
    end

Instructions take the JVM mnemonics. Operands: a local index; an int (bipush, sipush,
iinc's delta); a label (branches, jsr, jsr_w, goto_w) or '@N', a raw offset from the branch;
'owner.name descriptor' for fields and methods (for invokeinterface, then 'count=N' and
'pad=N' to give its count and zero byte other values); a class name (new, checkcast, instanceof,
anewarray); for any of these 'cp:N', the constant-pool entry N whatever it holds (entry 1 is
the class's name, 2 the class itself); 'class dims' for multianewarray; an atype name (int, byte, ...) or number for
newarray; for ldc and ldc_w an int, a float ('1.5f'), a "string", 'class pkg/Name' or, for
faulty code, a long ('5L'); for ldc2_w a long ('5L') or double ('2.5d'). In a "string",
\\xNN stands for the raw byte NN of the Utf8 constant (malformed text for format tests) and
\\\\ for a backslash.
  tableswitch LOW default=LABEL LABEL...    (the labels of LOW, LOW+1, ...)
  lookupswitch default=LABEL KEY:LABEL...   (pairs in the order given, unsorted, repeats kept)
  wide iload|...|astore|ret N, wide iinc N DELTA

Usage: classasm.py -d OUTDIR file.jasm...   writes OUTDIR/pkg/Name.class for each class.
"""
import argparse
import os
import struct
import sys

ACCESS = {
    "public": 0x0001, "private": 0x0002, "protected": 0x0004, "static": 0x0008,
    "final": 0x0010, "super": 0x0020, "synchronized": 0x0020, "volatile": 0x0040,
    "transient": 0x0080, "native": 0x0100, "interface": 0x0200, "abstract": 0x0400,
}
ATYPES = {"boolean": 4, "char": 5, "float": 6, "double": 7, "byte": 8, "short": 9, "int": 10, "long": 11}

# Operand kinds: '' none, 'local' u1 index, 's1' s8, 's2' s16, 'branch' s16 label,
# 'branch4' s32 label, 'field', 'method', 'imethod', 'class', 'ldc', 'ldc_w', 'ldc2_w',
# 'iinc', 'newarray', 'multi', 'table', 'lookup', 'wide'.
_PLAIN = """nop aconst_null iconst_m1 iconst_0 iconst_1 iconst_2 iconst_3 iconst_4 iconst_5
lconst_0 lconst_1 fconst_0 fconst_1 fconst_2 dconst_0 dconst_1""".split()
OPCODES = {}
for i, name in enumerate(_PLAIN):
    OPCODES[name] = (i, "")
OPCODES.update({"bipush": (0x10, "s1"), "sipush": (0x11, "s2"), "ldc": (0x12, "ldc"),
                "ldc_w": (0x13, "ldc_w"), "ldc2_w": (0x14, "ldc2_w")})
for i, t in enumerate("ilfda"):
    OPCODES[t + "load"] = (0x15 + i, "local")
    OPCODES[t + "store"] = (0x36 + i, "local")
    for n in range(4):
        OPCODES["%sload_%d" % (t, n)] = (0x1A + 4 * i + n, "")
        OPCODES["%sstore_%d" % (t, n)] = (0x3B + 4 * i + n, "")
for i, name in enumerate("iaload laload faload daload aaload baload caload saload".split()):
    OPCODES[name] = (0x2E + i, "")
for i, name in enumerate("iastore lastore fastore dastore aastore bastore castore sastore".split()):
    OPCODES[name] = (0x4F + i, "")
_STACK_AND_MATH = """pop pop2 dup dup_x1 dup_x2 dup2 dup2_x1 dup2_x2 swap
iadd ladd fadd dadd isub lsub fsub dsub imul lmul fmul dmul idiv ldiv fdiv ddiv
irem lrem frem drem ineg lneg fneg dneg ishl lshl ishr lshr iushr lushr iand land
ior lor ixor lxor""".split()
for i, name in enumerate(_STACK_AND_MATH):
    OPCODES[name] = (0x57 + i, "")
OPCODES["iinc"] = (0x84, "iinc")
for i, name in enumerate("""i2l i2f i2d l2i l2f l2d f2i f2l f2d d2i d2l d2f i2b i2c i2s
lcmp fcmpl fcmpg dcmpl dcmpg""".split()):
    OPCODES[name] = (0x85 + i, "")
for i, name in enumerate("""ifeq ifne iflt ifge ifgt ifle if_icmpeq if_icmpne if_icmplt
if_icmpge if_icmpgt if_icmple if_acmpeq if_acmpne goto jsr""".split()):
    OPCODES[name] = (0x99 + i, "branch")
OPCODES.update({
    "ret": (0xA9, "local"), "tableswitch": (0xAA, "table"), "lookupswitch": (0xAB, "lookup"),
    "ireturn": (0xAC, ""), "lreturn": (0xAD, ""), "freturn": (0xAE, ""), "dreturn": (0xAF, ""),
    "areturn": (0xB0, ""), "return": (0xB1, ""),
    "getstatic": (0xB2, "field"), "putstatic": (0xB3, "field"), "getfield": (0xB4, "field"),
    "putfield": (0xB5, "field"), "invokevirtual": (0xB6, "method"),
    "invokespecial": (0xB7, "method"), "invokestatic": (0xB8, "method"),
    "invokeinterface": (0xB9, "imethod"), "new": (0xBB, "class"), "newarray": (0xBC, "newarray"),
    "anewarray": (0xBD, "class"), "arraylength": (0xBE, ""), "athrow": (0xBF, ""),
    "checkcast": (0xC0, "class"), "instanceof": (0xC1, "class"), "monitorenter": (0xC2, ""),
    "monitorexit": (0xC3, ""), "wide": (0xC4, "wide"), "multianewarray": (0xC5, "multi"),
    "ifnull": (0xC6, "branch"), "ifnonnull": (0xC7, "branch"), "goto_w": (0xC8, "branch4"),
    "jsr_w": (0xC9, "branch4"),
})


class AsmError(Exception):
    pass


class ConstantPool:
    def __init__(self):
        self.entries = []   # (tag, payload bytes), index = position + 1
        self.index = {}

    def _add(self, key, tag, payload, wide=False):
        if key in self.index:
            return self.index[key]
        number = len(self.entries) + 1
        self.entries.append(struct.pack(">B", tag) + payload)
        if wide:
            self.entries.append(None)
        self.index[key] = number
        return number

    def utf8(self, text):
        data = text if isinstance(text, bytes) else text.encode("utf-8")
        return self._add(("utf8", data), 1, struct.pack(">H", len(data)) + data)

    def klass(self, name):
        return self._add(("class", name), 7, struct.pack(">H", self.utf8(name)))

    def string(self, text):
        return self._add(("string", text), 8, struct.pack(">H", self.utf8(_unescape(text))))

    def integer(self, value):
        return self._add(("int", value), 3, struct.pack(">i", value))

    def float_(self, value):
        return self._add(("float", value), 4, struct.pack(">f", value))

    def long_(self, value):
        return self._add(("long", value), 5, struct.pack(">q", value), wide=True)

    def double(self, value):
        return self._add(("double", value), 6, struct.pack(">d", value), wide=True)

    def name_and_type(self, name, descriptor):
        return self._add(("nat", name, descriptor), 12,
                         struct.pack(">HH", self.utf8(name), self.utf8(descriptor)))

    def member(self, tag, owner, name, descriptor):
        return self._add(("member", tag, owner, name, descriptor), tag,
                         struct.pack(">HH", self.klass(owner), self.name_and_type(name, descriptor)))

    def data(self):
        out = struct.pack(">H", len(self.entries) + 1)
        for entry in self.entries:
            if entry is not None:
                out += entry
        return out


def argument_slots(descriptor):
    """Argument words of a method descriptor, without the receiver."""
    slots, i = 0, 1
    while descriptor[i] != ")":
        c = descriptor[i]
        if c == "[":
            while descriptor[i] == "[":
                i += 1
            if descriptor[i] == "L":
                i = descriptor.index(";", i)
            slots += 1
        elif c == "L":
            i = descriptor.index(";", i)
            slots += 1
        else:
            slots += 2 if c in "JD" else 1
        i += 1
    return slots


class Method:
    def __init__(self, access, name, descriptor, where):
        self.access, self.name, self.descriptor, self.where = access, name, descriptor, where
        self.items = []          # (kind, ...) in source order
        self.max_stack = 8
        self.max_locals = None
        self.highest_local = -1

    def use_local(self, index, wide=False):
        self.highest_local = max(self.highest_local, index + (1 if wide else 0))


class ClassDef:
    def __init__(self, access, name):
        self.access, self.name = access, name
        self.super = "java/lang/Object"
        self.interfaces = []
        self.version = 49
        self.source = None
        self.fields = []
        self.methods = []


def _flags(words, where):
    value = 0
    for word in words:
        if word not in ACCESS:
            raise AsmError("%s: unknown flag %r" % (where, word))
        value |= ACCESS[word]
    return value


def parse(text, path="<source>"):
    classes = []
    current = None
    method = None
    for number, raw in enumerate(text.splitlines(), 1):
        where = "%s:%d" % (path, number)
        line = _strip_comment(raw).strip()
        if not line:
            continue
        words = line.split()
        head = words[0]
        if method is not None:
            if head == "end":
                current.methods.append(method)
                method = None
            elif head == "limit":
                if len(words) != 3 or words[1] not in ("stack", "locals"):
                    raise AsmError("%s: limit stack|locals N" % where)
                if words[1] == "stack":
                    method.max_stack = int(words[2])
                else:
                    method.max_locals = int(words[2])
            elif head.endswith(":") and len(words) == 1:
                method.items.append(("label", head[:-1], where))
            elif head == "line":
                method.items.append(("line", int(words[1]), where))
            elif head == "catch":
                if len(words) != 5:
                    raise AsmError("%s: catch FROM TO HANDLER CLASS|any" % where)
                method.items.append(("catch", words[1], words[2], words[3], words[4], where))
            elif head == "var":
                if len(words) != 6:
                    raise AsmError("%s: var FROM TO SLOT NAME DESCRIPTOR" % where)
                method.items.append(("var", words[1], words[2], int(words[3]), words[4], words[5], where))
            else:
                method.items.append(("insn", line, where))
            continue
        if head == "class":
            current = ClassDef(_flags(words[1:-1], where) | ACCESS["super"], words[-1])
            if current.access & ACCESS["interface"]:
                current.access &= ~ACCESS["super"]
            classes.append(current)
        elif current is None:
            raise AsmError("%s: 'class' must come first" % where)
        elif head == "super":
            current.super = words[1]
        elif head == "implements":
            current.interfaces.append(words[1])
        elif head == "version":
            current.version = int(words[1])
        elif head == "source":
            current.source = words[1]
        elif head == "field":
            current.fields.append((_flags(words[1:-2], where), words[-2], words[-1]))
        elif head == "method":
            method = Method(_flags(words[1:-2], where), words[-2], words[-1], where)
        else:
            raise AsmError("%s: unknown statement %r" % (where, head))
    if method is not None:
        raise AsmError("%s: method %s has no 'end'" % (path, method.name))
    return classes


def _unescape(text):
    """The bytes of a string operand: UTF-8, with \\xNN a raw byte and \\\\ a backslash."""
    if "\\" not in text:
        return text
    out = bytearray()
    i = 0
    while i < len(text):
        if text.startswith("\\x", i) and i + 4 <= len(text):
            out.append(int(text[i + 2:i + 4], 16))
            i += 4
        elif text.startswith("\\\\", i):
            out += b"\\"
            i += 2
        else:
            out += text[i].encode("utf-8")
            i += 1
    return bytes(out)


def _strip_comment(line):
    quoted = False
    for i, c in enumerate(line):
        if c == '"':
            quoted = not quoted
        elif c == "#" and not quoted:
            return line[:i]
    return line


def _member(operand, where):
    words = operand.split()
    if len(words) != 2 or "." not in words[0]:
        raise AsmError("%s: expected 'owner.name descriptor', got %r" % (where, operand))
    owner, name = words[0].rsplit(".", 1)
    return owner, name, words[1]


class _Assembler:
    """Two passes over a method's instructions: sizes and label offsets, then bytes."""

    def __init__(self, method, pool):
        self.method, self.pool = method, pool

    def _instruction_size(self, pc, mnemonic, operand, where):
        if mnemonic == "bytes":
            return len(operand.split())
        if mnemonic not in OPCODES:
            raise AsmError("%s: unknown instruction %r" % (where, mnemonic))
        kind = OPCODES[mnemonic][1]
        if kind == "":
            return 1
        if kind in ("local", "s1", "ldc", "newarray"):
            return 2
        if kind in ("s2", "branch", "field", "method", "class", "ldc_w", "ldc2_w", "iinc"):
            return 3
        if kind == "multi":
            return 4
        if kind in ("imethod", "branch4"):
            return 5
        if kind == "wide":
            return 6 if operand.split()[0] == "iinc" else 4
        pad = 3 - (pc % 4)
        words = operand.split()
        if kind == "table":
            return 1 + pad + 12 + 4 * (len(words) - 2)
        return 1 + pad + 8 + 8 * (len(words) - 1)

    def assemble(self):
        labels, lines, handlers, variables, layout = {}, [], [], [], []
        pc = 0
        for item in self.method.items:
            if item[0] == "label":
                if item[1] in labels:
                    raise AsmError("%s: label %s defined twice" % (item[2], item[1]))
                labels[item[1]] = pc
            elif item[0] == "line":
                lines.append((pc, item[1]))
            elif item[0] == "catch":
                handlers.append(item[1:])
            elif item[0] == "var":
                variables.append(item[1:])
            else:
                mnemonic, _, operand = item[1].partition(" ")
                operand = operand.strip()
                layout.append((pc, mnemonic, operand, item[2]))
                pc += self._instruction_size(pc, mnemonic, operand, item[2])
        self.labels = labels
        code = bytearray()
        for at, mnemonic, operand, where in layout:
            assert len(code) == at
            code += self._encode(at, mnemonic, operand, where)
        table = []
        for start, end, handler, catch_type, where in handlers:
            index = 0 if catch_type == "any" else self.pool.klass(catch_type)
            table.append((self._label(start, where), self._label(end, where),
                          self._label(handler, where), index))
        rows = []
        for start, end, slot, name, descriptor, where in variables:
            start, end = self._pc(start, where), self._pc(end, where)
            rows.append((start, (end - start) & 0xFFFF, self.pool.utf8(name), self.pool.utf8(descriptor), slot))
        return bytes(code), table, lines, rows

    def _pc(self, name, where):
        return int(name) if name.isdigit() else self._label(name, where)

    def _label(self, name, where):
        if name not in self.labels:
            raise AsmError("%s: no label %r" % (where, name))
        return self.labels[name]

    def _offset(self, at, name, where, width):
        if name.startswith("@"):
            return int(name[1:], 0)
        offset = self._label(name, where) - at
        if width == 2 and not -0x8000 <= offset <= 0x7FFF:
            raise AsmError("%s: branch to %s out of 16-bit range" % (where, name))
        return offset

    def _encode(self, at, mnemonic, operand, where):
        if mnemonic == "bytes":
            try:
                return bytes(int(word, 0) for word in operand.split())
            except ValueError as e:
                raise AsmError("%s: bad bytes %r (%s)" % (where, operand, e))
        opcode, kind = OPCODES[mnemonic]
        out = bytearray([opcode])
        pool, method = self.pool, self.method
        try:
            if kind == "":
                if operand:
                    raise AsmError("%s: %s takes no operand" % (where, mnemonic))
                if mnemonic[1:].startswith(("load_", "store_")):
                    method.use_local(int(mnemonic[-1]), mnemonic[0] in "ld")
            elif kind == "local":
                index = int(operand)
                method.use_local(index, mnemonic[0] in "ld" and mnemonic != "ret")
                out += struct.pack(">B", index)
            elif kind == "s1":
                out += struct.pack(">b", int(operand))
            elif kind == "s2":
                out += struct.pack(">h", int(operand))
            elif kind == "branch":
                out += struct.pack(">h", self._offset(at, operand, where, 2))
            elif kind == "branch4":
                out += struct.pack(">i", self._offset(at, operand, where, 4))
            elif kind in ("field", "method", "imethod", "class") and operand.startswith("cp:"):
                # A raw constant-pool index, whatever entry it names (faults for the verifier).
                out += struct.pack(">H", int(operand[3:], 0))
                if kind == "imethod":
                    out += struct.pack(">BB", 1, 0)
            elif kind in ("field", "method", "imethod"):
                # invokeinterface may end with count=N and pad=N (faults for the verifier).
                words = operand.split()
                extra = dict(w.split("=", 1) for w in words if "=" in w)
                operand = " ".join(w for w in words if "=" not in w)
                owner, name, descriptor = _member(operand, where)
                tag = {"field": 9, "method": 10, "imethod": 11}[kind]
                out += struct.pack(">H", pool.member(tag, owner, name, descriptor))
                if kind == "imethod":
                    count = int(extra.get("count", argument_slots(descriptor) + 1))
                    out += struct.pack(">BB", count, int(extra.get("pad", 0)))
            elif kind == "class":
                out += struct.pack(">H", pool.klass(operand))
            elif kind == "multi":
                name, dims = operand.split()
                out += struct.pack(">HB", pool.klass(name), int(dims))
            elif kind == "newarray":
                out += struct.pack(">B", ATYPES[operand] if operand in ATYPES else int(operand, 0))
            elif kind == "iinc":
                index, delta = (int(w) for w in operand.split())
                method.use_local(index)
                out += struct.pack(">Bb", index, delta)
            elif kind in ("ldc", "ldc_w"):
                index = self._ldc_constant(operand, where)
                if kind == "ldc":
                    if index > 0xFF:
                        raise AsmError("%s: constant index %d needs ldc_w" % (where, index))
                    out += struct.pack(">B", index)
                else:
                    out += struct.pack(">H", index)
            elif kind == "ldc2_w":
                if operand[-1] in "lL":
                    index = pool.long_(int(operand[:-1], 0))
                elif operand[-1] in "dD":
                    index = pool.double(float(operand[:-1]))
                else:
                    raise AsmError("%s: ldc2_w takes 5L or 2.5d" % where)
                out += struct.pack(">H", index)
            elif kind == "wide":
                words = operand.split()
                inner = OPCODES[words[0]][0]
                index = int(words[1])
                method.use_local(index, words[0][0] in "ld" and words[0] != "ret")
                out += struct.pack(">BH", inner, index)
                if words[0] == "iinc":
                    out += struct.pack(">h", int(words[2]))
            elif kind in ("table", "lookup"):
                out += bytes(3 - (at % 4))
                words = operand.split()
                if kind == "table":
                    low = int(words[0])
                    default = words[1]
                    targets = words[2:]
                else:
                    default = words[0]
                    targets = words[1:]
                if not default.startswith("default="):
                    raise AsmError("%s: the switch needs default=LABEL" % where)
                out += struct.pack(">i", self._offset(at, default[8:], where, 4))
                if kind == "table":
                    out += struct.pack(">ii", low, low + len(targets) - 1)
                    for target in targets:
                        out += struct.pack(">i", self._offset(at, target, where, 4))
                else:
                    out += struct.pack(">i", len(targets))
                    for pair in targets:
                        key, _, target = pair.partition(":")
                        out += struct.pack(">ii", int(key, 0), self._offset(at, target, where, 4))
        except (ValueError, KeyError, IndexError, struct.error) as e:
            raise AsmError("%s: bad operand %r for %s (%s)" % (where, operand, mnemonic, e))
        return bytes(out)

    def _ldc_constant(self, operand, where):
        pool = self.pool
        if operand.startswith('"') and operand.endswith('"') and len(operand) >= 2:
            return pool.string(operand[1:-1])
        if operand.startswith("class "):
            return pool.klass(operand[6:].strip())
        if operand[-1] in "fF" and not operand.startswith("0x"):
            return pool.float_(float(operand[:-1]))
        if operand[-1] in "lL":
            return pool.long_(int(operand[:-1], 0))
        return pool.integer(int(operand, 0))


def _attribute(pool, name, data):
    return struct.pack(">HI", pool.utf8(name), len(data)) + data


def build(cls):
    """The class file's bytes."""
    pool = ConstantPool()
    this_index = pool.klass(cls.name)
    super_index = pool.klass(cls.super) if cls.super else 0
    interfaces = [pool.klass(name) for name in cls.interfaces]
    fields = bytearray(struct.pack(">H", len(cls.fields)))
    for access, name, descriptor in cls.fields:
        fields += struct.pack(">HHHH", access, pool.utf8(name), pool.utf8(descriptor), 0)
    methods = bytearray(struct.pack(">H", len(cls.methods)))
    for method in cls.methods:
        attributes = []
        if method.items:
            code, handlers, lines, variables = _Assembler(method, pool).assemble()
            args = argument_slots(method.descriptor) + (0 if method.access & ACCESS["static"] else 1)
            max_locals = method.max_locals
            if max_locals is None:
                max_locals = max(args, method.highest_local + 1)
            body = struct.pack(">HHI", method.max_stack, max_locals, len(code)) + code
            body += struct.pack(">H", len(handlers))
            for row in handlers:
                body += struct.pack(">HHHH", *row)
            code_attributes = []
            if lines:
                table = struct.pack(">H", len(lines))
                for pc, line in lines:
                    table += struct.pack(">HH", pc, line)
                code_attributes.append(_attribute(pool, "LineNumberTable", table))
            if variables:
                table = struct.pack(">H", len(variables))
                for row in variables:
                    table += struct.pack(">HHHHH", *row)
                code_attributes.append(_attribute(pool, "LocalVariableTable", table))
            body += struct.pack(">H", len(code_attributes)) + b"".join(code_attributes)
            attributes.append(_attribute(pool, "Code", body))
        methods += struct.pack(">HHHH", method.access, pool.utf8(method.name),
                               pool.utf8(method.descriptor), len(attributes))
        methods += b"".join(attributes)
    class_attributes = []
    if cls.source:
        class_attributes.append(_attribute(pool, "SourceFile", struct.pack(">H", pool.utf8(cls.source))))
    out = struct.pack(">IHH", 0xCAFEBABE, 0, cls.version) + pool.data()
    out += struct.pack(">HHH", cls.access, this_index, super_index)
    out += struct.pack(">H", len(interfaces)) + b"".join(struct.pack(">H", i) for i in interfaces)
    out += fields + methods
    out += struct.pack(">H", len(class_attributes)) + b"".join(class_attributes)
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(prog="classasm", description="Assembles .jasm files into class files.")
    parser.add_argument("-d", "--directory", required=True, help="output directory (package folders below it)")
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args(argv)
    try:
        for path in args.sources:
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for cls in parse(text, path):
                data = build(cls)
                target = os.path.join(args.directory, *cls.name.split("/")) + ".class"
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "wb") as f:
                    f.write(data)
    except (AsmError, OSError) as e:
        print("classasm: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
