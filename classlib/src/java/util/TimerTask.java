/* A task for a Timer, run once or repeatedly. Its state is guarded by its lock. */
package java.util;

public abstract class TimerTask implements Runnable {
    static final int VIRGIN = 0;
    static final int SCHEDULED = 1;
    static final int EXECUTED = 2;
    static final int CANCELLED = 3;

    final Object lock = new Object();
    int state = VIRGIN;
    /** The next run, in System.currentTimeMillis terms; valid once scheduled. */
    long nextExecutionTime;
    /** 0: once; positive: fixed rate; negative: fixed delay of -period. */
    long period;

    protected TimerTask() {
    }

    public abstract void run();

    /** True when this stops a run that was due: a one-time task not yet run, or a repeating task. */
    public boolean cancel() {
        synchronized (lock) {
            boolean prevented = state == SCHEDULED;
            state = CANCELLED;
            return prevented;
        }
    }

    /** The time the most recent run was due (the run under way, when called from run). */
    public long scheduledExecutionTime() {
        synchronized (lock) {
            return period < 0 ? nextExecutionTime + period : nextExecutionTime - period;
        }
    }
}
