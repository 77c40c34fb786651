/*
 * The encodings of the readers, writers and Strings: UTF-8, ISO-8859-1, US-ASCII and UTF-16
 * (big-endian, little-endian, or by its byte-order mark). A codec converts
 * as much of its input as fits and says how much it took and gave (`consumed`, `produced`);
 * state left between calls (a high surrogate waiting for its partner) stays in the codec, so
 * each reader or writer has its own. Malformed bytes decode to U+FFFD, one per malformed part;
 * chars an encoding cannot hold encode to '?' (UTF-16: to U+FFFD).
 */
package norq.io;

import java.io.UnsupportedEncodingException;

public abstract class TextCodec {
    public static final char REPLACEMENT = '\uFFFD';

    /** Input units taken and output units given by the last call. */
    public int consumed;
    public int produced;

    /** A high surrogate the last encode call ended on, 0 when none. */
    protected char pendingHigh;

    /** The codec for an encoding name (case and the usual aliases ignored). */
    public static TextCodec forName(String name) throws UnsupportedEncodingException {
        if (name == null) {
            throw new NullPointerException("charsetName");
        }
        String key = name.toUpperCase();
        if (key.equals("UTF-8") || key.equals("UTF8")) {
            return new Utf8();
        }
        if (key.equals("ISO-8859-1") || key.equals("ISO8859_1") || key.equals("ISO8859-1") || key.equals("LATIN1")
                || key.equals("ISO-LATIN-1") || key.equals("8859_1") || key.equals("ISO_8859-1") || key.equals("L1")) {
            return new Latin1();
        }
        if (key.equals("US-ASCII") || key.equals("ASCII") || key.equals("US_ASCII") || key.equals("ISO646-US")) {
            return new Ascii();
        }
        if (key.equals("UTF-16") || key.equals("UTF16") || key.equals("UTF_16")) {
            return new Utf16(Utf16.MARKED);
        }
        if (key.equals("UTF-16BE") || key.equals("UTF_16BE") || key.equals("UNICODEBIGUNMARKED")) {
            return new Utf16(Utf16.BIG);
        }
        if (key.equals("UTF-16LE") || key.equals("UTF_16LE") || key.equals("UNICODELITTLEUNMARKED")) {
            return new Utf16(Utf16.LITTLE);
        }
        throw new UnsupportedEncodingException(name);
    }

    /** The canonical name of an encoding name forName knows, else null. */
    public static String canonicalName(String name) {
        try {
            return forName(name).canonicalName();
        } catch (UnsupportedEncodingException e) {
            return null;
        }
    }

    /** The encoding's canonical name, as java.nio.charset.Charset names it. */
    public abstract String canonicalName();

    /** The default encoding of the class library: UTF-8. */
    public static TextCodec defaultCodec() {
        return new Utf8();
    }

    /** The encoding's historical name, as InputStreamReader.getEncoding gives it. */
    public abstract String historicalName();

    /**
     * Decodes bytes into chars while both last. Without end, a sequence cut off at the end of
     * the input is left for the next call; with it, it becomes U+FFFD.
     */
    public abstract void decode(byte[] in, int inOffset, int inLength, char[] out, int outOffset, int outLength,
            boolean end);

    /**
     * Encodes chars into bytes while chars last and out has room for a whole character. A high
     * surrogate at the end of the input waits for the next call (or finish).
     */
    public void encode(char[] in, int inOffset, int inLength, byte[] out, int outOffset, int outLength) {
        int i = inOffset;
        int end = inOffset + inLength;
        int o = outOffset;
        int outEnd = outOffset + outLength;
        while (i < end) {
            char c = in[i];
            int codePoint = c;
            int taken = 1;
            if (pendingHigh != 0) {
                if (c >= '\uDC00' && c <= '\uDFFF') {
                    codePoint = 0x10000 + ((pendingHigh - 0xD800) << 10) + (c - 0xDC00);
                } else {
                    // The lone high surrogate becomes the replacement, and c is looked at again.
                    int written = put(-1, out, o, outEnd);
                    if (written < 0) {
                        break;
                    }
                    o += written;
                    pendingHigh = 0;
                    continue;
                }
            } else if (c >= '\uD800' && c <= '\uDBFF') {
                pendingHigh = c;
                i++;
                continue;
            } else if (c >= '\uDC00' && c <= '\uDFFF') {
                codePoint = -1;  // a low surrogate alone
            }
            int written = put(codePoint, out, o, outEnd);
            if (written < 0) {
                break;
            }
            pendingHigh = 0;
            o += written;
            i += taken;
        }
        consumed = i - inOffset;
        produced = o - outOffset;
    }

    /**
     * The replacement of a high surrogate left alone at the end, written into out (room for
     * four bytes); its byte count.
     */
    public int finish(byte[] out, int outOffset) {
        if (pendingHigh == 0) {
            return 0;
        }
        pendingHigh = 0;
        return put(-1, out, outOffset, out.length);
    }

