"""Every class file the build compiles verifies: the class library's (classlib/classes), each
area's test programs (java_tests/<area>) and the compiled fixtures of the end-to-end drivers
(e2e_fixtures/<name>) and of the unit tests (java_fixtures/<target>/classes, classes14). Every
class is checked as linking checks a class file, whatever the options and whether or not anything
loads it (tests/tools/verify_classes.cpp). The directories go in groups whose class names are
distinct, each group one process with the group as its class path, so that the classes the checks
load are the group's own (areas reuse class names). Left out: the areas' crafted fixtures
(java_tests/<area>-fixtures) and the assembled unit fixtures, some refused on purpose."""
import os
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

BIN = os.path.abspath(vmrun.BIN)

# Classes compiled with a class that their fixture build then leaves out: the methods that need
# it fail at their calls, as the tests of those fixtures want.
MISSING_ON_PURPOSE = {
    "exc/Dispatch": "methods failed: missingTypeFirst(I)I missingTypeOnly(I)I",
    "vmiss/UsesGone": "methods failed: m()V",
}


def class_names(directory):
    names = set()
    for parent, _, files in os.walk(directory):
        for name in files:
            if name.endswith(".class"):
                names.add(os.path.relpath(os.path.join(parent, name), directory)[:-6])
    return names


def directories():
    found = []
    programs = os.path.join(BIN, "java_tests")
    found += [os.path.join(programs, area) for area in sorted(os.listdir(programs))
              if os.path.isdir(os.path.join(programs, area)) and not area.endswith("-fixtures")]
    fixtures = os.path.join(BIN, "e2e_fixtures")
    found += [os.path.join(fixtures, name) for name in sorted(os.listdir(fixtures))
              if os.path.isdir(os.path.join(fixtures, name))]
    units = os.path.join(BIN, "java_fixtures")
    for target in sorted(os.listdir(units)):
        for part in ("classes", "classes14"):
            if os.path.isdir(os.path.join(units, target, part)):
                found.append(os.path.join(units, target, part))
    return [directory for directory in found if class_names(directory)]


def groups(found):
    """The directories in groups without a class name twice, in order."""
    made = []
    for directory in found:
        names = class_names(directory)
        for group in made:
            if not group[1] & names:
                group[0].append(directory)
                group[1].update(names)
                break
        else:
            made.append(([directory], set(names)))
    return [group for group, _ in made]


class VerifyAllClasses(unittest.TestCase):
    def test_every_compiled_class_verifies(self):
        found = directories()
        self.assertIn(os.path.join(BIN, "java_tests", "lang"), found)
        # The library's classes come from the archive when the checks load them.
        runs = [("/nonexistent", [os.path.join(BIN, "classlib", "classes")])]
        runs += [(":".join(group), group) for group in groups(found)]
        with ThreadPoolExecutor(max_workers=2) as pool:
            results = list(pool.map(lambda run: vmrun.run("verify_classes", [run[0]] + run[1], timeout=1200),
                                    runs))
        checked = 0
        for (_, group), result in zip(runs, results):
            with self.subTest(directories=group):
                self.assertEqual("", result.stderr, result)
                lines = result.stdout.splitlines()
                self.assertRegex(lines[-1] if lines else "", r"^[1-9][0-9]* class files, [0-9]+ did not verify$")
                checked += int(lines[-1].split()[0])
                refused = {}
                for line in lines[:-1]:
                    path, _, what = line.partition(": ")
                    root = next(directory for directory in group if path.startswith(directory + "/"))
                    refused[os.path.relpath(path, root)[:-6]] = what
                expected = {name: what for name, what in MISSING_ON_PURPOSE.items()
                            if any(os.path.exists(os.path.join(directory, name + ".class")) for directory in group)}
                self.assertEqual(expected, refused, result.stdout)
                self.assertEqual(0 if not expected else 1, result.status, result.stdout)
        self.assertGreater(checked, 2000)


if __name__ == "__main__":
    vmrun.main()
