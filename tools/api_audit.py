#!/usr/bin/env python3
"""Compares the public API of class-library packages with the host JDK's.

  tools/api_audit.py <classes dir> [--skip FILE] [--release 7] package [package ...]

Lists the public classes of each package in the host JDK (jimage), runs `javap -public` on
them there and on the class files under <classes dir> (build/check/classlib/classes after a
build), and prints what differs: MISSING CLASS, MISSING and EXTRA members, HEAD (a class's
declaration). The host is a later Java than the API the library follows, so what it added later
is listed in a skip file, one entry a line: a class name (java.security.DrbgParameters, nested
classes with $), or "class :: member" as this script prints it; # starts a comment. Signatures
only: javap is never run with -c or -p. With --release 7 the host side is the Java 7 API as the
JDK's ct.sym records it (the earliest release it keeps), which leaves only Java 7's additions to
tell from gaps.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile


def jdk_classes(packages):
    java = os.path.realpath(subprocess.run(["which", "java"], capture_output=True, text=True).stdout.strip())
    modules = os.path.join(os.path.dirname(os.path.dirname(java)), "lib", "modules")
    listing = subprocess.run(["jimage", "list", modules], capture_output=True, text=True, check=True).stdout
    wanted = set(p.replace(".", "/") for p in packages)
    names = []
    for line in listing.splitlines():
        line = line.strip()
        if not line.endswith(".class") or "/" not in line:
            continue
        directory, file_name = line.rsplit("/", 1)
        if directory in wanted and not re.search(r"\$\d", file_name):
            names.append(line[:-6].replace("/", "."))
    return sorted(names)


def release_classes(packages, release, directory):
    """Unpacks the ct.sym signatures of one release for the packages into directory as class files."""
    java = os.path.realpath(subprocess.run(["which", "java"], capture_output=True, text=True).stdout.strip())
    symbols = os.path.join(os.path.dirname(os.path.dirname(java)), "lib", "ct.sym")
    wanted = set(p.replace(".", "/") for p in packages)
    names = {}
    with zipfile.ZipFile(symbols) as archive:
        for entry in archive.namelist():
            parts = entry.split("/")
            if len(parts) < 3 or release not in parts[0] or not entry.endswith(".sig"):
                continue
            path = "/".join(parts[2:])[:-4]
            if os.path.dirname(path) not in wanted or re.search(r"\$\d", path):
                continue
            target = os.path.join(directory, path + ".class")
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as handle:
                handle.write(archive.read(entry))
            names[path.replace("/", ".")] = target
    return names


def javap(targets):
    if not targets:
        return {}
    text = subprocess.run(["javap", "-public"] + targets, capture_output=True, text=True).stdout
    classes = {}
    members = None
    for line in text.splitlines():
        line = line.strip()
        if not line or line == "}" or line.startswith("Compiled from"):
            continue
        if line.endswith("{"):
            head = line[:-1].strip()
            name = re.sub(r".*?\b(?:class|interface|enum) ([\w.$]+).*", r"\1", head)
            members = set()
            classes[name] = (head, members)
        elif members is not None:
            members.add(re.sub(r" (?:synchronized|native|strictfp) ", " ", line))
    return classes


def main():
    args = sys.argv[1:]
    if len(args) < 2:
        sys.exit(__doc__)
    ours = args.pop(0)
    skip = set()
    if args[0] == "--skip":
        args.pop(0)
        with open(args.pop(0), encoding="utf-8") as handle:
            skip = set(line.split("#")[0].strip() for line in handle) - {""}
    release = None
    if args[0] == "--release":
        args.pop(0)
        release = args.pop(0)
    if release:
        scratch = tempfile.mkdtemp(prefix="api-audit-")
        files = release_classes(args, release, scratch)
        names = sorted(n for n in files if n not in skip)
        jdk = javap([files[n] for n in names])
        shutil.rmtree(scratch)
    else:
        names = [n for n in jdk_classes(args) if n not in skip]
        jdk = javap(names)
    files = [os.path.join(ours, n.replace(".", "/") + ".class") for n in names]
    mine = javap([f for f in files if os.path.exists(f)])
    for name in names:
        if name not in jdk or not jdk[name][0].startswith("public"):
            continue
        head, members = jdk[name]
        if name not in mine:
            print("MISSING CLASS %s :: %s" % (name, head))
            continue
        if mine[name][0] != head and "%s :: %s" % (name, head) not in skip:
            print("HEAD %s\n   jdk: %s\n   our: %s" % (name, head, mine[name][0]))
        for m in sorted(members - mine[name][1]):
            if "%s :: %s" % (name, m) not in skip:
                print("MISSING %s :: %s" % (name, m))
        for m in sorted(mine[name][1] - members):
            print("EXTRA %s :: %s" % (name, m))


if __name__ == "__main__":
    main()
