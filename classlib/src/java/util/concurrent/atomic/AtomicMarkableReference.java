/*
 * A reference and a boolean mark updated together. Both live in an immutable pair that is
 * swapped whole, so a reader always sees a reference with its own mark; the reference is
 * compared with ==.
 */
package java.util.concurrent.atomic;

import sun.misc.Unsafe;

public class AtomicMarkableReference<V> {
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final long pairOffset;

    static {
        try {
            pairOffset = unsafe.objectFieldOffset(AtomicMarkableReference.class.getDeclaredField("pair"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    private static final class Pair<T> {
        final T reference;
        final boolean mark;

        Pair(T reference, boolean mark) {
            this.reference = reference;
            this.mark = mark;
        }
    }

    private volatile Pair<V> pair;

    public AtomicMarkableReference(V initialRef, boolean initialMark) {
        pair = new Pair<V>(initialRef, initialMark);
    }

    public V getReference() {
        return pair.reference;
    }

    public boolean isMarked() {
        return pair.mark;
    }

    /** Answers the reference and stores its mark in markHolder[0]. */
    public V get(boolean[] markHolder) {
        Pair<V> current = pair;
        markHolder[0] = current.mark;
        return current.reference;
    }

    public boolean weakCompareAndSet(V expectedReference, V newReference, boolean expectedMark, boolean newMark) {
        return compareAndSet(expectedReference, newReference, expectedMark, newMark);
    }

    public boolean compareAndSet(V expectedReference, V newReference, boolean expectedMark, boolean newMark) {
        Pair<V> current = pair;
        if (current.reference != expectedReference || current.mark != expectedMark) {
            return false;
        }
        if (newReference == current.reference && newMark == current.mark) {
            return true;
        }
        return unsafe.compareAndSwapObject(this, pairOffset, current, new Pair<V>(newReference, newMark));
    }

    public void set(V newReference, boolean newMark) {
        Pair<V> current = pair;
        if (newReference != current.reference || newMark != current.mark) {
            pair = new Pair<V>(newReference, newMark);
        }
    }

    /** Sets the mark when the reference is expectedReference; fails when another thread changed the pair meanwhile. */
    public boolean attemptMark(V expectedReference, boolean newMark) {
        Pair<V> current = pair;
        if (current.reference != expectedReference) {
            return false;
        }
        if (newMark == current.mark) {
            return true;
        }
        return unsafe.compareAndSwapObject(this, pairOffset, current, new Pair<V>(expectedReference, newMark));
    }
}
