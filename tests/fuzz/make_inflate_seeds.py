"""Writes the inflate fuzz target's seeds: a mode byte (the reader in its low two bits: raw
deflate 0, zlib 1, gzip 2, ZIP 3; the output buffer's size above them), then a stream made by
Python's zlib, gzip and zipfile: stored and compressed blocks, a preset dictionary, a gzip
header with a name and a comment, a ZIP with a stored and a deflated entry.
Usage: make_inflate_seeds.py <output directory>"""
import gzip
import io
import os
import sys
import zipfile
import zlib

TEXT = b"the quick brown fox jumps over the lazy dog " * 8
DICTIONARY = b"the quick brown fox jumps over the lazy dog"


def deflate(data, level=6, wbits=15, zdict=None):
    if zdict is None:
        compressor = zlib.compressobj(level, zlib.DEFLATED, wbits)
    else:
        compressor = zlib.compressobj(level, zlib.DEFLATED, wbits, zdict=zdict)
    return compressor.compress(data) + compressor.flush()


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    raw_gzip = io.BytesIO()
    with gzip.GzipFile(filename="fox.txt", mode="wb", fileobj=raw_gzip, mtime=0) as stream:
        stream.write(TEXT)
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as z:
        z.writestr(zipfile.ZipInfo("stored.txt", (1980, 1, 1, 0, 0, 0)), b"stored bytes\n", zipfile.ZIP_STORED)
        z.writestr(zipfile.ZipInfo("dir/", (1980, 1, 1, 0, 0, 0)), b"")
        z.writestr(zipfile.ZipInfo("deflated.txt", (1980, 1, 1, 0, 0, 0)), TEXT, zipfile.ZIP_DEFLATED)
        z.comment = b"archive comment"
    seeds = {
        "raw": bytes([0x40]) + deflate(TEXT, wbits=-15),
        "raw-stored": bytes([0x00]) + deflate(TEXT[:40], level=0, wbits=-15),
        "zlib": bytes([0x81]) + deflate(TEXT),
        "zlib-dictionary": bytes([0x05]) + deflate(TEXT, zdict=DICTIONARY),
        "gzip": bytes([0x22]) + raw_gzip.getvalue(),
        "zip": bytes([0x13]) + archive.getvalue(),
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name + ".seed"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
