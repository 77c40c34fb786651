"""The real System.qar of this build: every class decodes, the members the VM reaches by
name are there, a rebuild from the sources gives the same bytes, and both executables carry
exactly these bytes as their embedded archive."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

import qartest as q

STATIC = 0x0008

# (class, member, descriptor, kind): kind "s" static method, "m" instance method,
# "c" constructor, "S" static field, "f" instance field.
VM_MEMBERS = [
    ("java/lang/System", "exit", "(I)V", "s"),
    ("java/lang/System", "initializeSystem", "()V", "s"),
    ("java/lang/System", "bootstrapComplete", "()V", "s"),
    ("java/lang/System", "in", "Ljava/io/InputStream;", "S"),
    ("java/lang/System", "out", "Ljava/io/PrintStream;", "S"),
    ("java/lang/System", "err", "Ljava/io/PrintStream;", "S"),
    ("java/lang/System", "properties", "Ljava/util/Properties;", "S"),
    ("java/lang/Object", "callFinalize", "(Ljava/lang/Object;)V", "s"),
    ("java/lang/Object", "toString", "()Ljava/lang/String;", "m"),
    ("java/lang/Object", "hashCode", "()I", "m"),
    ("java/lang/Object", "finalize", "()V", "m"),
    ("java/lang/ref/Reference", "target", "I", "f"),
    ("java/lang/ref/Reference", "link", "I", "f"),
    ("java/lang/ref/Reference", "mNext", "Ljava/lang/ref/Reference;", "f"),
    ("java/lang/ref/Reference", "state", "I", "f"),
    ("java/lang/ref/Reference", "queue", "Ljava/lang/ref/ReferenceQueue;", "f"),
    ("java/lang/ref/Reference", "queued", "Z", "f"),
    ("java/lang/ref/ReferenceQueue", "enqueue", "(Ljava/lang/ref/Reference;)Z", "m"),
    ("java/lang/ref/ReferenceQueue", "mHead", "Ljava/lang/ref/Reference;", "f"),
    ("java/lang/ref/ReferenceQueue", "mWaitNotify", "Ljava/lang/Object;", "f"),
    ("java/lang/Throwable", "printStackTrace", "()V", "m"),
    ("java/lang/Throwable", "detailMessage", "Ljava/lang/String;", "f"),
    ("java/lang/Throwable", "cause", "Ljava/lang/Throwable;", "f"),
    ("java/lang/Throwable", "stacktrace", "[I", "f"),
    ("java/lang/Throwable", "collectables", "[Ljava/lang/Class;", "f"),
    ("java/lang/Throwable", "stackTrace", "[Ljava/lang/StackTraceElement;", "f"),
    ("java/lang/ExceptionInInitializerError", "exception", "Ljava/lang/Throwable;", "f"),
    ("java/lang/reflect/InvocationTargetException", "<init>", "(Ljava/lang/Throwable;)V", "c"),
    ("java/lang/reflect/InvocationTargetException", "<init>",
     "(Ljava/lang/Throwable;Ljava/lang/String;)V", "c"),
    ("java/lang/reflect/InvocationTargetException", "target", "Ljava/lang/Throwable;", "f"),
    ("java/lang/Class", "createProtectionDomain", "()V", "m"),
    ("java/lang/Class", "systemDomain", "Ljava/security/ProtectionDomain;", "S"),
    ("java/lang/ClassLoader", "getTheSystemClassLoader", "()Ljava/lang/ClassLoader;", "s"),
    ("java/lang/ClassLoader", "defineClass", "(Ljava/lang/String;[BII)Ljava/lang/Class;", "m"),
    ("java/lang/ClassLoader", "setSpecific",
     "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", "m"),
    ("java/lang/ClassLoader", "getSpecific", "(Ljava/lang/Object;)Ljava/lang/Object;", "m"),
    ("java/lang/ClassLoader", "handleLoadClassNoSystem",
     "(Ljava/lang/String;)Ljava/lang/Class;", "m"),
    ("java/lang/ClassLoader", "handleLoadClass", "(Ljava/lang/String;Z)Ljava/lang/Class;", "m"),
    ("java/lang/ClassLoader", "findArrayClass", "(Ljava/lang/String;)Ljava/lang/Class;", "m"),
    ("java/lang/ClassLoader", "insertArrayClass", "(Ljava/lang/String;Ljava/lang/Class;)V", "m"),
    ("java/lang/ClassLoader", "getResourceAsStream",
     "(Ljava/lang/String;)Ljava/io/InputStream;", "m"),
    ("java/lang/ClassLoader", "findLoadedClass", "(Ljava/lang/String;)Ljava/lang/Class;", "m"),
    ("java/lang/ClassLoader", "classesCount", "I", "f"),
    ("java/lang/ClassLoader", "classesData", "[Ljava/lang/Class;", "f"),
    ("java/lang/AbstractStringBuilder", "cachedToString", "Ljava/lang/String;", "f"),
    ("java/lang/AbstractStringBuilder", "count", "I", "f"),
    ("java/lang/AbstractStringBuilder", "value", "[C", "f"),
    ("java/lang/AbstractStringBuilder", "shared", "Z", "f"),
    ("java/lang/AbstractStringBuilder", "inited", "Z", "f"),
    ("java/lang/StringBuffer", "<init>", "()V", "c"),
    ("java/lang/StringBuffer", "<init>", "(I)V", "c"),
    ("java/lang/StringBuffer", "<init>", "(Ljava/lang/String;)V", "c"),
    ("java/lang/StringBuffer", "toString", "()Ljava/lang/String;", "m"),
    ("java/lang/StringBuffer", "append", "(Ljava/lang/String;)Ljava/lang/StringBuffer;", "m"),
    ("java/lang/StringBuffer", "append", "(C)Ljava/lang/StringBuffer;", "m"),
    ("java/lang/StringBuilder", "toString", "()Ljava/lang/String;", "m"),
    ("java/lang/String", "charAt", "(I)C", "m"),
    ("java/lang/String", "charAtNative", "(I)C", "m"),
    ("java/lang/String", "indexOf", "(Ljava/lang/String;I)I", "m"),
    ("java/lang/String", "ensureUnicode", "()V", "m"),
    ("java/lang/String", "hashCode", "()I", "m"),
    ("java/lang/String", "intern", "()Ljava/lang/String;", "m"),
    ("java/lang/Thread", "<init>", "(Ljava/lang/ThreadGroup;Ljava/lang/String;)V", "c"),
    ("java/lang/Thread", "init",
     "(Ljava/lang/ThreadGroup;Ljava/lang/Runnable;Ljava/lang/String;J)V", "m"),
    ("java/lang/Thread", "createStateObject", "(I)Ljava/lang/Thread$State;", "m"),
    ("java/lang/Thread", "end", "()V", "m"),
    ("java/lang/Thread", "handleUncaughtException", "(Ljava/lang/Throwable;)V", "m"),
    ("java/lang/Thread", "run", "()V", "m"),
    ("java/lang/Thread", "name", "Ljava/lang/String;", "f"),
    ("java/lang/Thread", "group", "Ljava/lang/ThreadGroup;", "f"),
    ("java/lang/Thread", "priority", "I", "f"),
    ("java/lang/Thread", "dead", "Z", "f"),
    ("java/lang/Thread", "stopping", "Z", "f"),
    ("java/lang/Thread", "daemon", "Z", "f"),
    ("java/lang/Thread", "target", "Ljava/lang/Runnable;", "f"),
    ("java/lang/Thread", "sleeper", "Ljava/lang/Object;", "f"),
    ("java/lang/Thread", "parker", "Ljava/lang/Object;", "f"),
    ("java/lang/Thread", "parkBlocker", "Ljava/lang/Object;", "f"),
    ("java/lang/Thread", "ismain", "Z", "f"),
    ("java/lang/Thread", "issystem", "Z", "f"),
    ("java/lang/Thread", "nativeThread", "I", "f"),
    ("java/lang/Thread", "inheritedAccessControlContext",
     "Ljava/security/AccessControlContext;", "f"),
    ("java/lang/Thread", "stackSize", "J", "f"),
    ("java/lang/Thread", "interruptListener", "Lnorq/lang/ThreadInterruptListener;", "f"),
    ("java/lang/ThreadGroup", "<init>", "()V", "c"),
    ("java/lang/ThreadGroup", "<init>", "(Ljava/lang/ThreadGroup;Ljava/lang/String;)V", "c"),
    ("java/lang/ThreadGroup", "tarq_restartThreads", "()V", "m"),
    ("java/lang/ThreadGroup", "system", "Ljava/lang/ThreadGroup;", "S"),
    ("java/lang/ThreadGroup", "parent", "Ljava/lang/ThreadGroup;", "f"),
    ("java/lang/ThreadGroup", "name", "Ljava/lang/String;", "f"),
    ("java/lang/ThreadGroup", "nativeRef", "I", "f"),
    ("java/lang/ThreadGroup", "isDaemon", "Z", "f"),
    ("java/lang/ThreadGroup", "maxPriority", "I", "f"),
    ("java/lang/StackTraceElement", "<init>",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V", "c"),
    ("java/lang/Runtime", "initializeSystem", "()V", "s"),
    ("java/lang/Runtime", "getRuntime", "()Ljava/lang/Runtime;", "s"),
    ("java/lang/Runtime", "startShutdownHooks", "()V", "s"),
    ("java/lang/Runtime", "exit", "(I)V", "m"),
    ("java/lang/Runtime", "exec", "([Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/Process;",
     "m"),
    ("java/lang/Runtime", "loadLibrary", "(Ljava/lang/String;)V", "m"),
    ("java/lang/Runtime", "shutdownStarted", "Z", "S"),
    ("java/util/Hashtable", "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", "m"),
    ("java/util/Hashtable", "get", "(Ljava/lang/Object;)Ljava/lang/Object;", "m"),
    ("java/util/Properties", "getProperty", "(Ljava/lang/String;)Ljava/lang/String;", "m"),
    ("java/util/Properties", "save", "(Ljava/io/OutputStream;Ljava/lang/String;)V", "m"),
    ("java/io/ByteArrayInputStream", "<init>", "([B)V", "c"),
    ("norq/lang/VMSupport", "resolveNativeMethods", "(Ljava/lang/Class;)Ljava/lang/Class;", "s"),
    ("norq/lang/VMSupport", "assertParameterPassingFromNative", "(IDIFJIIDDJI)I", "s"),
    ("norq/lang/VMSupport", "assertParameterPassingToNative", "(IDIFJIIDDJI)I", "s"),
    ("norq/lang/VMSupport", "methodProfilerStop", "()V", "s"),
    ("java/net/SocketException", "<init>", "(Ljava/lang/String;)V", "c"),
    ("java/net/SocketTimeoutException", "<init>", "(Ljava/lang/String;)V", "c"),
    ("java/io/UTFDataFormatException", "<init>", "(Ljava/lang/String;)V", "c"),
    ("java/lang/TypeNotPresentException", "<init>", "(Ljava/lang/String;)V", "c"),
    ("java/lang/annotation/AnnotationFormatError", "<init>", "(Ljava/lang/String;)V", "c"),
    ("java/lang/EnumConstantNotPresentException", "<init>",
     "(Ljava/lang/Class;Ljava/lang/String;)V", "c"),
    ("qkeytool", "main", "([Ljava/lang/String;)V", "s"),
]

# Made by the VM's exception creators with their no-argument constructor.
NO_ARGUMENT_EXCEPTIONS = """
    InterruptedException NullPointerException VirtualMachineError IllegalArgumentException
    IllegalThreadStateException IndexOutOfBoundsException StringIndexOutOfBoundsException
    ArrayIndexOutOfBoundsException NegativeArraySizeException LinkageError
    IllegalMonitorStateException ArrayStoreException SecurityException ClassFormatError
    VerifyError ClassNotFoundException IllegalAccessException IllegalAccessError
    IncompatibleClassChangeError AbstractMethodError UnsatisfiedLinkError ClassCircularityError
    InstantiationError InstantiationException NumberFormatException CloneNotSupportedException
    ClassCastException NoClassDefFoundError NoSuchMethodError NoSuchFieldError
    NoSuchFieldException NoSuchMethodException ArithmeticException ExceptionInInitializerError
    OutOfMemoryError StackOverflowError InternalError ThreadDeath Error
    java/io/IOException java/io/InterruptedIOException java/io/UnsupportedEncodingException
    java/io/UTFDataFormatException java/io/FileNotFoundException java/io/InvalidClassException
    java/util/zip/DataFormatException java/net/UnknownHostException java/net/ConnectException
    java/net/BindException java/net/NoRouteToHostException java/net/ProtocolException
