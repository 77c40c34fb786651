/* The compiler to machine code; this VM has none, so every request does nothing. */
package java.lang;

public final class Compiler {
    private Compiler() {
    }

    private static native void intialize();

    public static native boolean compileClass(Class<?> clazz);

    public static native boolean compileClasses(String string);

    public static native Object command(Object any);

    public static native void enable();

    public static native void disable();
}
