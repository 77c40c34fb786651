"""-verbose:inline and -Xnoinline from the command line: a program whose main calls a static
method returning a constant, a constructor (whose call of Object's empty one is inlined) and a
final instance method (inl/Main of the bytecode tests' fixture archive). Start-up itself runs
Throwable's constructor (the preallocated throwables), whose call of Object's is inlined, and
the class library's start-up code, whose sites and their order change with the library."""
import os
import unittest

import vmrun

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "java_fixtures", "test_bytecode_exec", "test_bytecode_exec.qar")
INLINED = "[inline] Inlined call site inl/A.f()I at inl/B.g()V\n"
CONSTRUCTOR = "[inline] Inlined call site java/lang/Object.<init>()V at inl/A.<init>()V\n"
DIRECT = "[inline] Changed virtual call to non-virtual inl/A.fin()I at inl/B.fin(Linl/A;)I\n"
START_UP = "[inline] Inlined call site java/lang/Object.<init>()V at java/lang/Throwable.<init>()V\n"


class InlineOptionsTest(unittest.TestCase):
    def test_verbose_inline_names_each_site(self):
        result = vmrun.quirn("-verbose:inline", "-cp", ARCHIVE, "inl.Main")
        self.assertEqual(0, result.status, result)
        self.assertIn(START_UP, result.stdout, result)
        self.assertLess(result.stdout.index(START_UP), result.stdout.index(INLINED), result)
        self.assertTrue(result.stdout.endswith(INLINED + CONSTRUCTOR + DIRECT), result)
        for line in result.stdout.splitlines():
            self.assertTrue(line.startswith("[inline] "), line)

    def test_noinline_keeps_calls_but_final_calls_are_direct(self):
        result = vmrun.quirn("-Xnoinline", "-verbose:inline", "-cp", ARCHIVE, "inl.Main")
        self.assertEqual(0, result.status, result)
        self.assertTrue(result.stdout.endswith(DIRECT), result)
        self.assertNotIn("Inlined call site", result.stdout)

    def test_silent_without_verbose_inline(self):
        result = vmrun.quirn("-cp", ARCHIVE, "inl.Main")
        self.assertEqual((0, ""), (result.status, result.stdout), result)


if __name__ == "__main__":
    vmrun.main()
