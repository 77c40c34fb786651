/*
 * A thread pool that runs tasks after a delay or periodically. Every task waits in a delay
 * queue ordered by trigger time (ties by submission order), so the pool never grows past its
 * core size; a new task starts a core thread while there are fewer. A periodic task is put
 * back after each run, with its next time: the previous time plus the period at a fixed
 * rate, the end of the run plus the delay with a fixed delay. A run that throws ends the
 * repetition. After shutdown, periodic tasks go away unless
 * continueExistingPeriodicTasksAfterShutdown is set, and delayed ones still run unless
 * executeExistingDelayedTasksAfterShutdown is cleared.
 */
package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.List;
import java.util.concurrent.atomic.AtomicLong;

public class ScheduledThreadPoolExecutor extends ThreadPoolExecutor implements ScheduledExecutorService {
    private static final AtomicLong sequencer = new AtomicLong(0);

    private volatile boolean continueExistingPeriodicTasksAfterShutdown;
    private volatile boolean executeExistingDelayedTasksAfterShutdown = true;

    static long now() {
        return System.nanoTime();
    }

    private class ScheduledFutureTask<V> extends FutureTask<V> implements RunnableScheduledFuture<V> {
        private final long sequenceNumber;
        private long time;          // trigger time in System.nanoTime terms
        private final long period;  // 0: once; > 0: fixed rate; < 0: fixed delay
        RunnableScheduledFuture<V> outerTask = this; // what is queued again: the decorated task

        ScheduledFutureTask(Runnable r, V result, long triggerTime) {
            super(r, result);
            this.time = triggerTime;
            this.period = 0;
            this.sequenceNumber = sequencer.getAndIncrement();
        }

        ScheduledFutureTask(Runnable r, V result, long triggerTime, long period) {
            super(r, result);
            this.time = triggerTime;
            this.period = period;
            this.sequenceNumber = sequencer.getAndIncrement();
        }

        ScheduledFutureTask(Callable<V> callable, long triggerTime) {
            super(callable);
            this.time = triggerTime;
            this.period = 0;
            this.sequenceNumber = sequencer.getAndIncrement();
        }

        public long getDelay(TimeUnit unit) {
            return unit.convert(time - now(), TimeUnit.NANOSECONDS);
        }

        public int compareTo(Delayed other) {
            if (other == this) {
                return 0;
            }
            if (other instanceof ScheduledFutureTask<?>) {
                ScheduledFutureTask<?> x = (ScheduledFutureTask<?>) other;
                long diff = time - x.time;
                if (diff != 0) {
                    return diff < 0 ? -1 : 1;
                }
                return sequenceNumber < x.sequenceNumber ? -1 : 1;
            }
            long d = getDelay(TimeUnit.NANOSECONDS) - other.getDelay(TimeUnit.NANOSECONDS);
            return d == 0 ? 0 : (d < 0 ? -1 : 1);
        }

        public boolean isPeriodic() {
            return period != 0;
        }

        public void run() {
            boolean periodic = isPeriodic();
            if (!canRunInCurrentRunState(periodic)) {
                cancel(false);
            } else if (!periodic) {
                super.run();
            } else if (runAndReset()) {
                time = period > 0 ? time + period : triggerTime(-period);
                reExecutePeriodic(outerTask);
            }
        }
    }

    /** Whether a task of this kind may run now: always while running, after shutdown as the policies say. */
    boolean canRunInCurrentRunState(boolean periodic) {
        return isRunningOrShutdown(periodic ? continueExistingPeriodicTasksAfterShutdown
                : executeExistingDelayedTasksAfterShutdown);
    }

    // ---------------------------------------------------------------- construction

    public ScheduledThreadPoolExecutor(int corePoolSize) {
        super(corePoolSize, Integer.MAX_VALUE, 0, TimeUnit.NANOSECONDS, new DelayedWorkQueue());
    }

    public ScheduledThreadPoolExecutor(int corePoolSize, ThreadFactory threadFactory) {
        super(corePoolSize, Integer.MAX_VALUE, 0, TimeUnit.NANOSECONDS, new DelayedWorkQueue(), threadFactory);
    }

    public ScheduledThreadPoolExecutor(int corePoolSize, RejectedExecutionHandler handler) {
        super(corePoolSize, Integer.MAX_VALUE, 0, TimeUnit.NANOSECONDS, new DelayedWorkQueue(), handler);
    }

    public ScheduledThreadPoolExecutor(int corePoolSize, ThreadFactory threadFactory,
            RejectedExecutionHandler handler) {
        super(corePoolSize, Integer.MAX_VALUE, 0, TimeUnit.NANOSECONDS, new DelayedWorkQueue(), threadFactory,
                handler);
    }

