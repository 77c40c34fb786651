/* Which class loader the code on the current stack belongs to. */
package norq.util;

public final class CLSCache {
    private CLSCache() {
    }

    /** The class of the innermost Java frame whose class has a class loader, or null. */
    public static native Class<?> getClassLoadedClass();
}