""".split()

STRING_LAYOUT = [("offset", "I"), ("count", "I"), ("value", "[C"), ("hash", "I"),
                 ("utfLengthFlags", "I"), ("link", "I"), ("utfText", "I"), ("inlineText", "I")]


class SystemArchiveTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(q.SYSTEM_QAR, "rb") as f:
            cls.data = f.read()
        cls.qar = q.Qar(cls.data)
        cls.images = {name: cls.qar.image(name) for name in cls.qar.class_names()}

    def test_every_compiled_class_is_in_the_archive(self):
        compiled = set()
        for root, _, files in os.walk(q.CLASSLIB_CLASSES):
            for name in files:
                if name.endswith(".class"):
                    path = os.path.relpath(os.path.join(root, name), q.CLASSLIB_CLASSES)
                    compiled.add(path[:-len(".class")].replace(os.sep, "/"))
        self.assertEqual(set(self.images), compiled)
        self.assertEqual(self.qar.version, 1)
        for image in self.images.values():
            for method in image.methods:
                if method.code:
                    self.assertLessEqual(len(method.code.bytes), 32 * 1024, method.name)

    def test_members_the_vm_uses(self):
        for class_name, name, descriptor, kind in VM_MEMBERS:
            with self.subTest(member="%s.%s%s" % (class_name, name, descriptor)):
                image = self.images[class_name]
                members = image.fields if kind in "Sf" else image.methods
                member = image.member(members, name, descriptor)
                self.assertEqual(bool(member.access & STATIC), kind in "sS")

    def test_exception_classes_of_the_creators(self):
        for name in NO_ARGUMENT_EXCEPTIONS:
            full = name if "/" in name else "java/lang/" + name
            with self.subTest(exception=full):
                self.images[full].method_named("<init>", "()V")

    def test_string_layout_and_field_free_classes(self):
        string = self.images["java/lang/String"]
        instance = [(f.name, f.descriptor) for f in string.fields if not f.access & STATIC]
        self.assertEqual(instance, STRING_LAYOUT)
        for name in ("java/lang/Object", "java/lang/Class"):
            self.assertEqual([f.name for f in self.images[name].fields
                              if not f.access & STATIC], [], name)

    def test_rebuild_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            classes = os.path.join(tmp, "classes")
            os.mkdir(classes)
            q.compile_java([q.CLASSLIB_SRC, q.CLASSLIB_GENSRC], classes, classes)
            pages = os.path.join(tmp, "lumitor.zip")
            subprocess.run([sys.executable, os.path.join(q.TOP, "tools", "lumitor_zip.py"), pages,
                            os.path.join(q.TOP, "debug", "status", "pages")], check=True)
            out = os.path.join(tmp, "System.qar")
            # the class library's resource files, as the build packs them
            resources = os.path.join(q.TOP, "classlib", "resources")
            extra = ["--resources", resources] if os.path.isdir(resources) else []
            result = subprocess.run([sys.executable, q.QARPACK, "-o", out, "--classes", classes,
                                     "--resource", "lumitor.zip=" + pages] + extra + ["--stored-classes",
                                     os.path.join(q.TOP, "classlib", "startup-classes.txt")],
                                    stderr=subprocess.PIPE)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(out, "rb") as f:
                self.assertTrue(f.read() == self.data, "rebuilt System.qar differs")


def elf_symbols(path):
    """{name: (file offset, size)} of the defined symbols of a 32-bit ELF file."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"\x7fELF" and data[4] == 1, "not a 32-bit ELF file"
    shoff, = struct.unpack_from("<I", data, 0x20)
    shentsize, shnum = struct.unpack_from("<HH", data, 0x2E)
    sections = [struct.unpack_from("<IIIIIIIIII", data, shoff + i * shentsize)
                for i in range(shnum)]
    symbols = {}
    for section in sections:
        if section[1] != 2:      # SHT_SYMTAB
            continue
        strtab = sections[section[6]]
        for i in range(section[5] // 16):
            name_at, value, size, _, _, index = struct.unpack_from(
                "<IIIBBH", data, section[4] + i * 16)
            if index == 0 or index >= len(sections):
                continue
            end = data.index(b"\0", strtab[4] + name_at)
            name = data[strtab[4] + name_at:end].decode()
            target = sections[index]
            symbols[name] = (value - target[3] + target[4], size)
    return data, symbols


class EmbeddedArchiveTest(unittest.TestCase):
    def test_both_executables_carry_the_archive(self):
        with open(q.SYSTEM_QAR, "rb") as f:
            archive = f.read()
        for program in ("qkeytool", "quirn"):
            with self.subTest(program=program):
                data, symbols = elf_symbols(os.path.join(q.BUILD, program))
                offset, size = symbols["ooSystemArchive_Data"]
                self.assertEqual(size, len(archive))
                self.assertTrue(data[offset:offset + size] == archive, "embedded bytes differ")
                self.assertEqual(data.count(archive[:64]), 1, "archive linked more than once")
                size_at, size_size = symbols["ooSystemArchive_Size"]
                self.assertEqual(size_size, 4)
                self.assertEqual(struct.unpack_from("<I", data, size_at)[0], len(archive))


if __name__ == "__main__":
    unittest.main()
