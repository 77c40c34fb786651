/*
 * The base of locks and latches: an int state changed by compare-and-swap, and a FIFO queue of
 * parked threads. The queue and the condition queues are guarded by the monitor of a private
 * object (never the synchronizer itself, which callers may lock); the state never is.
 *
 * Wake-up rule: only the first queued node tries to acquire. Whoever may have made the state
 * available (a release, a cancelled first node, a shared acquire that may propagate) unparks
 * the first node; a parked thread re-checks everything when it wakes, so extra wake-ups cost
 * a loop, never correctness. A node enters the queue before its thread tries once more, so a
 * release that finds the queue empty happened before that try.
 */
package java.util.concurrent.locks;

import java.util.ArrayList;
import java.util.Collection;
import java.util.Date;
import java.util.concurrent.TimeUnit;

import sun.misc.Unsafe;

public abstract class AbstractQueuedSynchronizer extends AbstractOwnableSynchronizer implements java.io.Serializable {
    private static final long serialVersionUID = 7373984972572414691L;
    private static final Unsafe unsafe = Unsafe.getUnsafe();
    private static final long stateOffset;
    private static final long queueLockOffset;

    static {
        try {
            stateOffset = unsafe.objectFieldOffset(AbstractQueuedSynchronizer.class.getDeclaredField("state"));
            queueLockOffset = unsafe.objectFieldOffset(
                    AbstractQueuedSynchronizer.class.getDeclaredField("queueLock"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    // Node.where
    static final int IN_SYNC = 1;      // on the synchronizer's queue
    static final int IN_CONDITION = 2; // on a condition's queue
    static final int GONE = 0;         // on neither

    /** One waiting thread (of either synchronizer); links and where are guarded by the queue lock. */
    static final class Node {
        final Thread thread;
        final boolean shared;
        Node prev;
        Node next;
        int where;

        Node(Thread thread, boolean shared) {
            this.thread = thread;
            this.shared = shared;
        }
    }

    private volatile int state;
    private transient volatile Object queueLock; // made on first use
    private transient volatile Node head;        // first queued node; written under the queue lock
    private transient Node tail;
    private transient boolean contended;         // some thread has ever queued

    protected AbstractQueuedSynchronizer() {
    }

    protected final int getState() {
        return state;
    }

    protected final void setState(int newState) {
        unsafe.putIntVolatile(this, stateOffset, newState);
    }

    protected final boolean compareAndSetState(int expect, int update) {
        return unsafe.compareAndSwapInt(this, stateOffset, expect, update);
    }

    // ------------------------------------------------------------------ the queue

    private Object queueLock() {
        Object lock = queueLock;
        if (lock == null) {
            unsafe.compareAndSwapObject(this, queueLockOffset, null, new Object());
            lock = queueLock;
        }
        return lock;
    }

    /** Appends; the caller holds the queue lock. */
    private void enqueueLocked(Node node) {
        node.where = IN_SYNC;
        node.next = null;
        node.prev = tail;
        if (tail == null) {
            head = node;
        } else {
            tail.next = node;
        }
        tail = node;
        contended = true;
    }

    /** Unlinks a node that is on the queue; the caller holds the queue lock. */
    private void unlinkLocked(Node node) {
        if (node.prev == null) {
            head = node.next;
        } else {
            node.prev.next = node.next;
        }
        if (node.next == null) {
            tail = node.prev;
        } else {
            node.next.prev = node.prev;
        }
        node.prev = null;
        node.next = null;
        node.where = GONE;
    }

    private Node enqueue(boolean shared) {
        Node node = new Node(Thread.currentThread(), shared);
        synchronized (queueLock()) {
            enqueueLocked(node);
        }
        return node;
    }

    private static void wake(Node node) {
        if (node != null) {
            LockSupport.unpark(node.thread);
        }
    }

    private void wakeFirst() {
        wake(head);
    }

    /** Takes a node that acquired off the queue; a shared one passes the wake-up on to a shared successor. */
    private void leaveAcquired(Node node) {
        Node next;
        synchronized (queueLock()) {
            unlinkLocked(node);
            next = head;
        }
        if (node.shared && next != null && next.shared) {
            wake(next);
        }
    }

    /** Takes a node that gives up off the queue; when it was first, the next one gets its turn. */
    private void leaveCancelled(Node node) {
        Node next = null;
        synchronized (queueLock()) {
            if (node.where == IN_SYNC) {
                boolean wasFirst = head == node;
                unlinkLocked(node);
                if (wasFirst) {
                    next = head;
                }
            }
        }
        wake(next);
    }

    private boolean tryAcquireAs(Node node, int arg) {
        return node.shared ? tryAcquireShared(arg) >= 0 : tryAcquire(arg);
    }

    // Modes of acquireQueued
    private static final int UNINTERRUPTIBLE = 0;
    private static final int INTERRUPTIBLE = 1;
    private static final int TIMED = 2; // interruptible with a deadline

    /**
     * Waits on the queue until the node's thread acquires. Answers false only on time-out; an
     * interrupt in the uninterruptible mode is set again on return, in the others it throws.
     */
    private boolean acquireQueued(Node node, int arg, int mode, long nanos) throws InterruptedException {
        long deadline = mode == TIMED ? System.nanoTime() + nanos : 0L;
        boolean interrupted = false;
        boolean done = false;
        try {
            for (;;) {
                if (head == node && tryAcquireAs(node, arg)) {
                    done = true;
                    leaveAcquired(node);
                    return true;
                }
                if (mode == TIMED) {
                    long left = deadline - System.nanoTime();
                    if (left <= 0) {
                        return false;
                    }
                    LockSupport.parkNanos(node.thread, this, left);
                } else {
                    LockSupport.park(node.thread, this);
                }
                if (Thread.interrupted()) {
                    if (mode != UNINTERRUPTIBLE) {
                        throw new InterruptedException();
                    }
                    interrupted = true;
                }
            }
        } finally {
            if (!done) {
                leaveCancelled(node);
            }
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
        }
    }

    private static void uninterruptible(AbstractQueuedSynchronizer sync, Node node, int arg) {
        try {
            sync.acquireQueued(node, arg, UNINTERRUPTIBLE, 0L);
        } catch (InterruptedException e) {
            throw new Error(e); // the uninterruptible mode never throws it
        }
    }

    // ------------------------------------------------------------------ what subclasses define

    protected boolean tryAcquire(int arg) {
        throw new UnsupportedOperationException();
    }

    protected boolean tryRelease(int arg) {
        throw new UnsupportedOperationException();
    }

    protected int tryAcquireShared(int arg) {
        throw new UnsupportedOperationException();
    }

    protected boolean tryReleaseShared(int arg) {
        throw new UnsupportedOperationException();
    }

    protected boolean isHeldExclusively() {
        throw new UnsupportedOperationException();
    }

    // ------------------------------------------------------------------ acquiring and releasing

    public final void acquire(int arg) {
        if (!tryAcquire(arg)) {
            uninterruptible(this, enqueue(false), arg);
        }
    }

    public final void acquireInterruptibly(int arg) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        if (!tryAcquire(arg)) {
            acquireQueued(enqueue(false), arg, INTERRUPTIBLE, 0L);
        }
    }

    public final boolean tryAcquireNanos(int arg, long nanosTimeout) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        if (tryAcquire(arg)) {
            return true;
        }
        if (nanosTimeout <= 0) {
            return false;
        }
        return acquireQueued(enqueue(false), arg, TIMED, nanosTimeout);
    }

    public final boolean release(int arg) {
        if (tryRelease(arg)) {
            wakeFirst();
            return true;
        }
        return false;
    }

    public final void acquireShared(int arg) {
        if (tryAcquireShared(arg) < 0) {
            uninterruptible(this, enqueue(true), arg);
        }
    }

    public final void acquireSharedInterruptibly(int arg) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        if (tryAcquireShared(arg) < 0) {
            acquireQueued(enqueue(true), arg, INTERRUPTIBLE, 0L);
        }
    }

    public final boolean tryAcquireSharedNanos(int arg, long nanosTimeout) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        if (tryAcquireShared(arg) >= 0) {
            return true;
        }
        if (nanosTimeout <= 0) {
            return false;
        }
        return acquireQueued(enqueue(true), arg, TIMED, nanosTimeout);
    }

