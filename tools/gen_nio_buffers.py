#!/usr/bin/env python3
"""Writes java.nio's typed buffers (CharBuffer ... DoubleBuffer, their heap forms and their
views of byte buffers) from the templates in classlib/templates/java/nio, one set per element
type. Usage: gen_nio_buffers.py <template dir> <output source root>"""
import os
import string
import sys

# type, bytes per element, load wrapping, store conversion, compare expression
TYPES = [
    ("char", 2, "(char) %s", "value", "a - b"),
    ("short", 2, "(short) %s", "value", "a - b"),
    ("int", 4, "(int) %s", "value", "a < b ? -1 : (a == b ? 0 : 1)"),
    ("long", 8, "%s", "value", "a < b ? -1 : (a == b ? 0 : 1)"),
    ("float", 4, "Float.intBitsToFloat((int) %s)", "Float.floatToRawIntBits(value)",
     "a < b ? -1 : a > b ? 1 : a == b ? 0 : Float.isNaN(a) ? (Float.isNaN(b) ? 0 : 1) : -1"),
    ("double", 8, "Double.longBitsToDouble(%s)", "Double.doubleToRawLongBits(value)",
     "a < b ? -1 : a > b ? 1 : a == b ? 0 : Double.isNaN(a) ? (Double.isNaN(b) ? 0 : 1) : -1"),
]

DESCRIBING = """    public String toString() {
        return getClass().getName() + "[pos=" + position + " lim=" + limit + " cap=" + capacity + "]";
    }"""

TEXT = """    /* The remaining characters. */
    public String toString() {
        return new String(chars(position, limit));
    }"""


def main():
    templates, out = sys.argv[1], sys.argv[2]

    def read(name):
        with open(os.path.join(templates, name)) as f:
            return string.Template(f.read())

    buffer, heap, view = read("XBuffer.java.in"), read("HeapXBuffer.java.in"), read("ByteBufferAsXBuffer.java.in")
    with open(os.path.join(templates, "CharBufferText.java.in")) as f:
        text_members = f.read()
    target = os.path.join(out, "java", "nio")
    os.makedirs(target, exist_ok=True)
    for type_name, size, load, stored, compare in TYPES:
        Type = type_name.capitalize()
        article = "an" if type_name[0] in "aeiou" else "a"
        is_char = type_name == "char"
        values = {
            "type": type_name,
            "Type": Type,
            "a_type": "%s %s" % (article, type_name),
            "A_type": "%s %s" % (article.capitalize(), type_name),
            "size": size,
            "load": load % ("bytes.load(base + %d * index, %d, big)" % (size, size)),
            "stored": stored,
            "compare": compare,
            "interfaces": ", CharSequence, Appendable, Readable" if is_char else "",
            "to_string": TEXT if is_char else DESCRIBING,
            "text_members": text_members if is_char else "",
        }
        for template, name in ((buffer, "%sBuffer"), (heap, "Heap%sBuffer"), (view, "ByteBufferAs%sBuffer")):
            path = os.path.join(target, (name % Type) + ".java")
            with open(path, "w") as f:
                f.write(template.substitute(values))


if __name__ == "__main__":
    main()
