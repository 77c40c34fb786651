/*
 * A long array whose elements are updated atomically; elements are read and written only
 * through Unsafe (the interpreter moves a long element as two words).
 */
package java.util.concurrent.atomic;

import sun.misc.Unsafe;

public class AtomicLongArray implements java.io.Serializable {
    private static final long serialVersionUID = -2308431214976778248L;
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final int base = unsafe.arrayBaseOffset(long[].class);
    private static final int scale = unsafe.arrayIndexScale(long[].class);
    private final long[] array;

    private long offsetOf(int i) {
        if (i < 0 || i >= array.length) {
            throw new ArrayIndexOutOfBoundsException("Index " + i + " out of bounds for length " + array.length);
        }
        return base + (long) i * scale;
    }

    public AtomicLongArray(int length) {
        array = new long[length];
    }

    public AtomicLongArray(long[] array) {
        if (array == null) {
            throw new NullPointerException();
        }
        this.array = new long[array.length];
        for (int i = 0; i < array.length; i++) {
            unsafe.putLongVolatile(this.array, offsetOf(i), array[i]);
        }
    }

    public final int length() {
        return array.length;
    }

    public final long get(int i) {
        return unsafe.getLongVolatile(array, offsetOf(i));
    }

    public final void set(int i, long newValue) {
        unsafe.putLongVolatile(array, offsetOf(i), newValue);
    }

    public final void lazySet(int i, long newValue) {
        unsafe.putOrderedLong(array, offsetOf(i), newValue);
    }

    public final long getAndSet(int i, long newValue) {
        long offset = offsetOf(i);
        for (;;) {
            long current = unsafe.getLongVolatile(array, offset);
            if (unsafe.compareAndSwapLong(array, offset, current, newValue)) {
                return current;
            }
        }
    }

    public final boolean compareAndSet(int i, long expect, long update) {
        return unsafe.compareAndSwapLong(array, offsetOf(i), expect, update);
    }

    public final boolean weakCompareAndSet(int i, long expect, long update) {
        return compareAndSet(i, expect, update);
    }

    public final long getAndIncrement(int i) {
        return getAndAdd(i, 1L);
    }

    public final long getAndDecrement(int i) {
        return getAndAdd(i, -1L);
    }

    public final long getAndAdd(int i, long delta) {
        long offset = offsetOf(i);
        for (;;) {
            long current = unsafe.getLongVolatile(array, offset);
            if (unsafe.compareAndSwapLong(array, offset, current, current + delta)) {
                return current;
            }
        }
    }

    public final long incrementAndGet(int i) {
        return getAndAdd(i, 1L) + 1L;
    }

    public final long decrementAndGet(int i) {
        return getAndAdd(i, -1L) - 1L;
    }

    public long addAndGet(int i, long delta) {
        return getAndAdd(i, delta) + delta;
    }

    public String toString() {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < array.length; i++) {
            if (i > 0) {
                b.append(", ");
            }
            b.append(get(i));
        }
        return b.append(']').toString();
    }
}
