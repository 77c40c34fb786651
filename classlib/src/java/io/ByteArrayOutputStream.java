/* Collects bytes in a growing array. Closing changes nothing. */
package java.io;

public class ByteArrayOutputStream extends OutputStream {
    protected byte[] buf;
    protected int count;

    public ByteArrayOutputStream() {
        this(32);
    }

    public ByteArrayOutputStream(int size) {
        if (size < 0) {
            throw new IllegalArgumentException("Negative initial size: " + size);
        }
        buf = new byte[size];
    }

    private void ensureRoom(int more) {
        if (more > buf.length - count) {
            int wanted = count + more;
            if (wanted < 0) {
                throw new OutOfMemoryError();
            }
            int size = buf.length * 2 > wanted ? buf.length * 2 : wanted;
            byte[] larger = new byte[size < 0 ? wanted : size];
            System.arraycopy(buf, 0, larger, 0, count);
            buf = larger;
        }
    }

    public synchronized void write(int b) {
        ensureRoom(1);
        buf[count++] = (byte) b;
    }

    public synchronized void write(byte[] bytes, int offset, int length) {
        if (offset < 0 || length < 0 || offset > bytes.length - length) {
            throw new IndexOutOfBoundsException();
        }
        ensureRoom(length);
        System.arraycopy(bytes, offset, buf, count, length);
        count += length;
    }

    public synchronized void writeTo(OutputStream out) throws IOException {
        out.write(buf, 0, count);
    }

    public synchronized void reset() {
        count = 0;
    }

    public synchronized byte[] toByteArray() {
        byte[] copy = new byte[count];
        System.arraycopy(buf, 0, copy, 0, count);
        return copy;
    }

    public synchronized int size() {
        return count;
    }

    /** The bytes decoded in the default encoding (UTF-8). */
    public synchronized String toString() {
        return decode(norq.io.TextCodec.defaultCodec());
    }

    public synchronized String toString(String charsetName) throws UnsupportedEncodingException {
        return decode(norq.io.TextCodec.forName(charsetName));
    }

    /** @deprecated each char is hibyte over one byte */
    public synchronized String toString(int hibyte) {
        return new String(buf, hibyte, 0, count);
    }

    private String decode(norq.io.TextCodec codec) {
        char[] chars = new char[count];
        codec.decode(buf, 0, count, chars, 0, count, true);
        return new String(chars, 0, codec.produced);
    }

    public void close() throws IOException {
    }
}
