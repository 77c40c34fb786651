"""The Java test programs (tests/java) whose bytecode at class-file version 45 differs in kind from
version 50's: compiled for 1.1 (-source 1.3 -target 1.1), the programs whose classes hold
subroutines (jsr, ret) or lack ACC_SUPER (the old invokespecial rule) run again. Class files are
verified by default, so each such program is verified as it loads: every class verifies (the
-verbose:verify trace says so) and the program prints, writes and exits as its expected files say.
The plain runs of the programs (tests/tools/run_java_program.py) cover version 50."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

TRACE = re.compile(r"\[Verif[^\]\n]*\]\n")
# A program marked "// mask: hex" prints addresses: every 0x... is compared as 0x?.
HEX = re.compile(r"0x[0-9A-Fa-f]+")
PROGRAMS = os.path.join(os.path.abspath(vmrun.SRC), "tests", "java")
BOOT_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes")
OLDEST = ["-source", "1.3", "-target", "1.1"]
ACC_SUPER = 0x20
JSR, RET, JSR_W, WIDE, TABLESWITCH, LOOKUPSWITCH = 0xA8, 0xA9, 0xC9, 0xC4, 0xAA, 0xAB

# Instruction lengths of the fixed-length opcodes (0-201); the switches and wide are worked out.
_LENGTHS = [1] * 202
for _op in (0x10, 0x12, 0x15, 0x16, 0x17, 0x18, 0x19, 0x36, 0x37, 0x38, 0x39, 0x3A, 0xA9, 0xBC):
    _LENGTHS[_op] = 2
for _op in list(range(0x99, 0xA9)) + [0x11, 0x13, 0x14, 0x84, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8,
                                      0xBB, 0xBD, 0xC0, 0xC1, 0xC6, 0xC7]:
    _LENGTHS[_op] = 3
_LENGTHS[0xC5] = 4
for _op in (0xB9, 0xBA, 0xC8, 0xC9):
    _LENGTHS[_op] = 5

# The JNI test libraries' directory, written as this token in a program's .args and .options
# and in what it prints (as tests/tools/run_java_program.py does).
NATIVE_TOKEN = "@NATIVE_DIR@"
NATIVE_DIR = os.path.join(vmrun.BIN, "native_tests")


def opcodes(code):
    """The opcodes of one method's bytecode, in order."""
    pc = 0
    while pc < len(code):
        op = code[pc]
        yield op
        if op == WIDE:
            pc += 6 if code[pc + 1] == 0x84 else 4
        elif op in (TABLESWITCH, LOOKUPSWITCH):
            base = (pc + 4) & ~3
            if op == TABLESWITCH:
                low, high = struct.unpack(">ii", code[base + 4:base + 12])
                pc = base + 12 + 4 * (high - low + 1)
            else:
                (pairs,) = struct.unpack(">i", code[base + 4:base + 8])
                pc = base + 8 + 8 * pairs
        else:
            pc += _LENGTHS[op] if op < len(_LENGTHS) else 1


def old_kind(path):
    """True when the class file lacks ACC_SUPER or any method of it uses a subroutine."""
    with open(path, "rb") as handle:
        data = handle.read()
    count = struct.unpack(">H", data[8:10])[0]
    position, index, utf8 = 10, 1, {}
    while index < count:
        tag = data[position]
        if tag == 1:
            (length,) = struct.unpack(">H", data[position + 1:position + 3])
            utf8[index] = data[position + 3:position + 3 + length]
            position += 3 + length
        else:
            position += {3: 5, 4: 5, 5: 9, 6: 9, 7: 3, 8: 3, 9: 5, 10: 5, 11: 5, 12: 5}[tag]
        index += 2 if tag in (5, 6) else 1
    (access,) = struct.unpack(">H", data[position:position + 2])
    if access & ACC_SUPER == 0 and access & 0x0200 == 0:
        return True
    (interfaces,) = struct.unpack(">H", data[position + 6:position + 8])
    position += 8 + 2 * interfaces

    def members(position, look_at_code):
        (number,) = struct.unpack(">H", data[position:position + 2])
        position += 2
        found = False
        for _ in range(number):
            (attributes,) = struct.unpack(">H", data[position + 6:position + 8])
            position += 8
            for _ in range(attributes):
                name, length = struct.unpack(">HI", data[position:position + 6])
                if look_at_code and utf8.get(name) == b"Code":
                    (code_length,) = struct.unpack(">I", data[position + 10:position + 14])
                    code = data[position + 14:position + 14 + code_length]
                    found = found or any(op in (JSR, RET, JSR_W) for op in opcodes(code))
                position += 6 + length
        return position, found

    position, _ = members(position, False)
    _, found = members(position, True)
    return found


