// expected: vm
// -verbose:dll: the loaded, referenced, hook and binding lines, and JNI_OnLoad refusing by
// version 1.6, by JNI_ERR and by leaving an exception.
// args[0]: the directory of the test libraries.
public class JniVerbose {
    static native int byName();
    static native int twice(int a);
    static native long twice(long a);

    static class Inner {
        static native int value();
    }

    public static void main(String[] args) {
        System.load(args[0] + "/libjniname.so");
        System.load(args[0] + "/libjniname.so");
        System.out.println("byName " + byName());
        System.out.println("twice " + twice(2) + " " + twice(3L) + " " + Inner.value());
        String[] refused = {"jniv16", "jniverr", "jnionloadexc"};
        for (int i = 0; i < refused.length; i++) {
            try {
                System.load(args[0] + "/lib" + refused[i] + ".so");
            } catch (UnsatisfiedLinkError e) {
                System.out.println(e);
            }
        }
        try {
            System.load(args[0] + "/libjnimissing.so");
        } catch (UnsatisfiedLinkError e) {
            System.out.println(e);
        }
    }
}
