#!/usr/bin/env python3
"""Writes seed inputs for the class-file parser's fuzz target: the self-checking end-to-end
program compiled by ecj at every class-file version from 45 to 50, and the class files given.
Each seed is an options byte (bit 0 verification, bit 1 lay out and link) and a class file.
Usage: make_classfile_seeds.py ECJ BOOTCLASSPATH OUTDIR SOURCE [CLASSFILE...]"""

import os
import shutil
import subprocess
import sys
import tempfile

TARGETS = {
    45: ["-source", "1.3", "-target", "1.1"],
    46: ["-source", "1.3", "-target", "1.2"],
    47: ["-source", "1.3", "-target", "1.3"],
    48: ["-source", "1.4", "-target", "1.4"],
    49: ["-1.5"],
    50: ["-1.6"],
}
CLASSES = ["Main", "Main$1", "Main$Shape", "Main$Square"]


def write(path, options, data):
    with open(path, "wb") as f:
        f.write(bytes([options]) + data)


def main(argv):
    ecj, boot, out_dir, source = argv[1:5]
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp()
    try:
        for major, options in TARGETS.items():
            classes = os.path.join(work, str(major))
            subprocess.run([ecj] + options + ["-proc:none", "-nowarn", "-bootclasspath", boot, "-d", classes,
                                              source], check=True)
            for name in CLASSES:
                with open(os.path.join(classes, name + ".class"), "rb") as f:
                    write(os.path.join(out_dir, "v%d-%s.seed" % (major, name)), 3, f.read())
    finally:
        shutil.rmtree(work)
    for path in argv[5:]:
        version = os.path.basename(os.path.dirname(os.path.dirname(path)))
        name = os.path.splitext(os.path.basename(path))[0]
        with open(path, "rb") as f:
            write(os.path.join(out_dir, "fixture-%s-%s.seed" % (version, name)), 1, f.read())


if __name__ == "__main__":
    main(sys.argv)
