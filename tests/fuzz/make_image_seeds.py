#!/usr/bin/env python3
"""Writes seed inputs for the image parser's fuzz target: every class file given, packed by the
packer as format 0 and format 1, one seed per class and format: an options byte (bit 0 the
format, bit 1 verification), the u32 big-endian length of the archive's "constpool" entry, that
entry, then the class image as stored. Usage: make_image_seeds.py QARPACK OUTDIR CLASSFILE..."""

import importlib.util
import os
import struct
import sys


def main(argv):
    loader_spec = importlib.util.spec_from_file_location("qarpack", argv[1])
    qarpack = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(qarpack)
    out_dir = argv[2]
    os.makedirs(out_dir, exist_ok=True)
    class_files = argv[3:]
    for version in (0, 1):
        archive = qarpack.Archive(version=version)
        for path in class_files:
            with open(path, "rb") as f:
                archive.add_class(f.read(), path)
        pool = archive._pool()
        images, flag_words = archive._images(pool)
        constpool = archive._constpool_bytes(version, flag_words, pool)
        for name in sorted(images):
            seed = bytes([version | (2 if version == 1 else 0)]) + struct.pack(">I", len(constpool))
            seed += constpool + images[name]
            file_name = "v%d-%s.img" % (version, name.replace("/", "."))
            with open(os.path.join(out_dir, file_name), "wb") as f:
                f.write(seed)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
