// Objects and arrays of every size a thread's allocation area serves (small and medium blocks)
// and some beyond it, made by three threads at once in a small heap while young and full collections run: each new one reads zero and has
// its length, and each one kept for a while still holds what was written into it.
public class GCAreas {
    static final class Tiny {
    }

    static final class Small {
        int a;
        long b;
        Object c;
    }

    static final class Pair {
        Object x;
        int y;
    }

    static final int RING = 64;

    static Object make(int kind, int r, Object previous) {
        switch (kind) {
            case 0: {
                int[] a = new int[r % 140];
                for (int i = 0; i < a.length; i++) {
                    if (a[i] != 0) return null;
                    a[i] = r * 31 + i;
                }
                return a;
            }
            case 1: {
                byte[] a = new byte[r % 33];
                for (int i = 0; i < a.length; i++) {
                    if (a[i] != 0) return null;
                    a[i] = (byte) (r + i);
                }
                return a;
            }
            case 2: {
                Small s = new Small();
                if (s.a != 0 || s.b != 0 || s.c != null) return null;
                s.a = r;
                s.b = r * 3L;
                s.c = new Tiny();
                return s;
            }
            case 3: {
                Pair p = new Pair();
                if (p.x != null || p.y != 0) return null;
                p.x = previous;
                p.y = r;
                return p;
            }
            case 4: {
                Object[] a = new Object[r % 19];
                for (int i = 0; i < a.length; i++) {
                    if (a[i] != null) return null;
                    a[i] = new Tiny();
                }
                return a;
            }
            default: {
                char[] a = new char[r % 70];
                for (int i = 0; i < a.length; i++) {
                    if (a[i] != 0) return null;
                    a[i] = (char) ('a' + (r + i) % 26);
                }
                return a;
            }
        }
    }

    // Whether what make(kind, r) wrote is still there.
    static boolean intact(Object o, int kind, int r) {
        switch (kind) {
            case 0: {
                int[] a = (int[]) o;
                if (a.length != r % 140) return false;
                for (int i = 0; i < a.length; i++) if (a[i] != r * 31 + i) return false;
                return true;
            }
            case 1: {
                byte[] a = (byte[]) o;
                if (a.length != r % 33) return false;
                for (int i = 0; i < a.length; i++) if (a[i] != (byte) (r + i)) return false;
                return true;
            }
            case 2: {
                Small s = (Small) o;
                return s.a == r && s.b == r * 3L && s.c instanceof Tiny;
            }
            case 3:
                return ((Pair) o).y == r;
            case 4: {
                Object[] a = (Object[]) o;
                if (a.length != r % 19) return false;
                for (int i = 0; i < a.length; i++) if (!(a[i] instanceof Tiny)) return false;
                return true;
            }
            default: {
                char[] a = (char[]) o;
                if (a.length != r % 70) return false;
                for (int i = 0; i < a.length; i++) if (a[i] != (char) ('a' + (r + i) % 26)) return false;
                return true;
            }
        }
    }

    static String work(int seed, int rounds) {
        Object[] ring = new Object[RING];
        int[] madeAt = new int[RING];
        int bad = 0;
        Object previous = null;
        for (int r = 0; r < rounds; r++) {
            int slot = (r * 7 + seed) % RING;
            if (ring[slot] != null && !intact(ring[slot], (madeAt[slot] + seed) % 6, madeAt[slot])) bad++;
            Object made = make((r + seed) % 6, r, previous);
            if (made == null) bad++;
            ring[slot] = made;
            madeAt[slot] = r;
            previous = made;
        }
        return "seed " + seed + ": " + rounds + " made, " + bad + " bad";
    }

    public static void main(String[] args) throws Exception {
        final String[] results = new String[3];
        Thread[] threads = new Thread[3];
        for (int t = 0; t < threads.length; t++) {
            final int seed = t;
            threads[t] = new Thread() {
                public void run() {
                    results[seed] = work(seed, 30000);
                }
            };
            threads[t].start();
        }
        for (Thread thread : threads) thread.join();
        for (String result : results) System.out.println(result);
    }
}
