/*
 * An executor over a pool of worker threads and a queue of waiting tasks. A new task starts a
 * thread while fewer than the core size run, else waits in the queue, else starts a thread up
 * to the maximum size, else goes to the rejection handler. Threads above the core size (all
 * of them with core time-outs allowed) end after the keep-alive time without work.
 *
 * The run state only rises: RUNNING, SHUTDOWN (no new tasks; the queue drains), STOP (the
 * queue is dropped and workers are interrupted), TIDYING (terminated() runs), TERMINATED.
 * mainLock guards the worker set, the counts and the state changes; awaitTermination waits on
 * it. A worker is busy while it runs a task; idle workers may be interrupted at any time (to
 * notice a shutdown or a smaller pool), busy ones only by shutdownNow. Lock order: mainLock,
 * then a worker.
 */
package java.util.concurrent;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;

public class ThreadPoolExecutor extends AbstractExecutorService {
    static final int RUNNING = 0;
    static final int SHUTDOWN = 1;
    static final int STOP = 2;
    static final int TIDYING = 3;
    static final int TERMINATED = 4;

    private static final RejectedExecutionHandler defaultHandler = new AbortPolicy();

    private final BlockingQueue<Runnable> workQueue;
    private final Object mainLock = new Object();
    private final HashSet<Worker> workers = new HashSet<Worker>(); // guarded by mainLock

    private volatile int runState;
    private volatile int poolSize;            // workers counted in; changed under mainLock
    private volatile int corePoolSize;
    private volatile int maximumPoolSize;
    private volatile long keepAliveNanos;
    private volatile boolean allowCoreThreadTimeOut;
    private volatile ThreadFactory threadFactory;
    private volatile RejectedExecutionHandler handler;
    private int largestPoolSize;              // guarded by mainLock
    private long completedTaskCount;          // of workers that ended; guarded by mainLock

    /** A pool thread's runnable: its first task, then tasks from the queue. */
    private final class Worker implements Runnable {
        Runnable firstTask;
        Thread thread;
        boolean busy;                 // guarded by the worker's monitor
        volatile long completedTasks;
        boolean countedOut;           // left poolSize already; guarded by mainLock

        Worker(Runnable firstTask) {
            this.firstTask = firstTask;
        }

        void interruptIfIdle() {
            synchronized (this) {
                if (!busy && thread != Thread.currentThread()) {
                    thread.interrupt();
                }
            }
        }

        boolean isBusy() {
            synchronized (this) {
                return busy;
            }
        }

        public void run() {
            runWorker(this);
        }
    }

