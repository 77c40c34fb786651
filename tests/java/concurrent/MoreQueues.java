import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Iterator;
import java.util.List;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.LinkedBlockingDeque;
import java.util.concurrent.PriorityBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLong;

// ConcurrentLinkedQueue, LinkedBlockingDeque and PriorityBlockingQueue: their operations over
// a table of cases, errors, time-outs, iteration while changing, serialization, and threads
// moving items through ConcurrentLinkedQueue with nothing lost.
public class MoreQueues {
    interface Case {
        Object run(Queue<Integer> q) throws Exception;
    }

    static void check(String name, Queue<Integer> q, Case c) {
        q.clear();
        q.addAll(Arrays.asList(5, 3, 8, 3));
        String result;
        try {
            result = String.valueOf(c.run(q));
        } catch (Exception e) {
            result = e.getClass().getName();
        }
        Object[] rest = q.toArray();
        if (q instanceof PriorityBlockingQueue) {
            Arrays.sort(rest); // its iteration order is not specified
        }
        System.out.println(name + ": " + result + " -> " + Arrays.toString(rest) + " size " + q.size());
    }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    static final Case[] COMMON = {
        new Case() { public Object run(Queue<Integer> q) { return q.poll() + " " + q.peek() + " " + q.element(); } },
        new Case() { public Object run(Queue<Integer> q) { return q.remove(3) + " " + q.remove(7) + " " + q.contains(8) + " " + q.contains(null); } },
        new Case() { public Object run(Queue<Integer> q) { return q.offer(null); } },
        new Case() { public Object run(Queue<Integer> q) { q.clear(); return q.poll() + " " + q.peek() + " " + q.isEmpty(); } },
        new Case() { public Object run(Queue<Integer> q) { q.clear(); return q.remove(); } },
        new Case() { public Object run(Queue<Integer> q) { q.clear(); return q.element(); } },
        new Case() { public Object run(Queue<Integer> q) {
            int n = 0;
            for (Iterator<Integer> it = q.iterator(); it.hasNext();) {
                Integer v = it.next();
                if (v == 8) { it.remove(); }
                n++;
            }
            return n; } },
        new Case() { public Object run(Queue<Integer> q) { Iterator<Integer> it = q.iterator(); it.remove(); return null; } },
        new Case() { public Object run(Queue<Integer> q) { return Arrays.toString(q.toArray(new Integer[6])).length() > 0; } },
        new Case() { public Object run(Queue<Integer> q) throws Exception {
            Queue<Integer> c = (Queue<Integer>) roundTrip(q);
            List<Integer> l = new ArrayList<Integer>();
            while (!c.isEmpty()) { l.add(c.poll()); }
            return c.getClass().getName() + " " + l; } },
    };

    static void common(String name, Queue<Integer> q) {
        for (int i = 0; i < COMMON.length; i++) {
            check(name + " " + i, q, COMMON[i]);
        }
    }

