"""The one-byte charsets' table generator on small charmaps: bytes without a char, the escapes
a Java string needs, and the charmap lines it refuses rather than write a wrong table."""

import gzip
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import gen_charset_tables as gen  # noqa: E402  (the module under test)

HEADER = "<code_set_name> TEST\n<comment_char> %\n<escape_char> /\n% a comment\nCHARMAP\n"


class CharmapTest(unittest.TestCase):
    def charmap(self, lines):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        path = os.path.join(directory.name, "TEST.gz")
        with gzip.open(path, "wt", encoding="latin-1") as out:
            out.write(HEADER + "".join(line + "\n" for line in lines) + "END CHARMAP\n")
        return path

    def test_table_and_escapes(self):
        path = self.charmap(["<U000A>     /x0a         LINE FEED (LF)",
                             "<U0022>     /x22         QUOTATION MARK",
                             "<U005C>     /x5c         REVERSE SOLIDUS",
                             "<U0105>     /xb1         LATIN SMALL LETTER A WITH OGONEK",
                             "<U0041>     /xc1         LATIN CAPITAL LETTER A"])
        table = gen.read_charmap(path)
        self.assertEqual(table[0xB1], 0x105)
        self.assertEqual(table[0xC1], 0x41)
        self.assertEqual(sum(1 for c in table if c is not None), 5)
        text = gen.java_table(table)
        # No Unicode escape of a line end, quote or backslash: the lexer would read them first.
        for bad in ("\\u000a", "\\u0022", "\\u005c", "\\u000d"):
            self.assertNotIn(bad, text)
        self.assertIn('\\n', text)
        self.assertIn('\\"', text)
        self.assertIn('\\\\', text)
        self.assertEqual(text.count("\\ufffd"), 251)
        self.assertEqual(text.count("\\u0105"), 1)

    def test_refusals(self):
        cases = {
            "two bytes": ["<U3042>     /xa4/xa2     HIRAGANA LETTER A"],
            "beyond the BMP": ["<U0001F600> /x80         GRINNING FACE"],
            "byte twice": ["<U0041>     /x41         A", "<U0042>     /x41         B"],
            "unreadable": ["<U0041>..<U0043> /x41 RANGE"],
        }
        for name, lines in cases.items():
            with self.subTest(name):
                with self.assertRaises(SystemExit):
                    gen.read_charmap(self.charmap(lines))


if __name__ == "__main__":
    unittest.main()
