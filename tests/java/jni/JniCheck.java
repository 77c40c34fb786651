// expected: vm
// mask: hex
// -verify:jni: a native that returns a pointer to its own data as an object gives null and the
// INVALID object line; a call through a JNIEnv that is no thread's is silent without
// -verbose:jni. args[0]: the directory of the test libraries.
public class JniCheck {
    public static void main(String[] args) {
        System.load(args[0] + "/libjnirules.so");
        System.out.println("invalid: " + JniRules.invalid());
        System.out.println("fake env: " + JniRules.fakeEnv());
    }
}
