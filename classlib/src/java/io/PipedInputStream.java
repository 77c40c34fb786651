/*
 * The reading end of a pipe between two threads: bytes written to the connected
 * PipedOutputStream wait in a circular buffer. A reader with nothing to read and a writer with
 * no room wait, looking every second whether the thread at the other end is still alive.
 */
package java.io;

public class PipedInputStream extends InputStream {
    protected static final int PIPE_SIZE = 1024;

    protected byte[] buffer;
    /** Where the next byte received goes; -1 while the buffer is empty. */
    protected int in = -1;
    /** Where the next byte read comes from. */
    protected int out;

    boolean connected;
    boolean closedByWriter;
    volatile boolean closedByReader;
    private Thread readSide;
    private Thread writeSide;

    public PipedInputStream(PipedOutputStream src) throws IOException {
        this(src, PIPE_SIZE);
    }

    public PipedInputStream(PipedOutputStream src, int pipeSize) throws IOException {
        this(pipeSize);
        connect(src);
    }

    public PipedInputStream() {
        this(PIPE_SIZE);
    }

    public PipedInputStream(int pipeSize) {
        if (pipeSize <= 0) {
            throw new IllegalArgumentException("Pipe Size <= 0");
        }
        buffer = new byte[pipeSize];
    }

    public void connect(PipedOutputStream src) throws IOException {
        src.connect(this);
    }

    private void checkReceive() throws IOException {
        if (!connected) {
            throw new IOException("Pipe not connected");
        }
        if (closedByWriter || closedByReader) {
            throw new IOException("Pipe closed");
        }
        if (readSide != null && !readSide.isAlive()) {
            throw new IOException("Read end dead");
        }
    }

    /** Waits while the buffer is full. */
    private void awaitSpace() throws IOException {
        while (in == out) {
            checkReceive();
            notifyAll();
            try {
                wait(1000);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                throw new InterruptedIOException();
            }
        }
    }

    protected synchronized void receive(int b) throws IOException {
        checkReceive();
        writeSide = Thread.currentThread();
        if (in == out) {
            awaitSpace();
        }
        if (in < 0) {
            in = 0;
            out = 0;
        }
        buffer[in++] = (byte) b;
        if (in == buffer.length) {
            in = 0;
        }
    }

    synchronized void receive(byte[] b, int off, int len) throws IOException {
        checkReceive();
        writeSide = Thread.currentThread();
        while (len > 0) {
            if (in == out) {
                awaitSpace();
            }
            if (in < 0) {
                in = 0;
                out = 0;
            }
            int room = out > in ? out - in : buffer.length - in;
            int n = Math.min(room, len);
            System.arraycopy(b, off, buffer, in, n);
            in += n;
            off += n;
            len -= n;
            if (in == buffer.length) {
                in = 0;
            }
        }
    }

    /** The writer closed its end: readers get the rest, then the end of the stream. */
    synchronized void receivedLast() {
        closedByWriter = true;
        notifyAll();
    }

    private void checkRead() throws IOException {
        if (!connected) {
            throw new IOException("Pipe not connected");
        }
        if (closedByReader) {
            throw new IOException("Pipe closed");
        }
        if (writeSide != null && !writeSide.isAlive() && !closedByWriter && in < 0) {
            throw new IOException("Write end dead");
        }
    }

    /** Waits for a byte; false at the end of the stream. */
    private boolean awaitData() throws IOException {
        readSide = Thread.currentThread();
        int chances = 2;
        while (in < 0) {
            if (closedByWriter) {
                return false;
            }
            if (writeSide != null && !writeSide.isAlive() && --chances < 0) {
                throw new IOException("Pipe broken");
            }
            notifyAll();
            try {
                wait(1000);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                throw new InterruptedIOException();
            }
        }
        return true;
    }

    public synchronized int read() throws IOException {
        checkRead();
        if (!awaitData()) {
            return -1;
        }
        int b = buffer[out++] & 0xFF;
        if (out == buffer.length) {
            out = 0;
        }
        if (in == out) {
            in = -1;
        }
        return b;
    }

    /** Blocks for the first byte, then takes what is there without waiting. */
    public synchronized int read(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || len > b.length - off) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        checkRead();
        if (!awaitData()) {
            return -1;
        }
        int done = 0;
        while (done < len && in >= 0) {
            int run = in > out ? in - out : buffer.length - out;
            int n = Math.min(run, len - done);
            System.arraycopy(buffer, out, b, off + done, n);
            out += n;
            done += n;
            if (out == buffer.length) {
                out = 0;
            }
            if (in == out) {
                in = -1;
            }
        }
        notifyAll();
        return done;
    }

    public synchronized int available() throws IOException {
        if (in < 0) {
            return 0;
        }
        if (in == out) {
            return buffer.length;
        }
        return in > out ? in - out : in + buffer.length - out;
    }

    public void close() throws IOException {
        closedByWriter = true;
        synchronized (this) {
            closedByReader = true;
            in = -1;
        }
    }
}
