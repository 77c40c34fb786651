#!/usr/bin/env python3
"""Writes the status server's page archive "lumitor.zip" from a directory of page files.

Usage: lumitor_zip.py <output.zip> <pages directory>
Entries are the directory's files by name, in name order, with a fixed time stamp, so the
archive is the same for the same files. Text is deflated; images are stored.
"""
import os
import sys
import zipfile

STORED = (".gif", ".png", ".jpg", ".zip")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    output, pages = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(pages) if os.path.isfile(os.path.join(pages, n)))
    temporary = output + ".tmp"
    with zipfile.ZipFile(temporary, "w") as archive:
        for name in names:
            with open(os.path.join(pages, name), "rb") as source:
                data = source.read()
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.external_attr = 0o644 << 16
            info.compress_type = zipfile.ZIP_STORED if name.endswith(STORED) else zipfile.ZIP_DEFLATED
            archive.writestr(info, data)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
