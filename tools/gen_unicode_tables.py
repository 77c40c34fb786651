#!/usr/bin/env python3
"""Generates objects/ooUnicodeTables.cpp, the VM's character tables, from UnicodeData.txt.

Usage: tools/gen_unicode_tables.py [UnicodeData.txt] [output.cpp]
Defaults: /usr/share/unicode/UnicodeData.txt and objects/ooUnicodeTables.cpp beside this tool.

  tools/gen_unicode_tables.py --normalizer output.java [UCD directory]

writes java.text's normalization data (combining classes, full decompositions, primary
composites) as a Java class;

  tools/gen_unicode_tables.py --planes output.java [UCD directory]

writes the properties of the supplementary code points (U+10000..U+10FFFF) as runs for
java.lang.Character;

  tools/gen_unicode_tables.py --blocks output.java UCD-directory Character.java

writes the ranges of Character.UnicodeBlock's blocks from Blocks.txt (the blocks that have a
constant in Character.java; the others are gaps). The class-library build runs these forms.
The C++ tables cover the 16-bit chars only; their file is committed, so the build never runs
the first form. Every output is deterministic. Before writing the C++ tables, the lookup rules
of objects/ooCharacter.cpp are replayed here over every char and compared with the data's
simple case mappings (non-strict mode); the --planes form likewise replays CharacterPlanes'
lookup over every supplementary code point. Any difference stops the generator.
"""
import bisect
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_INPUT = "/usr/share/unicode/UnicodeData.txt"
DEFAULT_OUTPUT = os.path.join(HERE, "..", "objects", "ooUnicodeTables.cpp")

# General category -> java/lang/Character type value. Initial and final quotes have no type value
# of their own in the VM's Character class: they count as start and end punctuation.
TYPE_OF_CATEGORY = {
    "Cn": 0, "Lu": 1, "Ll": 2, "Lt": 3, "Lm": 4, "Lo": 5, "Mn": 6, "Me": 7, "Mc": 8, "Nd": 9,
    "Nl": 10, "No": 11, "Zs": 12, "Zl": 13, "Zp": 14, "Cc": 15, "Cf": 16, "Co": 18, "Cs": 19,
    "Pd": 20, "Ps": 21, "Pe": 22, "Pc": 23, "Po": 24, "Sm": 25, "Sc": 26, "Sk": 27, "So": 28,
    "Pi": 21, "Pf": 22,
}
# Search order of the type list.
TYPE_ORDER = [6, 8, 7, 9, 11, 12, 13, 14, 15, 18, 19, 1, 2, 3, 4, 5, 10, 20, 21, 22, 24, 23, 25,
              26, 28, 27, 16]
TYPE_NAMES = {
    1: "UpperCase", 2: "LowerCase", 3: "TitleCase", 4: "ModifierLetter", 5: "OtherLetter",
    6: "NonSpacingMark", 7: "EnclosingMark", 8: "CombiningSpacingMark", 9: "DecimalDigit",
    10: "LetterNumber", 11: "OtherNumber", 12: "SpaceSeparator", 13: "LineSeparator",
    14: "ParagraphSeparator", 15: "Control", 16: "Format", 18: "PrivateUse", 19: "Surrogate",
    20: "DashPunctuation", 21: "StartPunctuation", 22: "EndPunctuation",
    23: "ConnectorPunctuation", 24: "OtherPunctuation", 25: "MathSymbol", 26: "CurrencySymbol",
    27: "ModifierSymbol", 28: "OtherSymbol",
}
# Bidi classes with java/lang/Character directionality values 0-13; the embedding and override
# controls (14-18) are answered by code.
BIDI_ORDER = ["L", "R", "AL", "EN", "ES", "ET", "AN", "CS", "NSM", "BN", "B", "S", "WS", "ON"]

# Chars whose mapping the lookup code fixes itself (see objects/ooCharacter.cpp). They stay out
# of the extra source lists; of FIXED_UPPER only U+00FF enters the case delta table (for U+0178).
FIXED_UPPER = {0x00B5: 0x039C, 0x00FF: 0x0178, 0x0345: 0x0399}
FIXED_LOWER = {0x03F4: 0x03B8, 0x212A: 0x006B, 0x039C: 0x03BC, 0x0130: 0x0069,
               0x03A3: 0x03C3, 0x2126: 0x03C9, 0x212B: 0x00E5}


