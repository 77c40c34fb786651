/*
 * A value per thread. Each ThreadLocal keeps its own table of (thread, value) pairs under its
 * own lock; pairs of threads that have ended are dropped whenever the table must grow, so a
 * table holds about as many pairs as threads alive that used it.
 */
package java.lang;

public class ThreadLocal<T> {
    private Thread[] threads = new Thread[4];
    private Object[] values = new Object[4];
    private int size;

    public ThreadLocal() {
    }

    protected T initialValue() {
        return null;
    }

    public T get() {
        Thread current = Thread.currentThread();
        synchronized (this) {
            int at = find(current);
            if (at >= 0) {
                return (T) values[at];
            }
        }
        T value = initialValue();
        put(current, value);
        return value;
    }

    public void set(T value) {
        put(Thread.currentThread(), value);
    }

    public void remove() {
        Thread current = Thread.currentThread();
        synchronized (this) {
            int at = find(current);
            if (at >= 0) {
                drop(at);
            }
        }
    }

    private int find(Thread thread) {
        for (int i = 0; i < size; i++) {
            if (threads[i] == thread) {
                return i;
            }
        }
        return -1;
    }

    private void drop(int at) {
        size--;
        threads[at] = threads[size];
        values[at] = values[size];
        threads[size] = null;
        values[size] = null;
    }

    /** With the thread's value in holder[0]: false when it has none. */
    final synchronized boolean valueFor(Thread thread, Object[] holder) {
        int at = find(thread);
        if (at < 0) {
            return false;
        }
        holder[0] = values[at];
        return true;
    }

    final void storeFor(Thread thread, T value) {
        put(thread, value);
    }

    /** Told when a thread gets a value it did not have. */
    void stored(Thread thread) {
    }

    private void put(Thread thread, Object value) {
        if (putNew(thread, value)) {
            stored(thread);
        }
    }

    /** True when the thread had no value before. */
    private synchronized boolean putNew(Thread thread, Object value) {
        int at = find(thread);
        if (at >= 0) {
            values[at] = value;
            return false;
        }
        if (size == threads.length) {
            for (int i = size - 1; i >= 0; i--) {
                if (!threads[i].isAlive() && threads[i] != thread) {
                    drop(i);
                }
            }
            if (size > threads.length / 2) {
                Thread[] moreThreads = new Thread[threads.length * 2];
                Object[] moreValues = new Object[threads.length * 2];
                System.arraycopy(threads, 0, moreThreads, 0, size);
                System.arraycopy(values, 0, moreValues, 0, size);
                threads = moreThreads;
                values = moreValues;
            }
        }
        threads[size] = thread;
        values[size] = value;
        size++;
        return true;
    }
}
