/*
 * A thread local whose values pass to the threads a thread creates: a new Thread takes, for
 * each of these that holds a value for its creator, childValue of that value.
 */
package java.lang;

public class InheritableThreadLocal<T> extends ThreadLocal<T> {
    public InheritableThreadLocal() {
    }

    /** The child's value for the parent's; the parent's value itself unless overridden. */
    protected T childValue(T parentValue) {
        return parentValue;
    }

    void stored(Thread thread) {
        thread.addInheritable(this);
    }

    /** Run while child is being constructed by parent. */
    void inherit(Thread parent, Thread child) {
        Object[] value = new Object[1];
        if (valueFor(parent, value)) {
            storeFor(child, childValue((T) value[0]));
        }
    }
}
