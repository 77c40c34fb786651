// expected: vm
// A fixed monitor cache: locking ever more live objects schedules one collection, which frees
// nothing, and then gives OutOfMemoryError, which the program catches; once the objects are
// dropped a collection gives their monitors back and locking works again.
public class MonitorCacheFull {
    public static void main(String[] args) {
        System.out.println("start");
        Object[] keep = new Object[200];
        int locked = 0;
        try {
            for (int i = 0; i < keep.length; i++) {
                keep[i] = new Object();
                synchronized (keep[i]) {
                    locked++;
                }
            }
            System.out.println("no error");
        } catch (OutOfMemoryError e) {
            // No string concatenation: at older class-file versions it locks a StringBuffer.
            System.out.print("caught OutOfMemoryError after ");
            System.out.println(locked);
        }
        keep = null;
        System.gc();
        Object again = new Object();
        synchronized (again) {
            System.out.println("locked again");
        }
    }
}