    /** The bytes of one code point (-1: an unpaired surrogate) at out[at], or -1 when they do not fit before end. */
    protected abstract int put(int codePoint, byte[] out, int at, int end);

    /** Most bytes one char can produce. */
    public abstract int maxBytesPerChar();

    public static final class Utf8 extends TextCodec {
        public String historicalName() {
            return "UTF8";
        }

        public String canonicalName() {
            return "UTF-8";
        }

        public int maxBytesPerChar() {
            return 3;
        }

        protected int put(int c, byte[] out, int at, int end) {
            if (c < 0) {
                if (at >= end) {
                    return -1;
                }
                out[at] = (byte) '?';
                return 1;
            }
            if (c < 0x80) {
                if (at >= end) {
                    return -1;
                }
                out[at] = (byte) c;
                return 1;
            }
            if (c < 0x800) {
                if (at + 2 > end) {
                    return -1;
                }
                out[at] = (byte) (0xC0 | (c >> 6));
                out[at + 1] = (byte) (0x80 | (c & 0x3F));
                return 2;
            }
            if (c < 0x10000) {
                if (at + 3 > end) {
                    return -1;
                }
                out[at] = (byte) (0xE0 | (c >> 12));
                out[at + 1] = (byte) (0x80 | ((c >> 6) & 0x3F));
                out[at + 2] = (byte) (0x80 | (c & 0x3F));
                return 3;
            }
            if (at + 4 > end) {
                return -1;
            }
            out[at] = (byte) (0xF0 | (c >> 18));
            out[at + 1] = (byte) (0x80 | ((c >> 12) & 0x3F));
            out[at + 2] = (byte) (0x80 | ((c >> 6) & 0x3F));
            out[at + 3] = (byte) (0x80 | (c & 0x3F));
            return 4;
        }

        public void decode(byte[] in, int inOffset, int inLength, char[] out, int outOffset, int outLength,
                boolean end) {
            int i = inOffset;
            int inEnd = inOffset + inLength;
            int o = outOffset;
            int outEnd = outOffset + outLength;
            while (i < inEnd && o < outEnd) {
                int b = in[i] & 0xFF;
                if (b < 0x80) {
                    out[o++] = (char) b;
                    i++;
                    continue;
                }
                int need;
                int codePoint;
                if (b >= 0xC2 && b <= 0xDF) {
                    need = 1;
                    codePoint = b & 0x1F;
                } else if (b >= 0xE0 && b <= 0xEF) {
                    need = 2;
                    codePoint = b & 0x0F;
                } else if (b >= 0xF0 && b <= 0xF4) {
                    need = 3;
                    codePoint = b & 0x07;
                } else {
                    out[o++] = REPLACEMENT;
                    i++;
                    continue;
                }
                // j counts the lead and the continuation bytes that fit so far.
                int j = 1;
                boolean bad = false;
                while (j <= need && i + j < inEnd) {
                    int c = in[i + j] & 0xFF;
                    int low = 0x80;
                    int high = 0xBF;
                    if (j == 1) {
                        if (b == 0xE0) {
                            low = 0xA0;  // no overlong forms
                        } else if (b == 0xED) {
                            high = 0x9F;  // no encoded surrogates
                        } else if (b == 0xF0) {
                            low = 0x90;
                        } else if (b == 0xF4) {
                            high = 0x8F;  // nothing above U+10FFFF
                        }
                    }
                    if (c < low || c > high) {
                        bad = true;
                        break;
                    }
                    codePoint = (codePoint << 6) | (c & 0x3F);
                    j++;
                }
                if (bad) {
                    out[o++] = REPLACEMENT;
                    i += j;
                    continue;
                }
                if (j <= need) {
                    if (!end) {
                        break;  // cut off: wait for the rest
                    }
                    out[o++] = REPLACEMENT;
                    i += j;
                    continue;
                }
                if (codePoint >= 0x10000) {
                    if (o + 2 > outEnd) {
                        break;
                    }
                    codePoint -= 0x10000;
                    out[o++] = (char) (0xD800 + (codePoint >> 10));
                    out[o++] = (char) (0xDC00 + (codePoint & 0x3FF));
                } else {
                    out[o++] = (char) codePoint;
                }
                i += need + 1;
            }
            consumed = i - inOffset;
            produced = o - outOffset;
        }
    }

    public static final class Latin1 extends TextCodec {
        private final TextEncodingConverter converter = new TextEncodingConverter();

        public String historicalName() {
            return "ISO8859_1";
        }

        public String canonicalName() {
            return "ISO-8859-1";
        }

        public int maxBytesPerChar() {
            return 1;
        }

        protected int put(int c, byte[] out, int at, int end) {
            if (at >= end) {
                return -1;
            }
            out[at] = c >= 0 && c <= 0xFF ? (byte) c : (byte) '?';
            return 1;
        }