class Char:
    __slots__ = ("cat", "bidi", "decimal", "numeric", "mirrored", "upper", "lower", "title")


def read_rows(path):
    """(first, last, fields) for each entry of UnicodeData.txt; a First/Last pair is one range."""
    pending_first = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            if len(fields) < 15:
                continue
            cp = int(fields[0], 16)
            if fields[1].endswith(", First>"):
                pending_first = cp
                continue
            first = cp
            if fields[1].endswith(", Last>"):
                first = pending_first
                pending_first = None
            yield first, cp, fields


def parse(path):
    chars = {}
    for first, last, fields in read_rows(path):
        c = Char()
        c.cat = fields[2]
        c.bidi = fields[4]
        c.decimal = int(fields[6]) if fields[6] else None
        c.numeric = fields[8] or None
        c.mirrored = fields[9] == "Y"
        c.upper = int(fields[12], 16) if fields[12] else None
        c.lower = int(fields[13], 16) if fields[13] else None
        c.title = int(fields[14], 16) if fields[14] else None
        for code in range(first, min(last, 0xFFFF) + 1):
            chars[code] = c
    return chars


def ranges_of(codes):
    """Sorted inclusive (first, last) pairs covering the set of codes."""
    out = []
    for code in sorted(codes):
        if out and out[-1][1] == code - 1:
            out[-1][1] = code
        else:
            out.append([code, code])
    return [tuple(r) for r in out]


def in_ranges(ranges, code):
    for first, last in ranges:
        if first <= code <= last:
            return True
    return False


class Tables:
    pass


def build(chars):
    t = Tables()
    by_type = {}
    for code, c in chars.items():
        by_type.setdefault(TYPE_OF_CATEGORY[c.cat], set()).add(code)
    t.type_ranges = {ty: ranges_of(by_type.get(ty, ())) for ty in TYPE_NAMES}
    t.defined = ranges_of(chars.keys())
    t.mirrored = ranges_of(code for code, c in chars.items() if c.mirrored)
    ignorable = set(range(0x00, 0x09)) | set(range(0x0E, 0x1C)) | set(range(0x7F, 0xA0))
    ignorable |= {code for code, c in chars.items() if c.cat == "Cf"}
    t.ignorable = ranges_of(ignorable)
    t.bidi = [ranges_of(code for code, c in chars.items() if c.bidi == b) for b in BIDI_ORDER]

    # Decimal digit ranges: runs of Nd chars whose values rise by one.
    t.digits = []
    for code in sorted(code for code, c in chars.items() if c.cat == "Nd"):
        value = chars[code].decimal
        if t.digits:
            first, last, base = t.digits[-1]
            if last == code - 1 and base + (code - first) == value:
                t.digits[-1] = (first, code, base)
                continue
        t.digits.append((code, code, value))

    # Numeric values of chars outside the digit ranges: an integer, or -2 for a fraction.
    t.numeric = []
    for code in sorted(chars):
        c = chars[code]
        if c.numeric is None or c.cat == "Nd" or code == 0:
            continue
        if "/" in c.numeric:
            value = -2
        else:
            value = int(c.numeric)
            if value < 0 or value > 0x7FFFFFFF:
                value = -1
        t.numeric.append((code, value))

    t.latin1_type = [TYPE_OF_CATEGORY[chars[code].cat] if code in chars else 0
                     for code in range(256)]

    lower_set = by_type.get(2, set())
    upper_set = by_type.get(1, set())
    title_set = by_type.get(3, set())
    # Extra case-mapping sources: chars outside the lower-case (upper-case) letters that still
    # have an upper-case (lower-case) mapping, such as the small and capital Roman numerals.
    t.extra_upper = ranges_of(code for code, c in chars.items()
                              if c.upper is not None and code not in lower_set
                              and code not in title_set and code not in FIXED_UPPER)
    t.extra_lower = ranges_of(code for code, c in chars.items()
                              if c.lower is not None and code not in upper_set
                              and code not in title_set and code not in FIXED_LOWER)

    # Title-case pairs {title, lower}: every title-case letter with its lower-case mapping, and
    # every lower-case letter whose title case is not its upper case.
    pairs = {}
    for code in sorted(title_set):
        if chars[code].lower is not None:
            pairs.setdefault(chars[code].lower, code)
    for code in sorted(lower_set):
        c = chars[code]
        if c.title is not None and c.title != (c.upper if c.upper is not None else code):
            pairs.setdefault(code, c.title)
    t.title_pairs = sorted((title, lower) for lower, title in pairs.items())

    # Upper-case chars whose title case is themselves although their lower case leads elsewhere
    # (U+0130 -> 'i' -> 'I', U+1E9E -> U+00DF): toTitleCase returns them unchanged.
    keep = set()
    for code in upper_set:
        c = chars[code]
        if c.lower is None or c.title is not None:
            continue
        low = chars.get(c.lower)
        back = None
        if low is not None:
            back = low.title if low.title is not None else low.upper
        if back != code:
            keep.add(code)
    t.title_keep = ranges_of(keep)

    # Case delta triples {first, last, delta}: lower-case source -> upper case by adding delta.
    # Sources are the lower-case letters and the extra upper-case sources with a mapping, plus the
    # lower-case targets of upper-case letters that do not map back (U+1E9E -> U+00DF), which the
    # reverse search needs. A triple never spans a source that needs another delta or none.
    source = lambda code: code in lower_set or in_ranges(t.extra_upper, code)
    # U+00FF stays in the table although toUpperCase fixes it: U+0178 finds it downwards.
    need = {}
    for code in sorted(chars):
        c = chars[code]
        if source(code) and c.upper is not None and code not in (0x00B5, 0x0345):
            need[code] = c.upper - code
    for code in sorted(chars):
        c = chars[code]
        if c.lower is None or code in FIXED_LOWER or code in title_set:
            continue
        low = c.lower
        if low not in need and source(low) and low <= 0xFE:
            need[low] = code - low  # never used upwards: Latin-1 maps by arithmetic
    # A source whose upper case maps back to another char (U+03C2 -> U+03A3 -> U+03C3) gets
    # triples of its own, placed after all others, so that the downward search finds the
    # canonical lower case first.
    def canonical(code):
        up = code + need[code]
        return up not in chars or chars[up].lower in (None, code)
    triples = []
    for code in sorted(need):
        delta = need[code]
        kind = canonical(code)
        if triples and triples[-1][2] == delta and triples[-1][3] == kind:
            first, last, _, _ = triples[-1]
            if all(not source(x) or (need.get(x) == delta and canonical(x) == kind)
                   for x in range(last + 1, code)):
                triples[-1] = (first, code, delta, kind)
                continue
        triples.append((code, code, delta, kind))
    t.deltas = [(f, l, d) for f, l, d, k in triples if k] + \
               [(f, l, d) for f, l, d, k in triples if not k]
    t.lower_set = lower_set
    t.upper_set = upper_set
    t.title_set = title_set
    return t


