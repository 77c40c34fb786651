package gc;

/** An object too large for the small-block sub-heaps (a block of 60 bytes). */
public class Big {
    public Object ref;
    public int value;
    public int a, b, c, d, e, f, g, h, i, j;

    public Big(int value) {
        this.value = value;
    }
}
