/* A source of chars. Subclasses give read(char[], int, int) and close; the rest is built on them. */
package java.io;

public abstract class Reader implements Readable, Closeable {
    protected Object lock;

    protected Reader() {
        lock = this;
    }

    protected Reader(Object lock) {
        if (lock == null) {
            throw new NullPointerException();
        }
        this.lock = lock;
    }

    public int read() throws IOException {
        char[] one = new char[1];
        return read(one, 0, 1) == -1 ? -1 : one[0];
    }

    /** Reads into the buffer's remaining space; the count, or -1 at the end. */
    public int read(java.nio.CharBuffer target) throws IOException {
        if (target.isReadOnly()) {
            throw new java.nio.ReadOnlyBufferException();
        }
        int room = target.remaining();
        char[] chars = new char[room];
        int n = read(chars, 0, room);
        if (n > 0) {
            target.put(chars, 0, n);
        }
        return n;
    }

    public int read(char[] buffer) throws IOException {
        return read(buffer, 0, buffer.length);
    }

    public abstract int read(char[] buffer, int offset, int length) throws IOException;

    public long skip(long count) throws IOException {
        if (count < 0) {
            throw new IllegalArgumentException("skip value is negative");
        }
        char[] scratch = new char[(int) Math.min(count, 512)];
        long done = 0;
        synchronized (lock) {
            while (done < count) {
                int n = read(scratch, 0, (int) Math.min(count - done, scratch.length));
                if (n < 0) {
                    break;
                }
                done += n;
            }
        }
        return done;
    }

    public boolean ready() throws IOException {
        return false;
    }

    public boolean markSupported() {
        return false;
    }

    public void mark(int readAheadLimit) throws IOException {
        throw new IOException("mark() not supported");
    }

    public void reset() throws IOException {
        throw new IOException("reset() not supported");
    }

    public abstract void close() throws IOException;

    static void checkRange(int length, int offset, int count) {
        if (offset < 0 || count < 0 || offset > length - count) {
            throw new IndexOutOfBoundsException();
        }
    }
}
