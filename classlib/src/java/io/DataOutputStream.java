/* Writes primitive values big-endian; writeUTF writes a length and modified UTF-8. */
package java.io;

public class DataOutputStream extends FilterOutputStream implements DataOutput {
    protected int written;

    public DataOutputStream(OutputStream out) {
        super(out);
    }

    private void count(int n) {
        written += n;
        if (written < 0) {
            written = Integer.MAX_VALUE;
        }
    }

    public synchronized void write(int b) throws IOException {
        out.write(b);
        count(1);
    }

    public synchronized void write(byte[] b, int off, int len) throws IOException {
        out.write(b, off, len);
        count(len);
    }

    public void flush() throws IOException {
        out.flush();
    }

    public final void writeBoolean(boolean v) throws IOException {
        write(v ? 1 : 0);
    }

    public final void writeByte(int v) throws IOException {
        write(v);
    }

    public final void writeShort(int v) throws IOException {
        write(new byte[] {(byte) (v >>> 8), (byte) v}, 0, 2);
    }

    public final void writeChar(int v) throws IOException {
        writeShort(v);
    }

    public final void writeInt(int v) throws IOException {
        write(new byte[] {(byte) (v >>> 24), (byte) (v >>> 16), (byte) (v >>> 8), (byte) v}, 0, 4);
    }

    public final void writeLong(long v) throws IOException {
        byte[] b = new byte[8];
        for (int i = 0; i < 8; i++) {
            b[i] = (byte) (v >>> (56 - 8 * i));
        }
        write(b, 0, 8);
    }

    public final void writeFloat(float v) throws IOException {
        writeInt(Float.floatToIntBits(v));
    }

    public final void writeDouble(double v) throws IOException {
        writeLong(Double.doubleToLongBits(v));
    }

    /** The low byte of each char. */
    public final void writeBytes(String s) throws IOException {
        int length = s.length();
        byte[] b = new byte[length];
        for (int i = 0; i < length; i++) {
            b[i] = (byte) s.charAt(i);
        }
        write(b, 0, length);
    }

    public final void writeChars(String s) throws IOException {
        int length = s.length();
        byte[] b = new byte[length * 2];
        for (int i = 0; i < length; i++) {
            char c = s.charAt(i);
            b[2 * i] = (byte) (c >>> 8);
            b[2 * i + 1] = (byte) c;
        }
        write(b, 0, b.length);
    }

    public final void writeUTF(String s) throws IOException {
        writeUTF(s, this);
    }

    static int writeUTF(String s, DataOutput out) throws IOException {
        // U+0000 as C0 80, supplementary characters as their two surrogates, 3 bytes each.
        byte[] text = norq.util.UTF.encodeString(s);
        if (text.length > 65535) {
            throw new UTFDataFormatException("encoded string too long: " + text.length + " bytes");
        }
        byte[] all = new byte[text.length + 2];
        all[0] = (byte) (text.length >>> 8);
        all[1] = (byte) text.length;
        System.arraycopy(text, 0, all, 2, text.length);
        out.write(all, 0, all.length);
        return all.length;
    }

    public final int size() {
        return written;
    }
}
