#!/usr/bin/env python3
"""Writes the TOC-mode seeds of the QAR reader's fuzz target: for each archive given, "T"
(format 1) or "t" (format 0), the u16 length of its inflated TOC, the TOC text, and the bytes
between the header and the TOC. Usage: make_toc_seeds.py OUTDIR ARCHIVE..."""

import os
import struct
import sys
import zlib


def main(argv):
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for path in argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        magic, toc_offset, toc_size = struct.unpack(">III", data[:12])
        toc = zlib.decompress(data[toc_offset:], -15)
        assert len(toc) == toc_size and toc_size <= 0xFFFF
        mode = b"T" if magic == 0x4F5AC0DB else b"t"
        seed = mode + struct.pack(">H", toc_size) + toc + data[12:toc_offset]
        name = os.path.splitext(os.path.basename(path))[0] + ".toc"
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(seed)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
