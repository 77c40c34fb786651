/* An object array whose elements are updated atomically. */
package java.util.concurrent.atomic;

import sun.misc.Unsafe;

public class AtomicReferenceArray<E> implements java.io.Serializable {
    private static final long serialVersionUID = -6209656149925076980L;
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final int base = unsafe.arrayBaseOffset(Object[].class);
    private static final int scale = unsafe.arrayIndexScale(Object[].class);
    private final Object[] array;

    private long offsetOf(int i) {
        if (i < 0 || i >= array.length) {
            throw new ArrayIndexOutOfBoundsException("Index " + i + " out of bounds for length " + array.length);
        }
        return base + (long) i * scale;
    }

    public AtomicReferenceArray(int length) {
        array = new Object[length];
    }

    public AtomicReferenceArray(E[] array) {
        if (array == null) {
            throw new NullPointerException();
        }
        this.array = new Object[array.length];
        System.arraycopy(array, 0, this.array, 0, array.length);
    }

    public final int length() {
        return array.length;
    }

    public final E get(int i) {
        return (E) unsafe.getObjectVolatile(array, offsetOf(i));
    }

    public final void set(int i, E newValue) {
        unsafe.putObjectVolatile(array, offsetOf(i), newValue);
    }

    public final void lazySet(int i, E newValue) {
        unsafe.putOrderedObject(array, offsetOf(i), newValue);
    }

    public final E getAndSet(int i, E newValue) {
        long offset = offsetOf(i);
        for (;;) {
            E current = (E) unsafe.getObjectVolatile(array, offset);
            if (unsafe.compareAndSwapObject(array, offset, current, newValue)) {
                return current;
            }
        }
    }

    public final boolean compareAndSet(int i, E expect, E update) {
        return unsafe.compareAndSwapObject(array, offsetOf(i), expect, update);
    }

    public final boolean weakCompareAndSet(int i, E expect, E update) {
        return compareAndSet(i, expect, update);
    }

    public String toString() {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < array.length; i++) {
            if (i > 0) {
                b.append(", ");
            }
            b.append(String.valueOf(get(i)));
        }
        return b.append(']').toString();
    }
}
