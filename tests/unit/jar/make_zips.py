"""Writes the JAR reader's test archives into a directory: ZIPs made by Python's zipfile, and
copies of them with bytes edited where the ZIP structures say (a prefix, a comment, methods,
offsets, sizes, counts, names). Entry contents follow pattern(), which the C++ tests repeat.

usage: make_zips.py OUTDIR
"""
import os
import struct
import sys
import zipfile

MANIFEST = b"Manifest-Version: 1.0\r\nMain-Class: p.Main\r\nMain-Class-Args: one \"two three\" four\r\n"


def pattern(length, seed):
    """Bytes the tests can recompute: a text-like run (it deflates well) with the start value mixed in."""
    return bytes(0x20 + (i * 7 + seed * 13 + (i // 64)) % 90 for i in range(length))


# name, contents, deflated
BASE_ENTRIES = [
    ("META-INF/MANIFEST.MF", MANIFEST, True),
    ("a/b/C.class", pattern(300, 1), False),
    ("a/b/D.txt", pattern(10000, 2), True),
    ("a/x.class", pattern(100, 3), True),
    ("empty/", b"", False),
    ("Foo.class", pattern(40, 4), False),
    (".class", pattern(5, 5), False),
    ("y/z.txt", pattern(7, 6), False),
    ("!$*01", pattern(64, 7), False),
]
ORDER_ENTRIES = [
    ("a/b/C.class", pattern(30, 1), False),
    ("a/b/D.txt", pattern(200, 2), True),
    ("a/x.class", pattern(20, 3), True),
]


def build(path, entries, comment=b""):
    with zipfile.ZipFile(path, "w") as z:
        for name, data, deflated in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED if deflated else zipfile.ZIP_STORED
            z.writestr(info, data)
        z.comment = comment
    with open(path, "rb") as f:
        return bytearray(f.read())


def end_record(data):
    at = data.rfind(b"PK\x05\x06")
    assert at >= 0
    return at


def central_headers(data):
    """Offsets of the central directory headers, in order."""
    end = end_record(data)
    count = struct.unpack_from("<H", data, end + 10)[0]
    at = struct.unpack_from("<I", data, end + 16)[0]
    headers = []
    for _ in range(count):
        assert data[at:at + 4] == b"PK\x01\x02"
        headers.append(at)
        name, extra, comment = struct.unpack_from("<HHH", data, at + 28)
        at += 46 + name + extra + comment
    return headers


def header_of(data, name):
    for at in central_headers(data):
        length = struct.unpack_from("<H", data, at + 28)[0]
        if bytes(data[at + 46:at + 46 + length]) == name.encode():
            return at
    raise KeyError(name)


def local_data(data, name):
    """Offset of an entry's data behind its local header."""
    local = struct.unpack_from("<I", data, header_of(data, name) + 42)[0]
    name_length, extra = struct.unpack_from("<HH", data, local + 26)
    return local + 30 + name_length + extra


def edited(data, edits):
    copy = bytearray(data)
    for edit in edits:
        edit(copy)
    return copy


def put(offset_of, fmt, value):
    return lambda d: struct.pack_into(fmt, d, offset_of(d), value)


def shift(offset_of, amount):
    """Adds amount to the u32 at the offset."""
    def edit(d):
        at = offset_of(d)
        struct.pack_into("<I", d, at, struct.unpack_from("<I", d, at)[0] + amount)
    return edit


def with_zip64_end(data):
    """The ZIP with a ZIP64 end record and locator before its end record, whose counts, size
    and offset then say "see the ZIP64 record" as writers of large archives leave them."""
    end = end_record(data)
    count = struct.unpack_from("<H", data, end + 10)[0]
    size, offset = struct.unpack_from("<II", data, end + 12)
    record = struct.pack("<4sQHHIIQQQQ", b"PK\x06\x06", 44, 45, 45, 0, 0, count, count, size, offset)
    locator = struct.pack("<4sIQI", b"PK\x06\x07", 0, end, 1)
    tail = bytearray(data[end:])
    struct.pack_into("<HHII", tail, 8, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF)
    return data[:end] + record + locator + tail


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    base = build(os.path.join(out, "base.jar"), BASE_ENTRIES)
    build(os.path.join(out, "order.jar"), ORDER_ENTRIES)
    files = {
        "stub100.jar": bytes(100) + base,
        "comment1000.jar": build(os.path.join(out, "comment1000.jar"), BASE_ENTRIES, comment=b"c" * 1000),
        "far.jar": base + b"\0" * 70000,
        "method12.jar": edited(base, [put(lambda d: header_of(d, "a/x.class") + 10, "<H", 12)]),
        "method1.jar": edited(base, [put(lambda d: header_of(d, "a/x.class") + 10, "<H", 1)]),
        "directory-past-end.jar": edited(base, [shift(lambda d: end_record(d) + 16, 1000)]),
        "count-high.jar": edited(base, [put(lambda d: end_record(d) + 10, "<H", len(BASE_ENTRIES) + 1),
                                        put(lambda d: end_record(d) + 8, "<H", len(BASE_ENTRIES) + 1)]),
        "count-low.jar": edited(base, [put(lambda d: end_record(d) + 10, "<H", 3),
                                       put(lambda d: end_record(d) + 8, "<H", 3)]),
        "zip64.jar": with_zip64_end(base),
        "local-offset-past.jar": edited(base, [put(lambda d: header_of(d, "a/b/C.class") + 42, "<I", 0x100000)]),
        "stored-sizes-differ.jar": edited(base, [put(lambda d: header_of(d, "y/z.txt") + 20, "<I", 0x3FFFFFF)]),
        "compressed-past.jar": edited(base, [put(lambda d: header_of(d, "a/b/D.txt") + 20, "<I", 0x3FFFFFF)]),
        "huge-size.jar": edited(base, [put(lambda d: header_of(d, "a/x.class") + 24, "<I", 1 << 27)]),
        "far-offset.jar": edited(base, [put(lambda d: header_of(d, "a/x.class") + 42, "<I", 1 << 29)]),
        "bad-deflate.jar": edited(base, [put(lambda d: local_data(d, "a/b/D.txt"), "<I", 0xFFFFFFFF)]),
        "truncated.jar": base[:len(base) // 2],
        "long-name.jar": build(os.path.join(out, "long-name.jar"),
                               [("p/" + "n" * 1100 + ".class", b"long", False)] + ORDER_ENTRIES),
        "backslash.jar": build(os.path.join(out, "backslash.jar"), [("q\\r\\S.class", b"back", False)]),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
