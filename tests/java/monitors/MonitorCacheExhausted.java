// expected: vm
// A fixed monitor cache whose reserve is used up by OutOfMemoryError objects ends the VM.
public class MonitorCacheExhausted {
    public static void main(String[] args) {
        System.out.println("start");
        Object[] keep = new Object[200];
        for (int i = 0; i < keep.length; i++) {
            keep[i] = new OutOfMemoryError();
            synchronized (keep[i]) {
                keep[i].hashCode();
            }
        }
        System.out.println("not reached");
    }
}
