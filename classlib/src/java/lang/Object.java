/*
 * The root of every class. Identity, monitors and cloning are the VM's (built-in natives);
 * the VM calls callFinalize, toString, hashCode and finalize by name.
 */
package java.lang;

public class Object {
    public Object() {
    }

    public final native Class<?> getClass();

    public native int hashCode();

    public boolean equals(Object other) {
        return this == other;
    }

    protected native Object clone() throws CloneNotSupportedException;

    public String toString() {
        return getClass().getName() + "@" + hexString(hashCode());
    }

    public final native void notify();

    public final native void notifyAll();

    public final void wait() throws InterruptedException {
        nativeWait(0);
    }

    public final void wait(long millis) throws InterruptedException {
        nativeWait(millis);
    }

    public final void wait(long millis, int nanos) throws InterruptedException {
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        if (nanos > 0 && millis < 0x7fffffffffffffffL) {
            millis++;
        }
        nativeWait(millis);
    }

    private final native void nativeWait(long millis) throws InterruptedException;

    protected void finalize() throws Throwable {
    }

    /** Run by the finalizer thread for every object whose class has a finalizer. */
    static void callFinalize(Object object) throws Throwable {
        object.finalize();
    }

    static String hexString(int value) {
        char[] digits = new char[8];
        int pos = 8;
        do {
            digits[--pos] = "0123456789abcdef".charAt(value & 15);
            value >>>= 4;
        } while (value != 0);
        return new String(digits, pos, 8 - pos);
    }
}
