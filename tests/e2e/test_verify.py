"""Verification: class files from a directory are checked when they link, by default and with
-verify, with the trace lines of -verbose:verify; -noverify and -Xverify:none turn it off; archive
classes never are. The self-checking
program of tests/e2e/classfiles, compiled at every class-file version from 45 to 50 (finally
blocks as subroutines up to 48), verifies and runs as it does without -verify. A program touches
each class of the verifier's invalid-method corpus: its link fails with the verifier's error and
every later use with NoClassDefFoundError; a method whose check needs a missing class fails at
each call while the rest of its class runs."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
VERIFIER_FIXTURES = os.path.join(HERE, "..", "unit", "verifier")
BOOT_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes")
TARGETS = {
    45: ["-source", "1.3", "-target", "1.1"],
    46: ["-source", "1.3", "-target", "1.2"],
    47: ["-source", "1.3", "-target", "1.3"],
    48: ["-source", "1.4", "-target", "1.4"],
    49: ["-1.5"],
    50: ["-1.6"],
}


def compile_java(directory, source, options):
    os.makedirs(directory)
    subprocess.run([shutil.which("ecj")] + options + ["-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES,
                                                      "-d", directory, source], check=True)


def trace_lines(result):
    return [line for line in result.stdout.splitlines() if line.startswith("[Verif")]


class Verify(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        compile_java(os.path.join(cls.root, "hello"), os.path.join(HERE, "verify", "Hello.java"), ["-1.6"])
        for major, options in TARGETS.items():
            compile_java(os.path.join(cls.root, str(major)), os.path.join(HERE, "classfiles", "Main.java"), options)
        # The corpus: the assembled classes, the class that needs a missing one (compiled with
        # it, which is then removed) and the program touching them.
        corpus = os.path.join(cls.root, "corpus")
        subprocess.run([sys.executable, os.path.join(HERE, "..", "tools", "classasm.py"), "-d", corpus,
                        os.path.join(VERIFIER_FIXTURES, "jasm", "bad.jasm")], check=True)
        vmiss = os.path.join(VERIFIER_FIXTURES, "java", "vmiss")
        subprocess.run([shutil.which("ecj"), "-1.6", "-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES, "-d",
                        corpus, os.path.join(vmiss, "Gone.java"), os.path.join(vmiss, "UsesGone.java")], check=True)
        os.remove(os.path.join(corpus, "vmiss", "Gone.class"))
        subprocess.run([shutil.which("ecj"), "-1.6", "-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES,
                        "-cp", corpus, "-d", corpus, os.path.join(HERE, "verify", "Corpus.java")], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def test_the_trace_names_the_class_and_each_method(self):
        hello = os.path.join(self.root, "hello")
        for options in (["-verify"], ["-strict"], []):
            with self.subTest(options=options):
                result = vmrun.quirn(*(options + ["-verbose:verify", "-cp", hello, "Hello"]))
                self.assertEqual(0, result.status, result)
                self.assertEqual(["[Verifying class Hello]",
                                  "[Verified Hello.<init>()V]",
                                  "[Verified Hello.twice(I)I]",
                                  "[Verified Hello.main([Ljava/lang/String;)V]",
                                  "[Verification successful, Hello]"], trace_lines(result))
                self.assertEqual("", result.stderr, result)

    def test_with_verification_off_nothing_is_checked(self):
        hello = os.path.join(self.root, "hello")
        for options in (["-noverify"], ["-Xverify:none"], ["-verify", "-noverify"]):
            with self.subTest(options=options):
                result = vmrun.quirn(*(options + ["-verbose:verify", "-cp", hello, "Hello"]))
                self.assertEqual(0, result.status, result)
                self.assertEqual([], trace_lines(result))

    def test_every_version_verifies_and_runs_as_without(self):
        for major in TARGETS:
            with self.subTest(major=major):
                directory = os.path.join(self.root, str(major))
                plain = vmrun.quirn("-noverify", "-cp", directory, "Main")
                checked = vmrun.quirn("-verify", "-cp", directory, "Main")
                self.assertEqual(0, plain.status, plain)
                self.assertEqual((plain.status, plain.stdout, plain.stderr),
                                 (checked.status, checked.stdout, checked.stderr))
                traced = vmrun.quirn("-verify", "-verbose:verify", "-cp", directory, "Main")
                lines = trace_lines(traced)
                # The directory's classes, and no library class: those come from the archive.
                classes = sorted(name[:-6] for name in os.listdir(directory) if name.endswith(".class"))
                self.assertEqual(classes, sorted(line[len("[Verifying class "):-1] for line in lines
                                                 if line.startswith("[Verifying class ")))
                self.assertEqual(len(classes), len([line for line in lines if line.startswith("[Verification successful")]))
                self.assertFalse([line for line in lines if line.startswith("[Verification failed")], lines)

    def test_the_corpus_fails_to_link_and_stays_unusable(self):
        # By default, as with -verify: a type-unsafe class file never runs.
        corpus = os.path.join(self.root, "corpus")
        result = vmrun.quirn("-cp", corpus, "Corpus", *[name for name, _ in CORPUS])
        self.assertEqual(0, result.status, result)
        self.assertEqual("", result.stderr, result)
        expected = []
        for name, thrown in CORPUS:
            expected.append("%s %s" % (name, thrown))
            if thrown.startswith("java.lang.VerifyError") or thrown.startswith("java.lang.ClassFormatError: "):
                expected.append("%s java.lang.NoClassDefFoundError: %s" % (name, name.replace(".", "/")))
            else:
                expected.append("%s %s" % (name, thrown))
        failed = "m java.lang.VerifyError: Method m failed verification in class vmiss/UsesGone"
        expected += ["other 7", failed, failed]
        self.assertEqual(expected, result.stdout.splitlines())

    def test_a_method_needing_a_missing_class_is_traced_as_failed(self):
        corpus = os.path.join(self.root, "corpus")
        result = vmrun.quirn("-verify", "-verbose:verify", "-cp", corpus, "Corpus")
        self.assertEqual(0, result.status, result)
        self.assertEqual(["[Verifying class vmiss/UsesGone]",
                          "[Verified vmiss/UsesGone.<init>()V]",
                          "[Verification failed vmiss/UsesGone.m()V]",
                          "[Verified vmiss/UsesGone.other()I]",
                          "[Verification successful, vmiss/UsesGone]"],
                         [line for line in trace_lines(result) if "UsesGone" in line])
        self.assertIn("m java.lang.VerifyError: Method m failed verification in class vmiss/UsesGone",
                      result.stdout.splitlines())


def mismatch(expected, got):
    return "java.lang.VerifyError: type mismatch: expected type %s got type %s" % (expected, got)



# Each class of the corpus (tests/unit/verifier/jasm/bad.jasm) and what its first link throws.
CORPUS = [
    ("vbad.StackUnderflow", "java.lang.VerifyError: stack underflow"),
    ("vbad.StackOverflow", "java.lang.VerifyError: stack overflow"),
    ("vbad.WrongOperand", mismatch("int", "float")),
    ("vbad.WrongLocal", mismatch("int", "float")),
    ("vbad.RetOnInt", mismatch("return address", "int")),
    ("vbad.RetOnMerged", mismatch("return address", "conflict")),
    ("vbad.ObjectForString", mismatch("java/lang/String", "java/lang/Object")),
    ("vbad.CloneOther", mismatch("vbad/CloneOther", "java/lang/Object")),
    ("vbad.JumpIntoOperand", "java.lang.VerifyError: illegal jump target"),
    ("vbad.BranchPastEnd", "java.lang.VerifyError: illegal code is reachable"),
    ("vbad.FallsOffEnd", "java.lang.VerifyError: illegal end of code"),
    ("vbad.UninitializedUse", "java.lang.VerifyError: illegal use of uninitialized object"),
    ("vbad.SuperFieldEarly", "java.lang.VerifyError: illegal use of uninitialized object"),
    ("vbad.UninitializedLoop", "java.lang.VerifyError: illegal uninitialized object in backwards branch"),
    ("vbad.WrongReturn", "java.lang.VerifyError: illegal return type"),
    ("vbad.SplitLong", "java.lang.VerifyError: illegal use of double or long"),
    ("vbad.StackDepths", "java.lang.VerifyError: inconsistent stack depths"),
    ("vbad.RecursiveJsr", "java.lang.VerifyError: illegal recursive jsr"),
    ("vbad.TwoRets", "java.lang.VerifyError: illegal multiple rets for jsr target"),
    ("vbad.CatchString", "java.lang.VerifyError: illegal catch type of handler is not derived from Throwable"),
    ("vbad.LocalsShort", "java.lang.VerifyError: Insufficient number of locals for parameters"),
    ("vbad.LocalsShorter", "java.lang.ClassFormatError: Insufficient number of locals for parameters"),
    ("vbad.NoSuper", "java.lang.VerifyError: illegal attempt not to initialize super"),
    ("vbad.NoSuperOnePath", "java.lang.VerifyError: illegal attempt not to initialize super"),
    ("vbad.InvokeInit", "java.lang.VerifyError: illegal to invoke methods starting with <"),
    ("vbad.NewarrayThree", "java.lang.VerifyError: illegal type for newarray"),
    ("vbad.LdcLong", "java.lang.VerifyError: illegal constant value"),
    ("vbad.SkipsSuper", "java.lang.VerifyError: <init> invoked for illegal type"),
    ("vbad.StoreIntoInts", "java.lang.VerifyError: illegal type for array store"),
    ("vbad.ThrowString", "java.lang.VerifyError: java/lang/String is not derived from Throwable base class"),
    ("vbad.CatchSuperInit", "java.lang.VerifyError: illegal attempt to catch exceptions from super's constructor"),
    ("vbad.InitTwice", "java.lang.VerifyError: illegal to invoke <init> multiple times"),
    # The class-file reader refuses an exception range that ends where it starts before the
    # verifier could: the class is never made, so each attempt reads it again.
    ("vbad.HandlerOffsets", "java.lang.ClassFormatError"),
]


if __name__ == "__main__":
    vmrun.main()
