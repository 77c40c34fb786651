/*
 * Decodes the bytes of a stream into chars (in the default charset unless one is named). Bytes
 * are read a buffer at a time; a character cut by the end of a buffer waits for the next read.
 * Malformed input becomes U+FFFD, except with a decoder given, whose error actions hold.
 */
package java.io;

import norq.io.TextCodec;

public class InputStreamReader extends Reader {
    private static final int SIZE = 8192;

    private InputStream in;
    private final TextCodec codec;                             // null with a decoder
    private final java.nio.charset.CharsetDecoder decoder;  // null with a codec
    private boolean flushed;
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
        decoder = null;
    }

    public InputStreamReader(InputStream in, String charsetName) throws UnsupportedEncodingException {
        super(in);
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        this.in = in;
        codec = TextCodec.forName(charsetName);
        decoder = null;
    }

    public InputStreamReader(InputStream in, java.nio.charset.Charset charset) {
        super(in);
        if (charset == null) {
            throw new NullPointerException("charset");
        }
        this.in = in;
        if (charset instanceof norq.io.CodecCharset) {
            try {
                codec = TextCodec.forName(charset.name());
            } catch (UnsupportedEncodingException e) {
                throw new InternalError(charset.name());
            }
            decoder = null;
        } else {
            codec = null;
            decoder = charset.newDecoder().onMalformedInput(java.nio.charset.CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(java.nio.charset.CodingErrorAction.REPLACE);
        }
    }

    public InputStreamReader(InputStream in, java.nio.charset.CharsetDecoder dec) {
        super(in);
        if (dec == null) {
            throw new NullPointerException("charset decoder");
        }
        this.in = in;
        codec = null;
        decoder = dec;
    }

    /** The encoding's historical name; null once closed. */
    public String getEncoding() {
        if (in == null) {
            return null;
        }
        if (codec != null) {
            return codec.historicalName();
        }
        String name = decoder.charset().name();
        try {
            return TextCodec.forName(name).historicalName();
        } catch (UnsupportedEncodingException e) {
            return name;
        }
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
            if (decoder != null) {
                if (decodeWithDecoder()) {
                    return true;
                }
            } else if (byteCount > 0) {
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
                if (byteCount == 0 && decoder == null) {
                    return false;
                }
            } else {
                byteCount += n;
            }
        }
    }

    /** One step of the decoder over the bytes held; true when it gave chars. Errors it reports are thrown. */
    private boolean decodeWithDecoder() throws IOException {
        java.nio.ByteBuffer input = java.nio.ByteBuffer.wrap(bytes, 0, byteCount);
        java.nio.CharBuffer output = java.nio.CharBuffer.wrap(chars);
        java.nio.charset.CoderResult result = decoder.decode(input, output, endOfInput);
        if (result.isError()) {
            result.throwException();
        }
        if (endOfInput && !flushed && !input.hasRemaining()) {
            if (decoder.flush(output).isUnderflow()) {
                flushed = true;
            }
        }
        int used = input.position();
        System.arraycopy(bytes, used, bytes, 0, byteCount - used);
        byteCount -= used;
        charEnd = output.position();
        return charEnd > 0;
    }
}
