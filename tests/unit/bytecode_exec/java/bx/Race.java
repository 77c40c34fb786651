package bx;

// Quickened instructions of every resolver in two copies of one method, which many threads
// run for the first time at once: 6 x seed + 14, + 30 for an even seed (Robot), + 20 for an
// odd one (Cat).
public class Race {
    static int base = 3;
    static long wide = 1L << 40;

    int a;
    long b;
    Object o;

    Race(int a) {
        this.a = a;
    }

    int twice() {
        return a * 2;
    }

    final int plusBase(int x) {
        return x + base;
    }

    static int five() {
        return 5;
    }

    static int add(int x, int y) {
        return x + y;
    }

    public static long first(int seed) {
        Race r = new Race(seed);
        r.b = wide + seed;
        r.o = r;
        long sum = r.b - wide;
        sum += r.twice();
        sum += r.plusBase(seed);
        sum += five();
        sum += add(seed, base);
        sum += ((Race) r.o).a;
        Object[] array = new Race[2];
        sum += array.length;
        sum += r.o instanceof Race ? 1 : 0;
        Named n = (seed & 1) == 0 ? (Named) new Robot() : (Named) new Cat();
        sum += n.id();
        return sum;
    }

    public static long second(int seed) {
        Race r = new Race(seed);
        r.b = wide + seed;
        r.o = r;
        long sum = r.b - wide;
        sum += r.twice();
        sum += r.plusBase(seed);
        sum += five();
        sum += add(seed, base);
        sum += ((Race) r.o).a;
        Object[] array = new Race[2];
        sum += array.length;
        sum += r.o instanceof Race ? 1 : 0;
        Named n = (seed & 1) == 0 ? (Named) new Robot() : (Named) new Cat();
        sum += n.id();
        return sum;
    }
}
