"""The locale-source reader of tools/gen_locale_data.py on small hand-written sources: value
syntax (<Uxxxx> names, escaped quotes, continued lines, comments), copy directives and how
separators are mapped."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "tools"))
import gen_locale_data  # noqa: E402  (the module under test)

MONTHS = ";".join('"m%d"' % i for i in range(1, 13))
BASE = """comment_char %
escape_char /
% A comment line.
LC_TIME
mon       "j<U00E4>n";"f/"eb";"m%;ar";/
          "apr";"may";"jun";"jul";"aug";"sep";"oct";"nov";"dec" % trailing comment
abmon     """ + MONTHS + """
day       "Sun";"Mon";"Tue";"Wed";"Thu";"Fri";"Sat"
abday     "Su";"Mo";"Tu";"We";"Th";"Fr";"Sa"
am_pm     "";""
END LC_TIME

LC_NUMERIC
decimal_point "<U002C>"
thousands_sep "<U202F>"
END LC_NUMERIC
"""
COPY = """comment_char %
escape_char /
LC_TIME
copy "base_XX"
am_pm "AM";"PM"
day "Sun";"Mon"
END LC_TIME
LC_NUMERIC
copy "base_XX"
END LC_NUMERIC
"""
HASH = """comment_char #
escape_char \\
LC_TIME
abday "a";"b";"c";"d";"e";"f";"g" # seven
END LC_TIME
LC_NUMERIC
decimal_point "."
thousands_sep ""
END LC_NUMERIC
"""


class LocaleSourceTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="quirn-locales-")
        for name, text in (("base_XX", BASE), ("copy_YY", COPY), ("hash_ZZ", HASH)):
            with open(os.path.join(self.directory, name), "w", encoding="utf-8") as handle:
                handle.write(text)

    def tearDown(self):
        shutil.rmtree(self.directory)

    def row(self, name):
        return gen_locale_data.locale_row(self.directory, name)

    def test_values(self):
        months, short_months, weekdays, short_weekdays, ampm, separators = self.row("base_XX")
        self.assertEqual(months.split("|")[:4], ["j\u00e4n", 'f"eb', "m%;ar", "apr"])
        self.assertEqual(months.split("|")[-1], "dec")
        self.assertEqual(short_months, "|".join("m%d" % i for i in range(1, 13)))
        self.assertEqual(weekdays, "Sun|Mon|Tue|Wed|Thu|Fri|Sat")
        self.assertEqual(short_weekdays, "Su|Mo|Tu|We|Th|Fr|Sa")
        # Empty names are no names: the locale takes its fallback's.
        self.assertEqual(ampm, "")
        # The narrow no-break space reads as the no-break space.
        self.assertEqual(separators, "\u00a0,")

    def test_copy(self):
        base = self.row("base_XX")
        months, short_months, weekdays, _, ampm, separators = self.row("copy_YY")
        self.assertEqual((months, short_months, separators), (base[0], base[1], base[5]))
        self.assertEqual(ampm, "AM|PM")
        # A list of the wrong length is left out rather than padded.
        self.assertEqual(weekdays, "")

    def test_other_comment_and_escape_chars(self):
        row = self.row("hash_ZZ")
        self.assertEqual(row[3], "a|b|c|d|e|f|g")
        self.assertEqual(row[0], "")
        # No grouping separator in the source: none of its own.
        self.assertEqual(row[5], "")


if __name__ == "__main__":
    unittest.main()
