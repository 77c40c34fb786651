// Instance methods called from VM code: overridden, abstract and native.
package interp;

public abstract class Animal {
    public int legs() {
        return 4;
    }

    public abstract int sound();

    public native int nativeLegs();

    public static native int nativeCount(int x);

    public static int callsNativeCount() {
        return nativeCount(3) + 1;
    }
}
