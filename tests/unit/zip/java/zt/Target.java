/* Defined by the class-loader tests: each loader's copy has its own static state. */
package zt;

public class Target {
    static int value = 7;

    public static int bump() {
        return ++value;
    }
}
