#!/usr/bin/env python3
"""Writes classlib/src/java/util/LocaleNames.java from the ISO code lists of Debian's
iso-codes package (/usr/share/iso-codes/json): ISO 639 two- and three-letter language codes
and ISO 3166 two- and three-letter country codes with their English names.

  tools/gen_locale_tables.py [iso-codes json dir]

Run by hand when the lists change; the output is committed, so the build does not need the
package. Hebrew, Yiddish and Indonesian keep their older two-letter codes (iw, ji, in),
which Locale uses throughout.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OLD_CODES = {"he": "iw", "yi": "ji", "id": "in"}


def entries(directory, name):
    with open(os.path.join(directory, name), encoding="utf-8") as handle:
        data = json.load(handle)
    return list(data.values())[0]


def short_language_name(name):
    for stop in (";", ",", " ("):
        if stop in name:
            name = name[:name.index(stop)]
    return name.strip()


def java_string(text):
    out = []
    for c in text:
        if c in "\\\"":
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) > 0x7e:
            out.append("\\u%04x" % ord(c))
        else:
            out.append(c)
    return "".join(out)


def table(lines):
    rows = ["            + \"%s\\n\"" % java_string(line) for line in lines]
    rows[0] = "            \"%s\\n\"" % java_string(lines[0])
    return "\n".join(rows)


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/iso-codes/json"
    languages = []
    for entry in entries(directory, "iso_639-2.json"):
        if "alpha_2" not in entry:
            continue
        code = OLD_CODES.get(entry["alpha_2"], entry["alpha_2"])
        languages.append("%s %s %s" % (code, entry["alpha_3"], short_language_name(entry["name"])))
    languages.sort()
    countries = []
    for entry in entries(directory, "iso_3166-1.json"):
        name = entry.get("common_name", entry["name"])
        countries.append("%s %s %s %s" % (entry["alpha_2"], entry["alpha_3"], entry["numeric"], name))
    countries.sort()
    path = os.path.join(ROOT, "classlib", "src", "java", "util", "LocaleNames.java")
    with open(path, "w", encoding="utf-8") as out:
        out.write("""/*
 * ISO 639 languages and ISO 3166 countries with their English names, written by
 * tools/gen_locale_tables.py from the ISO code lists; do not edit. Read on first use only.
 */
package java.util;

final class LocaleNames {
    private LocaleNames() {
    }

    /** "code2 code3 English name" per line, sorted by the two-letter code. */
    static String languages() {
        return
%s;
    }

    /** "code2 code3 numeric English name" per line, sorted by the two-letter code. */
    static String countries() {
        return
%s;
    }
}
""" % (table(languages), table(countries)))


if __name__ == "__main__":
    main()
