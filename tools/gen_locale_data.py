#!/usr/bin/env python3
"""Writes norq/util/LocaleTables.java, the available locales with their date names and number
separators, from the C library's locale sources (/usr/share/i18n/locales, Debian's locales
package). The class-library build runs it:

  tools/gen_locale_data.py output.java [locale source directory]

LOCALES below picks which locales exist (those of the traditional Java list that the sources
have); every value comes from the sources. A language's own row is read from its main country
(MAIN_COUNTRY, else the first country listed); a country row keeps only what differs from its
language's row. The output is deterministic.
"""
import os
import re
import sys

# language_COUNTRY pairs; a name after '=' is the source file when the codes differ (the old
# two-letter codes iw and in, and Norwegian, whose sources are Bokmal's).
LOCALES = """
ar_AE ar_BH ar_DZ ar_EG ar_IQ ar_JO ar_KW ar_LB ar_LY ar_MA ar_OM ar_QA ar_SA ar_SD ar_SY ar_TN ar_YE
be_BY bg_BG ca_ES cs_CZ da_DK de_AT de_CH de_DE de_LU el_CY el_GR
en_AU en_CA en_GB en_IE en_IN en_NZ en_PH en_SG en_US en_ZA
es_AR es_BO es_CL es_CO es_CR es_CU es_DO es_EC es_ES es_GT es_HN es_MX es_NI es_PA es_PE es_PR es_PY
es_SV es_US es_UY es_VE et_EE fi_FI fr_BE fr_CA fr_CH fr_FR fr_LU ga_IE hi_IN hr_HR hu_HU
in_ID=id_ID is_IS it_CH it_IT iw_IL=he_IL ja_JP ko_KR lt_LT lv_LV mk_MK ms_MY mt_MT nl_BE nl_NL
no_NO=nb_NO pl_PL pt_BR pt_PT ro_RO ru_RU sk_SK sl_SI sq_AL sr_ME sr_RS sv_SE th_TH tr_TR uk_UA vi_VN
zh_CN zh_HK zh_SG zh_TW
"""
MAIN_COUNTRY = {"ar": "EG", "en": "US", "sr": "RS", "zh": "CN", "el": "GR", "es": "ES", "pt": "PT",
                "nl": "NL", "de": "DE", "fr": "FR", "it": "IT", "sv": "SE"}
# Field order of a row: months, short months, weekdays, short weekdays (Sunday first),
# am/pm, then the grouping and decimal separators as two chars.
TIME_KEYS = ("mon", "abmon", "day", "abday", "am_pm")
# Java's separators are single chars; the narrow no-break space of newer sources reads as the
# no-break space Java has always used.
SEPARATOR_MAP = {"\u202f": "\u00a0"}
CHUNK_BYTES = 30000


class Source:
    """The categories of one locale source file, keyword -> list of string values."""

    def __init__(self, directory, name):
        self.directory = directory
        self.categories = {}
        path = os.path.join(directory, name)
        with open(path, encoding="utf-8") as handle:
            text = handle.read()
        comment, escape = "%", "/"
        for line in text.split("\n")[:10]:
            match = re.match(r"\s*(comment_char|escape_char)\s+(\S)", line)
            if match:
                if match.group(1) == "comment_char":
                    comment = match.group(2)
                else:
                    escape = match.group(2)
        lines = []
        pending = ""
        for raw in text.split("\n"):
            if re.match(r"\s*(comment_char|escape_char)\s", raw):
                continue  # "escape_char /" ends in the escape char but continues nothing
            line = strip_comment(raw, comment, escape)
            if line.rstrip().endswith(escape) and not line.rstrip().endswith(escape + escape):
                pending += line.rstrip()[:-1]
                continue
            lines.append(pending + line)
            pending = ""
        current = None
        for line in lines:
            words = line.split(None, 1)
            if not words:
                continue
            keyword = words[0]
            if keyword.startswith("LC_") and len(words) == 1:
                current = {}
                self.categories[keyword] = current
            elif keyword == "END":
                current = None
            elif current is not None:
                current[keyword] = parse_values(words[1] if len(words) > 1 else "", escape)

    def category(self, name, seen=()):
        """A category's keywords, following copy directives (own keywords win)."""
        own = self.categories.get(name, {})
        result = {}
        if "copy" in own:
            target = own["copy"][0]
            if target not in seen and os.path.exists(os.path.join(self.directory, target)):
                result.update(Source(self.directory, target).category(name, seen + (target,)))
        for key, value in own.items():
            if key != "copy":
                result[key] = value
        return result


def strip_comment(line, comment, escape):
    if line.lstrip().startswith(comment):
        return ""
    out = []
    quoted = False
    i = 0
    while i < len(line):
        c = line[i]
        if c == escape and i + 1 < len(line):
            out.append(line[i:i + 2])
            i += 2
            continue
        if c == '"':
            quoted = not quoted
        elif c == comment and not quoted:
            break
        out.append(c)
        i += 1
    return "".join(out)


def parse_values(text, escape):
    """The quoted strings of a keyword's value, <Uxxxx> names decoded; bare words as given."""
    values = []
    for match in re.finditer(r'"((?:[^"%s]|%s.)*)"|([^;\s"]+)' % (re.escape(escape), re.escape(escape)), text):
        if match.group(1) is None:
            values.append(match.group(2))
            continue
        raw = match.group(1)
        out = []
        i = 0
        while i < len(raw):
            symbol = re.match(r"<U([0-9A-Fa-f]{4,8})>", raw[i:])
            if symbol:
                out.append(chr(int(symbol.group(1), 16)))
                i += len(symbol.group(0))
            elif raw[i] == escape and i + 1 < len(raw):
                out.append(raw[i + 1])
                i += 2
            else:
                out.append(raw[i])
                i += 1
        values.append("".join(out))
    return values


