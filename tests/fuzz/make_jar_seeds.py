#!/usr/bin/env python3
"""Writes seed inputs for the JAR reader's fuzz target from the JAR tests' archives (made here
by their generator): each archive once from memory (options byte 0) and once through a file (1).
Usage: make_jar_seeds.py MAKE_ZIPS OUTDIR NAME..."""

import importlib.util
import os
import shutil
import sys
import tempfile


def main(argv):
    module_spec = importlib.util.spec_from_file_location("make_zips", argv[1])
    make_zips = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(make_zips)
    out_dir = argv[2]
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp()
    try:
        sys.argv = [argv[1], work]
        make_zips.main()
        for name in argv[3:]:
            with open(os.path.join(work, name), "rb") as f:
                data = f.read()
            for options, kind in ((0, "mem"), (1, "file")):
                with open(os.path.join(out_dir, "%s-%s.seed" % (kind, name)), "wb") as f:
                    f.write(bytes([options]) + data)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main(sys.argv)
