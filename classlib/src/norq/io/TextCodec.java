/*
 * The encodings of the readers and writers: UTF-8, ISO-8859-1 and US-ASCII. A codec converts
 * as much of its input as fits and says how much it took and gave (`consumed`, `produced`);
 * state left between calls (a high surrogate waiting for its partner) stays in the codec, so
 * each reader or writer has its own. Malformed bytes decode to U+FFFD, one per malformed part;
 * chars an encoding cannot hold encode to '?'.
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
        throw new UnsupportedEncodingException(name);
    }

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
                    // The lone high surrogate becomes '?', and c is looked at again.
                    if (o + 1 > outEnd) {
                        break;
                    }
                    out[o++] = (byte) '?';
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

    /** Bytes of a high surrogate left alone at the end ('?'), written into out; their count. */
    public int finish(byte[] out, int outOffset) {
        if (pendingHigh == 0) {
            return 0;
        }
        pendingHigh = 0;
        out[outOffset] = (byte) '?';
        return 1;
    }

    /** The bytes of one code point (-1: an unpaired surrogate) at out[at], or -1 when they do not fit before end. */
    protected abstract int put(int codePoint, byte[] out, int at, int end);

    /** Most bytes one char can produce. */
    public abstract int maxBytesPerChar();

    public static final class Utf8 extends TextCodec {
        public String historicalName() {
            return "UTF8";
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
}
