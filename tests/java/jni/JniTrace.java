// expected: vm
// mask: hex
// -verbose:jni: the native call's lines, each JNI function's entry and exit lines, the common
// invoke, a mismatched field store, a registration, and a call through a JNIEnv that is no
// thread's. args[0]: the directory of the test libraries.
public class JniTrace {
    boolean flag;

    int answer() {
        return 7;
    }

    static native int run(JniTrace self);
    static native int registered();

    public static void main(String[] args) {
        System.load(args[0] + "/libjnitrace.so");
        JniTrace self = new JniTrace();
        int result = run(self);
        System.out.println("run: " + result + " flag " + self.flag + " registered " + registered());
    }
}
