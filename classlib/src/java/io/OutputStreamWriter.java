/* Encodes chars onto a byte stream (UTF-8 unless an encoding is named), a buffer at a time. */
package java.io;

import norq.io.TextCodec;

public class OutputStreamWriter extends Writer {
    private static final int SIZE = 8192;

    private OutputStream out;
    private final TextCodec codec;
    private final byte[] bytes = new byte[SIZE];
    private int byteCount;

    public OutputStreamWriter(OutputStream out) {
        super(out);
        if (out == null) {
            throw new NullPointerException();
        }
        this.out = out;
        codec = TextCodec.defaultCodec();
    }

    public OutputStreamWriter(OutputStream out, String charsetName) throws UnsupportedEncodingException {
        super(out);
        if (out == null || charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        this.out = out;
        codec = TextCodec.forName(charsetName);
    }

    public OutputStreamWriter(OutputStream out, java.nio.charset.Charset charset) {
        super(out);
        if (out == null || charset == null) {
            throw new NullPointerException("charset");
        }
        this.out = out;
        try {
            codec = TextCodec.forName(charset.name());
        } catch (UnsupportedEncodingException e) {
            throw new InternalError(charset.name());
        }
    }

    public String getEncoding() {
        return out == null ? null : codec.historicalName();
    }

    public void write(int c) throws IOException {
        write(new char[] {(char) c}, 0, 1);
    }

    public void write(char[] buffer, int offset, int length) throws IOException {
        synchronized (lock) {
            ensureOpen();
            Reader.checkRange(buffer.length, offset, length);
            while (length > 0) {
                codec.encode(buffer, offset, length, bytes, byteCount, bytes.length - byteCount);
                byteCount += codec.produced;
                offset += codec.consumed;
                length -= codec.consumed;
                if (length > 0) {
                    flushBuffer();
                }
            }
        }
    }

    public void write(String text, int offset, int length) throws IOException {
        if (length < 0) {
            throw new IndexOutOfBoundsException();
        }
        char[] chars = new char[length];
        text.getChars(offset, offset + length, chars, 0);
        write(chars, 0, length);
    }

    /** Writes the buffered bytes to the stream without flushing the stream. */
    void flushBuffer() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (byteCount > 0) {
                out.write(bytes, 0, byteCount);
                byteCount = 0;
            }
        }
    }

    public void flush() throws IOException {
        synchronized (lock) {
            flushBuffer();
            out.flush();
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (out == null) {
                return;
            }
            try {
                if (byteCount + 4 > bytes.length) {
                    flushBuffer();
                }
                byteCount += codec.finish(bytes, byteCount);
                flush();
            } finally {
                out.close();
                out = null;
            }
        }
    }

    private void ensureOpen() throws IOException {
        if (out == null) {
            throw new IOException("Stream closed");
        }
    }
}
