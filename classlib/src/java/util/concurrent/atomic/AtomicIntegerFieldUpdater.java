/* Atomic updates of a volatile int field of any object of one class. */
package java.util.concurrent.atomic;

import norq.lang.VMSupport;

public abstract class AtomicIntegerFieldUpdater<T> {
    public static <U> AtomicIntegerFieldUpdater<U> newUpdater(Class<U> tclass, String fieldName) {
        return new Impl<U>(tclass, fieldName, VMSupport.getCallingClass(1));
    }

    protected AtomicIntegerFieldUpdater() {
    }

    public abstract boolean compareAndSet(T obj, int expect, int update);

    public abstract boolean weakCompareAndSet(T obj, int expect, int update);

    public abstract void set(T obj, int newValue);

    public abstract void lazySet(T obj, int newValue);

    public abstract int get(T obj);

    public int getAndSet(T obj, int newValue) {
        for (;;) {
            int current = get(obj);
            if (compareAndSet(obj, current, newValue)) {
                return current;
            }
        }
    }

    public int getAndIncrement(T obj) {
        return getAndAdd(obj, 1);
    }

    public int getAndDecrement(T obj) {
        return getAndAdd(obj, -1);
    }

    public int getAndAdd(T obj, int delta) {
        for (;;) {
            int current = get(obj);
            if (compareAndSet(obj, current, current + delta)) {
                return current;
            }
        }
    }

    public int incrementAndGet(T obj) {
        return getAndAdd(obj, 1) + 1;
    }

    public int decrementAndGet(T obj) {
        return getAndAdd(obj, -1) - 1;
    }

    public int addAndGet(T obj, int delta) {
        return getAndAdd(obj, delta) + delta;
    }

    private static final class Impl<T> extends AtomicIntegerFieldUpdater<T> {
        private final Class<T> tclass;
        private final long offset;

        Impl(Class<T> tclass, String fieldName, Class<?> caller) {
            this.tclass = tclass;
            offset = FieldAccess.unsafe.objectFieldOffset(
                    FieldAccess.find(tclass, fieldName, int.class, "Must be integer type", caller));
        }

        public boolean compareAndSet(T obj, int expect, int update) {
            FieldAccess.checkTarget(tclass, obj);
            return FieldAccess.unsafe.compareAndSwapInt(obj, offset, expect, update);
        }

        public boolean weakCompareAndSet(T obj, int expect, int update) {
            return compareAndSet(obj, expect, update);
        }

        public void set(T obj, int newValue) {
            FieldAccess.checkTarget(tclass, obj);
            FieldAccess.unsafe.putIntVolatile(obj, offset, newValue);
        }

        public void lazySet(T obj, int newValue) {
            FieldAccess.checkTarget(tclass, obj);
            FieldAccess.unsafe.putOrderedInt(obj, offset, newValue);
        }

        public int get(T obj) {
            FieldAccess.checkTarget(tclass, obj);
            return FieldAccess.unsafe.getIntVolatile(obj, offset);
        }
    }
}
