"""Programs from class directories: one self-checking program compiled by ecj at every class-file
version from 45 to 50 runs from a directory; other versions, cut, padded and image-magic class
files are refused with "Exception loading class Main." and status 1. Assembled class files
holding what no compiler writes (the VM's own opcodes, malformed modified UTF-8, local-variable
rows outside the code or the frame) are refused when loaded, verified or not."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "classfiles", "Main.java")
TOUCH = os.path.join(HERE, "classfiles", "Touch.java")
CLASSASM = os.path.join(HERE, "..", "tools", "classasm.py")
BOOT_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes")

# ecj options giving each major version.
TARGETS = {
    45: ["-source", "1.3", "-target", "1.1"],
    46: ["-source", "1.3", "-target", "1.2"],
    47: ["-source", "1.3", "-target", "1.3"],
    48: ["-source", "1.4", "-target", "1.4"],
    49: ["-1.5"],
    50: ["-1.6"],
}


def compile_main(directory, options):
    os.makedirs(directory)
    subprocess.run([shutil.which("ecj")] + options + ["-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES,
                                                      "-d", directory, SOURCE], check=True)


class ClassDirectories(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        for major, options in TARGETS.items():
            compile_main(os.path.join(cls.root, str(major)), options)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def directory(self, major):
        return os.path.join(self.root, str(major))

    def edited(self, name, edit):
        """A copy of the version-50 classes whose Main.class bytes went through edit."""
        directory = os.path.join(self.root, name)
        if os.path.exists(directory):
            shutil.rmtree(directory)
        shutil.copytree(self.directory(50), directory)
        path = os.path.join(directory, "Main.class")
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            f.write(edit(data))
        return directory

    def test_every_version_from_45_to_50_runs(self):
        for major in TARGETS:
            with self.subTest(major=major):
                with open(os.path.join(self.directory(major), "Main.class"), "rb") as f:
                    self.assertEqual(major, int.from_bytes(f.read(8)[6:8], "big"))
                result = vmrun.quirn("-verbose", "-cp", self.directory(major), "Main")
                self.assertEqual(0, result.status, result)
                self.assertIn("[loaded Main from %s]" % self.directory(major), result.stdout.splitlines(), result)
                self.assertIn("[loaded Main$Square from %s]" % self.directory(major), result.stdout.splitlines())
                self.assertEqual("", result.stderr, result)

    def test_a_failed_self_check_is_seen(self):
        # The program checks that it got no arguments: with one its check divides by zero.
        result = vmrun.quirn("-cp", self.directory(45), "Main", "x")
        self.assertEqual(1, result.status, result)
        self.assertEqual("Error running Main, java/lang/ArithmeticException.", result.stdout.splitlines()[0], result)

    def test_refused_class_files(self):
        def with_major(major):
            return lambda data: data[:6] + major.to_bytes(2, "big") + data[8:]
        # (edit, the first line of the ClassFormatError's trace)
        cases = {
            "major44": (with_major(44), "java.lang.ClassFormatError"),
            "major51": (with_major(51), "java.lang.ClassFormatError"),
            "trailing": (lambda data: data + b"\0", "java.lang.ClassFormatError: Invalid class file length"),
            "cut": (lambda data: data[:len(data) // 2], "java.lang.ClassFormatError"),
            "image-magic": (lambda data: b"\xCA\xFE\xBA\xBF" + data[4:],
                            "java.lang.ClassFormatError: class image not issued by a class archive"),
        }
        for name, (edit, trace) in cases.items():
            with self.subTest(case=name):
                result = vmrun.quirn("-cp", self.edited(name, edit), "Main")
                self.assertEqual(1, result.status, result)
                self.assertEqual("Exception loading class Main.", result.stdout.splitlines()[0], result)
                self.assertEqual(trace, result.stderr.splitlines()[0], result)


# Opcodes no class file may hold: 186 (invokedynamic, from version 51 on) and the VM's own forms
# 202-255 (quick, pair, combined wide, breakpoint).
VM_OPCODES = [186] + list(range(202, 256))

# Bytes of a Utf8 constant, each between 'a' and 'b': whether the host JVM loads the class.
UTF8_CASES = [
    ("C0 80", True),        # modified UTF-8's U+0000
    ("C2 80", True), ("DF BF", True), ("E0 A0 80", True), ("EF BF BF", True),
    ("ED A0 80", True), ("ED BF BF", True),  # surrogates, one char each
    ("00", False),
    ("C0 81", False), ("C0 AF", False), ("C0 BF", False), ("C1 80", False), ("C1 BF", False),  # overlong
    ("E0 80 80", False), ("E0 80 AF", False), ("E0 9F BF", False),                          # overlong
    ("F0 90 80 80", False), ("F4 8F BF BF", False), ("F8 88 80 80 80", False), ("FE", False), ("FF", False),
    ("80", False), ("BF", False), ("C2", False), ("E0 A0", False), ("C2 41", False), ("E0 41", False),
    ("E0 A0 41", False), ("C2 C2 80", False),
]

# LocalVariableTable rows "from to slot name descriptor" of run()I, whose code is iconst_1,
# istore_0, iload_0, ireturn (4 bytes), with max_locals: whether the host JVM loads the class.
LOCAL_CASES = [
    ("Whole", ["0 4 0 x I"], 1, True),
    ("Empty", ["0 0 0 x I"], 1, True),
    ("InsideAnInstruction", ["1 4 0 x I"], 1, True),
    ("ArrayType", ["0 4 0 x [I"], 1, True),
    ("LongInTwoSlots", ["0 4 0 x J"], 2, True),
    ("SameSlotTwoNames", ["0 4 0 x I", "0 4 0 y I"], 1, True),
    ("SameNameOtherRange", ["0 4 0 x I", "1 4 0 x I"], 1, True),
    ("StartAtTheEnd", ["4 4 0 x I"], 1, False),
    ("StartPastTheEnd", ["5 5 0 x I"], 1, False),
    ("RunsPastTheEnd", ["1 5 0 x I"], 1, False),
    ("NegativeLength", ["3 1 0 x I"], 1, False),
    ("SlotAtMaxLocals", ["0 4 1 x I"], 1, False),
    ("SlotFarOut", ["0 4 9 x I"], 1, False),
    ("LongInTheLastSlot", ["0 4 0 x J"], 1, False),
    ("DoubleInTheLastSlot", ["0 4 1 x D"], 2, False),
    ("NoType", ["0 4 0 x Q"], 1, False),
    ("Void", ["0 4 0 x V"], 1, False),
    ("TwiceTheSameRow", ["0 4 0 x I", "0 4 0 x I"], 1, False),
    ("TwiceButTheType", ["0 4 0 x I", "0 4 0 x F"], 1, False),
]


class AssembledClassFiles(unittest.TestCase):
    """Each class's run() is called by Touch, which prints the class's name and what came of it:
    "returned X", "threw E" or the error that refused the class."""

    def setUp(self):
        self.directory = tempfile.mkdtemp()
        subprocess.run([shutil.which("ecj"), "-1.6", "-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES,
                        "-d", self.directory, TOUCH], check=True)

    def tearDown(self):
        shutil.rmtree(self.directory)

    def assemble(self, classes):
        """classes: (name, run()'s descriptor, max_locals, method body lines)."""
        text = ""
        for name, descriptor, locals_, body in classes:
            text += "class public %s\nversion 50\nmethod public static run %s\n    limit locals %d\n" % (
                name, descriptor, locals_)
            text += "".join("    %s\n" % line for line in body) + "end\n"
        source = os.path.join(self.directory, "classes.jasm")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run([sys.executable, CLASSASM, "-d", self.directory, source], check=True)

    def touch(self, options, names):
        result = vmrun.quirn(*(options + ["-cp", self.directory, "Touch"] + names))
        self.assertEqual(0, result.status, result)
        self.assertEqual("", result.stderr, result)
        return result.stdout.splitlines()

    def test_vm_opcodes_are_refused_verified_or_not(self):
        # Each opcode alone before areturn, and followed by zero operand bytes and a return of
        # null; run with -noverify, a quick or pair form would run on operands never resolved.
        classes, names = [], []
        for op in VM_OPCODES:
            classes.append(("Op%dAlone" % op, "()Ljava/lang/Object;", 1, ["bytes %d 0xB0" % op]))
            classes.append(("Op%dZeros" % op, "()Ljava/lang/Object;", 1,
                            ["bytes %d 0 0 0 0 0 0 0 0" % op, "aconst_null", "areturn"]))
        names = [c[0] for c in classes]
        self.assemble(classes)
        for options in ([], ["-noverify"]):
            with self.subTest(options=options):
                self.assertEqual(["%s java.lang.VerifyError" % name for name in names], self.touch(options, names))

    def test_modified_utf8_is_checked_as_the_host_checks_it(self):
        classes = []
        for i, (text, _) in enumerate(UTF8_CASES):
            escaped = "".join("\\x" + byte for byte in text.split())
            classes.append(("Text%d" % i, "()Ljava/lang/Object;", 1, ['ldc "a%sb"' % escaped, "areturn"]))
        names = [c[0] for c in classes]
        self.assemble(classes)
        for options in ([], ["-noverify"]):
            with self.subTest(options=options):
                lines = self.touch(options, names)
                verdicts = [(text, not line.endswith(" java.lang.ClassFormatError")) for (text, _), line
                            in zip(UTF8_CASES, lines)]
                self.assertEqual(UTF8_CASES, verdicts)
        # The accepted texts decode to the chars they hold.
        lines = self.touch([], ["Text0", "Text1"])
        self.assertEqual(["Text0 returned a\0b", "Text1 returned a\x80b"], lines)

    def test_local_variable_rows_must_lie_in_the_code_and_the_frame(self):
        body = ["iconst_1", "istore_0", "iload_0", "ireturn"]
        classes = [("Local" + name, "()I", locals_, body + ["var " + row for row in rows])
                   for name, rows, locals_, _ in LOCAL_CASES]
        names = [c[0] for c in classes]
        self.assemble(classes)
        expected = ["Local%s %s" % (name, "returned 1" if loads else "java.lang.ClassFormatError")
                    for name, _, _, loads in LOCAL_CASES]
        for options in ([], ["-noverify"]):
            with self.subTest(options=options):
                self.assertEqual(expected, self.touch(options, names))


if __name__ == "__main__":
    vmrun.main()
