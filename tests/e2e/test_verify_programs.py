"""The Java test programs (tests/java) under -verify, compiled at every class-file version from 45
to 50 (finally blocks are subroutines up to 48; a program whose source needs a later language
level only at the levels it compiles at): every class verifies, and each program prints, writes
and exits as its expected files say, bar the lines of -verbose:inline (-verify turns inlining
off). QUIRN_VERIFY_AREAS (blank-separated) limits the run to those areas of tests/java; CTest
runs one test per area."""
import os
import re
import shutil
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
AREAS = os.environ.get("QUIRN_VERIFY_AREAS", "").split()
TARGETS = {
    45: ["-source", "1.3", "-target", "1.1"],
    46: ["-source", "1.3", "-target", "1.2"],
    47: ["-source", "1.3", "-target", "1.3"],
    48: ["-source", "1.4", "-target", "1.4"],
    49: ["-1.5"],
    50: ["-1.6"],
}


# The JNI test libraries' directory, written as this token in a program's .args and .options
# and in what it prints (as tests/tools/run_java_program.py does).
NATIVE_TOKEN = "@NATIVE_DIR@"
NATIVE_DIR = os.path.join(vmrun.BIN, "native_tests")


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


def without_inlining(text):
    return "".join(line for line in text.splitlines(True) if not line.startswith("[inline]"))


class VerifiedPrograms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        cls.compiled = []  # (area, major, directory, name)
        ecj = shutil.which("ecj")
        for area in AREAS or sorted(os.listdir(PROGRAMS)):
            sources = sorted(name for name in os.listdir(os.path.join(PROGRAMS, area)) if name.endswith(".java"))
            for major, options in TARGETS.items():
                directory = os.path.join(cls.root, area, str(major))
                os.makedirs(directory)

                def compile_sources(names):
                    return subprocess.run([ecj] + options + ["-proc:none", "-nowarn", "-encoding", "UTF-8",
                                                             "-bootclasspath", BOOT_CLASSES, "-cp", directory,
                                                             "-d", directory]
                                          + [os.path.join(PROGRAMS, area, name) for name in names],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

                # The whole area at once, as the build compiles it; else each program alone,
                # twice, so that one may use another compiled before it.
                if not compile_sources(sources):
                    for _ in range(2):
                        for source in sources:
                            compile_sources([source])
                for source in sources:
                    if os.path.exists(os.path.join(directory, source[:-5] + ".class")):
                        cls.compiled.append((area, major, directory, source[:-5]))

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

    def test_every_version_of_every_program_compiles_somewhere(self):
        for area in AREAS or os.listdir(PROGRAMS):
            for source in os.listdir(os.path.join(PROGRAMS, area)):
                if source.endswith(".java"):
                    self.assertIn((area, 50), [(a, m) for a, m, _, n in self.compiled if n == source[:-5]], source)
        if not AREAS:
            self.assertGreater(len([c for c in self.compiled if c[1] == 48]), 5)

    def test_programs_run_as_expected_under_verify_and_every_class_verifies(self):
        # One run each, traced: the trace lines (whole, wherever they fall) are left out of what
        # the program printed.
        # The runs go two at a time: each is a single-threaded emulator process.
        with ThreadPoolExecutor(max_workers=2) as pool:
            results = list(pool.map(lambda c: self.run_program(c[0], c[2], c[3], "-verify", "-verbose:verify"),
                                    self.compiled))
        for (area, major, directory, name), result in zip(self.compiled, results):
            with self.subTest(program=name, major=major):
                base = os.path.join(PROGRAMS, area, name)
                trace = [line.rstrip("\n") for line in TRACE.findall(result.stdout)]
                printed = TRACE.sub("", result.stdout).replace(NATIVE_DIR, NATIVE_TOKEN)
                errors = result.stderr.replace(NATIVE_DIR, NATIVE_TOKEN)
                if "// mask: hex" in read(base + ".java", "").splitlines():
                    printed = HEX.sub("0x?", printed)
                    errors = HEX.sub("0x?", errors)
                self.assertEqual(int(read(base + ".status", "0").strip()), result.status, result)
                self.assertEqual(without_inlining(read(base + ".out", "")), without_inlining(printed))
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
