/* The class-file modifier bits and their names. */
package java.lang.reflect;

public class Modifier {
    public static final int PUBLIC = 0x1;
    public static final int PRIVATE = 0x2;
    public static final int PROTECTED = 0x4;
    public static final int STATIC = 0x8;
    public static final int FINAL = 0x10;
    public static final int SYNCHRONIZED = 0x20;
    public static final int VOLATILE = 0x40;
    public static final int TRANSIENT = 0x80;
    public static final int NATIVE = 0x100;
    public static final int INTERFACE = 0x200;
    public static final int ABSTRACT = 0x400;
    public static final int STRICT = 0x800;

    public Modifier() {
    }

    public static boolean isPublic(int mod) {
        return (mod & PUBLIC) != 0;
    }

    public static boolean isPrivate(int mod) {
        return (mod & PRIVATE) != 0;
    }

    public static boolean isProtected(int mod) {
        return (mod & PROTECTED) != 0;
    }

    public static boolean isStatic(int mod) {
        return (mod & STATIC) != 0;
    }

    public static boolean isFinal(int mod) {
        return (mod & FINAL) != 0;
    }

    public static boolean isSynchronized(int mod) {
        return (mod & SYNCHRONIZED) != 0;
    }

    public static boolean isVolatile(int mod) {
        return (mod & VOLATILE) != 0;
    }

    public static boolean isTransient(int mod) {
        return (mod & TRANSIENT) != 0;
    }

    public static boolean isNative(int mod) {
        return (mod & NATIVE) != 0;
    }

    public static boolean isInterface(int mod) {
        return (mod & INTERFACE) != 0;
    }

    public static boolean isAbstract(int mod) {
        return (mod & ABSTRACT) != 0;
    }

    public static boolean isStrict(int mod) {
        return (mod & STRICT) != 0;
    }

    public static String toString(int mod) {
        StringBuilder text = new StringBuilder();
        append(text, mod, PUBLIC, "public");
        append(text, mod, PROTECTED, "protected");
        append(text, mod, PRIVATE, "private");
        append(text, mod, ABSTRACT, "abstract");
        append(text, mod, STATIC, "static");
        append(text, mod, FINAL, "final");
        append(text, mod, TRANSIENT, "transient");
        append(text, mod, VOLATILE, "volatile");
        append(text, mod, SYNCHRONIZED, "synchronized");
        append(text, mod, NATIVE, "native");
        append(text, mod, STRICT, "strictfp");
        append(text, mod, INTERFACE, "interface");
        return text.toString();
    }

    private static void append(StringBuilder text, int mod, int bit, String name) {
        if ((mod & bit) != 0) {
            if (text.length() > 0) {
                text.append(' ');
            }
            text.append(name);
        }
    }
}