    public final boolean releaseShared(int arg) {
        if (tryReleaseShared(arg)) {
            wakeFirst();
            return true;
        }
        return false;
    }

    // ------------------------------------------------------------------ looking at the queue

    public final boolean hasQueuedThreads() {
        return head != null;
    }

    public final boolean hasContended() {
        return contended;
    }

    public final Thread getFirstQueuedThread() {
        Node first = head;
        return first == null ? null : first.thread;
    }

    /** Whether a thread other than the caller is first in the queue (fair acquiring yields to it). */
    final boolean hasQueuedPredecessors() {
        Node first = head;
        return first != null && first.thread != Thread.currentThread();
    }

    /** Whether the first queued thread waits to acquire exclusively (readers let it go first). */
    final boolean apparentlyFirstQueuedIsExclusive() {
        Node first = head;
        return first != null && !first.shared && first.thread != Thread.currentThread();
    }

    public final boolean isQueued(Thread thread) {
        if (thread == null) {
            throw new NullPointerException();
        }
        synchronized (queueLock()) {
            for (Node n = head; n != null; n = n.next) {
                if (n.thread == thread) {
                    return true;
                }
            }
        }
        return false;
    }

    public final int getQueueLength() {
        int count = 0;
        synchronized (queueLock()) {
            for (Node n = head; n != null; n = n.next) {
                count++;
            }
        }
        return count;
    }