# Replay of the lookup rules of objects/ooCharacter.cpp (non-strict mode).
def sim_upper(t, c):
    if c <= 0xFE:
        if 0x61 <= c <= 0x7A or 0xE0 <= c <= 0xF6 or 0xF8 <= c <= 0xFE:
            return c - 32
        return 0x039C if c == 0xB5 else c
    if c in FIXED_UPPER:
        return FIXED_UPPER[c]
    if c in t.title_set:
        c = sim_lower(t, c)
    if c in t.lower_set or in_ranges(t.extra_upper, c):
        for first, last, delta in t.deltas:
            if first <= c <= last:
                return (c + delta) & 0xFFFF
    return c


def sim_lower(t, c):
    if c < 0xFF:
        if 0x41 <= c <= 0x5A or 0xC0 <= c <= 0xD6 or 0xD8 <= c <= 0xDE:
            return c + 32
        return c
    if c in FIXED_LOWER:
        return FIXED_LOWER[c]
    if c in t.title_set:
        for title, lower in t.title_pairs:
            if title == c:
                return lower
        return c
    if c in t.upper_set or in_ranges(t.extra_lower, c):
        for first, last, delta in t.deltas:
            s = c - delta
            if first <= s <= last and (s in t.lower_set or in_ranges(t.extra_upper, s)):
                return s
    return c


def sim_title(t, c):
    if c in t.title_set or in_ranges(t.title_keep, c):
        return c
    if c in t.upper_set:
        c = sim_lower(t, c)
    if c in t.lower_set:
        for title, lower in t.title_pairs:
            if lower == c:
                return title
    return sim_upper(t, c)


