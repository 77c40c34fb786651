/* Atomic updates of a volatile reference field of any object of one class. */
package java.util.concurrent.atomic;

import java.lang.reflect.Field;

import norq.lang.VMSupport;

public abstract class AtomicReferenceFieldUpdater<T, V> {
    public static <U, W> AtomicReferenceFieldUpdater<U, W> newUpdater(Class<U> tclass, Class<W> vclass,
            String fieldName) {
        return new Impl<U, W>(tclass, vclass, fieldName, VMSupport.getCallingClass(1));
    }

    protected AtomicReferenceFieldUpdater() {
    }

    public abstract boolean compareAndSet(T obj, V expect, V update);

    public abstract boolean weakCompareAndSet(T obj, V expect, V update);

    public abstract void set(T obj, V newValue);

    public abstract void lazySet(T obj, V newValue);

    public abstract V get(T obj);

    public V getAndSet(T obj, V newValue) {
        for (;;) {
            V current = get(obj);
            if (compareAndSet(obj, current, newValue)) {
                return current;
            }
        }
    }

    private static final class Impl<T, V> extends AtomicReferenceFieldUpdater<T, V> {
        private final Class<T> tclass;
        private final Class<V> vclass;
        private final long offset;

        Impl(Class<T> tclass, Class<V> vclass, String fieldName, Class<?> caller) {
            this.tclass = tclass;
            this.vclass = vclass;
            Field field = FieldAccess.find(tclass, fieldName, null, null, caller);
            if (vclass != field.getType()) {
                throw new ClassCastException();
            }
            offset = FieldAccess.unsafe.objectFieldOffset(field);
        }

        private void checkValue(V value) {
            if (value != null && !vclass.isInstance(value)) {
                throw new ClassCastException();
            }
        }

        public boolean compareAndSet(T obj, V expect, V update) {
            FieldAccess.checkTarget(tclass, obj);
            checkValue(update);
            return FieldAccess.unsafe.compareAndSwapObject(obj, offset, expect, update);
        }

        public boolean weakCompareAndSet(T obj, V expect, V update) {
            return compareAndSet(obj, expect, update);
        }

        public void set(T obj, V newValue) {
            FieldAccess.checkTarget(tclass, obj);
            checkValue(newValue);
            FieldAccess.unsafe.putObjectVolatile(obj, offset, newValue);
        }

        public void lazySet(T obj, V newValue) {
            FieldAccess.checkTarget(tclass, obj);
            checkValue(newValue);
            FieldAccess.unsafe.putOrderedObject(obj, offset, newValue);
        }

        public V get(T obj) {
            FieldAccess.checkTarget(tclass, obj);
            return (V) FieldAccess.unsafe.getObjectVolatile(obj, offset);
        }
    }
}
