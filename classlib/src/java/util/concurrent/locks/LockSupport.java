/*
 * Parking of threads over the VM's per-thread permit: unpark sets it, park consumes it or
 * waits for it. A park also ends on interrupt, which stays set, or at its time-out. The
 * blocker forms record on the thread what it parks for (Thread.parkBlocker) while it parks.
 */
package java.util.concurrent.locks;

import norq.lang.VMSupport;
import sun.misc.Unsafe;

public class LockSupport {
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final long blockerOffset;

    static {
        try {
            blockerOffset = unsafe.objectFieldOffset(Thread.class.getDeclaredField("parkBlocker"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    private LockSupport() {
    }

    public static void unpark(Thread thread) {
        if (thread != null) {
            VMSupport.unpark(thread);
        }
    }

    public static void park() {
        VMSupport.parkThreadFor(0L);
    }

    public static void park(Object blocker) {
        park(Thread.currentThread(), blocker);
    }

    /** A time that is not positive returns at once. */
    public static void parkNanos(long nanos) {
        if (nanos > 0) {
            VMSupport.parkThreadFor(nanos);
        }
    }

    public static void parkNanos(Object blocker, long nanos) {
        parkNanos(Thread.currentThread(), blocker, nanos);
    }

    public static void parkUntil(long deadline) {
        VMSupport.parkThreadUntil(deadline);
    }

    public static void parkUntil(Object blocker, long deadline) {
        parkUntil(Thread.currentThread(), blocker, deadline);
    }

    // The blocker forms for a caller that passes itself as self (the library's synchronizers
    // know their thread), which spares a native call per park.

    static void park(Thread self, Object blocker) {
        unsafe.putObject(self, blockerOffset, blocker);
        VMSupport.parkThreadFor(0L);
        unsafe.putObject(self, blockerOffset, null);
    }

    static void parkNanos(Thread self, Object blocker, long nanos) {
        if (nanos > 0) {
            unsafe.putObject(self, blockerOffset, blocker);
            VMSupport.parkThreadFor(nanos);
            unsafe.putObject(self, blockerOffset, null);
        }
    }

    static void parkUntil(Thread self, Object blocker, long deadline) {
        unsafe.putObject(self, blockerOffset, blocker);
        VMSupport.parkThreadUntil(deadline);
        unsafe.putObject(self, blockerOffset, null);
    }

    /** What the thread parks for in a park with a blocker that has not returned yet, else null. */
    public static Object getBlocker(Thread thread) {
        if (thread == null) {
            throw new NullPointerException();
        }
        return unsafe.getObjectVolatile(thread, blockerOffset);
    }
}
