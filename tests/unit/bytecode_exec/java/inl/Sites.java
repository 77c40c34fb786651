package inl;

// One call site per method: the tests read what each site became after its first run.
public class Sites {
    static int f() {
        return A.f();
    }

    static int two(int a, int b) {
        A.two(a, b);
        return a - b;
    }

    static long six(long a, long b, long c) {
        A.six(a, b, c);
        return a - c;
    }

    static long seven(long a, long b, long c, int d) {
        A.seven(a, b, c, d);
        return a - c + d;
    }

    static int three(int a, long b) {
        return 10 + A.three(a, b);
    }

    static int four(int a, int b, int c, int d) {
        return 10 + A.four(a, b, c, d) + a - d;
    }

    static int five(int a, int b, int c, int d, int e) {
        return 10 + A.five(a, b, c, d, e);
    }

    static int none(Object o) {
        return A.none(o) == null ? 1 : 0;
    }

    static int nothing() {
        return A.nothing() == null ? 1 : 0;
    }

    static long one() {
        return A.one();
    }

    static long oneOf(int a) {
        return A.oneOf(a);
    }

    static float twoF() {
        return A.twoF();
    }

    static double dOne() {
        return A.dOne();
    }

    static int hundred(int a) {
        return A.hundred(a) + a;
    }

    static int minus(int a, int b) {
        return A.minus(a, b);
    }

    static int thousand() {
        return A.thousand();
    }

    static int thousandOf(int a) {
        return A.thousandOf(a);
    }

    static int syncFive() {
        return A.syncFive();
    }

    static int refused() {
        return A.refused();
    }

    static int sum(int a, int b) {
        return A.sum(a, b);
    }

    static A make(int x) {
        return new A(x);
    }

    static int over(A a) {
        return a.over();
    }

    static int callPriv(A a) {
        return a.callPriv();
    }

    static int getX(A a) {
        return a.getX();
    }

    static int getXAgain(A a) {
        return a.getX();
    }

    static int getY(A a) {
        return a.getY();
    }
}
