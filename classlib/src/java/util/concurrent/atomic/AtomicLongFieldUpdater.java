/* Atomic updates of a volatile long field of any object of one class (always through Unsafe). */
package java.util.concurrent.atomic;

import norq.lang.VMSupport;

public abstract class AtomicLongFieldUpdater<T> {
    public static <U> AtomicLongFieldUpdater<U> newUpdater(Class<U> tclass, String fieldName) {
        return new Impl<U>(tclass, fieldName, VMSupport.getCallingClass(1));
    }

    protected AtomicLongFieldUpdater() {
    }

    public abstract boolean compareAndSet(T obj, long expect, long update);

    public abstract boolean weakCompareAndSet(T obj, long expect, long update);

    public abstract void set(T obj, long newValue);

    public abstract void lazySet(T obj, long newValue);

    public abstract long get(T obj);

    public long getAndSet(T obj, long newValue) {
        for (;;) {
            long current = get(obj);
            if (compareAndSet(obj, current, newValue)) {
                return current;
            }
        }
    }

    public long getAndIncrement(T obj) {
        return getAndAdd(obj, 1L);
    }

    public long getAndDecrement(T obj) {
        return getAndAdd(obj, -1L);
    }

    public long getAndAdd(T obj, long delta) {
        for (;;) {
            long current = get(obj);
            if (compareAndSet(obj, current, current + delta)) {
                return current;
            }
        }
    }

    public long incrementAndGet(T obj) {
        return getAndAdd(obj, 1L) + 1L;
    }

    public long decrementAndGet(T obj) {
        return getAndAdd(obj, -1L) - 1L;
    }

    public long addAndGet(T obj, long delta) {
        return getAndAdd(obj, delta) + delta;
    }

    private static final class Impl<T> extends AtomicLongFieldUpdater<T> {
        private final Class<T> tclass;
        private final long offset;

        Impl(Class<T> tclass, String fieldName, Class<?> caller) {
            this.tclass = tclass;
            offset = FieldAccess.unsafe.objectFieldOffset(
                    FieldAccess.find(tclass, fieldName, long.class, "Must be long type", caller));
        }

        public boolean compareAndSet(T obj, long expect, long update) {
            FieldAccess.checkTarget(tclass, obj);
            return FieldAccess.unsafe.compareAndSwapLong(obj, offset, expect, update);
        }

        public boolean weakCompareAndSet(T obj, long expect, long update) {
            return compareAndSet(obj, expect, update);
        }

        public void set(T obj, long newValue) {
            FieldAccess.checkTarget(tclass, obj);
            FieldAccess.unsafe.putLongVolatile(obj, offset, newValue);
        }

        public void lazySet(T obj, long newValue) {
            FieldAccess.checkTarget(tclass, obj);
            FieldAccess.unsafe.putOrderedLong(obj, offset, newValue);
        }

        public long get(T obj) {
            FieldAccess.checkTarget(tclass, obj);
            return FieldAccess.unsafe.getLongVolatile(obj, offset);
        }
    }
}
