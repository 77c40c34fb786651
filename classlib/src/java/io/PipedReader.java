/*
 * The reading end of a pipe of chars between two threads: chars written to the connected
 * PipedWriter wait in a circular buffer. A reader with nothing to read and a writer with no
 * room wait, looking every second whether the thread at the other end is still alive.
 */
package java.io;

public class PipedReader extends Reader {
    private static final int PIPE_SIZE = 1024;

    private char[] buffer;
    private int in = -1;  // where the next char received goes; -1 while empty
    private int out;      // where the next char read comes from
    boolean connected;
    private boolean closedByWriter;
    private boolean closedByReader;
    private Thread readSide;
    private Thread writeSide;

    public PipedReader(PipedWriter src) throws IOException {
        this(src, PIPE_SIZE);
    }

    public PipedReader(PipedWriter src, int pipeSize) throws IOException {
        this(pipeSize);
        connect(src);
    }

    public PipedReader() {
        this(PIPE_SIZE);
    }

    public PipedReader(int pipeSize) {
        if (pipeSize <= 0) {
            throw new IllegalArgumentException("Pipe size <= 0");
        }
        buffer = new char[pipeSize];
    }

    public void connect(PipedWriter src) throws IOException {
        src.connect(this);
    }

    /** Called by the writer's connect with this reader's lock held. */
    void attach() {
        in = -1;
        out = 0;
        connected = true;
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

    synchronized void receive(char[] c, int off, int len) throws IOException {
        checkReceive();
        writeSide = Thread.currentThread();
        while (len > 0) {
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
            if (in < 0) {
                in = 0;
                out = 0;
            }
            int room = out > in ? out - in : buffer.length - in;
            int n = Math.min(room, len);
            System.arraycopy(c, off, buffer, in, n);
            in += n;
            off += n;
            len -= n;
            if (in == buffer.length) {
                in = 0;
            }
        }
    }

    synchronized void receivedLast() {
        closedByWriter = true;
        notifyAll();
    }

    /** Waits for a char; false at the end of the stream. */
    private boolean awaitData() throws IOException {
        if (!connected) {
            throw new IOException("Pipe not connected");
        }
        if (closedByReader) {
            throw new IOException("Pipe closed");
        }
        if (writeSide != null && !writeSide.isAlive() && !closedByWriter && in < 0) {
            throw new IOException("Write end dead");
        }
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
        if (!awaitData()) {
            return -1;
        }
        char c = buffer[out++];
        if (out == buffer.length) {
            out = 0;
        }
        if (in == out) {
            in = -1;
        }
        return c;
    }

    /** Blocks for the first char, then takes what is there without waiting. */
    public synchronized int read(char[] cbuf, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > cbuf.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        if (!awaitData()) {
            return -1;
        }
        int done = 0;
        while (done < len && in >= 0) {
            int run = in > out ? in - out : buffer.length - out;
            int n = Math.min(run, len - done);
            System.arraycopy(buffer, out, cbuf, off + done, n);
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

    public synchronized boolean ready() throws IOException {
        if (!connected) {
            throw new IOException("Pipe not connected");
        }
        if (closedByReader) {
            throw new IOException("Pipe closed");
        }
        if (writeSide != null && !writeSide.isAlive() && !closedByWriter && in < 0) {
            throw new IOException("Write end dead");
        }
        return in >= 0;
    }

    public void close() throws IOException {
        synchronized (this) {
            in = -1;
            closedByReader = true;
        }
    }
}
