/*
 * The built-in charsets: each is a TextCodec encoding seen through the java.nio.charset API.
 * The coders run their codec in reporting form on arrays and leave the error actions to
 * CharsetDecoder and CharsetEncoder.
 */
package norq.io;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

public final class CodecCharset extends Charset {
    private static final int CHUNK = 4096;
    private static final String[] NAMES = TextCodec.canonicalNames();
    private static final CodecCharset[] CHARSETS = new CodecCharset[NAMES.length];

    private CodecCharset(String name) {
        super(name, TextCodec.aliases(name));
    }

    /** The one Charset of a canonical name. */
    public static CodecCharset get(String canonical) {
        synchronized (CHARSETS) {
            for (int i = 0; i < NAMES.length; i++) {
                if (NAMES[i].equals(canonical)) {
                    if (CHARSETS[i] == null) {
                        CHARSETS[i] = new CodecCharset(canonical);
                    }
                    return CHARSETS[i];
                }
            }
        }
        throw new IllegalArgumentException(canonical);
    }

    private boolean unicode() {
        return name().startsWith("UTF-") || name().regionMatches(true, 0, "x-UTF-", 0, 6);
    }

    /**
     * Unicode charsets hold every char; the others hold themselves, and US-ASCII when their
     * bytes 0-0x7F are its chars (not so in EBCDIC).
     */
    public boolean contains(Charset cs) {
        if (unicode() || cs.equals(this)) {
            return true;
        }
        return cs.name().equals("US-ASCII") && codec().asciiCompatible();
    }

    /** Bytes per code unit: 2 for UTF-16, 4 for UTF-32, else 1. */
    private int units() {
        return name().indexOf("UTF-16") >= 0 ? 2 : name().indexOf("UTF-32") >= 0 ? 4 : 1;
    }

    private TextCodec codec() {
        try {
            TextCodec codec = TextCodec.forName(name());
            codec.report = true;
            return codec;
        } catch (java.io.UnsupportedEncodingException e) {
            throw new InternalError(name());
        }
    }

    public CharsetDecoder newDecoder() {
        return new Decoder(this, codec());
    }

    public CharsetEncoder newEncoder() {
        TextCodec codec = codec();
        float average = name().equals("UTF-8") ? 1.1f : units();
        return new Encoder(this, codec, average, codec.maxBytesPerChar());
    }

    /**
     * What a run of the codec over a chunk of `count` of the `available` input units means: a
     * result to return, or null to go on with the next chunk.
     */
    private static CoderResult step(TextCodec codec, boolean outputLeft, int count, int available) {
        if (codec.malformed > 0) {
            return CoderResult.malformedForLength(codec.malformed);
        }
        if (codec.unmappable > 0) {
            return CoderResult.unmappableForLength(codec.unmappable);
        }
        if (codec.needInput) {
            // A character cut by the end of the chunk rather than of the input goes on.
            return count < available && codec.consumed > 0 ? null : CoderResult.UNDERFLOW;
        }
        if (codec.consumed < count) {
            boolean stuck = codec.consumed == 0 && codec.produced == 0;
            return stuck || !outputLeft ? CoderResult.OVERFLOW : null;
        }
        return count == available ? CoderResult.UNDERFLOW : null;
    }

    private static final class Decoder extends CharsetDecoder {
        private final TextCodec codec;
        private final byte[] bytes = new byte[CHUNK];
        private final char[] chars = new char[CHUNK];

        Decoder(Charset cs, TextCodec codec) {
            super(cs, 1.0f / ((CodecCharset) cs).units(), 1.0f);
            this.codec = codec;
        }

        protected CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
            for (;;) {
                int available = in.remaining();
                int count = Math.min(available, CHUNK);
                int room = Math.min(out.remaining(), CHUNK);
                int start = in.position();
                in.get(bytes, 0, count);
                codec.decode(bytes, 0, count, chars, 0, room, false);
                in.position(start + codec.consumed);
                out.put(chars, 0, codec.produced);
                CoderResult result = step(codec, out.hasRemaining(), count, available);
                if (result != null) {
                    return result;
                }
            }
        }

        protected void implReset() {
            codec.reset();
        }
    }

    private static final class Encoder extends CharsetEncoder {
        private final TextCodec codec;
        private final char[] chars = new char[CHUNK];
        private final byte[] bytes = new byte[CHUNK];

        Encoder(Charset cs, TextCodec codec, float average, float max) {
            super(cs, average, max, codec.replacementBytes());
            this.codec = codec;
        }

        protected CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
            for (;;) {
                int available = in.remaining();
                int count = Math.min(available, CHUNK);
                int room = Math.min(out.remaining(), CHUNK);
                int start = in.position();
                in.get(chars, 0, count);
                codec.encode(chars, 0, count, bytes, 0, room);
                in.position(start + codec.consumed);
                out.put(bytes, 0, codec.produced);
                CoderResult result = step(codec, out.hasRemaining(), count, available);
                if (result != null) {
                    return result;
                }
            }
        }

        protected void implReset() {
            codec.reset();
        }
    }
}
