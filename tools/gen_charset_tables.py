#!/usr/bin/env python3
"""Writes norq/io/CharsetTables.java, the one-byte charsets' tables, from the C library's
charmaps (/usr/share/i18n/charmaps/*.gz of Debian's locales package).

  tools/gen_charset_tables.py <charmap dir> <output.java>

Each table gives the char of every byte 0-255, U+FFFD where the charmap has none. The tables
are taken as the charmaps give them: IBM037 and IBM1047 read NL (0x15) as U+0085 and LF
(0x25) as U+000A. A charmap line that maps a byte to more than one char, a byte to a char
outside the BMP, or two chars to one byte stops the build.
"""
import gzip
import os
import re
import sys

# Canonical charset name -> charmap file name (without ".gz").
CHARMAPS = [
    ("ISO-8859-2", "ISO-8859-2"), ("ISO-8859-3", "ISO-8859-3"), ("ISO-8859-4", "ISO-8859-4"),
    ("ISO-8859-5", "ISO-8859-5"), ("ISO-8859-6", "ISO-8859-6"), ("ISO-8859-7", "ISO-8859-7"),
    ("ISO-8859-8", "ISO-8859-8"), ("ISO-8859-9", "ISO-8859-9"), ("x-iso-8859-11", "ISO-8859-11"),
    ("ISO-8859-13", "ISO-8859-13"), ("ISO-8859-15", "ISO-8859-15"), ("ISO-8859-16", "ISO-8859-16"),
    ("windows-1250", "CP1250"), ("windows-1251", "CP1251"), ("windows-1252", "CP1252"),
    ("windows-1253", "CP1253"), ("windows-1254", "CP1254"), ("windows-1255", "CP1255"),
    ("windows-1256", "CP1256"), ("windows-1257", "CP1257"), ("windows-1258", "CP1258"),
    ("KOI8-R", "KOI8-R"), ("KOI8-U", "KOI8-U"), ("IBM037", "IBM037"), ("IBM1047", "IBM1047"),
]

LINE = re.compile(r"<U([0-9A-Fa-f]{4,8})>\s+((?:/x[0-9A-Fa-f]{2})+)\s")


def read_charmap(path):
    """The 256 chars of a one-byte charmap, None where a byte has none."""
    table = [None] * 256
    inside = False
    with gzip.open(path, "rt", encoding="latin-1") as handle:
        for line in handle:
            if line.startswith("CHARMAP"):
                inside = True
                continue
            if line.startswith("END CHARMAP"):
                break
            if not inside or line.startswith("%") or not line.strip():
                continue
            match = LINE.match(line)
            if not match:
                sys.exit("%s: cannot read: %s" % (path, line.strip()))
            code = int(match.group(1), 16)
            byte_codes = match.group(2).split("/x")[1:]
            if len(byte_codes) != 1 or code > 0xFFFF or code == 0xFFFD:
                sys.exit("%s: not a one-byte mapping of a BMP char: %s" % (path, line.strip()))
            byte = int(byte_codes[0], 16)
            if table[byte] is not None and table[byte] != code:
                sys.exit("%s: byte %02x mapped twice" % (path, byte))
            table[byte] = code
    if not inside:
        sys.exit("%s: no CHARMAP section" % path)
    return table


# Unicode escapes are read before the lexer: a line end, quote or backslash needs its own escape.
SPECIAL = {0x0A: "\\n", 0x0D: "\\r", 0x22: '\\"', 0x5C: "\\\\"}


def java_table(table):
    chars = [SPECIAL.get(c, "\\u%04x" % (0xFFFD if c is None else c)) for c in table]
    rows = ['"%s"' % "".join(chars[i:i + 16]) for i in range(0, 256, 16)]
    return "\n                + ".join(rows)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    directory, output = sys.argv[1], sys.argv[2]
    cases = []
    for name, charmap in CHARMAPS:
        table = read_charmap(os.path.join(directory, charmap + ".gz"))
        cases.append('        if (canonical.equals("%s")) {\n            return %s;\n        }' % (name, java_table(table)))
    text = """/*
 * The one-byte charsets' tables, written by tools/gen_charset_tables.py from the C library's
 * charmaps; do not edit. Each string holds the chars of bytes 0-255, U+FFFD where a byte has
 * none; a string is only read when its charset is first used.
 */
package norq.io;

final class CharsetTables {
    private CharsetTables() {
    }

    /** The table of a canonical charset name, or null. */
    static String chars(String canonical) {
%s
        return null;
    }
}
""" % "\n".join(cases)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    with open(output, "w", encoding="ascii") as out:
        out.write(text)


if __name__ == "__main__":
    main()