def check(chars, t):
    problems = []
    for code in range(0x10000):
        c = chars.get(code)
        want_upper = c.upper if c and c.upper is not None else code
        want_lower = c.lower if c and c.lower is not None else code
        if c and c.title is not None:
            want_title = c.title
        elif c and c.cat == "Lt":
            want_title = code
        else:
            want_title = want_upper
        got = (sim_upper(t, code), sim_lower(t, code), sim_title(t, code))
        if got != (want_upper, want_lower, want_title):
            problems.append("U+%04X upper %04X/%04X lower %04X/%04X title %04X/%04X" % (
                code, got[0], want_upper, got[1], want_lower, got[2], want_title))
    return problems


def emit_ranges(out, name, ranges, comment, member=True):
    out.append("// %s" % comment)
    if member:
        out.append("const ooCharRange ooUnicode::%s[] = {" % name)
    else:
        out.append("static const ooCharRange %s[] = {" % name)
    line = " "
    for first, last in ranges:
        item = " {0x%04X, 0x%04X}," % (first, last)
        if len(line) + len(item) > 98:
            out.append(line)
            line = " "
        line += item
    line += " {0, 0}"
    out.append(line)
    out.append("};")
    out.append("")


def emit(t, source_name):
    out = []
    out.append("// Generated by tools/gen_unicode_tables.py from %s; do not edit." % source_name)
    out.append("// Character tables of the 16-bit chars: read-only data, every range list sorted and")
    out.append("// ended by a pair whose last char is 0 (see objects/ooUnicodeTables.h).")
    out.append('#include "objects/ooUnicodeTables.h"')
    out.append("")
    for ty in sorted(TYPE_NAMES):
        if ty == 9:
            continue  # the decimal digits are kDigitRanges
        emit_ranges(out, "k%sRanges" % TYPE_NAMES[ty], t.type_ranges[ty],
                    "Type %d." % ty)
    emit_ranges(out, "kDefinedRanges", t.defined, "Assigned chars.")
    emit_ranges(out, "kMirroredRanges", t.mirrored, "Mirrored in bidirectional text.")
    emit_ranges(out, "kIgnorableRanges", t.ignorable,
                "Ignorable in identifiers: the non-whitespace controls and the format chars.")
    for i, b in enumerate(BIDI_ORDER):
        emit_ranges(out, "kBidi%sRanges" % b, t.bidi[i], "Directionality %d (%s)." % (i, b),
                    member=False)
    emit_ranges(out, "kExtraUpperSources", t.extra_upper,
                "Chars outside the lower-case letters that have an upper-case mapping.")
    emit_ranges(out, "kExtraLowerSources", t.extra_lower,
                "Chars outside the upper-case letters that have a lower-case mapping.")
    emit_ranges(out, "kTitleKeepRanges", t.title_keep,
                "Upper-case chars that are their own title case though their lower case is not theirs.")

    out.append("// Decimal digit ranges and the value of each range's first char.")
    emit_ranges(out, "kDigitRanges", [(f, l) for f, l, _ in t.digits], "Decimal digits.")
    out.append("const u8 ooUnicode::kDigitBase[] = {")
    vals = [str(b) for _, _, b in t.digits]
    for i in range(0, len(vals), 24):
        out.append("  " + ", ".join(vals[i:i + 24]) + ",")
    out.append("};")
    out.append("")

    out.append("// Type list in search order; the first list holding a char gives its type.")
    out.append("const ooCharTypeEntry ooUnicode::kTypeList[] = {")
    for ty in TYPE_ORDER:
        name = "kDigitRanges" if ty == 9 else "k%sRanges" % TYPE_NAMES[ty]
        out.append("  {ooUnicode::%s, %d}," % (name, ty))
    out.append("  {0, 0}")
    out.append("};")
    out.append("")

    out.append("// Bidirectional range lists for directionality values 0 to 13.")
    out.append("const ooCharRange* const ooUnicode::kBidiList[14] = {")
    for b in BIDI_ORDER:
        out.append("  kBidi%sRanges," % b)
    out.append("};")
    out.append("")

    out.append("const u8 ooUnicode::kLatin1Type[256] = {")
    for i in range(0, 256, 16):
        out.append("  " + ", ".join("%d" % v for v in t.latin1_type[i:i + 16]) + ",")
    out.append("};")
    out.append("")

    out.append("// Lower case -> upper case by adding the delta; the first triple holding a char applies.")
    out.append("const ooCaseDelta ooUnicode::kCaseDeltas[] = {")
    for first, last, delta in t.deltas:
        out.append("  {0x%04X, 0x%04X, %d}," % (first, last, delta))
    out.append("  {0, 0, 0}")
    out.append("};")
    out.append("")

    out.append("const ooTitlePair ooUnicode::kTitlePairs[] = {")
    line = " "
    for title, lower in t.title_pairs:
        item = " {0x%04X, 0x%04X}," % (title, lower)
        if len(line) + len(item) > 98:
            out.append(line)
            line = " "
        line += item
    out.append(line + " {0, 0}")
    out.append("};")
    out.append("")

    out.append("// Values of chars outside the digit ranges: -2 a fraction, -1 no integer value.")
    out.append("const ooNumericValue ooUnicode::kNumericValues[] = {")
    line = " "
    for code, value in t.numeric:
        item = " {0x%04X, %d}," % (code, value)
        if len(line) + len(item) > 98:
            out.append(line)
            line = " "
        line += item
    out.append(line + " {0, 0}")
    out.append("};")
    return "\n".join(out) + "\n"


