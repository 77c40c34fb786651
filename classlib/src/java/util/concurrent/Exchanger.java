/*
 * A meeting point where two threads swap objects. The first to arrive leaves its object in
 * the slot and waits on its own node; the second takes it, leaves its own in the node and
 * wakes the first. Lock order: the exchanger's lock, then a node.
 */
package java.util.concurrent;

public class Exchanger<V> {
    private static final class Node {
        final Object item;
        Object reply;       // guarded by the node's monitor
        boolean done;       // guarded by the node's monitor

        Node(Object item) {
            this.item = item;
        }
    }

    private final Object lock = new Object();
    private Node slot; // a waiting thread's node; guarded by lock

    public Exchanger() {
    }

    private V doExchange(V x, boolean timed, long nanos) throws InterruptedException, TimeoutException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        Node mine;
        synchronized (lock) {
            Node other = slot;
            if (other != null) {
                slot = null;
                synchronized (other) {
                    other.reply = x;
                    other.done = true;
                    other.notify();
                }
                return (V) other.item;
            }
            if (timed && nanos <= 0) {
                throw new TimeoutException();
            }
            mine = new Node(x);
            slot = mine;
        }
        boolean interrupted = false;
        long deadline = timed ? System.nanoTime() + nanos : 0L;
        synchronized (mine) {
            while (!mine.done) {
                long left = timed ? deadline - System.nanoTime() : 0L;
                if (timed && left <= 0) {
                    break;
                }
                try {
                    if (timed) {
                        TimeUnit.NANOSECONDS.timedWait(mine, left);
                    } else {
                        mine.wait();
                    }
                } catch (InterruptedException e) {
                    interrupted = true;
                    break;
                }
            }
        }
        synchronized (lock) {
            synchronized (mine) {
                if (mine.done) {
                    if (interrupted) {
                        Thread.currentThread().interrupt(); // matched all the same
                    }
                    return (V) mine.reply;
                }
                if (slot == mine) {
                    slot = null;
                }
            }
        }
        if (interrupted) {
            throw new InterruptedException();
        }
        throw new TimeoutException();
    }

    public V exchange(V x) throws InterruptedException {
        try {
            return doExchange(x, false, 0L);
        } catch (TimeoutException e) {
            throw new Error(e); // not timed: cannot happen
        }
    }

    public V exchange(V x, long timeout, TimeUnit unit) throws InterruptedException, TimeoutException {
        return doExchange(x, true, unit.toNanos(timeout));
    }
}