def locale_row(directory, source_name):
    source = Source(directory, source_name)
    time = source.category("LC_TIME")
    numeric = source.category("LC_NUMERIC")
    fields = []
    for key, count in zip(TIME_KEYS, (12, 12, 7, 7, 2)):
        values = [v.strip() for v in time.get(key, [])]
        fields.append("|".join(values) if len(values) == count and all(values) else "")
    separators = ""
    grouping = "".join(SEPARATOR_MAP.get(c, c) for c in numeric.get("thousands_sep", [""])[0])
    decimal = numeric.get("decimal_point", [""])[0]
    if len(grouping) == 1 and len(decimal) == 1:
        separators = grouping + decimal
    fields.append(separators)
    return fields


def java_string(text):
    out = []
    for c in text:
        if c in "\\\"":
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20 or ord(c) > 0x7e:
            if ord(c) > 0xffff:
                sys.exit("locale data outside the 16-bit chars: U+%X" % ord(c))
            out.append("\\u%04x" % ord(c))
        else:
            out.append(c)
    return "".join(out)


def modified_utf8_length(text):
    return sum(1 if 0 < ord(c) < 0x80 else 2 if ord(c) < 0x800 else 3 for c in text)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    output = sys.argv[1]
    directory = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/i18n/locales"
    sources = {}
    for item in LOCALES.split():
        name, _, source = item.partition("=")
        sources[name] = source or name
    languages = {}
    for name in sources:
        languages.setdefault(name[:2], []).append(name)
    rows = {}
    for name, source in sources.items():
        path = os.path.join(directory, source)
        if not os.path.exists(path):
            sys.exit("no locale source %s (install the locales package)" % path)
        rows[name] = locale_row(directory, source)
    lines = []
    for language in sorted(languages):
        countries = sorted(languages[language])
        main_name = language + "_" + MAIN_COUNTRY.get(language, language.upper())
        if main_name not in rows:
            main_name = countries[0]
        base = rows[main_name]
        lines.append("\t".join([language] + base))
        for name in countries:
            fields = [value if value != base[i] else "" for i, value in enumerate(rows[name])]
            lines.append("\t".join([name] + fields))
    chunks = [[]]
    size = 0
    for line in lines:
        length = modified_utf8_length(line) + 1
        if size + length > CHUNK_BYTES and chunks[-1]:
            chunks.append([])
            size = 0
        chunks[-1].append(line)
        size += length
    methods = []
    for index, chunk in enumerate(chunks):
        body = "\n".join("            %s\"%s\\n\"" % ("+ " if i else "", java_string(line))
                         for i, line in enumerate(chunk))
        methods.append("    private static String part%d() {\n        return\n%s;\n    }\n" % (index, body))
    calls = "".join("        text.append(part%d());\n" % i for i in range(len(chunks)))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="utf-8") as out:
        out.write("""/*
 * The available locales with their date names and number separators, written at build time by
 * tools/gen_locale_data.py from the C library's locale sources; do not edit. Loaded on first use.
 */
package norq.util;

public final class LocaleTables {
    private LocaleTables() {
    }

    public static final int MONTHS = 0;
    public static final int SHORT_MONTHS = 1;
    public static final int WEEKDAYS = 2;
    public static final int SHORT_WEEKDAYS = 3;
    public static final int AMPM = 4;
    /** Grouping then decimal separator, two chars. */
    public static final int SEPARATORS = 5;

    private static String table;

    /**
     * One line per locale, "key" TAB and its fields in the order of the constants above, names
     * joined with '|'; a language's line comes first, then its countries, whose empty fields
     * are the language's.
     */
    private static synchronized String table() {
        if (table == null) {
            StringBuilder text = new StringBuilder("\\n");
%s            table = text.toString();
        }
        return table;
    }

    /** "language" and "language_COUNTRY" of every available locale, in table order. */
    public static String[] locales() {
        String text = table();
        int count = 0;
        for (int i = 1; i < text.length(); i++) {
            if (text.charAt(i) == '\\n') {
                count++;
            }
        }
        String[] keys = new String[count];
        int line = 1;
        for (int k = 0; k < count; k++) {
            keys[k] = text.substring(line, text.indexOf('\\t', line));
            line = text.indexOf('\\n', line) + 1;
        }
        return keys;
    }

    /** A field of the locale with this key ("sv", "de_LU"), or null where it has none of its own. */
    public static String get(String key, int field) {
        String text = table();
        int at = text.indexOf("\\n" + key + "\\t");
        if (at < 0) {
            return null;
        }
        int start = at + key.length() + 2;
        for (int f = 0; f < field; f++) {
            start = text.indexOf('\\t', start) + 1;
        }
        int end = start;
        while (text.charAt(end) != '\\t' && text.charAt(end) != '\\n') {
            end++;
        }
        return end > start ? text.substring(start, end) : null;
    }

    /** A field of a locale: its country's own value, else its language's. */
    public static String get(String language, String country, int field) {
        String value = country.length() == 0 ? null : get(language + "_" + country, field);
        return value != null ? value : get(language, field);
    }

%s}
""" % (calls, "\n".join(methods)))


if __name__ == "__main__":
    main()