    public static void main(String[] args) throws Exception {
        common("clq", new ConcurrentLinkedQueue<Integer>());
        common("lbd", new LinkedBlockingDeque<Integer>());
        common("pbq", new PriorityBlockingQueue<Integer>());
        common("pbq reverse", new PriorityBlockingQueue<Integer>(3, Collections.<Integer>reverseOrder()));

        check("clq string", new ConcurrentLinkedQueue<Integer>(), new Case() { public Object run(Queue<Integer> q) { return q; } });

        final LinkedBlockingDeque<Integer> d = new LinkedBlockingDeque<Integer>(5);
        check("lbd full", d, new Case() { public Object run(Queue<Integer> q) throws Exception {
            return d.offerFirst(1) + " " + d.offerLast(2) + " " + d.offer(9, 1, TimeUnit.MILLISECONDS) + " " + d.remainingCapacity(); } });
        check("lbd add full", d, new Case() { public Object run(Queue<Integer> q) { d.addFirst(0); d.add(1); return null; } });
        check("lbd ends", d, new Case() { public Object run(Queue<Integer> q) throws Exception {
            d.push(1);
            return d.pop() + " " + d.pollLast() + " " + d.peekFirst() + " " + d.peekLast() + " " + d.getFirst() + " "
                    + d.removeLast() + " " + d.takeFirst() + " " + d.takeLast(); } });
        check("lbd occurrences", d, new Case() { public Object run(Queue<Integer> q) {
            d.addLast(5);
            return d.removeFirstOccurrence(5) + " " + d.removeLastOccurrence(3) + " " + d.removeLastOccurrence(4); } });
        check("lbd descending", d, new Case() { public Object run(Queue<Integer> q) {
            StringBuilder b = new StringBuilder();
            for (Iterator<Integer> it = d.descendingIterator(); it.hasNext();) {
                Integer v = it.next();
                b.append(v);
                if (v == 3) { it.remove(); }
            }
            return b; } });
        check("lbd drain", d, new Case() { public Object run(Queue<Integer> q) {
            List<Integer> l = new ArrayList<Integer>();
            return d.drainTo(l, 3) + " " + l; } });
        check("lbd drain self", d, new Case() { public Object run(Queue<Integer> q) { return d.drainTo(d); } });
        d.clear();
        check("lbd timed", d, new Case() { public Object run(Queue<Integer> q) throws Exception {
            d.clear();
            return d.pollFirst(1, TimeUnit.MILLISECONDS) + " " + d.pollLast(0, TimeUnit.SECONDS) + " " + d.poll(1, TimeUnit.MICROSECONDS); } });
        check("lbd bad capacity", d, new Case() { public Object run(Queue<Integer> q) { return new LinkedBlockingDeque<Integer>(0); } });
        check("lbd string", new LinkedBlockingDeque<Integer>(), new Case() { public Object run(Queue<Integer> q) { return q; } });

        final PriorityBlockingQueue<Integer> p = new PriorityBlockingQueue<Integer>();
        check("pbq order", p, new Case() { public Object run(Queue<Integer> q) throws Exception {
            p.put(1);
            p.offer(7, 1, TimeUnit.SECONDS);
            return p.take() + " " + p.poll() + " " + p.poll(1, TimeUnit.MILLISECONDS) + " " + p.remainingCapacity() + " " + p.comparator(); } });
        p.clear();
        check("pbq drain", p, new Case() { public Object run(Queue<Integer> q) {
            List<Integer> l = new ArrayList<Integer>();
            return p.drainTo(l) + " " + l; } });
        check("pbq timed empty", p, new Case() { public Object run(Queue<Integer> q) throws Exception {
            p.clear();
            return p.poll(1, TimeUnit.MILLISECONDS); } });
        check("pbq not comparable", new PriorityBlockingQueue<Integer>(), new Case() { public Object run(Queue<Integer> q) {
            return ((Queue) q).add(new Object()); } });

        // A taker blocked on an empty queue is woken by a put from another thread.
        for (final Queue<Integer> q : Arrays.<Queue<Integer>>asList(new LinkedBlockingDeque<Integer>(), new PriorityBlockingQueue<Integer>())) {
            final Integer[] got = new Integer[1];
            Thread taker = new Thread() {
                public void run() {
                    try {
                        got[0] = q instanceof LinkedBlockingDeque ? ((LinkedBlockingDeque<Integer>) q).takeLast()
                                : ((PriorityBlockingQueue<Integer>) q).take();
                    } catch (InterruptedException e) {
                        got[0] = -1;
                    }
                }
            };
            taker.start();
            q.offer(42);
            taker.join();
            System.out.println(q.getClass().getSimpleName() + " woken taker got " + got[0]);
        }

        final ConcurrentLinkedQueue<Integer> clq = new ConcurrentLinkedQueue<Integer>();
        final AtomicLong sum = new AtomicLong();
        final AtomicInteger taken = new AtomicInteger();
        Thread[] threads = new Thread[8];
        for (int t = 0; t < 4; t++) {
            final int first = t;
            threads[t] = new Thread() {
                public void run() {
                    for (int i = first; i < 4000; i += 4) {
                        clq.offer(i);
                    }
                }
            };
            threads[4 + t] = new Thread() {
                public void run() {
                    while (taken.get() < 4000) {
                        Integer v = clq.poll();
                        if (v != null) {
                            sum.addAndGet(v);
                            taken.incrementAndGet();
                        } else {
                            Thread.yield();
                        }
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("clq threads: count " + taken.get() + " sum " + sum.get() + " left " + clq.size());
    }
}
