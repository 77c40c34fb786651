package gc;

/** An object whose class needs finalization: the allocator chains it on the heap's list. */
public class Finalizable {
    public int value;

    protected void finalize() {
        value = -1;
    }
}
