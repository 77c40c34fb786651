#!/usr/bin/env python3
"""Writes classlib/src/norq/security/x509/LatinDecomposition.java: the compatibility
decompositions (NFKD) of U+00A0..U+024F from the host Python's Unicode database, used by the
canonical form of distinguished names.

  tools/reference/gen_latin_nfkd.py
"""
import os
import unicodedata

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "classlib", "src", "norq", "security", "x509", "LatinDecomposition.java")


def java_escape(s):
    return "".join("\\u%04x" % ord(ch) for ch in s)


def main():
    rows = []
    for code in range(0xA0, 0x250):
        d = unicodedata.normalize("NFKD", chr(code))
        if d != chr(code):
            rows.append(chr(code) + chr(len(d)) + d)
    lines = []
    chunk = ""
    for row in rows:
        chunk += row
        if len(chunk) > 12:
            lines.append(chunk)
            chunk = ""
    if chunk:
        lines.append(chunk)
    body = "\n        + ".join('"%s"' % java_escape(line) for line in lines)
    with open(OUT, "w") as f:
        f.write("""/*
 * Compatibility decompositions of U+00A0..U+024F (written by tools/reference/gen_latin_nfkd.py
 * from the Unicode database). Characters outside that range are left as they are.
 */
package norq.security.x509;

final class LatinDecomposition {
    // each entry: the character, the length of its decomposition as a char, the decomposition
    private static final String TABLE = %s;

    private static String[] map;

    private LatinDecomposition() {
    }

    static synchronized String decompose(String s) {
        if (map == null) {
            String[] m = new String[0x250 - 0xa0];
            for (int i = 0; i < TABLE.length(); ) {
                int n = TABLE.charAt(i + 1);
                m[TABLE.charAt(i) - 0xa0] = TABLE.substring(i + 2, i + 2 + n);
                i += 2 + n;
            }
            map = m;
        }
        StringBuilder b = null;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            String d = c >= 0xa0 && c < 0x250 ? map[c - 0xa0] : null;
            if (d != null && b == null) {
                b = new StringBuilder(s.substring(0, i));
            }
            if (b != null) {
                b.append(d != null ? d : String.valueOf(c));
            }
        }
        return b == null ? s : b.toString();
    }
}
""" % body)


if __name__ == "__main__":
    main()
