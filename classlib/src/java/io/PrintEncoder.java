/*
 * The text of a PrintStream whose charset is not UTF-8: the charset's codec and its byte
 * buffer. A stream in UTF-8 (the usual default) encodes by itself and never loads this class.
 */
package java.io;

import norq.io.TextCodec;

final class PrintEncoder {
    private final TextCodec codec;
    private byte[] bytes = new byte[64];

    private PrintEncoder(TextCodec codec) {
        this.codec = codec;
    }

    /** The encoder of the named charset, null when it is UTF-8. */
    static PrintEncoder forName(String name) throws UnsupportedEncodingException {
        if (name == null) {
            throw new NullPointerException("charsetName");
        }
        return of(TextCodec.forName(name));
    }

    /** The encoder of the default charset, null when it is UTF-8. */
    static PrintEncoder forDefault() {
        return of(TextCodec.defaultCodec());
    }

    private static PrintEncoder of(TextCodec codec) {
        return codec.canonicalName().equals("UTF-8") ? null : new PrintEncoder(codec);
    }

    // (No Math in the printing path: a program's first line would load that class.)
    private byte[] room(int n) {
        if (bytes.length < n) {
            bytes = new byte[n > bytes.length * 2 ? n : bytes.length * 2];
        }
        return bytes;
    }

    /** Encodes the text and writes its bytes through the stream's own write. */
    void encode(String s, PrintStream stream) {
        char[] chars = s.toCharArray();
        int done = 0;
        while (done < chars.length) {
            int left = chars.length - done;
            byte[] buffer = room((left < 4096 ? left : 4096) * codec.maxBytesPerChar() + 4);
            codec.encode(chars, done, chars.length - done, buffer, 0, buffer.length);
            done += codec.consumed;
            stream.write(buffer, 0, codec.produced);
        }
    }

    /** Writes what the codec still holds (a lone high surrogate's replacement) to out. */
    void finish(OutputStream out) throws IOException {
        int n = codec.finish(room(4), 0);
        if (n > 0) {
            out.write(bytes, 0, n);
        }
    }
}
