/* An int array whose elements are updated atomically. */
package java.util.concurrent.atomic;

import sun.misc.Unsafe;

public class AtomicIntegerArray implements java.io.Serializable {
    private static final long serialVersionUID = 2862133569453604235L;
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final int base = unsafe.arrayBaseOffset(int[].class);
    private static final int scale = unsafe.arrayIndexScale(int[].class);
    private final int[] array;

    private long offsetOf(int i) {
        if (i < 0 || i >= array.length) {
            throw new ArrayIndexOutOfBoundsException("Index " + i + " out of bounds for length " + array.length);
        }
        return base + (long) i * scale;
    }

    public AtomicIntegerArray(int length) {
        array = new int[length];
    }

    public AtomicIntegerArray(int[] array) {
        if (array == null) {
            throw new NullPointerException();
        }
        this.array = (int[]) array.clone();
    }

    public final int length() {
        return array.length;
    }

    public final int get(int i) {
        return unsafe.getIntVolatile(array, offsetOf(i));
    }

    public final void set(int i, int newValue) {
        unsafe.putIntVolatile(array, offsetOf(i), newValue);
    }

    public final void lazySet(int i, int newValue) {
        unsafe.putOrderedInt(array, offsetOf(i), newValue);
    }

    public final int getAndSet(int i, int newValue) {
        long offset = offsetOf(i);
        for (;;) {
            int current = unsafe.getIntVolatile(array, offset);
            if (unsafe.compareAndSwapInt(array, offset, current, newValue)) {
                return current;
            }
        }
    }

    public final boolean compareAndSet(int i, int expect, int update) {
        return unsafe.compareAndSwapInt(array, offsetOf(i), expect, update);
    }

    public final boolean weakCompareAndSet(int i, int expect, int update) {
        return compareAndSet(i, expect, update);
    }

    public final int getAndIncrement(int i) {
        return getAndAdd(i, 1);
    }

    public final int getAndDecrement(int i) {
        return getAndAdd(i, -1);
    }

    public final int getAndAdd(int i, int delta) {
        long offset = offsetOf(i);
        for (;;) {
            int current = unsafe.getIntVolatile(array, offset);
            if (unsafe.compareAndSwapInt(array, offset, current, current + delta)) {
                return current;
            }
        }
    }

    public final int incrementAndGet(int i) {
        return getAndAdd(i, 1) + 1;
    }

    public final int decrementAndGet(int i) {
        return getAndAdd(i, -1) - 1;
    }

    public final int addAndGet(int i, int delta) {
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
