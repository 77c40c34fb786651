// expected: vm
// Unsafe's offsets and accesses on this VM: a static field's offset is 0 and every access at
// offset 0 throws; array offsets and scales; failing and succeeding compare-and-swaps leave
// the field as they should; longs round-trip whole; no 64-bit
// compare-and-swap is reported.
import java.lang.reflect.Field;
import java.lang.reflect.Method;

import sun.misc.Unsafe;

public class UnsafeEdges {
    static int staticCount;

    static class Fields {
        int before;
        long value;
        int count;
        Object ref;
    }

    interface Access {
        void run(Unsafe u, Object o, long offset);
    }

    static void atZero(Unsafe u, String what, Access access) {
        try {
            access.run(u, new Fields(), 0L);
            System.out.println(what + " at offset 0: no exception");
        } catch (NullPointerException e) {
            System.out.println(what + " at offset 0: NullPointerException");
        }
    }

    public static void main(String[] args) throws Exception {
        Field theUnsafe = Unsafe.class.getDeclaredField("theUnsafe");
        theUnsafe.setAccessible(true);
        Unsafe u = (Unsafe) theUnsafe.get(null);

        System.out.println("static field offset: " + u.objectFieldOffset(UnsafeEdges.class.getDeclaredField("staticCount")));
        long value = u.objectFieldOffset(Fields.class.getDeclaredField("value"));
        long count = u.objectFieldOffset(Fields.class.getDeclaredField("count"));
        long ref = u.objectFieldOffset(Fields.class.getDeclaredField("ref"));
        System.out.println("instance offsets non-zero: " + (value > 0 && count > 0 && ref > 0));
        atZero(u, "getIntVolatile", new Access() {
            public void run(Unsafe u, Object o, long offset) {
                u.getIntVolatile(o, offset);
            }
        });
        atZero(u, "putLong", new Access() {
            public void run(Unsafe u, Object o, long offset) {
                u.putLong(o, offset, 1L);
            }
        });
        atZero(u, "compareAndSwapInt", new Access() {
            public void run(Unsafe u, Object o, long offset) {
                u.compareAndSwapInt(o, offset, 0, 1);
            }
        });
        atZero(u, "compareAndSwapLong (high word set)", new Access() {
            public void run(Unsafe u, Object o, long offset) {
                u.compareAndSwapLong(o, offset | (1L << 32), 0L, 1L);
            }
        });
        atZero(u, "getObject on null", new Access() {
            public void run(Unsafe u, Object o, long offset) {
                u.getObject(null, 8L);
            }
        });
        try {
            u.objectFieldOffset(null);
        } catch (NullPointerException e) {
            System.out.println("objectFieldOffset(null): NullPointerException");
        }
        try {
            u.arrayBaseOffset(null);
        } catch (NullPointerException e) {
            System.out.println("arrayBaseOffset(null): NullPointerException");
        }

        System.out.println("arrayBaseOffset int[] " + u.arrayBaseOffset(int[].class) + ", String " + u.arrayBaseOffset(String.class));
        System.out.println("arrayIndexScale long[] " + u.arrayIndexScale(long[].class) + ", byte[] " + u.arrayIndexScale(byte[].class)
                + ", char[] " + u.arrayIndexScale(char[].class) + ", Object[] " + u.arrayIndexScale(Object[].class)
                + ", String " + u.arrayIndexScale(String.class));

        Fields f = new Fields();
        f.count = 5;
        System.out.println("compareAndSwapInt wrong expected: " + u.compareAndSwapInt(f, count, 4, 9) + ", field " + f.count);
        System.out.println("compareAndSwapInt right expected: " + u.compareAndSwapInt(f, count, 5, 9) + ", field " + f.count);
        u.putLongVolatile(f, value, 0x0123456789ABCDEFL);
        System.out.println("long round trip: " + Long.toHexString(f.value) + " " + Long.toHexString(u.getLongVolatile(f, value)));
        System.out.println("compareAndSwapLong low word differs: " + u.compareAndSwapLong(f, value, 0x0123456789ABCDEEL, 0L)
                + ", high word differs: " + u.compareAndSwapLong(f, value, 0x1123456789ABCDEFL, 0L)
                + ", equal: " + u.compareAndSwapLong(f, value, 0x0123456789ABCDEFL, -2L) + ", field " + f.value);
        u.putOrderedLong(f, value, Long.MIN_VALUE);
        System.out.println("putOrderedLong: " + f.value + ", neighbours untouched: " + f.before + " " + f.count);
        f.ref = "old";
        System.out.println("compareAndSwapObject to null: " + u.compareAndSwapObject(f, ref, "old", null) + ", field " + f.ref);
        System.out.println("compareAndSwapObject from null: " + u.compareAndSwapObject(f, ref, null, "new") + ", field " + f.ref
                + ", again: " + u.compareAndSwapObject(f, ref, null, "other"));
        u.putObjectVolatile(f, ref, f);
        System.out.println("putObjectVolatile: " + (u.getObjectVolatile(f, ref) == f));

        long[] longs = new long[3];
        long base = u.arrayBaseOffset(long[].class);
        u.putLong(longs, base + 8, -1L);
        System.out.println("long[] element: " + longs[0] + " " + longs[1] + " " + longs[2] + " " + u.getLong(longs, base + 8));

        Method cs8 = java.util.concurrent.atomic.AtomicLong.class.getDeclaredMethod("VMSupportsCS8");
        cs8.setAccessible(true);
        System.out.println("VMSupportsCS8: " + cs8.invoke(null));
    }
}