    // ---------------------------------------------------------------- scheduling

    /** The trigger time of a delay from now; a huge delay saturates instead of overflowing. */
    private long triggerTime(long delay) {
        if (delay < 0) {
            delay = 0;
        }
        if (delay >= (Long.MAX_VALUE >> 1)) {
            delay = overflowFree(delay);
        }
        return now() + delay;
    }

    /** Keeps the delay within Long.MAX_VALUE of every queued task so that time differences do not overflow. */
    private long overflowFree(long delay) {
        Delayed head = (Delayed) getQueue().peek();
        if (head != null) {
            long headDelay = head.getDelay(TimeUnit.NANOSECONDS);
            if (headDelay < 0 && delay - headDelay < 0) {
                delay = Long.MAX_VALUE + headDelay;
            }
        }
        return delay;
    }

    protected <V> RunnableScheduledFuture<V> decorateTask(Runnable runnable, RunnableScheduledFuture<V> task) {
        return task;
    }

    protected <V> RunnableScheduledFuture<V> decorateTask(Callable<V> callable, RunnableScheduledFuture<V> task) {
        return task;
    }

    /** Queues the task, with a core thread to run it, unless the pool is shut down. */
    private void delayedExecute(RunnableScheduledFuture<?> task) {
        if (isShutdown()) {
            reject(task);
            return;
        }
        getQueue().add(task);
        if (isShutdown() && !canRunInCurrentRunState(task.isPeriodic()) && remove(task)) {
            task.cancel(false);
        } else {
            ensurePrestart();
        }
    }

    /** Puts a periodic task back for its next run, if it may still run. */
    private void reExecutePeriodic(RunnableScheduledFuture<?> task) {
        if (canRunInCurrentRunState(true)) {
            getQueue().add(task);
            if (!canRunInCurrentRunState(true) && remove(task)) {
                task.cancel(false);
            } else {
                ensurePrestart();
            }
        }
    }

    /** A core thread while there are fewer; one thread even with a core size of 0. */
    private void ensurePrestart() {
        if (getPoolSize() < getCorePoolSize()) {
            addWorker(null, true);
        } else if (getPoolSize() == 0) {
            addWorker(null, false);
        }
    }

    public ScheduledFuture<?> schedule(Runnable command, long delay, TimeUnit unit) {
        if (command == null || unit == null) {
            throw new NullPointerException();
        }
        RunnableScheduledFuture<?> t = decorateTask(command,
                new ScheduledFutureTask<Void>(command, null, triggerTime(unit.toNanos(delay))));
        delayedExecute(t);
        return t;
    }

    public <V> ScheduledFuture<V> schedule(Callable<V> callable, long delay, TimeUnit unit) {
        if (callable == null || unit == null) {
            throw new NullPointerException();
        }
        RunnableScheduledFuture<V> t = decorateTask(callable,
                new ScheduledFutureTask<V>(callable, triggerTime(unit.toNanos(delay))));
        delayedExecute(t);
        return t;
    }

    public ScheduledFuture<?> scheduleAtFixedRate(Runnable command, long initialDelay, long period, TimeUnit unit) {
        if (command == null || unit == null) {
            throw new NullPointerException();
        }
        if (period <= 0) {
            throw new IllegalArgumentException();
        }
        ScheduledFutureTask<Void> sft = new ScheduledFutureTask<Void>(command, null,
                triggerTime(unit.toNanos(initialDelay)), unit.toNanos(period));
        RunnableScheduledFuture<Void> t = decorateTask(command, sft);
        sft.outerTask = t;
        delayedExecute(t);
        return t;
    }

    public ScheduledFuture<?> scheduleWithFixedDelay(Runnable command, long initialDelay, long delay,
            TimeUnit unit) {
        if (command == null || unit == null) {
            throw new NullPointerException();
        }
        if (delay <= 0) {
            throw new IllegalArgumentException();
        }
        ScheduledFutureTask<Void> sft = new ScheduledFutureTask<Void>(command, null,
                triggerTime(unit.toNanos(initialDelay)), -unit.toNanos(delay));
        RunnableScheduledFuture<Void> t = decorateTask(command, sft);
        sft.outerTask = t;
        delayedExecute(t);
        return t;
    }

    /** Runs the command with no delay. */
    public void execute(Runnable command) {
        schedule(command, 0, TimeUnit.NANOSECONDS);
    }

