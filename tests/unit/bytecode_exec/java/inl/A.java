package inl;

// Callees of the inlining tests: a body of each pattern, and bodies that must stay calls.
public class A {
    public int x;
    public int y;

    public A() {
    }

    public A(int x) {
        this.x = x;
    }

    static int f() {
        return 5;
    }

    static void two(int a, int b) {
    }

    static void six(long a, long b, long c) {
    }

    static void seven(long a, long b, long c, int d) {
    }

    static int three(int a, long b) {
        return -1;
    }

    static int four(int a, int b, int c, int d) {
        return 0;
    }

    static int five(int a, int b, int c, int d, int e) {
        return 1;
    }

    static Object none(Object o) {
        return null;
    }

    static Object nothing() {
        return null;
    }

    static long one() {
        return 1L;
    }

    static long oneOf(int a) {
        return 1L;
    }

    static float twoF() {
        return 2f;
    }

    static double dOne() {
        return 1.0;
    }

    static int hundred(int a) {
        return 100;
    }

    static int minus(int a, int b) {
        return -100;
    }

    static int thousand() {
        return 1000;
    }

    static int thousandOf(int a) {
        return 1000;
    }

    static synchronized int syncFive() {
        return 5;
    }

    static int refused() {
        return 5;
    }

    static int sum(int a, int b) {
        return a + b;
    }

    public final int fin() {
        return 7;
    }

    public final void empty() {
    }

    public final int getX() {
        return x;
    }

    public final int getY() {
        return y;
    }

    public int over() {
        return 1;
    }

    private int priv() {
        return 3;
    }

    public int callPriv() {
        return priv();
    }
}