def parse_normalization(directory):
    """(combining classes, single-level decompositions, composition exclusions) of every code
    point; a decomposition is (is_compat, [code points])."""
    ccc = {}
    decomp = {}
    with open(os.path.join(directory, "UnicodeData.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            if len(fields) < 15:
                continue
            cp = int(fields[0], 16)
            if fields[3] != "0":
                ccc[cp] = int(fields[3])
            if fields[5]:
                parts = fields[5].split()
                compat = parts[0].startswith("<")
                if compat:
                    parts = parts[1:]
                decomp[cp] = (compat, [int(x, 16) for x in parts])
    excluded = set()
    with open(os.path.join(directory, "DerivedNormalizationProps.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            fields = [x.strip() for x in line.split(";")]
            if fields[1] != "Full_Composition_Exclusion":
                continue
            ends = fields[0].split("..")
            first = int(ends[0], 16)
            last = int(ends[-1], 16)
            excluded.update(range(first, last + 1))
    return ccc, decomp, excluded


def full_decomposition(decomp, cp, compat):
    entry = decomp.get(cp)
    if entry is None or (entry[0] and not compat):
        return [cp]
    out = []
    for part in entry[1]:
        out.extend(full_decomposition(decomp, part, compat))
    return out


def java_int_string(values, half=11):
    """Ints of at most 2 * half bits (half at most 15) as two chars each, half the bits per char
    offset by 0x100 (no NUL, no surrogates)."""
    out = []
    for v in values:
        assert 0 <= v < (1 << (2 * half))
        out.append("\\u%04x\\u%04x" % (0x100 + (v >> half), 0x100 + (v & ((1 << half) - 1))))
    return out


def emit_normalizer(directory):
    ccc, decomp, excluded = parse_normalization(directory)
    classes = []
    for cp in sorted(ccc):
        classes += [cp, ccc[cp]]
    decompositions = []
    for cp in sorted(decomp):
        canonical = full_decomposition(decomp, cp, False)
        compat = full_decomposition(decomp, cp, True)
        if canonical == [cp]:
            canonical = []
        decompositions += [cp, len(canonical)] + canonical + [len(compat)] + compat
    triples = []
    for cp in sorted(decomp):
        is_compat, parts = decomp[cp]
        if is_compat or len(parts) != 2 or cp in excluded:
            continue
        triples.append((parts[0], parts[1], cp))
    composites = []
    for triple in sorted(triples):
        composites += list(triple)

    def field(name, values):
        chars = java_int_string(values)
        chunks = []
        for i in range(0, len(chars), 4000):
            chunks.append("        \"%s\"" % "".join(chars[i:i + 4000]))
        return "    static final String[] %s = {\n%s\n    };\n" % (name, ",\n".join(chunks))

    return ("// Written by tools/gen_unicode_tables.py --normalizer from the Unicode data; do not edit.\n"
            "package java.text;\n\n"
            "/** Normalization data as ints of two chars each (see NormalizerTables). */\n"
            "final class NormalizerData {\n"
            "    private NormalizerData() {}\n\n"
            "    /** Pairs {code point, canonical combining class} for every class other than 0. */\n"
            + field("COMBINING_CLASSES", classes) +
            "    /** Records {code point, n, n canonical parts, m, m compatibility parts}, full\n"
            "     *  decompositions (n is 0 where only a compatibility mapping exists). */\n"
            + field("DECOMPOSITIONS", decompositions) +
            "    /** Triples {first, second, primary composite}, sorted by first then second. */\n"
            + field("COMPOSITES", composites) +
            "}\n")


# Supplementary planes: one run per stretch of code points with equal properties. A run is
# three ints {first code point, properties, value}; properties hold the type (bits 0-4), the
# directionality + 1 (bits 5-9, 0 undefined), the mirrored flag (bit 10) and the value kind
# (bits 11-12): 0 none, 1 a decimal digit run (value of the run's first code point, rising by
# one), 2 a numeric value, 3 a value that is no non-negative int (-2). Without a value kind the
# value is the case word: the upper-case delta (bits 15-29) and the lower-case delta (bits
# 0-14), each a 15-bit two's complement number.
BIDI_VALUE = {b: i for i, b in enumerate(BIDI_ORDER)}
BIDI_VALUE.update({"LRE": 14, "LRO": 15, "RLE": 16, "RLO": 17, "PDF": 18})
PLANE_KIND_DIGIT = 1
PLANE_KIND_NUMBER = 2
PLANE_KIND_OTHER = 3
CASE_LIMIT = 1 << 14


def parse_planes(path):
    """Rows of UnicodeData.txt by code point, the supplementary ones only."""
    rows = {}
    for first, last, fields in read_rows(path):
        for code in range(max(first, 0x10000), last + 1):
            rows[code] = fields
    return rows


def plane_record(code, fields):
    """(properties, value, digit) of one assigned supplementary code point."""
    cat = fields[2]
    upper = int(fields[12], 16) if fields[12] else code
    lower = int(fields[13], 16) if fields[13] else code
    title = int(fields[14], 16) if fields[14] else upper
    if title != upper:
        raise ValueError("U+%04X: title case differs from upper case" % code)
    bidi = BIDI_VALUE.get(fields[4], -1)
    props = TYPE_OF_CATEGORY[cat] | (bidi + 1) << 5 | (fields[9] == "Y") << 10
    digit = None
    if cat == "Nd":
        digit = int(fields[6])
        kind, value = PLANE_KIND_DIGIT, digit
    elif fields[8]:
        if "/" in fields[8] or not 0 <= int(fields[8]) <= 0x3FFFFFFF:
            kind, value = PLANE_KIND_OTHER, 0
        else:
            kind, value = PLANE_KIND_NUMBER, int(fields[8])
    else:
        kind = 0
        if not (abs(upper - code) < CASE_LIMIT and abs(lower - code) < CASE_LIMIT):
            raise ValueError("U+%04X: case delta out of range" % code)
        value = ((upper - code) & 0x7FFF) << 15 | ((lower - code) & 0x7FFF)
    if kind and (upper != code or lower != code):
        raise ValueError("U+%04X: both a value and a case mapping" % code)
    return props | kind << 11, value, digit


def build_planes(rows):
    runs = []
    unassigned = (0, 0)
    for code in range(0x10000, 0x110000):
        fields = rows.get(code)
        if fields is None:
            props, value, digit = unassigned + (None,)
        else:
            props, value, digit = plane_record(code, fields)
        if runs:
            first, last_props, last_value = runs[-1]
            if last_props == props:
                if digit is None and last_value == value:
                    continue
                if digit is not None and last_value + (code - first) == digit:
                    continue
        runs.append((code, props, value))
    return runs


def plane_lookup(starts, runs, code):
    return runs[bisect.bisect_right(starts, code) - 1]


def check_planes(rows, runs):
    """Replays CharacterPlanes' lookup over every supplementary code point."""
    problems = []
    starts = [run[0] for run in runs]
    for code in range(0x10000, 0x110000):
        first, props, value = plane_lookup(starts, runs, code)
        fields = rows.get(code)
        want = plane_record(code, fields)[:2] if fields else (0, 0)
        got = (props, value + (code - first) if props >> 11 == PLANE_KIND_DIGIT else value)
        if got != want:
            problems.append("U+%05X %r/%r" % (code, got, want))
    return problems


def emit_planes(directory):
    rows = parse_planes(os.path.join(directory, "UnicodeData.txt"))
    runs = build_planes(rows)
    problems = check_planes(rows, runs)
    if problems:
        raise ValueError("supplementary runs disagree with the data:\n  " + "\n  ".join(problems[:20]))
    values = []
    for run in runs:
        values.extend(run)
    chars = java_int_string(values, 15)
    chunks = []
    for i in range(0, len(chars), 3000):
        chunks.append("        \"%s\"" % "".join(chars[i:i + 3000]))
    return ("// Written by tools/gen_unicode_tables.py --planes from the Unicode data; do not edit.\n"
            "package java.lang;\n\n"
            "/** The properties of the supplementary code points as runs (see CharacterPlanes). */\n"
            "final class CharacterPlaneData {\n"
            "    private CharacterPlaneData() {}\n\n"
            "    /** %d runs {first code point, properties, value}, each int as two chars. */\n"
            "    static final String[] RUNS = {\n%s\n    };\n"
            "}\n" % (len(runs), ",\n".join(chunks)))


# Constants whose Blocks.txt name has changed since the constant was named.
BLOCK_RENAMED = {
    "GREEK_AND_COPTIC": "GREEK",
    "CYRILLIC_SUPPLEMENT": "CYRILLIC_SUPPLEMENTARY",
    "COMBINING_DIACRITICAL_MARKS_FOR_SYMBOLS": "COMBINING_MARKS_FOR_SYMBOLS",
}
# A constant of no block of its own (of never returns it).
BLOCK_NO_RANGE = {"SURROGATES_AREA"}


def emit_blocks(directory, character_source):
    with open(character_source, encoding="utf-8") as f:
        constants = re.findall(r"public static final UnicodeBlock (\w+) = new UnicodeBlock\(", f.read())
    wanted = [c for c in constants if c not in BLOCK_NO_RANGE]
    starts = []
    blocks = []
    end = 0
    with open(os.path.join(directory, "Blocks.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            span, name = line.split(";")
            first, last = (int(x, 16) for x in span.split(".."))
            constant = re.sub(r"[ -]", "_", name.strip()).upper()
            constant = BLOCK_RENAMED.get(constant, constant)
            if constant not in wanted:
                constant = None
            if first != end and not (blocks and blocks[-1] is None):
                starts.append(end)
                blocks.append(None)
            if blocks and blocks[-1] is None and constant is None:
                end = last + 1
                continue
            starts.append(first)
            blocks.append(constant)
            end = last + 1
    if end <= 0x10FFFF and blocks[-1] is not None:
        starts.append(end)
        blocks.append(None)
    found = [b for b in blocks if b]
    if found != wanted:
        raise ValueError("blocks of Blocks.txt and the constants differ: %s" %
                         sorted(set(wanted) ^ set(found)))
    out = ["// Written by tools/gen_unicode_tables.py --blocks from the Unicode data; do not edit.",
           "package java.lang;",
           "",
           "/** The ranges of Character.UnicodeBlock's blocks. */",
           "final class UnicodeBlockData {",
           "    private UnicodeBlockData() {}",
           "",
           "    /** The first code point of each block or gap, ascending; each ends where the next starts. */",
           "    static final int[] STARTS = {"]
    items = ["0x%X," % s for s in starts]
    for i in range(0, len(items), 12):
        out.append("        " + " ".join(items[i:i + 12]))
    out += ["    };",
            "",
            "    /** The block of each entry of STARTS, null for a gap; called once the constants exist. */",
            "    static Character.UnicodeBlock[] blocks() {",
            "        return new Character.UnicodeBlock[] {"]
    for b in blocks:
        out.append("            %s," % ("Character.UnicodeBlock." + b if b else "null"))
    out += ["        };", "    }", "}", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) > 4 and sys.argv[1] == "--blocks":
        text = emit_blocks(sys.argv[3], sys.argv[4])
        os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
        with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        return 0
    if len(sys.argv) > 1 and sys.argv[1] in ("--normalizer", "--planes"):
        directory = sys.argv[3] if len(sys.argv) > 3 else os.path.dirname(DEFAULT_INPUT)
        if sys.argv[1] == "--normalizer":
            text = emit_normalizer(directory)
        else:
            text = emit_planes(directory)
        os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
        with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        return 0
    src = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_INPUT
    dst = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUTPUT
    chars = parse(src)
    t = build(chars)
    problems = check(chars, t)
    if problems:
        sys.stderr.write("lookup rules disagree with the data:\n  " + "\n  ".join(problems) + "\n")
        return 1
    with open(dst, "w", encoding="utf-8", newline="\n") as f:
        f.write(emit(t, os.path.basename(src)))
    return 0

if __name__ == "__main__":
    sys.exit(main())
