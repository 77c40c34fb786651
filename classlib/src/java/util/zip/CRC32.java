/* The CRC-32 of ZIP files; the running value lives in value (0 when empty). */
package java.util.zip;

public class CRC32 implements Checksum {
    private int value;

    public native void update(int b);

    public native void update(byte[] b, int off, int len);

    public void update(byte[] b) {
        update(b, 0, b.length);
    }

    public long getValue() {
        return value & 0xFFFFFFFFL;
    }

    public void reset() {
        value = 0;
    }
}
