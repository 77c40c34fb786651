/* The Adler-32 checksum; the running value lives in value (1 when empty). */
package java.util.zip;

public class Adler32 implements Checksum {
    private int value = 1;

    public native void update(int b);

    public native void update(byte[] b, int off, int len);

    public void update(byte[] b) {
        update(b, 0, b.length);
    }

    public long getValue() {
        return value & 0xFFFFFFFFL;
    }

    public void reset() {
        value = 1;
    }
}
