/*
 * Decodes the bytes of a stream into chars (UTF-8 unless an encoding is named). Bytes are read
 * a buffer at a time; a character cut by the end of a buffer waits for the next read.
 */
package java.io;

import norq.io.TextCodec;

public class InputStreamReader extends Reader {
    private static final int SIZE = 8192;

    private InputStream in;
    private final TextCodec codec;
    private final byte[] bytes = new byte[SIZE];
    private int byteCount;  // undecoded bytes at the start of `bytes`
    private boolean endOfInput;
    private final char[] chars = new char[SIZE];
    private int charPos;
    private int charEnd;

    public InputStreamReader(InputStream in) {
        super(in);
        this.in = in;
        codec = TextCodec.defaultCodec();
    }

    public InputStreamReader(InputStream in, String charsetName) throws UnsupportedEncodingException {
        super(in);
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        this.in = in;
        codec = TextCodec.forName(charsetName);
    }

    public InputStreamReader(InputStream in, java.nio.charset.Charset charset) {
        super(in);
        if (charset == null) {
            throw new NullPointerException("charset");
        }
        this.in = in;
        try {
            codec = TextCodec.forName(charset.name());
        } catch (UnsupportedEncodingException e) {
            throw new InternalError(charset.name());
        }
    }

    /** The encoding's historical name; null once closed. */
    public String getEncoding() {
        return in == null ? null : codec.historicalName();
    }

    public int read() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (charPos == charEnd && !fill()) {
                return -1;
            }
            return chars[charPos++];
        }
    }

    public int read(char[] buffer, int offset, int length) throws IOException {
        synchronized (lock) {
            ensureOpen();
            checkRange(buffer.length, offset, length);
            if (length == 0) {
                return 0;
            }
            if (charPos == charEnd && !fill()) {
                return -1;
            }
            int n = Math.min(length, charEnd - charPos);
            System.arraycopy(chars, charPos, buffer, offset, n);
            charPos += n;
            return n;
        }
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return charPos < charEnd || in.available() > 0;
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (in != null) {
                in.close();
                in = null;
            }
        }
    }

    private void ensureOpen() throws IOException {
        if (in == null) {
            throw new IOException("Stream closed");
        }
    }

    /** Decodes at least one char into `chars`, reading as needed; false at the end. */
    private boolean fill() throws IOException {
        charPos = 0;
        charEnd = 0;
        for (;;) {
            if (byteCount > 0) {
                codec.decode(bytes, 0, byteCount, chars, 0, chars.length, endOfInput);
                int used = codec.consumed;
                System.arraycopy(bytes, used, bytes, 0, byteCount - used);
                byteCount -= used;
                charEnd = codec.produced;
                if (charEnd > 0) {
                    return true;
                }
            }
            if (endOfInput) {
                return false;
            }
            int n = in.read(bytes, byteCount, bytes.length - byteCount);
            if (n < 0) {
                endOfInput = true;
                if (byteCount == 0) {
                    return false;
                }
            } else {
                byteCount += n;
            }
        }
    }
}
