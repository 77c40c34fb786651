// Allocation by size: one kind of object made in a loop and dropped at once, so that the cost of
// each block size shows on its own (tools/bench_alloc_sizes.sh runs every case by quirn and by the
// host's java -Xint and gives guest instructions per loop turn).
//   quirn -cp <build>/bench_alloc AllocSizes [turns] [case]
// Cases: intN (new int[N], N from 0 to 64), char16 (a new StringBuilder's array), table (a
// default HashMap's table, Object[16]), fields (an object of 24 int fields), builder (new
// StringBuilder()), mixed (small objects and arrays of several sizes together), none (nothing:
// start-up only). Prints "case ns-per-turn turns".
public class AllocSizes {
    static final class Point {
        int x;
        int y;
    }

    static final class Wide {
        int f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11;
        int f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23;
    }

    static Object sink;

    static long ints(int turns, int n) {
        long sum = 0;
        for (int i = 0; i < turns; i++) {
            int[] a = new int[n];
            sum += a.length;
            sink = a;
        }
        return sum;
    }

    static long chars(int turns) {
        long sum = 0;
        for (int i = 0; i < turns; i++) {
            char[] a = new char[16];
            sum += a.length;
            sink = a;
        }
        return sum;
    }

    static long tables(int turns) {
        long sum = 0;
        for (int i = 0; i < turns; i++) {
            Object[] a = new Object[16];
            sum += a.length;
            sink = a;
        }
        return sum;
    }

    static long fields(int turns) {
        long sum = 0;
        for (int i = 0; i < turns; i++) {
            Wide w = new Wide();
            sum += w.f23;
            sink = w;
        }
        return sum;
    }

    static long builders(int turns) {
        long sum = 0;
        for (int i = 0; i < turns; i++) {
            StringBuilder b = new StringBuilder();
            sum += b.length();
            sink = b;
        }
        return sum;
    }

    // One turn: a small object, a small and a medium int array, a builder's char array, a map
    // table and an object of many fields.
    static long mixed(int turns) {
        long sum = 0;
        for (int i = 0; i < turns; i++) {
            Point p = new Point();
            int[] a = new int[i & 7];
            int[] b = new int[8 + (i & 31)];
            char[] c = new char[16];
            Object[] t = new Object[16];
            Wide w = new Wide();
            sum += p.x + a.length + b.length + c.length + t.length + w.f0;
            sink = w;
        }
        return sum;
    }

    static long run(String kind, int turns) {
        if (kind.startsWith("int")) return ints(turns, Integer.parseInt(kind.substring(3)));
        if (kind.equals("char16")) return chars(turns);
        if (kind.equals("table")) return tables(turns);
        if (kind.equals("fields")) return fields(turns);
        if (kind.equals("builder")) return builders(turns);
        if (kind.equals("mixed")) return mixed(turns);
        if (kind.equals("none")) return 0;
        throw new IllegalArgumentException(kind);
    }

    public static void main(String[] args) {
        int turns = args.length > 0 ? Integer.parseInt(args[0]) : 100000;
        String kind = args.length > 1 ? args[1] : "mixed";
        if (kind.equals("none")) {
            System.out.println("none 0 0");
            return;
        }
        long start = System.nanoTime();
        long result = run(kind, turns);
        long ns = System.nanoTime() - start;
        System.out.println(kind + " " + (turns > 0 ? ns / turns : 0) + " " + turns + (result < 0 ? "!" : ""));
    }
}