def with_native_dir(lines):
    return [line.replace(NATIVE_TOKEN, NATIVE_DIR) for line in lines]


def lines_of(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as handle:
        return [line.rstrip("\n") for line in handle if line.rstrip("\n") != ""]


def read(path, default):
    if not os.path.exists(path):
        return default
    with open(path, encoding="utf-8") as handle:
        return handle.read()


class OldestVersionPrograms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        cls.compiled = []  # (area, directory, name)
        ecj = shutil.which("ecj")
        for area in sorted(os.listdir(PROGRAMS)):
            sources = sorted(name for name in os.listdir(os.path.join(PROGRAMS, area)) if name.endswith(".java"))
            directory = os.path.join(cls.root, area)
            os.makedirs(directory)
            # The whole area at once; a source that needs a later language level fails to compile
            # (its classes would only throw) and its program is left to the plain runs.
            compiled = subprocess.run([ecj] + OLDEST + ["-proc:none", "-nowarn", "-proceedOnError", "-encoding",
                                                        "UTF-8", "-bootclasspath", BOOT_CLASSES, "-d", directory]
                                      + [os.path.join(PROGRAMS, area, name) for name in sources],
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            failed = set(os.path.basename(path) for path in re.findall(r"ERROR in (\S+)", compiled.stdout))
            for source in sources:
                name = source[:-5]
                if source in failed:
                    continue
                classes = [os.path.join(directory, entry) for entry in os.listdir(directory)
                           if entry == name + ".class" or entry.startswith(name + "$")]
                if os.path.join(directory, name + ".class") in classes and any(old_kind(c) for c in classes):
                    cls.compiled.append((area, directory, name))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def run_program(self, area, directory, name, *vm_options):
        base = os.path.join(PROGRAMS, area, name)
        # A program marked "// cwd: scratch" writes files: it runs in a new empty directory.
        scratch = "// cwd: scratch" in read(base + ".java", "").splitlines()
        cwd = tempfile.mkdtemp(dir=self.root) if scratch else os.path.join(PROGRAMS, area)
        # With Name.stdin the program reads a pipe whose writing end stays open until it has
        # ended, as the program tests run it.
        stdin, keep_open = os.pipe() if os.path.exists(base + ".stdin") else (subprocess.DEVNULL, None)
        try:
            return vmrun.quirn(*(with_native_dir(lines_of(base + ".options")) + list(vm_options)
                                 + ["-cp", directory, name] + with_native_dir(lines_of(base + ".args"))),
                               cwd=cwd, env={"TZ": "UTC", "LC_ALL": "C.UTF-8"}, stdin=stdin)
        finally:
            if keep_open is not None:
                os.close(stdin)
                os.close(keep_open)
            if scratch:
                shutil.rmtree(cwd, ignore_errors=True)

    def test_the_old_forms_are_met(self):
        # Programs with finally blocks compile to subroutines at this version (lang/Finally has
        # every shape of them): the run is not empty.
        self.assertIn("Finally", [name for _, _, name in self.compiled])

    def test_programs_run_as_expected_and_every_class_verifies(self):
        # One run each, traced: the trace lines (whole, wherever they fall) are left out of what
        # the program printed. The runs go two at a time: each is a single-threaded emulator process.
        with ThreadPoolExecutor(max_workers=2) as pool:
            results = list(pool.map(lambda c: self.run_program(c[0], c[1], c[2], "-verbose:verify"),
                                    self.compiled))
        for (area, directory, name), result in zip(self.compiled, results):
            with self.subTest(program=name):
                base = os.path.join(PROGRAMS, area, name)
                trace = [line.rstrip("\n") for line in TRACE.findall(result.stdout)]
                printed = TRACE.sub("", result.stdout).replace(NATIVE_DIR, NATIVE_TOKEN)
                errors = result.stderr.replace(NATIVE_DIR, NATIVE_TOKEN)
                if "// mask: hex" in read(base + ".java", "").splitlines():
                    printed = HEX.sub("0x?", printed)
                    errors = HEX.sub("0x?", errors)
                self.assertEqual(int(read(base + ".status", "0").strip()), result.status, result)
                self.assertEqual(read(base + ".out", ""), printed)
                self.assertEqual(read(base + ".err", ""), errors)
                # A class that failed would have changed what its program does; the trace says
                # so too.
                self.assertFalse([line for line in trace if line.startswith("[Verification failed")], trace)
                checked = [line[len("[Verifying class "):-1] for line in trace if line.startswith("[Verifying class ")]
                passed = [line[len("[Verification successful, "):-1] for line in trace
                          if line.startswith("[Verification successful, ")]
                self.assertIn(name, checked, trace)
                self.assertEqual(sorted(checked), sorted(passed), trace)


if __name__ == "__main__":
    vmrun.main()
