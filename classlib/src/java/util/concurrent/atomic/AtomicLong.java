/*
 * A long updated atomically. The interpreter moves a long field as two words, so the value is
 * read and written only through Unsafe, whose long accesses are whole.
 */
package java.util.concurrent.atomic;

import sun.misc.Unsafe;

public class AtomicLong extends Number implements java.io.Serializable {
    private static final long serialVersionUID = 1927816293512124184L;
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final long valueOffset;

    static final boolean VM_SUPPORTS_LONG_CAS = VMSupportsCS8();

    private static native boolean VMSupportsCS8();

    static {
        try {
            valueOffset = unsafe.objectFieldOffset(AtomicLong.class.getDeclaredField("value"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    private volatile long value;

    public AtomicLong(long initialValue) {
        unsafe.putLongVolatile(this, valueOffset, initialValue);
    }

    public AtomicLong() {
    }

    public final long get() {
        return unsafe.getLongVolatile(this, valueOffset);
    }

    public final void set(long newValue) {
        unsafe.putLongVolatile(this, valueOffset, newValue);
    }

    public final void lazySet(long newValue) {
        unsafe.putOrderedLong(this, valueOffset, newValue);
    }

    public final long getAndSet(long newValue) {
        for (;;) {
            long current = get();
            if (unsafe.compareAndSwapLong(this, valueOffset, current, newValue)) {
                return current;
            }
        }
    }

    public final boolean compareAndSet(long expect, long update) {
        return unsafe.compareAndSwapLong(this, valueOffset, expect, update);
    }

    public final boolean weakCompareAndSet(long expect, long update) {
        return unsafe.compareAndSwapLong(this, valueOffset, expect, update);
    }

    public final long getAndIncrement() {
        return getAndAdd(1L);
    }

    public final long getAndDecrement() {
        return getAndAdd(-1L);
    }

    public final long getAndAdd(long delta) {
        for (;;) {
            long current = get();
            if (unsafe.compareAndSwapLong(this, valueOffset, current, current + delta)) {
                return current;
            }
        }
    }

    public final long incrementAndGet() {
        return getAndAdd(1L) + 1L;
    }

    public final long decrementAndGet() {
        return getAndAdd(-1L) - 1L;
    }

    public final long addAndGet(long delta) {
        return getAndAdd(delta) + delta;
    }

    public String toString() {
        return Long.toString(get());
    }

    public int intValue() {
        return (int) get();
    }

    public long longValue() {
        return get();
    }

    public float floatValue() {
        return get();
    }

    public double doubleValue() {
        return get();
    }
}
