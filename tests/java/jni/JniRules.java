// expected: vm
// This VM's own JNI rules: local capacity limits, a compacting collection called from C,
// exception texts and ThrowNew's codes, field conversions of mismatched types, call results
// converted by the family's type, lenient UTF-8, direct buffers (the capacity's low word),
// DefineClass, weak global references, unregistered natives, an object pointer that is no
// object, a wrong JNIEnv, and FatalError. args[0]: the directory of the test libraries.
import java.io.File;
import java.io.FileInputStream;

public class JniRules {
    float f;
    int i;
    byte b;
    boolean z;
    char c;
    String text = "text";

    int big() { return 256; }
    String name() { return "name"; }
    double real() { return -7.9; }

    static class Broken {
        static int value = 1 / zero();
        static int zero() { return 0; }
    }

    static abstract class Abstract extends RuntimeException {
        Abstract(String message) { super(message); }
    }

    static class Defined {
    }

    static native String frames();
    static native String exceptions();
    static native String fields(JniRules self);
    static native String calls(JniRules self);
    static native String strings();
    static native String buffers(byte[] goodClass, byte[] badClass);
    static native int register();
    static native int registeredOnly();
    static native int unregister();
    static native Object invalid();
    static native int fakeEnv();
    static native void fatal(String message);

    static byte[] read(File file) throws Exception {
        byte[] bytes = new byte[(int) file.length()];
        FileInputStream in = new FileInputStream(file);
        int at = 0;
        while (at < bytes.length) {
            at += in.read(bytes, at, bytes.length - at);
        }
        in.close();
        return bytes;
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0] + "/libjnirules.so");
        System.out.print(frames());
        System.out.print(exceptions());
        System.out.print(fields(new JniRules()));
        System.out.print(calls(new JniRules()));
        System.out.print(strings());
        byte[] defined = read(new File(System.getProperty("java.class.path"), "JniRules$Defined.class"));
        System.out.print(buffers(defined, new byte[] {1, 2, 3}));
        System.out.println("register: " + register() + " call: " + registeredOnly());
        System.out.println("unregister: " + unregister());
        try {
            System.out.println("call: " + registeredOnly());
        } catch (UnsatisfiedLinkError e) {
            System.out.println(e);
        }
        System.out.println("fake env: " + fakeEnv());
        fatal("boom");
        System.out.println("not reached");
    }
}
