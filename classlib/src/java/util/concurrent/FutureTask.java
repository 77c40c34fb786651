/*
 * A cancellable computation whose result waits in the task: run computes it once, get waits
 * for it. The state moves NEW -> RUNNING -> DONE, or to CANCELLED from NEW or RUNNING, under
 * a private monitor that getters wait on; done() runs once, after the move to DONE or CANCELLED.
 */
package java.util.concurrent;

public class FutureTask<V> implements RunnableFuture<V> {
    private static final int NEW = 0;
    private static final int RUNNING = 1;
    private static final int DONE = 2;      // a result or an exception is set
    private static final int CANCELLED = 3;

    private final Object lock = new Object();
    private final Callable<V> callable;
    private int state;            // guarded by lock
    private V result;
    private Throwable exception;  // non-null when the computation threw
    private Thread runner;        // the thread in run or runAndReset; null otherwise

    public FutureTask(Callable<V> callable) {
        if (callable == null) {
            throw new NullPointerException();
        }
        this.callable = callable;
    }

    public FutureTask(Runnable runnable, V result) {
        this(Executors.callable(runnable, result));
    }

    public boolean isCancelled() {
        synchronized (lock) {
            return state == CANCELLED;
        }
    }

    public boolean isDone() {
        synchronized (lock) {
            return state >= DONE;
        }
    }

    /** A running computation is interrupted (when allowed) while the lock is held, so that the interrupt cannot reach a later task of its thread. */
    public boolean cancel(boolean mayInterruptIfRunning) {
        synchronized (lock) {
            if (state >= DONE) {
                return false;
            }
            state = CANCELLED;
            if (mayInterruptIfRunning && runner != null) {
                runner.interrupt();
            }
            lock.notifyAll();
        }
        done();
        return true;
    }

    public V get() throws InterruptedException, ExecutionException {
        synchronized (lock) {
            while (state < DONE) {
                lock.wait();
            }
        }
        return report();
    }

    public V get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            long deadline = System.nanoTime() + nanos;
            while (state < DONE) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    throw new TimeoutException();
                }
                TimeUnit.NANOSECONDS.timedWait(lock, left);
            }
        }
        return report();
    }

    private V report() throws ExecutionException {
        synchronized (lock) {
            if (state == CANCELLED) {
                throw new CancellationException();
            }
            if (exception != null) {
                throw new ExecutionException(exception);
            }
            return result;
        }
    }

    /** Called once when the task becomes done, cancelled included; does nothing here. */
    protected void done() {
    }

    /** Sets the result unless the task is already done or cancelled. */
    protected void set(V v) {
        complete(v, null);
    }

    /** Makes get throw ExecutionException with this cause, unless the task is already done or cancelled. */
    protected void setException(Throwable t) {
        complete(null, t);
    }

    private void complete(V v, Throwable t) {
        synchronized (lock) {
            if (state >= DONE) {
                return;
            }
            result = v;
            exception = t;
            state = DONE;
            lock.notifyAll();
        }
        done();
    }

    private boolean start() {
        synchronized (lock) {
            if (state != NEW) {
                return false;
            }
            state = RUNNING;
            runner = Thread.currentThread();
            return true;
        }
    }

    private void finish() {
        synchronized (lock) {
            runner = null;
        }
    }

    public void run() {
        if (!start()) {
            return;
        }
        try {
            V v;
            try {
                v = callable.call();
            } catch (Throwable t) {
                setException(t);
                return;
            }
            set(v);
        } finally {
            finish();
        }
    }

    /** Runs the computation without setting a result and makes the task new again; false when it threw or was cancelled. */
    protected boolean runAndReset() {
        if (!start()) {
            return false;
        }
        try {
            try {
                callable.call();
            } catch (Throwable t) {
                setException(t);
                return false;
            }
            synchronized (lock) {
                if (state == RUNNING) {
                    state = NEW;
                    return true;
                }
                return false;
            }
        } finally {
            finish();
        }
    }
}
