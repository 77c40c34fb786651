// The atomic classes on one thread: every operation's result and the value it leaves, long
// values whose halves differ, the arrays (and their index checks), the field updaters (and the
// fields they refuse), and Unsafe refused to a class of the application.
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicIntegerArray;
import java.util.concurrent.atomic.AtomicIntegerFieldUpdater;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.atomic.AtomicLongArray;
import java.util.concurrent.atomic.AtomicLongFieldUpdater;
import java.util.concurrent.atomic.AtomicReference;
import java.util.concurrent.atomic.AtomicReferenceArray;
import java.util.concurrent.atomic.AtomicReferenceFieldUpdater;

public class Atomics {
    static class Holder {
        volatile int count;
        volatile long total;
        volatile String name;
        int plain;
        volatile long wrongType;
    }

    static void show(String what, Object value) {
        System.out.println(what + " = " + value);
    }

    static void expectFailure(String what, Runnable action) {
        try {
            action.run();
            System.out.println(what + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        AtomicInteger i = new AtomicInteger(5);
        show("int getAndIncrement", i.getAndIncrement() + " -> " + i);
        show("int incrementAndGet", i.incrementAndGet());
        show("int getAndAdd", i.getAndAdd(-10) + " -> " + i.get());
        show("int addAndGet", i.addAndGet(Integer.MAX_VALUE));
        show("int compareAndSet wrong", i.compareAndSet(0, 1) + " -> " + i);
        show("int compareAndSet right", i.compareAndSet(Integer.MAX_VALUE - 3, Integer.MIN_VALUE) + " -> " + i);
        show("int decrementAndGet (wraps)", i.decrementAndGet());
        show("int getAndSet", i.getAndSet(42) + " -> " + i);
        i.lazySet(7);
        show("int lazySet", i.intValue() + " " + i.longValue() + " " + i.doubleValue() + " " + new AtomicInteger());

        long big = 0x00000001FFFFFFFFL;
        AtomicLong l = new AtomicLong(big);
        show("long get", Long.toHexString(l.get()));
        show("long incrementAndGet", Long.toHexString(l.incrementAndGet()));
        show("long getAndDecrement", Long.toHexString(l.getAndDecrement()) + " -> " + Long.toHexString(l.get()));
        show("long compareAndSet high half differs", l.compareAndSet(0x00000000FFFFFFFFL, 0L) + " -> " + l);
        show("long compareAndSet low half differs", l.compareAndSet(0x00000001FFFFFFFEL, 0L) + " -> " + l);
        show("long compareAndSet", l.compareAndSet(big, Long.MIN_VALUE) + " -> " + l);
        show("long addAndGet", l.addAndGet(-1L));
        show("long getAndSet", l.getAndSet(-2L) + " -> " + l);
        l.set(0x123456789ABCDEFL);
        show("long set", Long.toHexString(l.get()) + " int " + l.intValue());
        l.lazySet(-1L);
        show("long lazySet", l + " " + new AtomicLong());

        AtomicBoolean b = new AtomicBoolean();
        show("boolean compareAndSet", b.compareAndSet(false, true) + " " + b.compareAndSet(false, true) + " -> " + b);
        show("boolean getAndSet", b.getAndSet(false) + " -> " + b.get());

        String first = new String("first");
        AtomicReference<String> r = new AtomicReference<String>(first);
        show("reference compareAndSet equal but not same", r.compareAndSet(new String("first"), "x") + " -> " + r);
        show("reference compareAndSet same", r.compareAndSet(first, null) + " -> " + r);
        show("reference compareAndSet null", r.compareAndSet(null, "second") + " -> " + r);
        show("reference getAndSet", r.getAndSet("third") + " -> " + r.get());

        AtomicIntegerArray ia = new AtomicIntegerArray(new int[] {1, 2, 3});
        show("int array", ia.incrementAndGet(0) + " " + ia.getAndAdd(2, 10) + " " + ia.compareAndSet(1, 2, 20) + " "
                + ia.compareAndSet(1, 2, 30) + " " + ia);
        AtomicLongArray la = new AtomicLongArray(3);
        la.set(1, 0xFFFFFFFFL);
        show("long array", la.incrementAndGet(1) + " " + la.getAndDecrement(2) + " "
                + la.compareAndSet(1, 0x100000000L, Long.MAX_VALUE) + " " + la + " length " + la.length());
        AtomicReferenceArray<String> ra = new AtomicReferenceArray<String>(new String[] {"a", null});
        show("reference array", ra.compareAndSet(1, null, "b") + " " + ra.getAndSet(0, "c") + " " + ra);
        final AtomicIntegerArray small = new AtomicIntegerArray(2);
        final AtomicLongArray smallLong = new AtomicLongArray(2);
        expectFailure("int array index 2", new Runnable() {
            public void run() {
                small.get(2);
            }
        });
        expectFailure("long array index -1", new Runnable() {
            public void run() {
                smallLong.set(-1, 5L);
            }
        });

        Holder h = new Holder();
        AtomicIntegerFieldUpdater<Holder> count = AtomicIntegerFieldUpdater.newUpdater(Holder.class, "count");
        AtomicLongFieldUpdater<Holder> total = AtomicLongFieldUpdater.newUpdater(Holder.class, "total");
        AtomicReferenceFieldUpdater<Holder, String> name =
                AtomicReferenceFieldUpdater.newUpdater(Holder.class, String.class, "name");
        show("int updater", count.incrementAndGet(h) + " " + count.compareAndSet(h, 1, 9) + " " + h.count);
        show("long updater", total.addAndGet(h, 0x1FFFFFFFFL) + " " + total.compareAndSet(h, 0x1FFFFFFFFL, -1L) + " "
                + total.get(h));
        show("reference updater", name.compareAndSet(h, null, "n") + " " + name.getAndSet(h, "m") + " " + h.name);
        final Object stranger = new Object();
        final AtomicIntegerFieldUpdater<Holder> raw = count;
        expectFailure("updater on another class's object", new Runnable() {
            public void run() {
                ((AtomicIntegerFieldUpdater) raw).incrementAndGet(stranger);
            }
        });
        expectFailure("updater of a field that is not volatile", new Runnable() {
            public void run() {
                AtomicIntegerFieldUpdater.newUpdater(Holder.class, "plain");
            }
        });
        expectFailure("int updater of a long field", new Runnable() {
            public void run() {
                AtomicIntegerFieldUpdater.newUpdater(Holder.class, "wrongType");
            }
        });
        expectFailure("updater of a missing field", new Runnable() {
            public void run() {
                AtomicLongFieldUpdater.newUpdater(Holder.class, "missing");
            }
        });
        expectFailure("reference updater of another type", new Runnable() {
            public void run() {
                AtomicReferenceFieldUpdater.newUpdater(Holder.class, Integer.class, "name");
            }
        });

        try {
            sun.misc.Unsafe.getUnsafe();
            System.out.println("getUnsafe: allowed");
        } catch (SecurityException e) {
            System.out.println("getUnsafe: " + e);
        }
    }
}
