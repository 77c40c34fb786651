package bx;

public class Monitors {
    static int inside;

    public static int lock(Object o) {
        synchronized (o) {
            inside++;
            return inside;
        }
    }

    public static synchronized int lockClass() {
        return 9;
    }
}