    private Collection<Thread> queuedThreads(int which) { // 0 all, 1 exclusive, 2 shared
        ArrayList<Thread> list = new ArrayList<Thread>();
        synchronized (queueLock()) {
            for (Node n = head; n != null; n = n.next) {
                if (which == 0 || (which == 2) == n.shared) {
                    list.add(n.thread);
                }
            }
        }
        return list;
    }

    public final Collection<Thread> getQueuedThreads() {
        return queuedThreads(0);
    }

    public final Collection<Thread> getExclusiveQueuedThreads() {
        return queuedThreads(1);
    }

    public final Collection<Thread> getSharedQueuedThreads() {
        return queuedThreads(2);
    }

    public String toString() {
        return super.toString() + "[State = " + getState() + ", " + (hasQueuedThreads() ? "non" : "")
                + "empty queue]";
    }

    // ------------------------------------------------------------------ conditions

    public final boolean owns(ConditionObject condition) {
        if (condition == null) {
            throw new NullPointerException();
        }
        return condition.isOwnedBy(this);
    }

    private ConditionObject checkOwned(ConditionObject condition) {
        if (!owns(condition)) {
            throw new IllegalArgumentException("Not owner");
        }
        return condition;
    }

    public final boolean hasWaiters(ConditionObject condition) {
        return checkOwned(condition).hasWaiters();
    }

    public final int getWaitQueueLength(ConditionObject condition) {
        return checkOwned(condition).getWaitQueueLength();
    }

    public final Collection<Thread> getWaitingThreads(ConditionObject condition) {
        return checkOwned(condition).getWaitingThreads();
    }

    /**
     * A condition of an exclusive synchronizer. Waiters queue here while they wait; a signal
     * moves the first one onto the synchronizer's queue, where it reacquires with the state it
     * had released. Its queue is guarded by the synchronizer's queue lock.
     */
    public class ConditionObject implements Condition, java.io.Serializable {
        private static final long serialVersionUID = 1173984872572414699L;
        private transient Node firstWaiter;
        private transient Node lastWaiter;

        public ConditionObject() {
        }

        final boolean isOwnedBy(AbstractQueuedSynchronizer sync) {
            return sync == AbstractQueuedSynchronizer.this;
        }

        private void checkHeld() {
            if (!isHeldExclusively()) {
                throw new IllegalMonitorStateException();
            }
        }

        private void unlinkWaiterLocked(Node node) {
            if (node.prev == null) {
                firstWaiter = node.next;
            } else {
                node.prev.next = node.next;
            }
            if (node.next == null) {
                lastWaiter = node.prev;
            } else {
                node.next.prev = node.prev;
            }
            node.prev = null;
            node.next = null;
            node.where = GONE;
        }

        /** Queues the caller, then releases the whole state; answers that state. */
        private int startWaiting(Node node) {
            checkHeld();
            synchronized (queueLock()) {
                node.where = IN_CONDITION;
                node.prev = lastWaiter;
                if (lastWaiter == null) {
                    firstWaiter = node;
                } else {
                    lastWaiter.next = node;
                }
                lastWaiter = node;
            }
            int saved = getState();
            boolean released = false;
            try {
                released = release(saved);
            } finally {
                if (!released) {
                    synchronized (queueLock()) {
                        if (node.where == IN_CONDITION) {
                            unlinkWaiterLocked(node);
                        }
                    }
                }
            }
            if (!released) {
                throw new IllegalMonitorStateException();
            }
            return saved;
        }

        /**
         * The waiter stops waiting by itself (interrupt or time-out): true when it moved itself
         * onto the synchronizer's queue, false when a signal had already moved it.
         */
        private boolean stopWaiting(Node node) {
            synchronized (queueLock()) {
                if (node.where != IN_CONDITION) {
                    return false;
                }
                unlinkWaiterLocked(node);
                enqueueLocked(node);
                return true;
            }
        }

