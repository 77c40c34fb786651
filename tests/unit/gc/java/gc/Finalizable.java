package gc;

/** An object whose class needs finalization: the allocator chains it on the heap's list. */
public class Finalizable {
    public static int runs;
    public static String thread;
    public int value;

    protected void finalize() {
        value = -1;
        thread = Thread.currentThread().getName();
        runs++;
    }
}
