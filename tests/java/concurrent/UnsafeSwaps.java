// Unsafe's compare-and-swaps and volatile accesses on int, long and reference fields and on
// array elements: failing and succeeding compares and what they leave, long values whose
// halves differ, a swapped-in young object that must survive collections in an old holder,
// four threads counting through each kind of swap, and Thread.currentThread beside them.
import java.lang.reflect.Field;

import sun.misc.Unsafe;

public class UnsafeSwaps {
    static class Holder {
        int count;
        long value;
        Object ref;
        volatile int flag;
    }

    static Unsafe u;
    static long countOffset;
    static long valueOffset;
    static long refOffset;

    static String hex(long v) {
        return Long.toHexString(v);
    }

    public static void main(String[] args) throws Exception {
        Field theUnsafe = Unsafe.class.getDeclaredField("theUnsafe");
        theUnsafe.setAccessible(true);
        u = (Unsafe) theUnsafe.get(null);
        countOffset = u.objectFieldOffset(Holder.class.getDeclaredField("count"));
        valueOffset = u.objectFieldOffset(Holder.class.getDeclaredField("value"));
        refOffset = u.objectFieldOffset(Holder.class.getDeclaredField("ref"));
        Holder h = new Holder();

        // int: a failing compare leaves the field, a succeeding one stores.
        h.count = 5;
        System.out.println("int fail " + u.compareAndSwapInt(h, countOffset, 4, 9) + " -> " + h.count);
        System.out.println("int swap " + u.compareAndSwapInt(h, countOffset, 5, -1) + " -> " + h.count);
        System.out.println("int min " + u.compareAndSwapInt(h, countOffset, -1, Integer.MIN_VALUE) + " -> "
                + u.getIntVolatile(h, countOffset));
        u.putIntVolatile(h, countOffset, 77);
        u.putOrderedInt(h, countOffset, u.getIntVolatile(h, countOffset) + 1);
        System.out.println("int put " + h.count);

        // long: only the low half or only the high half matching is a failure.
        long[] values = {0x100000000L, 0xFFFFFFFFL, -1L, Long.MIN_VALUE, 0x123456789ABCDEFL};
        h.value = 0x1FFFFFFFFL;
        System.out.println("long low only " + u.compareAndSwapLong(h, valueOffset, 0xFFFFFFFFL, 1L) + " -> "
                + hex(h.value));
        System.out.println("long high only " + u.compareAndSwapLong(h, valueOffset, 0x100000000L, 1L) + " -> "
                + hex(h.value));
        for (int i = 0; i < values.length; i++) {
            long before = u.getLong(h, valueOffset);
            boolean swapped = u.compareAndSwapLong(h, valueOffset, before, values[i]);
            System.out.println("long swap " + swapped + " " + hex(before) + " -> " + hex(u.getLongVolatile(h, valueOffset)));
        }
        u.putLong(h, valueOffset, 0xCAFEBABE00000001L);
        System.out.println("putLong " + hex(h.value));
        u.putLongVolatile(h, valueOffset, h.value + 0xFFFFFFFFL);
        System.out.println("putLongVolatile " + hex(h.value));
        u.putOrderedLong(h, valueOffset, -h.value);
        System.out.println("putOrderedLong " + hex(h.value));

        // references: compared by identity, not equals.
        String a = new String("same");
        String b = new String("same");
        h.ref = a;
        System.out.println("ref equal but other " + u.compareAndSwapObject(h, refOffset, b, "x") + " -> "
                + (h.ref == a));
        System.out.println("ref swap " + u.compareAndSwapObject(h, refOffset, a, b) + " -> " + (h.ref == b));
        System.out.println("ref to null " + u.compareAndSwapObject(h, refOffset, b, null) + " -> " + h.ref);
        System.out.println("ref from null " + u.compareAndSwapObject(h, refOffset, null, a) + " -> "
                + u.getObjectVolatile(h, refOffset));
        u.putObject(h, refOffset, "plain");
        System.out.println("putObject " + u.getObject(h, refOffset));
        u.putObjectVolatile(h, refOffset, "volatile");
        System.out.println("putObjectVolatile " + h.ref);
        u.putOrderedObject(h, refOffset, "ordered");
        System.out.println("putOrderedObject " + h.ref);

        // array elements, the first and the last.
        int[] ints = {10, 20, 30};
        long[] longs = {1L, -1L, 0xFFFFFFFFL};
        Object[] refs = {"p", "q", "r"};
        long intBase = u.arrayBaseOffset(int[].class);
        long intScale = u.arrayIndexScale(int[].class);
        long longBase = u.arrayBaseOffset(long[].class);
        long longScale = u.arrayIndexScale(long[].class);
        long refBase = u.arrayBaseOffset(Object[].class);
        long refScale = u.arrayIndexScale(Object[].class);
        System.out.println("int[] " + u.compareAndSwapInt(ints, intBase, 11, 0) + " "
                + u.compareAndSwapInt(ints, intBase, 10, 11) + " " + u.compareAndSwapInt(ints, intBase + 2 * intScale, 30, 33)
                + " -> " + ints[0] + "," + ints[1] + "," + ints[2]);
        System.out.println("long[] " + u.compareAndSwapLong(longs, longBase + longScale, 1L, 0L) + " "
                + u.compareAndSwapLong(longs, longBase + longScale, -1L, 0x100000000L) + " "
                + u.compareAndSwapLong(longs, longBase + 2 * longScale, 0xFFFFFFFFL, 0x100000000L) + " -> "
                + hex(longs[0]) + "," + hex(longs[1]) + "," + hex(longs[2]));
        System.out.println("Object[] " + u.compareAndSwapObject(refs, refBase, "q", "x") + " "
                + u.compareAndSwapObject(refs, refBase + 2 * refScale, refs[2], "z") + " -> " + refs[0] + refs[1] + refs[2]);
        System.out.println("array reads " + u.getIntVolatile(ints, intBase + intScale) + " "
                + hex(u.getLong(longs, longBase + 2 * longScale)) + " " + u.getObject(refs, refBase + refScale));

        // A holder grown old, then young objects swapped and put into it; collections must keep
        // them (the stores are remembered) and keep the holder's view of them.
        Holder old = new Holder();
        for (int i = 0; i < 3; i++) System.gc();
        u.compareAndSwapObject(old, refOffset, null, new StringBuilder("young-swapped"));
        Object[] oldArray = new Object[2];
        for (int i = 0; i < 3; i++) System.gc();
        u.compareAndSwapObject(oldArray, refBase + refScale, null, new StringBuilder("young-element"));
        u.putObjectVolatile(oldArray, refBase, new StringBuilder("young-put"));
        churn();
        System.gc();
        System.out.println("after collections: " + old.ref + " " + oldArray[0] + " " + oldArray[1]);

        // Four threads counting through each kind of swap; each also checks that
        // Thread.currentThread is itself on every turn.
        final Holder shared = new Holder();
        shared.ref = Integer.valueOf(0);
        final boolean[] selfSeen = new boolean[4];
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            final int slot = t;
            threads[t] = new Thread("counter-" + t) {
                public void run() {
                    boolean self = true;
                    for (int i = 0; i < 500; i++) {
                        int c;
                        do {
                            c = u.getIntVolatile(shared, countOffset);
                        } while (!u.compareAndSwapInt(shared, countOffset, c, c + 1));
                        long v;
                        do {
                            v = u.getLongVolatile(shared, valueOffset);
                        } while (!u.compareAndSwapLong(shared, valueOffset, v, v + 0x100000001L));
                        Object r;
                        do {
                            r = u.getObjectVolatile(shared, refOffset);
                        } while (!u.compareAndSwapObject(shared, refOffset, r, Integer.valueOf((Integer) r + 1)));
                        self &= Thread.currentThread() == this;
                    }
                    selfSeen[slot] = self && Thread.currentThread().getName().equals("counter-" + slot);
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) t.join();
        System.out.println("counted " + shared.count + " " + hex(shared.value) + " " + shared.ref);
        System.out.println("currentThread " + selfSeen[0] + selfSeen[1] + selfSeen[2] + selfSeen[3] + " main "
                + Thread.currentThread().getName());
    }

    static void churn() {
        Object[] keep = new Object[64];
        for (int i = 0; i < 20000; i++) keep[i & 63] = new int[8 + (i & 15)];
    }
}
