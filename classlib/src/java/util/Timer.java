/*
 * Runs TimerTasks on one background thread, in order of their due times. A task that throws
 * ends the thread and cancels the timer. The thread also ends once the timer is cancelled, or
 * unreachable with nothing left to run. Lock order: the queue, then a task's lock.
 */
package java.util;

public class Timer {
    private static int serialNumber;

    private final TaskQueue queue = new TaskQueue();
    private final TimerThread thread;

    /** When this is finalized the timer is unreachable: the thread may end once the queue is empty. */
    private final Object threadReaper = new Object() {
        protected void finalize() {
            synchronized (queue) {
                queue.acceptsTasks = false;
                queue.notify();
            }
        }
    };

    private static synchronized int nextSerialNumber() {
        return serialNumber++;
    }

    public Timer() {
        this("Timer-" + nextSerialNumber(), false);
    }

    public Timer(boolean isDaemon) {
        this("Timer-" + nextSerialNumber(), isDaemon);
    }

    public Timer(String name) {
        this(name, false);
    }

    public Timer(String name, boolean isDaemon) {
        thread = new TimerThread(name, queue);
        thread.setDaemon(isDaemon);
        thread.start();
    }

    public void schedule(TimerTask task, long delay) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        sched(task, System.currentTimeMillis() + delay, 0);
    }

    public void schedule(TimerTask task, Date time) {
        sched(task, time.getTime(), 0);
    }

    public void schedule(TimerTask task, long delay, long period) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        sched(task, System.currentTimeMillis() + delay, -period);
    }

    public void schedule(TimerTask task, Date firstTime, long period) {
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        sched(task, firstTime.getTime(), -period);
    }

    public void scheduleAtFixedRate(TimerTask task, long delay, long period) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        sched(task, System.currentTimeMillis() + delay, period);
    }

    public void scheduleAtFixedRate(TimerTask task, Date firstTime, long period) {
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        sched(task, firstTime.getTime(), period);
    }

    private void sched(TimerTask task, long time, long period) {
        if (time < 0) {
            throw new IllegalArgumentException("Illegal execution time.");
        }
        synchronized (queue) {
            if (!queue.acceptsTasks) {
                throw new IllegalStateException("Timer already cancelled.");
            }
            synchronized (task.lock) {
                if (task.state != TimerTask.VIRGIN) {
                    throw new IllegalStateException("Task already scheduled or cancelled");
                }
                task.nextExecutionTime = time;
                task.period = period;
                task.state = TimerTask.SCHEDULED;
            }
            queue.add(task);
            if (queue.first() == task) {
                queue.notify();
            }
        }
    }

    /** Ends the timer: tasks not yet run are dropped, a task under way completes. */
    public void cancel() {
        synchronized (queue) {
            queue.acceptsTasks = false;
            queue.clear();
            queue.notify();
        }
    }

    /** Removes cancelled tasks from the queue; answers how many. */
    public int purge() {
        synchronized (queue) {
            return queue.removeCancelled();
        }
    }

    /** The scheduled tasks, ordered by due time (earliest first). Guarded by itself. */
    static final class TaskQueue {
        boolean acceptsTasks = true;
        private final ArrayList<TimerTask> tasks = new ArrayList<TimerTask>();

        void add(TimerTask task) {
            int i = tasks.size();
            while (i > 0 && tasks.get(i - 1).nextExecutionTime > task.nextExecutionTime) {
                i--;
            }
            tasks.add(i, task);
        }

        TimerTask first() {
            return tasks.get(0);
        }

        boolean isEmpty() {
            return tasks.isEmpty();
        }

        void removeFirst() {
            tasks.remove(0);
        }

        void clear() {
            tasks.clear();
        }

        int removeCancelled() {
            int removed = 0;
            for (Iterator<TimerTask> it = tasks.iterator(); it.hasNext();) {
                TimerTask task = it.next();
                synchronized (task.lock) {
                    if (task.state == TimerTask.CANCELLED) {
                        it.remove();
                        removed++;
                    }
                }
            }
            return removed;
        }
    }

    static final class TimerThread extends Thread {
        private final TaskQueue queue;

        TimerThread(String name, TaskQueue queue) {
            super(name);
            this.queue = queue;
        }

        public void run() {
            try {
                mainLoop();
            } finally {
                // reached by a task's exception too: the timer takes no more tasks
                synchronized (queue) {
                    queue.acceptsTasks = false;
                    queue.clear();
                }
            }
        }

        private void mainLoop() {
            while (true) {
                TimerTask task;
                boolean due;
                try {
                    synchronized (queue) {
                        while (queue.isEmpty() && queue.acceptsTasks) {
                            queue.wait();
                        }
                        if (queue.isEmpty()) {
                            return;
                        }
                        task = queue.first();
                        long now;
                        long time;
                        synchronized (task.lock) {
                            if (task.state == TimerTask.CANCELLED) {
                                queue.removeFirst();
                                continue;
                            }
                            now = System.currentTimeMillis();
                            time = task.nextExecutionTime;
                            due = time <= now;
                            if (due) {
                                queue.removeFirst();
                                if (task.period == 0) {
                                    task.state = TimerTask.EXECUTED;
                                } else {
                                    task.nextExecutionTime = task.period < 0 ? now - task.period
                                            : time + task.period;
                                    queue.add(task);
                                }
                            }
                        }
                        if (!due) {
                            queue.wait(time - now);
                        }
                    }
                    if (due) {
                        task.run();
                    }
                } catch (InterruptedException e) {
                    // spurious: look at the queue again
                }
            }
        }
    }
}
