/*
 * A barrier that a fixed number of parties wait at until all have arrived; then the optional
 * action runs in the last thread to arrive and the barrier starts a new generation. An
 * interrupt, a time-out or a throwing action breaks the generation: its waiters get
 * BrokenBarrierException, and so does every later arrival until reset. One monitor guards it.
 */
package java.util.concurrent;

public class CyclicBarrier {
    /** One use of the barrier; the object changes when it trips or is reset. */
    private static final class Generation {
        boolean broken;
    }

    private final Object lock = new Object();
    private final int parties;
    private final Runnable barrierCommand;
    private Generation generation = new Generation(); // guarded by lock
    private int count;                                // parties still to arrive; guarded by lock

    public CyclicBarrier(int parties, Runnable barrierAction) {
        if (parties <= 0) {
            throw new IllegalArgumentException();
        }
        this.parties = parties;
        this.count = parties;
        this.barrierCommand = barrierAction;
    }

    public CyclicBarrier(int parties) {
        this(parties, null);
    }

    /** The caller holds the lock. */
    private void nextGeneration() {
        lock.notifyAll();
        count = parties;
        generation = new Generation();
    }

    /** The caller holds the lock. */
    private void breakBarrier() {
        generation.broken = true;
        count = parties;
        lock.notifyAll();
    }

    private int dowait(boolean timed, long nanos) throws InterruptedException, BrokenBarrierException,
            TimeoutException {
        synchronized (lock) {
            Generation g = generation;
            if (g.broken) {
                throw new BrokenBarrierException();
            }
            if (Thread.interrupted()) {
                breakBarrier();
                throw new InterruptedException();
            }
            int index = --count;
            if (index == 0) {
                boolean ranAction = false;
                try {
                    if (barrierCommand != null) {
                        barrierCommand.run();
                    }
                    ranAction = true;
                    nextGeneration();
                    return 0;
                } finally {
                    if (!ranAction) {
                        breakBarrier();
                    }
                }
            }
            long deadline = timed ? System.nanoTime() + nanos : 0L;
            for (;;) {
                try {
                    if (!timed) {
                        lock.wait();
                    } else {
                        long left = deadline - System.nanoTime();
                        if (left > 0) {
                            TimeUnit.NANOSECONDS.timedWait(lock, left);
                        }
                    }
                } catch (InterruptedException e) {
                    if (g == generation && !g.broken) {
                        breakBarrier();
                        throw e;
                    }
                    // the generation is over anyway: keep the interrupt for later
                    Thread.currentThread().interrupt();
                }
                if (g.broken) {
                    throw new BrokenBarrierException();
                }
                if (g != generation) {
                    return index;
                }
                if (timed && deadline - System.nanoTime() <= 0) {
                    breakBarrier();
                    throw new TimeoutException();
                }
            }
        }
    }

    public int getParties() {
        return parties;
    }

    /** Waits for all parties; answers the arrival index, parties - 1 for the first and 0 for the last. */
    public int await() throws InterruptedException, BrokenBarrierException {
        try {
            return dowait(false, 0L);
        } catch (TimeoutException e) {
            throw new Error(e); // not timed: cannot happen
        }
    }

    public int await(long timeout, TimeUnit unit) throws InterruptedException, BrokenBarrierException,
            TimeoutException {
        return dowait(true, unit.toNanos(timeout));
    }

    public boolean isBroken() {
        synchronized (lock) {
            return generation.broken;
        }
    }

    /** Breaks the current generation for its waiters and starts a new one. */
    public void reset() {
        synchronized (lock) {
            breakBarrier();
            nextGeneration();
        }
    }

    public int getNumberWaiting() {
        synchronized (lock) {
            return parties - count;
        }
    }
}
