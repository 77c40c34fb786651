// expected: vm
// Native libraries: System.load by absolute path, loadLibrary through java.library.path (only
// absolute entries), binding by short, long and escaped JNI names, JNI_OnLoad's versions and
// the failures as UnsatisfiedLinkError. args[0]: the directory of the test libraries.
public class JniLoad {
    static native int add(int a, int b);
    static native int twice(int a);
    static native long twice(long a);
    static native int m_x();
    static native double mix(int i, long j, float f, double d, String[] array);
    static native int onLoadCalls();
    static native int answer();
    static native int byName();
    static native int unbound();
    static native int loooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooong();

    static class Inner {
        static native int value();
    }

    interface Step {
        Object run() throws Throwable;
    }

    static void show(String label, Step step) {
        try {
            System.out.println(label + ": " + step.run());
        } catch (Throwable e) {
            System.out.println(label + ": " + e);
        }
    }

    public static void main(String[] args) {
        final String dir = args[0];
        show("before load", new Step() { public Object run() { return new Integer(add(1, 2)); } });
        show("load", new Step() { public Object run() { System.load(dir + "/libjniload.so"); return "ok"; } });
        show("add", new Step() { public Object run() { return new Integer(add(40, 2)); } });
        show("twice(I)", new Step() { public Object run() { return new Integer(twice(21)); } });
        show("twice(J)", new Step() { public Object run() { return new Long(twice(1L << 40)); } });
        show("m_x", new Step() { public Object run() { return new Integer(m_x()); } });
        show("Inner.value", new Step() { public Object run() { return new Integer(Inner.value()); } });
        show("mix", new Step() { public Object run() { return new Double(mix(1, 2L, 0.5f, 0.25, new String[0])); } });
        show("long name", new Step() { public Object run() { return new Integer(loooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooong()); } });
        show("load again", new Step() { public Object run() { System.load(dir + "/libjniload.so"); return "ok"; } });
        show("onLoad calls", new Step() { public Object run() { return new Integer(onLoadCalls()); } });
        show("missing file", new Step() { public Object run() { System.load(dir + "/libjnimissing.so"); return "ok"; } });
        show("relative path", new Step() { public Object run() { System.load("libjniload.so"); return "ok"; } });
        show("missing name", new Step() { public Object run() { System.loadLibrary("jnimissing"); return "ok"; } });
        show("unbound", new Step() { public Object run() { return new Integer(unbound()); } });
        String[] versions = {"jniv16", "jniverr", "jniv12"};
        for (int i = 0; i < versions.length; i++) {
            final String name = versions[i];
            show(name, new Step() { public Object run() { System.load(dir + "/lib" + name + ".so"); return "ok"; } });
            show(name + " answer", new Step() { public Object run() { return new Integer(answer()); } });
        }
        show("byName", new Step() { public Object run() { System.loadLibrary("jniname"); return new Integer(byName()); } });
    }
}
