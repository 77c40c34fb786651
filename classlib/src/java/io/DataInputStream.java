/* Reads primitive values written by DataOutputStream; text in modified UTF-8 (readUTF). */
package java.io;

public class DataInputStream extends FilterInputStream implements DataInput {
    private char[] lineBuffer;

    public DataInputStream(InputStream in) {
        super(in);
    }

    public final int read(byte[] b) throws IOException {
        return in.read(b, 0, b.length);
    }

    public final int read(byte[] b, int off, int len) throws IOException {
        return in.read(b, off, len);
    }

    public final void readFully(byte[] b) throws IOException {
        readFully(b, 0, b.length);
    }

    public final void readFully(byte[] b, int off, int len) throws IOException {
        if (len < 0) {
            throw new IndexOutOfBoundsException();
        }
        int done = 0;
        while (done < len) {
            int n = in.read(b, off + done, len - done);
            if (n < 0) {
                throw new EOFException();
            }
            done += n;
        }
    }

    public final int skipBytes(int n) throws IOException {
        int done = 0;
        while (done < n) {
            long skipped = in.skip(n - done);
            if (skipped <= 0) {
                break;
            }
            done += (int) skipped;
        }
        return done;
    }

    private int next() throws IOException {
        int b = in.read();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    public final boolean readBoolean() throws IOException {
        return next() != 0;
    }

    public final byte readByte() throws IOException {
        return (byte) next();
    }

    public final int readUnsignedByte() throws IOException {
        return next();
    }

    public final short readShort() throws IOException {
        return (short) readUnsignedShort();
    }

    public final int readUnsignedShort() throws IOException {
        int high = next();
        return (high << 8) | next();
    }

    public final char readChar() throws IOException {
        return (char) readUnsignedShort();
    }

    public final int readInt() throws IOException {
        int a = next();
        int b = next();
        int c = next();
        return (a << 24) | (b << 16) | (c << 8) | next();
    }

    public final long readLong() throws IOException {
        long high = readInt();
        return (high << 32) | (readInt() & 0xFFFFFFFFL);
    }

    public final float readFloat() throws IOException {
        return Float.intBitsToFloat(readInt());
    }

    public final double readDouble() throws IOException {
        return Double.longBitsToDouble(readLong());
    }

    /** @deprecated bytes are taken as chars 0-255; a line ends at "\n", "\r" or "\r\n" */
    public final String readLine() throws IOException {
        char[] chars = lineBuffer;
        if (chars == null) {
            chars = lineBuffer = new char[128];
        }
        int count = 0;
        int c;
        for (;;) {
            c = in.read();
            if (c < 0 || c == '\n') {
                break;
            }
            if (c == '\r') {
                int after = in.read();
                if (after != '\n' && after >= 0) {
                    if (!(in instanceof PushbackInputStream)) {
                        in = new PushbackInputStream(in);
                    }
                    ((PushbackInputStream) in).unread(after);
                }
                break;
            }
            if (count == chars.length) {
                char[] larger = new char[chars.length * 2];
                System.arraycopy(chars, 0, larger, 0, count);
                chars = lineBuffer = larger;
            }
            chars[count++] = (char) c;
        }
        if (c < 0 && count == 0) {
            return null;
        }
        return new String(chars, 0, count);
    }

    public final String readUTF() throws IOException {
        return readUTF(this);
    }

    /** Two length bytes, then that many bytes of modified UTF-8. */
    public static final String readUTF(DataInput in) throws IOException {
        int length = in.readUnsignedShort();
        byte[] bytes = new byte[length];
        in.readFully(bytes, 0, length);
        char[] chars = new char[length];
        int count = 0;
        int i = 0;
        while (i < length) {
            int a = bytes[i] & 0xFF;
            if (a < 0x80) {
                chars[count++] = (char) a;
                i++;
            } else if ((a & 0xE0) == 0xC0) {
                if (i + 2 > length) {
                    throw new UTFDataFormatException("malformed input: partial character at end");
                }
                int b = bytes[i + 1];
                if ((b & 0xC0) != 0x80) {
                    throw new UTFDataFormatException("malformed input around byte " + (i + 1));
                }
                chars[count++] = (char) (((a & 0x1F) << 6) | (b & 0x3F));
                i += 2;
            } else if ((a & 0xF0) == 0xE0) {
                if (i + 3 > length) {
                    throw new UTFDataFormatException("malformed input: partial character at end");
                }
                int b = bytes[i + 1];
                int c = bytes[i + 2];
                if ((b & 0xC0) != 0x80 || (c & 0xC0) != 0x80) {
                    throw new UTFDataFormatException("malformed input around byte " + (i + 2));
                }
                chars[count++] = (char) (((a & 0x0F) << 12) | ((b & 0x3F) << 6) | (c & 0x3F));
                i += 3;
            } else {
                throw new UTFDataFormatException("malformed input around byte " + i);
            }
        }
        return new String(chars, 0, count);
    }
}
