/*
 * Encodes chars onto a byte stream (in the default charset unless one is named), a buffer at a
 * time. Chars the charset cannot hold become its replacement, except with an encoder given,
 * whose error actions hold.
 */
package java.io;

import norq.io.TextCodec;

public class OutputStreamWriter extends Writer {
    private static final int SIZE = 8192;

    private OutputStream out;
    private final TextCodec codec;                             // null with an encoder
    private final java.nio.charset.CharsetEncoder encoder;  // null with a codec
    private char leftover;  // with an encoder: a high surrogate that ended the last write, 0 when none
    private final byte[] bytes = new byte[SIZE];
    private int byteCount;

    public OutputStreamWriter(OutputStream out) {
        super(out);
        if (out == null) {
            throw new NullPointerException();
        }
        this.out = out;
        codec = TextCodec.defaultCodec();
        encoder = null;
    }

    public OutputStreamWriter(OutputStream out, String charsetName) throws UnsupportedEncodingException {
        super(out);
        if (out == null || charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        this.out = out;
        codec = TextCodec.forName(charsetName);
        encoder = null;
    }

    public OutputStreamWriter(OutputStream out, java.nio.charset.Charset charset) {
        super(out);
        if (out == null || charset == null) {
            throw new NullPointerException("charset");
        }
        this.out = out;
        if (charset instanceof norq.io.CodecCharset) {
            try {
                codec = TextCodec.forName(charset.name());
            } catch (UnsupportedEncodingException e) {
                throw new InternalError(charset.name());
            }
            encoder = null;
        } else {
            codec = null;
            encoder = charset.newEncoder().onMalformedInput(java.nio.charset.CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(java.nio.charset.CodingErrorAction.REPLACE);
        }
    }

    public OutputStreamWriter(OutputStream out, java.nio.charset.CharsetEncoder enc) {
        super(out);
        if (out == null || enc == null) {
            throw new NullPointerException("charset encoder");
        }
        this.out = out;
        codec = null;
        encoder = enc;
    }

    public String getEncoding() {
        if (out == null) {
            return null;
        }
        if (codec != null) {
            return codec.historicalName();
        }
        String name = encoder.charset().name();
        try {
            return TextCodec.forName(name).historicalName();
        } catch (UnsupportedEncodingException e) {
            return name;
        }
    }

    public void write(int c) throws IOException {
        write(new char[] {(char) c}, 0, 1);
    }

    public void write(char[] buffer, int offset, int length) throws IOException {
        synchronized (lock) {
            ensureOpen();
            Reader.checkRange(buffer.length, offset, length);
            if (encoder != null) {
                java.nio.CharBuffer input;
                if (leftover != 0) {
                    input = java.nio.CharBuffer.allocate(length + 1);
                    input.put(leftover).put(buffer, offset, length).flip();
                    leftover = 0;
                } else {
                    input = java.nio.CharBuffer.wrap(buffer, offset, length);
                }
                encodeWithEncoder(input, false);
                if (input.hasRemaining()) {
                    leftover = input.get();
                }
                return;
            }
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

    /** Runs the encoder over the chars (to the end with last), writing out as the buffer fills. */
    private void encodeWithEncoder(java.nio.CharBuffer input, boolean last) throws IOException {
        for (;;) {
            java.nio.ByteBuffer output = java.nio.ByteBuffer.wrap(bytes, byteCount, bytes.length - byteCount);
            java.nio.charset.CoderResult result = encoder.encode(input, output, last);
            byteCount = output.position();
            if (result.isError()) {
                result.throwException();
            }
            if (result.isOverflow()) {
                flushBuffer();
                continue;
            }
            if (last) {
                output = java.nio.ByteBuffer.wrap(bytes, byteCount, bytes.length - byteCount);
                result = encoder.flush(output);
                byteCount = output.position();
                if (result.isOverflow()) {
                    flushBuffer();
                    continue;
                }
            }
            return;
        }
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
                if (encoder != null) {
                    java.nio.CharBuffer rest = java.nio.CharBuffer.allocate(leftover != 0 ? 1 : 0);
                    if (leftover != 0) {
                        rest.put(leftover).flip();
                        leftover = 0;
                    }
                    encodeWithEncoder(rest, true);
                } else {
                    if (byteCount + 4 > bytes.length) {
                        flushBuffer();
                    }
                    byteCount += codec.finish(bytes, byteCount);
                }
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
