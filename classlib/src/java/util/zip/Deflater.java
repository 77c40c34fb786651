/* Compression to zlib or raw deflate data. The natives keep the zlib stream in zstream and
 * move the input window (inputBuffer, inputOffset, inputLength) as they consume it. */
package java.util.zip;

public class Deflater {
    public static final int DEFLATED = 8;
    public static final int NO_COMPRESSION = 0;
    public static final int BEST_SPEED = 1;
    public static final int BEST_COMPRESSION = 9;
    public static final int DEFAULT_COMPRESSION = -1;
    public static final int FILTERED = 1;
    public static final int HUFFMAN_ONLY = 2;
    public static final int DEFAULT_STRATEGY = 0;

    private static final int Z_NO_FLUSH = 0;
    private static final int Z_FINISH = 4;

    private static final byte[] EMPTY = new byte[0];

    private int zstream;
    // Never null while open: without an input array the native step reports the stream
    // finished without writing it, so no input is an empty array.
    private byte[] inputBuffer = EMPTY;
    private int inputOffset;
    private int inputLength;
    private boolean zFinished;
    private boolean finish;
    private int compLevel;
    private int compStrategy;
    private final boolean nowrap;
    // Level or strategy changed: the stream is made anew before the next input is consumed.
    private boolean paramsChanged;

    public Deflater(int level, boolean nowrap) {
        checkLevel(level);
        this.compLevel = level;
        this.compStrategy = DEFAULT_STRATEGY;
        this.nowrap = nowrap;
        createZStream(nowrap);
    }

    public Deflater(int level) {
        this(level, false);
    }

    public Deflater() {
        this(DEFAULT_COMPRESSION, false);
    }

    private static void checkLevel(int level) {
        if (level < DEFAULT_COMPRESSION || level > BEST_COMPRESSION) {
            throw new IllegalArgumentException("invalid compression level");
        }
    }

    public synchronized void setInput(byte[] b, int off, int len) {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        inputBuffer = b;
        inputOffset = off;
        inputLength = len;
    }

    public void setInput(byte[] b) {
        setInput(b, 0, b.length);
    }

    public synchronized void setDictionary(byte[] b, int off, int len) {
        ensureOpen();
        setDictionaryImpl(b, off, len);
    }

    public void setDictionary(byte[] b) {
        setDictionary(b, 0, b.length);
    }

    public synchronized void setStrategy(int strategy) {
        if (strategy < DEFAULT_STRATEGY || strategy > HUFFMAN_ONLY) {
            throw new IllegalArgumentException();
        }
        if (compStrategy != strategy) {
            compStrategy = strategy;
            paramsChanged = true;
        }
    }

    public synchronized void setLevel(int level) {
        checkLevel(level);
        if (compLevel != level) {
            compLevel = level;
            paramsChanged = true;
        }
    }

    public synchronized boolean needsInput() {
        return inputLength <= 0;
    }

    public synchronized void finish() {
        finish = true;
    }

    public synchronized boolean finished() {
        return zFinished;
    }

    public synchronized int deflate(byte[] b, int off, int len) {
        ensureOpen();
        if (paramsChanged) {
            paramsChanged = false;
            // New parameters take effect only before any input was compressed.
            if (getTotalInImpl() == 0 && getTotalOutImpl() == 0) {
                endImpl();
                createZStream(nowrap);
            }
        }
        return deflateImpl(b, off, len, finish ? Z_FINISH : Z_NO_FLUSH);
    }

    public int deflate(byte[] b) {
        return deflate(b, 0, b.length);
    }

    public synchronized int getAdler() {
        return getAdlerImpl();
    }

    public synchronized int getTotalIn() {
        return (int) getTotalInImpl();
    }

    public synchronized int getTotalOut() {
        return (int) getTotalOutImpl();
    }

    public synchronized long getBytesRead() {
        return getTotalInImpl();
    }

    public synchronized long getBytesWritten() {
        return getTotalOutImpl();
    }

    public synchronized void reset() {
        ensureOpen();
        endImpl();
        inputBuffer = EMPTY;
        inputOffset = 0;
        inputLength = 0;
        finish = false;
        zFinished = false;
        paramsChanged = false;
        createZStream(nowrap);
    }

    public synchronized void end() {
        endImpl();
        inputBuffer = null;
    }

    protected void finalize() {
        end();
    }

    private void ensureOpen() {
        if (zstream == 0) {
            throw new NullPointerException();
        }
    }

    private native void createZStream(boolean nowrap);

    private native int deflateImpl(byte[] b, int off, int len, int flush);

    private native void setDictionaryImpl(byte[] b, int off, int len);

    private native int getAdlerImpl();

    private native long getTotalInImpl();

    private native long getTotalOutImpl();

    private native void endImpl();
}
