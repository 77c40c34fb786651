/* Defined through the system class loader by the loader tests, never loaded otherwise. */
package zt;

public class SystemDefined {
    public static int answer() {
        return 42;
    }
}
