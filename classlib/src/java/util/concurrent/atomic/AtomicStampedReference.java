/*
 * A reference and an int stamp updated together. Both live in an immutable pair that is
 * swapped whole, so a reader always sees a reference with its own stamp; the reference and
 * the stamp are compared with ==.
 */
package java.util.concurrent.atomic;

import sun.misc.Unsafe;

public class AtomicStampedReference<V> {
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final long pairOffset;

    static {
        try {
            pairOffset = unsafe.objectFieldOffset(AtomicStampedReference.class.getDeclaredField("pair"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    private static final class Pair<T> {
        final T reference;
        final int stamp;

        Pair(T reference, int stamp) {
            this.reference = reference;
            this.stamp = stamp;
        }
    }

    private volatile Pair<V> pair;

    public AtomicStampedReference(V initialRef, int initialStamp) {
        pair = new Pair<V>(initialRef, initialStamp);
    }

    public V getReference() {
        return pair.reference;
    }

    public int getStamp() {
        return pair.stamp;
    }

    /** Answers the reference and stores its stamp in stampHolder[0]. */
    public V get(int[] stampHolder) {
        Pair<V> current = pair;
        stampHolder[0] = current.stamp;
        return current.reference;
    }

    public boolean weakCompareAndSet(V expectedReference, V newReference, int expectedStamp, int newStamp) {
        return compareAndSet(expectedReference, newReference, expectedStamp, newStamp);
    }

    public boolean compareAndSet(V expectedReference, V newReference, int expectedStamp, int newStamp) {
        Pair<V> current = pair;
        if (current.reference != expectedReference || current.stamp != expectedStamp) {
            return false;
        }
        if (newReference == current.reference && newStamp == current.stamp) {
            return true;
        }
        return unsafe.compareAndSwapObject(this, pairOffset, current, new Pair<V>(newReference, newStamp));
    }

    public void set(V newReference, int newStamp) {
        Pair<V> current = pair;
        if (newReference != current.reference || newStamp != current.stamp) {
            pair = new Pair<V>(newReference, newStamp);
        }
    }

    /** Sets the stamp when the reference is expectedReference; fails when another thread changed the pair meanwhile. */
    public boolean attemptStamp(V expectedReference, int newStamp) {
        Pair<V> current = pair;
        if (current.reference != expectedReference) {
            return false;
        }
        if (newStamp == current.stamp) {
            return true;
        }
        return unsafe.compareAndSwapObject(this, pairOffset, current, new Pair<V>(expectedReference, newStamp));
    }
}
