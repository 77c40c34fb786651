/* Decompression of zlib or raw deflate data. The natives keep the zlib stream in zstream and
 * move the input window (inputBuffer, inputOffset, inputLength) as they consume it. */
package java.util.zip;

public class Inflater {
    private int zstream;
    private byte[] inputBuffer;
    private int inputOffset;
    private int inputLength;
    private boolean zNeedDict;
    private boolean zFinish;
    private final boolean nowrap;

    public Inflater(boolean nowrap) {
        this.nowrap = nowrap;
        createZStream(nowrap);
    }

    public Inflater() {
        this(false);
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

    public synchronized int getRemaining() {
        return inputLength;
    }

    public synchronized boolean needsInput() {
        return inputLength <= 0;
    }

    public synchronized boolean needsDictionary() {
        return zNeedDict;
    }

    public synchronized boolean finished() {
        return zFinish;
    }

    public synchronized int inflate(byte[] b, int off, int len) throws DataFormatException {
        ensureOpen();
        return inflateImpl(b, off, len);
    }

    public int inflate(byte[] b) throws DataFormatException {
        return inflate(b, 0, b.length);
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
        inputBuffer = null;
        resetImpl();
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

    private native int inflateImpl(byte[] b, int off, int len) throws DataFormatException;

    private native void setDictionaryImpl(byte[] b, int off, int len);

    private native int getAdlerImpl();

    private native long getTotalInImpl();

    private native long getTotalOutImpl();

    private native void resetImpl();

    private native void endImpl();
}