    // ---------------------------------------------------------------- construction

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
            BlockingQueue<Runnable> workQueue) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, Executors.defaultThreadFactory(),
                defaultHandler);
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
            BlockingQueue<Runnable> workQueue, ThreadFactory threadFactory) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, threadFactory, defaultHandler);
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
            BlockingQueue<Runnable> workQueue, RejectedExecutionHandler handler) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, Executors.defaultThreadFactory(),
                handler);
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
            BlockingQueue<Runnable> workQueue, ThreadFactory threadFactory, RejectedExecutionHandler handler) {
        if (corePoolSize < 0 || maximumPoolSize <= 0 || maximumPoolSize < corePoolSize || keepAliveTime < 0) {
            throw new IllegalArgumentException();
        }
        if (workQueue == null || threadFactory == null || handler == null) {
            throw new NullPointerException();
        }
        this.corePoolSize = corePoolSize;
        this.maximumPoolSize = maximumPoolSize;
        this.workQueue = workQueue;
        this.keepAliveNanos = unit.toNanos(keepAliveTime);
        this.threadFactory = threadFactory;
        this.handler = handler;
    }

    // ---------------------------------------------------------------- running tasks

    public void execute(Runnable command) {
        if (command == null) {
            throw new NullPointerException();
        }
        if (runState != RUNNING) {
            reject(command);
            return;
        }
        if (poolSize < corePoolSize && addWorker(command, true)) {
            return;
        }
        if (runState == RUNNING && workQueue.offer(command)) {
            if (runState != RUNNING && workQueue.remove(command)) {
                reject(command); // shut down meanwhile
            } else if (poolSize == 0) {
                addWorker(null, false);
            }
            return;
        }
        if (!addWorker(command, false)) {
            reject(command);
        }
    }

    final void reject(Runnable command) {
        handler.rejectedExecution(command, this);
    }

    /**
     * Starts a worker with the first task (or none) when the state and the limit (core or
     * maximum size) allow; after a shutdown only task-less workers that help drain the queue.
     */
    final boolean addWorker(Runnable firstTask, boolean core) {
        Worker w;
        Thread t;
        synchronized (mainLock) {
            int rs = runState;
            if (rs > SHUTDOWN || (rs == SHUTDOWN && (firstTask != null || workQueue.isEmpty()))) {
                return false;
            }
            if (poolSize >= (core ? corePoolSize : maximumPoolSize)) {
                return false;
            }
            w = new Worker(firstTask);
            t = threadFactory.newThread(w);
            if (t == null) {
                return false;
            }
            w.thread = t;
            workers.add(w);
            poolSize++;
            if (poolSize > largestPoolSize) {
                largestPoolSize = poolSize;
            }
        }
        boolean started = false;
        try {
            t.start();
            started = true;
        } finally {
            if (!started) {
                workerDone(w);
            }
        }
        return true;
    }

    private void runWorker(Worker w) {
        Thread thread = Thread.currentThread();
        Runnable task = w.firstTask;
        w.firstTask = null;
        try {
            while (task != null || (task = getTask(w)) != null) {
                synchronized (w) {
                    w.busy = true;
                }
                // An idle-time interrupt must not reach the task; a stop's must.
                if (runState < STOP && Thread.interrupted() && runState >= STOP) {
                    thread.interrupt();
                }
                try {
                    Throwable thrown = null;
                    beforeExecute(thread, task);
                    try {
                        task.run();
                    } catch (RuntimeException e) {
                        thrown = e;
                        throw e;
                    } catch (Error e) {
                        thrown = e;
                        throw e;
                    } catch (Throwable e) {
                        thrown = e;
                        throw new Error(e);
                    } finally {
                        afterExecute(task, thrown);
                    }
                } finally {
                    task = null;
                    w.completedTasks++;
                    synchronized (w) {
                        w.busy = false;
                    }
                }
            }
        } finally {
            workerDone(w);
        }
    }

    /**
     * The next task, or null when the worker is to end; then it has left poolSize already. A
     * worker ends when the pool stops, when the queue is empty after a shutdown, when the pool
     * is above its maximum size, or when a timed wait ran out and a thread above the core size
     * (or any, with core time-outs) may go without leaving queued tasks alone.
     */
    private Runnable getTask(Worker w) {
        boolean timedOut = false;
        for (;;) {
            int rs = runState;
            if (rs >= STOP || (rs == SHUTDOWN && workQueue.isEmpty())) {
                countOut(w);
                return null;
            }
            boolean timed = allowCoreThreadTimeOut || poolSize > corePoolSize;
            if (timed && poolSize <= 1 && !workQueue.isEmpty()) {
                timed = false; // the last thread stays for the queued tasks: no need to poll
            }
            if (poolSize > maximumPoolSize || (timed && timedOut)) {
                synchronized (mainLock) {
                    if ((poolSize > maximumPoolSize || allowCoreThreadTimeOut || poolSize > corePoolSize)
                            && (poolSize > 1 || workQueue.isEmpty())) {
                        countOutLocked(w);
                        return null;
                    }
                }
                timedOut = false;
                continue;
            }
            try {
                Runnable r = timed ? workQueue.poll(keepAliveNanos, TimeUnit.NANOSECONDS) : workQueue.take();
                if (r != null) {
                    return r;
                }
                timedOut = true;
            } catch (InterruptedException e) {
                timedOut = false; // look at the state again
            }
        }
    }

    private void countOut(Worker w) {
        synchronized (mainLock) {
            countOutLocked(w);
        }
    }

    private void countOutLocked(Worker w) {
        if (!w.countedOut) {
            w.countedOut = true;
            poolSize--;
        }
    }

    /** A worker ends, normally or by an exception of its task: replace it when the pool still needs one. */
    private void workerDone(Worker w) {
        boolean replace;
        synchronized (mainLock) {
            boolean abrupt = !w.countedOut;
            countOutLocked(w);
            completedTaskCount += w.completedTasks;
            workers.remove(w);
            int min = allowCoreThreadTimeOut ? 0 : corePoolSize;
            if (min == 0 && !workQueue.isEmpty()) {
                min = 1;
            }
            replace = runState < STOP && (abrupt || poolSize < min);
        }
        tryTerminate();
        if (replace) {
            addWorker(null, false);
        }
    }

    /** Moves to TERMINATED once shut down with an empty queue, or stopped, and no worker is left. */
    final void tryTerminate() {
        synchronized (mainLock) {
            int rs = runState;
            if (rs == RUNNING || rs >= TIDYING || (rs == SHUTDOWN && !workQueue.isEmpty())) {
                return;
            }
            if (poolSize > 0) {
                interruptIdleWorkersLocked(); // let waiting workers see the state
                return;
            }
            runState = TIDYING;
        }
        try {
            terminated();
        } finally {
            synchronized (mainLock) {
                runState = TERMINATED;
                mainLock.notifyAll();
            }
        }
    }

    private void interruptIdleWorkersLocked() {
        for (Worker w : workers) {
            w.interruptIfIdle();
        }
    }

    private void interruptIdleWorkers() {
        synchronized (mainLock) {
            interruptIdleWorkersLocked();
        }
    }

    /** Called by shutdown after the state change, before tryTerminate; ScheduledThreadPoolExecutor drops delayed tasks there. */
    void onShutdown() {
    }

    public void shutdown() {
        synchronized (mainLock) {
            if (runState < SHUTDOWN) {
                runState = SHUTDOWN;
            }
            interruptIdleWorkersLocked();
        }
        onShutdown();
        tryTerminate();
    }

    /** Stops the pool: interrupts every worker and answers the tasks that never started. */
    public List<Runnable> shutdownNow() {
        synchronized (mainLock) {
            if (runState < STOP) {
                runState = STOP;
            }
            for (Worker w : workers) {
                w.thread.interrupt();
            }
        }
        List<Runnable> tasks = drainQueue();
        tryTerminate();
        return tasks;
    }

    private List<Runnable> drainQueue() {
        List<Runnable> tasks = new ArrayList<Runnable>();
        workQueue.drainTo(tasks);
        if (!workQueue.isEmpty()) {
            // a queue whose drainTo leaves some behind (a delay queue): take them one by one
            for (Object r : workQueue.toArray()) {
                if (workQueue.remove(r)) {
                    tasks.add((Runnable) r);
                }
            }
        }
        return tasks;
    }

    public boolean isShutdown() {
        return runState != RUNNING;
    }

    public boolean isTerminating() {
        int rs = runState;
        return rs != RUNNING && rs != TERMINATED;
    }

    public boolean isTerminated() {
        return runState == TERMINATED;
    }

    /** The state allows a task of this kind to run: any while running, delayed ones after a shutdown when asked. */
    final boolean isRunningOrShutdown(boolean shutdownOK) {
        int rs = runState;
        return rs == RUNNING || (rs == SHUTDOWN && shutdownOK);
    }

    public boolean awaitTermination(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        synchronized (mainLock) {
            long deadline = System.nanoTime() + nanos;
            while (runState != TERMINATED) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(mainLock, left);
            }
            return true;
        }
    }

    protected void finalize() {
        shutdown();
    }

    // ---------------------------------------------------------------- settings

    public void setThreadFactory(ThreadFactory threadFactory) {
        if (threadFactory == null) {
            throw new NullPointerException();
        }
        this.threadFactory = threadFactory;
    }

    public ThreadFactory getThreadFactory() {
        return threadFactory;
    }

    public void setRejectedExecutionHandler(RejectedExecutionHandler handler) {
        if (handler == null) {
            throw new NullPointerException();
        }
        this.handler = handler;
    }

    public RejectedExecutionHandler getRejectedExecutionHandler() {
        return handler;
    }

    /** A smaller size lets extra threads end once idle; a larger one starts threads for queued tasks. */
    public void setCorePoolSize(int corePoolSize) {
        if (corePoolSize < 0) {
            throw new IllegalArgumentException();
        }
        int delta;
        synchronized (mainLock) {
            delta = corePoolSize - this.corePoolSize;
            this.corePoolSize = corePoolSize;
            if (poolSize > corePoolSize) {
                interruptIdleWorkersLocked();
            }
        }
        if (delta > 0) {
            int k = Math.min(delta, workQueue.size());
            while (k-- > 0 && addWorker(null, true)) {
                if (workQueue.isEmpty()) {
                    break;
                }
            }
        }
    }

    public int getCorePoolSize() {
        return corePoolSize;
    }

    public boolean prestartCoreThread() {
        return addWorker(null, true);
    }

    public int prestartAllCoreThreads() {
        int n = 0;
        while (addWorker(null, true)) {
            n++;
        }
        return n;
    }

    public boolean allowsCoreThreadTimeOut() {
        return allowCoreThreadTimeOut;
    }

    public void allowCoreThreadTimeOut(boolean value) {
        if (value && keepAliveNanos <= 0) {
            throw new IllegalArgumentException("Core threads must have nonzero keep alive times");
        }
        allowCoreThreadTimeOut = value;
        if (value) {
            interruptIdleWorkers();
        }
    }

    public void setMaximumPoolSize(int maximumPoolSize) {
        if (maximumPoolSize <= 0 || maximumPoolSize < corePoolSize) {
            throw new IllegalArgumentException();
        }
        synchronized (mainLock) {
            this.maximumPoolSize = maximumPoolSize;
            if (poolSize > maximumPoolSize) {
                interruptIdleWorkersLocked();
            }
        }
    }

    public int getMaximumPoolSize() {
        return maximumPoolSize;
    }

    public void setKeepAliveTime(long time, TimeUnit unit) {
        if (time < 0) {
            throw new IllegalArgumentException();
        }
        if (time == 0 && allowCoreThreadTimeOut) {
            throw new IllegalArgumentException("Core threads must have nonzero keep alive times");
        }
        long nanos = unit.toNanos(time);
        long delta = nanos - keepAliveNanos;
        keepAliveNanos = nanos;
        if (delta < 0) {
            interruptIdleWorkers();
        }
    }

    public long getKeepAliveTime(TimeUnit unit) {
        return unit.convert(keepAliveNanos, TimeUnit.NANOSECONDS);
    }

    // ---------------------------------------------------------------- the queue and statistics

    public BlockingQueue<Runnable> getQueue() {
        return workQueue;
    }

    public boolean remove(Runnable task) {
        boolean removed = workQueue.remove(task);
        tryTerminate();
        return removed;
    }

    /** Drops cancelled futures from the queue. */
    public void purge() {
        try {
            Iterator<Runnable> it = workQueue.iterator();
            while (it.hasNext()) {
                Runnable r = it.next();
                if (r instanceof Future<?> && ((Future<?>) r).isCancelled()) {
                    it.remove();
                }
            }
        } catch (java.util.ConcurrentModificationException e) {
            // a queue whose iterator does not stand changes: go over a copy
            for (Object r : workQueue.toArray()) {
                if (r instanceof Future<?> && ((Future<?>) r).isCancelled()) {
                    workQueue.remove(r);
                }
            }
        }
        tryTerminate();
    }

    public int getPoolSize() {
        return runState >= TIDYING ? 0 : poolSize;
    }

    public int getActiveCount() {
        synchronized (mainLock) {
            int n = 0;
            for (Worker w : workers) {
                if (w.isBusy()) {
                    n++;
                }
            }
            return n;
        }
    }

    public int getLargestPoolSize() {
        synchronized (mainLock) {
            return largestPoolSize;
        }
    }

    public long getTaskCount() {
        synchronized (mainLock) {
            long n = completedTaskCount;
            for (Worker w : workers) {
                n += w.completedTasks;
                if (w.isBusy()) {
                    n++;
                }
            }
            return n + workQueue.size();
        }
    }

    public long getCompletedTaskCount() {
        synchronized (mainLock) {
            long n = completedTaskCount;
            for (Worker w : workers) {
                n += w.completedTasks;
            }
            return n;
        }
    }

    // ---------------------------------------------------------------- hooks

    protected void beforeExecute(Thread t, Runnable r) {
    }

    protected void afterExecute(Runnable r, Throwable t) {
    }

    protected void terminated() {
    }

    // ---------------------------------------------------------------- rejection policies

    /** Runs the task in the thread that called execute, unless the executor is shut down. */
    public static class CallerRunsPolicy implements RejectedExecutionHandler {
        public CallerRunsPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            if (!e.isShutdown()) {
                r.run();
            }
        }
    }

    /** Throws RejectedExecutionException. */
    public static class AbortPolicy implements RejectedExecutionHandler {
        public AbortPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            throw new RejectedExecutionException("Task " + r + " rejected from " + e);
        }
    }

    /** Drops the task. */
    public static class DiscardPolicy implements RejectedExecutionHandler {
        public DiscardPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
        }
    }

    /** Drops the oldest queued task and tries again, unless the executor is shut down. */
    public static class DiscardOldestPolicy implements RejectedExecutionHandler {
        public DiscardOldestPolicy() {
        }

        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            if (!e.isShutdown()) {
                e.getQueue().poll();
                e.execute(r);
            }
        }
    }
}
