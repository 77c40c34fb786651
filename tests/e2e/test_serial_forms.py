"""Serialized forms against the host's java: tools/reference/SerialForms.java writes one sample of
every Serializable class of the class library's core packages; what the host wrote the VM reads
back as the host does, what the VM wrote the host reads back the same way, and both list the same
serialVersionUIDs and serial fields (less the fields that later Java releases added). Skipped when
the host has no java."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

SOURCE = os.path.join(os.path.abspath(vmrun.SRC), "tools", "reference", "SerialForms.java")
BOOT_CLASSES = os.path.join(os.path.abspath(vmrun.BIN), "classlib", "classes")
# Classes of the host's hierarchies that Java SE 6 does not have, and serial fields the host's
# classes have that their Java SE 6 forms do not.
LATER_CLASSES = ["java.lang.ReflectiveOperationException"]
LATER_FIELDS = {
    "java.lang.Throwable": ["LsuppressedExceptions:Ljava/util/List;"],
    "java.lang.StackTraceElement": ["Bformat", "LclassLoaderName:Ljava/lang/String;",
                                    "LmoduleName:Ljava/lang/String;", "LmoduleVersion:Ljava/lang/String;"],
}


def without_later_fields(forms):
    lines = []
    for line in forms.splitlines():
        words = line.split(" ")
        if words[0] in LATER_CLASSES:
            continue
        lines.append(" ".join(w for w in words if w not in LATER_FIELDS.get(words[0], [])))
    return "\n".join(lines)


class SerialForms(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.java = shutil.which("java")
        if cls.java is None:
            raise unittest.SkipTest("the host has no java")
        cls.work = tempfile.mkdtemp(prefix="quirn-serial-forms-")
        subprocess.run([shutil.which("ecj"), "-1.6", "-proc:none", "-nowarn", "-bootclasspath", BOOT_CLASSES, "-d",
                        cls.work, SOURCE], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def host(self, *args):
        completed = subprocess.run([self.java, "-cp", self.work, "SerialForms"] + list(args), cwd=self.work,
                                   env=dict(os.environ, TZ="UTC", LC_ALL="C.UTF-8"), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=300)
        self.assertEqual((0, b""), (completed.returncode, completed.stderr), "host java " + " ".join(args))
        return completed.stdout.decode("utf-8")

    def vm(self, *args):
        result = vmrun.quirn("-cp", self.work, "SerialForms", *args, cwd=self.work, env={"TZ": "UTC"})
        self.assertEqual((0, ""), (result.status, result.stderr), "quirn " + " ".join(args))
        return result.stdout

    def test_the_vm_reads_what_the_host_wrote(self):
        self.host("write", "host.ser")
        expected = self.host("read", "host.ser")
        self.assertEqual(expected, self.vm("read", "host.ser"))

    def test_the_host_reads_what_the_vm_wrote(self):
        self.host("write", "reference.ser")
        expected = self.host("read", "reference.ser")
        self.assertEqual("", self.vm("write", "vm.ser"))
        self.assertEqual(expected, self.host("read", "vm.ser"))

    def test_the_forms_are_the_host_forms(self):
        self.assertEqual(without_later_fields(self.host("forms")), without_later_fields(self.vm("forms")))


if __name__ == "__main__":
    vmrun.main()
