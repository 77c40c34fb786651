/*
 * Parking of threads over the VM's per-thread permit: unpark sets it, park consumes it or
 * waits for it. A park also ends on interrupt, which stays set, or at its time-out.
 */
package java.util.concurrent.locks;

import norq.lang.VMSupport;

public class LockSupport {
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

    /** A time that is not positive returns at once. */
    public static void parkNanos(long nanos) {
        if (nanos > 0) {
            VMSupport.parkThreadFor(nanos);
        }
    }

    public static void parkUntil(long deadline) {
        VMSupport.parkThreadUntil(deadline);
    }
}
