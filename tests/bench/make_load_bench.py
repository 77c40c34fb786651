#!/usr/bin/env python3
"""Writes the class-loading benchmark's inputs: COUNT small classes twice over, once as class
files under OUTDIR/classes (package dirload) and once as deflated entries of OUTDIR/load.jar
(package jarload), the same shape in both: an int field, a constructor and two methods.
Usage: make_load_bench.py QARTEST OUTDIR COUNT"""

import importlib.util
import os
import sys
import zipfile


def main(argv):
    module_spec = importlib.util.spec_from_file_location("qartest", argv[1])
    qartest = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(qartest)
    out_dir, count = argv[2], int(argv[3])

    def build(name):
        c = qartest.ClassBuilder(name)
        init = c.method_ref("java/lang/Object", "<init>", "()V")
        field = c.constant(9, qartest.u2(c.this_index) + qartest.u2(c.constant(
            12, qartest.u2(c.utf8("value")) + qartest.u2(c.utf8("I")))))
        c.field(0x2, "value", "I")
        c.method(0x1, "<init>", "()V", [c.code(b"\x2a\xb7" + qartest.u2(init) + b"\xb1", 1, 1)])
        c.method(0x1, "get", "()I", [c.code(b"\x2a\xb4" + qartest.u2(field) + b"\xac", 1, 1)])
        c.method(0x9, "twice", "(I)I", [c.code(b"\x1a\x05\x68\xac", 2, 1)])
        return c.build()

    classes = os.path.join(out_dir, "classes", "dirload")
    os.makedirs(classes, exist_ok=True)
    with zipfile.ZipFile(os.path.join(out_dir, "load.jar"), "w", zipfile.ZIP_DEFLATED) as jar:
        for i in range(count):
            with open(os.path.join(classes, "C%d.class" % i), "wb") as f:
                f.write(build("dirload/C%d" % i))
            jar.writestr("jarload/C%d.class" % i, build("jarload/C%d" % i))


if __name__ == "__main__":
    main(sys.argv)
