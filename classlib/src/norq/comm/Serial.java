/*
 * Serial lines. This system has none: opening, configuring and events answer 0 at once, and
 * reads and writes check their array region and then answer -1.
 */
package norq.comm;

public final class Serial {
    private Serial() {
    }

    public static native int nativeInitialize();

    public static native int nativeOpen(int port, int baudRate, int flags);

    public static native int nativeGet(int handle, int what);

    public static native int nativeSet(int handle, int what, int value);

    public static native int nativeNextEvent(int handle);

    public static native int nativeClose(int handle);

    public static native int nativeRead(int handle, byte[] buffer, int offset, int length);

    public static native int nativeWrite(int handle, byte[] buffer, int offset, int length);
}