        public void decode(byte[] in, int inOffset, int inLength, char[] out, int outOffset, int outLength,
                boolean end) {
            int count = inLength < outLength ? inLength : outLength;
            converter.convert(in, inOffset, out, outOffset, count);
            consumed = count;
            produced = count;
        }
    }

    public static final class Ascii extends TextCodec {
        public String historicalName() {
            return "ASCII";
        }

        public String canonicalName() {
            return "US-ASCII";
        }

        public int maxBytesPerChar() {
            return 1;
        }

        protected int put(int c, byte[] out, int at, int end) {
            if (at >= end) {
                return -1;
            }
            out[at] = c >= 0 && c < 0x80 ? (byte) c : (byte) '?';
            return 1;
        }

        public void decode(byte[] in, int inOffset, int inLength, char[] out, int outOffset, int outLength,
                boolean end) {
            int count = inLength < outLength ? inLength : outLength;
            for (int k = 0; k < count; k++) {
                int b = in[inOffset + k];
                out[outOffset + k] = b >= 0 ? (char) b : REPLACEMENT;
            }
            consumed = count;
            produced = count;
        }
    }

    /**
     * UTF-16 in one byte order. The marked form reads a leading byte-order mark (FE FF or
     * FF FE, taken away) and without one reads big-endian; it writes FE FF before the first
     * char and then big-endian. The unmarked forms keep a leading U+FEFF as a char.
     */
    public static final class Utf16 extends TextCodec {
        static final int BIG = 0;
        static final int LITTLE = 1;
        static final int MARKED = 2;

        private final int form;
        private boolean little;
        private boolean started;  // the mark is read or written

        Utf16(int form) {
            this.form = form;
            little = form == LITTLE;
            started = form != MARKED;
        }

        public String historicalName() {
            return form == BIG ? "UnicodeBigUnmarked" : form == LITTLE ? "UnicodeLittleUnmarked" : "UTF-16";
        }

        public String canonicalName() {
            return form == BIG ? "UTF-16BE" : form == LITTLE ? "UTF-16LE" : "UTF-16";
        }

        public int maxBytesPerChar() {
            return 4;  // the first char of the marked form comes with the mark
        }

        private void unit(int u, byte[] out, int at) {
            out[at + (little ? 1 : 0)] = (byte) (u >> 8);
            out[at + (little ? 0 : 1)] = (byte) u;
        }

        protected int put(int c, byte[] out, int at, int end) {
            int mark = started ? 0 : 2;
            int need = mark + (c >= 0x10000 ? 4 : 2);
            if (at + need > end) {
                return -1;
            }
            if (!started) {
                started = true;
                unit(0xFEFF, out, at);
                at += 2;
            }
            if (c < 0) {
                unit(0xFFFD, out, at);
            } else if (c >= 0x10000) {
                c -= 0x10000;
                unit(0xD800 + (c >> 10), out, at);
                unit(0xDC00 + (c & 0x3FF), out, at + 2);
            } else {
                unit(c, out, at);
            }
            return need;
        }

        public void decode(byte[] in, int inOffset, int inLength, char[] out, int outOffset, int outLength,
                boolean end) {
            int i = inOffset;
            int inEnd = inOffset + inLength;
            int o = outOffset;
            int outEnd = outOffset + outLength;
            if (!started) {
                if (inEnd - i < 2 && !end) {
                    consumed = 0;
                    produced = 0;
                    return;
                }
                started = true;
                if (inEnd - i >= 2) {
                    int b0 = in[i] & 0xFF;
                    int b1 = in[i + 1] & 0xFF;
                    if (b0 == 0xFE && b1 == 0xFF) {
                        i += 2;
                    } else if (b0 == 0xFF && b1 == 0xFE) {
                        little = true;
                        i += 2;
                    }
                }
            }
            while (o < outEnd) {
                if (inEnd - i < 2) {
                    if (i < inEnd && end) {
                        out[o++] = REPLACEMENT;  // an odd byte at the end
                        i++;
                    }
                    break;
                }
                char c = read(in, i);
                if (c >= '\uD800' && c <= '\uDBFF') {
                    if (inEnd - i < 4) {
                        if (!end) {
                            break;  // its partner may follow
                        }
                        out[o++] = REPLACEMENT;
                        i += 2;
                        continue;
                    }
                    char low = read(in, i + 2);
                    if (low < '\uDC00' || low > '\uDFFF') {
                        out[o++] = REPLACEMENT;
                        i += 2;
                        continue;
                    }
                    if (o + 2 > outEnd) {
                        break;
                    }
                    out[o++] = c;
                    out[o++] = low;
                    i += 4;
                    continue;
                }
                out[o++] = c >= '\uDC00' && c <= '\uDFFF' ? REPLACEMENT : c;
                i += 2;
            }
            consumed = i - inOffset;
            produced = o - outOffset;
        }

        private char read(byte[] in, int at) {
            int first = in[at] & 0xFF;
            int second = in[at + 1] & 0xFF;
            return (char) (little ? (second << 8 | first) : (first << 8 | second));
        }
    }
}