        private boolean signalled(Node node) {
            synchronized (queueLock()) {
                return node.where != IN_CONDITION;
            }
        }

        /** Reacquires with the saved state, whatever interrupts arrive; answers whether one did. */
        private boolean reacquire(Node node, int saved) {
            boolean interrupted = false;
            uninterruptible(AbstractQueuedSynchronizer.this, node, saved);
            if (Thread.interrupted()) {
                interrupted = true;
            }
            return interrupted;
        }

        public final void await() throws InterruptedException {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            Node node = new Node(Thread.currentThread(), false);
            int saved = startWaiting(node);
            boolean cancelled = false;
            boolean interrupted = false;
            while (!signalled(node)) {
                LockSupport.park(node.thread, this);
                if (Thread.interrupted()) {
                    cancelled = stopWaiting(node);
                    interrupted = true;
                    break;
                }
            }
            if (reacquire(node, saved)) {
                interrupted = true;
            }
            if (cancelled) {
                throw new InterruptedException();
            }
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
        }

        public final void awaitUninterruptibly() {
            Node node = new Node(Thread.currentThread(), false);
            int saved = startWaiting(node);
            boolean interrupted = false;
            while (!signalled(node)) {
                LockSupport.park(node.thread, this);
                if (Thread.interrupted()) {
                    interrupted = true;
                }
            }
            if (reacquire(node, saved) || interrupted) {
                Thread.currentThread().interrupt();
            }
        }

        /**
         * Waits until signalled, interrupted or the deadline (System.nanoTime, or with millis
         * System.currentTimeMillis) passes; answers whether the deadline passed first.
         */
        private boolean awaitDeadline(long deadline, boolean millis) throws InterruptedException {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            Node node = new Node(Thread.currentThread(), false);
            int saved = startWaiting(node);
            boolean cancelled = false;
            boolean timedOut = false;
            boolean interrupted = false;
            while (!signalled(node)) {
                long left = millis ? deadline - System.currentTimeMillis() : deadline - System.nanoTime();
                if (left <= 0) {
                    timedOut = stopWaiting(node);
                    break;
                }
                if (millis) {
                    LockSupport.parkUntil(node.thread, this, deadline);
                } else {
                    LockSupport.parkNanos(node.thread, this, left);
                }
                if (Thread.interrupted()) {
                    cancelled = stopWaiting(node);
                    interrupted = true;
                    break;
                }
            }
            if (reacquire(node, saved)) {
                interrupted = true;
            }
            if (cancelled) {
                throw new InterruptedException();
            }
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
            return timedOut;
        }

        public final long awaitNanos(long nanosTimeout) throws InterruptedException {
            long deadline = System.nanoTime() + nanosTimeout;
            awaitDeadline(deadline, false);
            return deadline - System.nanoTime();
        }

        public final boolean await(long time, TimeUnit unit) throws InterruptedException {
            return !awaitDeadline(System.nanoTime() + unit.toNanos(time), false);
        }

        public final boolean awaitUntil(Date deadline) throws InterruptedException {
            if (deadline == null) {
                throw new NullPointerException();
            }
            return !awaitDeadline(deadline.getTime(), true);
        }

        public final void signal() {
            checkHeld();
            synchronized (queueLock()) {
                Node node = firstWaiter;
                if (node != null) {
                    unlinkWaiterLocked(node);
                    enqueueLocked(node);
                }
            }
        }

        public final void signalAll() {
            checkHeld();
            synchronized (queueLock()) {
                while (firstWaiter != null) {
                    Node node = firstWaiter;
                    unlinkWaiterLocked(node);
                    enqueueLocked(node);
                }
            }
        }

        protected final boolean hasWaiters() {
            checkHeld();
            synchronized (queueLock()) {
                return firstWaiter != null;
            }
        }

        protected final int getWaitQueueLength() {
            checkHeld();
            int count = 0;
            synchronized (queueLock()) {
                for (Node n = firstWaiter; n != null; n = n.next) {
                    count++;
                }
            }
            return count;
        }

        protected final Collection<Thread> getWaitingThreads() {
            checkHeld();
            ArrayList<Thread> list = new ArrayList<Thread>();
            synchronized (queueLock()) {
                for (Node n = firstWaiter; n != null; n = n.next) {
                    list.add(n.thread);
                }
            }
            return list;
        }
    }
}
