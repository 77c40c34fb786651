#!/usr/bin/env python3
"""Writes seed inputs for the verifier's fuzz target: methods of compiled classes, each as the
root it comes from, its class name, the index of the method among the class's methods with
code, and the method's max_stack, max_locals, code and handler table. The self-checking
end-to-end program is compiled here at every class-file version from 45 to 50 (finally blocks
are subroutines up to 48) into OUTDIR/v<major>.

Usage: make_verifier_seeds.py ECJ BOOTCLASSPATH SOURCE OUTDIR PER_CLASS ROOT...
The roots are class directories in the fuzz target's order, after the six compiled here; at
most PER_CLASS methods (the longest) are taken from each class of the first root given."""

import os
import shutil
import struct
import subprocess
import sys

TARGETS = {
    45: ["-source", "1.3", "-target", "1.1"],
    46: ["-source", "1.3", "-target", "1.2"],
    47: ["-source", "1.3", "-target", "1.3"],
    48: ["-source", "1.4", "-target", "1.4"],
    49: ["-1.5"],
    50: ["-1.6"],
}


def code_attributes(data):
    """The Code attributes of a class file's methods, in method order (methods without code
    are left out): (max_stack, max_locals, code, handler table bytes)."""
    pos = 8
    count = struct.unpack_from(">H", data, pos)[0]
    pos += 2
    texts = {}
    index = 1
    while index < count:
        tag = data[pos]
        if tag == 1:
            length = struct.unpack_from(">H", data, pos + 1)[0]
            texts[index] = data[pos + 3:pos + 3 + length]
            pos += 3 + length
        elif tag in (3, 4):
            pos += 5
        elif tag in (5, 6):
            pos += 9
            index += 1
        elif tag in (7, 8):
            pos += 3
        else:
            pos += 5
        index += 1
    pos += 6
    interfaces = struct.unpack_from(">H", data, pos)[0]
    pos += 2 + 2 * interfaces

    def skip_members(pos, wanted):
        found = []
        members = struct.unpack_from(">H", data, pos)[0]
        pos += 2
        for _ in range(members):
            attributes = struct.unpack_from(">H", data, pos + 6)[0]
            pos += 8
            for _ in range(attributes):
                name, length = struct.unpack_from(">HI", data, pos)
                body = data[pos + 6:pos + 6 + length]
                if wanted and texts.get(name) == b"Code":
                    stack, locals_, code_length = struct.unpack_from(">HHI", body, 0)
                    code = body[8:8 + code_length]
                    handlers = struct.unpack_from(">H", body, 8 + code_length)[0]
                    table = body[8 + code_length:8 + code_length + 2 + 8 * handlers]
                    found.append((stack, locals_, code, table))
                pos += 6 + length
        return pos, found

    pos, _ = skip_members(pos, False)
    _, methods = skip_members(pos, True)
    return methods


def seed(root, name, index, method):
    stack, locals_, code, table = method
    encoded = name.encode("utf-8")
    return (bytes([root, len(encoded)]) + encoded + bytes([index]) + struct.pack(">HHH", stack, locals_, len(code))
            + code + table)


def class_files(directory):
    for base, _, files in os.walk(directory):
        for file in sorted(files):
            if file.endswith(".class"):
                path = os.path.join(base, file)
                yield os.path.relpath(path, directory)[:-6].replace(os.sep, "/"), path


def main(argv):
    ecj, boot, source, out_dir, per_class = argv[1:6]
    roots = argv[6:]
    per_class = int(per_class)
    if os.path.exists(out_dir):
        shutil.rmtree(out_dir)
    seeds = os.path.join(out_dir, "seeds")
    os.makedirs(seeds)
    compiled = []
    for major, options in TARGETS.items():
        classes = os.path.join(out_dir, "v%d" % major)
        subprocess.run([ecj] + options + ["-proc:none", "-nowarn", "-bootclasspath", boot, "-d", classes, source],
                       check=True)
        compiled.append(classes)
    written = 0
    for number, root in enumerate(compiled + roots):
        for name, path in class_files(root):
            with open(path, "rb") as f:
                methods = code_attributes(f.read())
            chosen = list(enumerate(methods))
            if number == len(compiled) and per_class > 0:
                chosen = sorted(chosen, key=lambda item: -len(item[1][2]))[:per_class]
            for index, method in chosen:
                with open(os.path.join(seeds, "%d-%s-%d.seed" % (number, name.replace("/", "."), index)), "wb") as f:
                    f.write(seed(number, name, index, method))
                written += 1
    # CMake reads the list of seeds from here.
    with open(os.path.join(out_dir, "seeds.txt"), "w") as f:
        f.write(",".join(os.path.join(seeds, name) for name in sorted(os.listdir(seeds))))
    print("%d verifier seeds" % written)


if __name__ == "__main__":
    main(sys.argv)
