// expected: vm
// Without -Xmonitorcachesize the store is the resizable pool, which says so and grows.
public class MonitorDefaultCache {
    public static void main(String[] args) {
        Object[] keep = new Object[5000];
        int locked = 0;
        for (int i = 0; i < keep.length; i++) {
            keep[i] = new Object();
            synchronized (keep[i]) {
                locked++;
            }
        }
        System.out.println("locked " + locked);
    }
}