    public Future<?> submit(Runnable task) {
        return schedule(task, 0, TimeUnit.NANOSECONDS);
    }

    public <T> Future<T> submit(Runnable task, T result) {
        return schedule(Executors.callable(task, result), 0, TimeUnit.NANOSECONDS);
    }

    public <T> Future<T> submit(Callable<T> task) {
        return schedule(task, 0, TimeUnit.NANOSECONDS);
    }

    // ---------------------------------------------------------------- policies and shutdown

    public void setContinueExistingPeriodicTasksAfterShutdownPolicy(boolean value) {
        continueExistingPeriodicTasksAfterShutdown = value;
        if (!value && isShutdown()) {
            onShutdown();
        }
    }

    public boolean getContinueExistingPeriodicTasksAfterShutdownPolicy() {
        return continueExistingPeriodicTasksAfterShutdown;
    }

    public void setExecuteExistingDelayedTasksAfterShutdownPolicy(boolean value) {
        executeExistingDelayedTasksAfterShutdown = value;
        if (!value && isShutdown()) {
            onShutdown();
        }
    }

    public boolean getExecuteExistingDelayedTasksAfterShutdownPolicy() {
        return executeExistingDelayedTasksAfterShutdown;
    }

    /** Cancels and drops the queued tasks the policies do not keep after shutdown. */
    void onShutdown() {
        BlockingQueue<Runnable> q = getQueue();
        boolean keepDelayed = executeExistingDelayedTasksAfterShutdown;
        boolean keepPeriodic = continueExistingPeriodicTasksAfterShutdown;
        for (Object e : q.toArray()) {
            if (e instanceof RunnableScheduledFuture<?>) {
                RunnableScheduledFuture<?> t = (RunnableScheduledFuture<?>) e;
                if ((t.isPeriodic() ? !keepPeriodic : !keepDelayed) || t.isCancelled()) {
                    if (q.remove(t)) {
                        t.cancel(false);
                    }
                }
            }
        }
        tryTerminate();
    }

    public void shutdown() {
        super.shutdown();
    }

    public List<Runnable> shutdownNow() {
        return super.shutdownNow();
    }

    /** The queue of scheduled tasks, cancelled ones included until their time. */
    public BlockingQueue<Runnable> getQueue() {
        return super.getQueue();
    }

    /**
     * The work queue: a DelayQueue of the scheduled futures behind the BlockingQueue of
     * Runnable that ThreadPoolExecutor works with.
     */
    static final class DelayedWorkQueue extends AbstractQueue<Runnable> implements BlockingQueue<Runnable> {
        private final DelayQueue<RunnableScheduledFuture<?>> dq = new DelayQueue<RunnableScheduledFuture<?>>();

        public Runnable poll() {
            return dq.poll();
        }

        public Runnable peek() {
            return dq.peek();
        }

        public Runnable take() throws InterruptedException {
            return dq.take();
        }

        public Runnable poll(long timeout, TimeUnit unit) throws InterruptedException {
            return dq.poll(timeout, unit);
        }

        public boolean add(Runnable x) {
            return dq.add((RunnableScheduledFuture<?>) x);
        }

        public boolean offer(Runnable x) {
            return dq.offer((RunnableScheduledFuture<?>) x);
        }

        public void put(Runnable x) {
            add(x);
        }

        public boolean offer(Runnable x, long timeout, TimeUnit unit) {
            return offer(x);
        }

        public Runnable remove() {
            return dq.remove();
        }

        public Runnable element() {
            return dq.element();
        }

        public void clear() {
            dq.clear();
        }

        public int drainTo(Collection<? super Runnable> c) {
            return dq.drainTo(c);
        }

        public int drainTo(Collection<? super Runnable> c, int maxElements) {
            return dq.drainTo(c, maxElements);
        }

        public int remainingCapacity() {
            return dq.remainingCapacity();
        }

        public boolean remove(Object x) {
            return dq.remove(x);
        }

        public boolean contains(Object x) {
            return dq.contains(x);
        }

        public int size() {
            return dq.size();
        }

        public boolean isEmpty() {
            return dq.isEmpty();
        }

        public Object[] toArray() {
            return dq.toArray();
        }

        public <T> T[] toArray(T[] array) {
            return dq.toArray(array);
        }

        public Iterator<Runnable> iterator() {
            final Iterator<RunnableScheduledFuture<?>> it = dq.iterator();
            return new Iterator<Runnable>() {
                public boolean hasNext() {
                    return it.hasNext();
                }

                public Runnable next() {
                    return it.next();
                }

                public void remove() {
                    it.remove();
                }
            };
        }
    }
}
