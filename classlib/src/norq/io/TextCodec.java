/*
 * The encodings of the readers, writers, Strings and java.nio.charset: UTF-8, ISO-8859-1,
 * US-ASCII, windows-1252, ISO-8859-15 and UTF-16 (big-endian, little-endian, or by its
 * byte-order mark). A codec converts as much of its input as fits and says how much it took
 * and gave (`consumed`, `produced`); state left between calls (a byte-order mark seen, a high
 * surrogate waiting for its partner) stays in the codec, so each reader or writer has its own.
 *
 * Two modes. Replacing (the default): each malformed part of the input decodes to one U+FFFD,
 * and a char the encoding cannot hold encodes to the encoding's replacement ('?', or U+FFFD
 * for UTF-16). Reporting (`report` set, what the charset coders use): coding stops before the
 * bad part and `malformed` or `unmappable` gives its length; input cut off at the end is left
 * unconsumed with `needInput` set.
 */
package norq.io;

import java.io.UnsupportedEncodingException;

public abstract class TextCodec {
    public static final char REPLACEMENT = '\uFFFD';

    /** The name tables, loaded only when a name is looked up: start-up needs none of them. */
    static final class Names {
        /** Each encoding: its canonical name, historical name, then its aliases. */
        static final String[][] ENCODINGS = {
            {"UTF-8", "UTF8", "UTF8", "unicode-1-1-utf-8"},
            {"ISO-8859-1", "ISO8859_1", "819", "8859_1", "IBM-819", "IBM819", "ISO8859-1", "ISO8859_1", "ISO_8859-1",
                "ISO_8859-1:1987", "ISO_8859_1", "cp819", "csISOLatin1", "iso-ir-100", "l1", "latin1"},
            {"US-ASCII", "ASCII", "646", "ANSI_X3.4-1968", "ANSI_X3.4-1986", "ASCII", "IBM367", "ISO646-US",
                "ISO_646.irv:1991", "ascii7", "cp367", "csASCII", "default", "iso-ir-6", "iso_646.irv:1983", "us"},
            {"UTF-16", "UTF-16", "UTF_16", "UnicodeBig", "unicode", "utf16"},
            {"UTF-16BE", "UnicodeBigUnmarked", "ISO-10646-UCS-2", "UTF_16BE", "UnicodeBigUnmarked", "X-UTF-16BE"},
            {"UTF-16LE", "UnicodeLittleUnmarked", "UTF_16LE", "UnicodeLittleUnmarked", "X-UTF-16LE"},
            {"x-UTF-16LE-BOM", "UnicodeLittle", "UnicodeLittle"},
            {"windows-1252", "Cp1252", "cp1252", "cp5348", "ibm-1252", "ibm1252"},
            {"ISO-8859-15", "ISO8859_15", "8859_15", "923", "IBM-923", "IBM923", "ISO-8859-15", "ISO8859-15", "ISO8859_15",
                "ISO8859_15_FDIS", "ISO_8859-15", "L9", "LATIN0", "LATIN9", "Latin-9", "cp923", "csISO885915",
                "csISOlatin0", "csISOlatin9"},
        };

        /** The chars of windows-1252's bytes 0x80-0x9F (U+FFFD: not assigned). */
        static final String CP1252_HIGH = "\u20AC\uFFFD\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160"
                + "\u2039\u0152\uFFFD\u017D\uFFFD\uFFFD\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
                + "\u0153\uFFFD\u017E\u0178";
    }

    private static String defaultName;
    private static int defaultIndex = -1;

    /** Input units taken and output units given by the last call. */
    public int consumed;
    public int produced;

    /** Reporting mode, and what the last call stopped at (0: not at an error). */
    public boolean report;
    public int malformed;
    public int unmappable;
    /** The last call stopped at input cut off in the middle of a character. */
    public boolean needInput;

    /** Replacing encoders: a high surrogate the last call ended on, 0 when none. */
    protected char pendingHigh;

    private int index;  // the encoding's row in Names.ENCODINGS

    /** The row of an encoding name, case ignored, or -1. */
    private static int lookup(String name) {
        for (int i = 0; i < Names.ENCODINGS.length; i++) {
            String[] row = Names.ENCODINGS[i];
            if (row[0].equalsIgnoreCase(name)) {
                return i;
            }
            for (int k = 2; k < row.length; k++) {
                if (row[k].equalsIgnoreCase(name)) {
                    return i;
                }
            }
        }
        return -1;
    }

    private static TextCodec make(int index) {
        TextCodec codec;
        switch (index) {
            case 0:
                codec = new Utf8();
                break;
            case 1:
                codec = new Latin1();
                break;
            case 2:
                codec = new Table(null, 0x80);
                break;
            case 3:
                codec = new Utf16(Utf16.MARKED, false);
                break;
            case 4:
                codec = new Utf16(Utf16.BIG, false);
                break;
            case 5:
                codec = new Utf16(Utf16.LITTLE, false);
                break;
            case 6:
                codec = new Utf16(Utf16.MARKED, true);
                break;
            case 7:
                codec = new Table(cp1252(), 0x100);
                break;
            default:
                codec = new Table(iso885915(), 0x100);
                break;
        }
        codec.index = index;
        return codec;
    }

    /** A new codec for an encoding name (case and the usual aliases ignored), replacing. */
    public static TextCodec forName(String name) throws UnsupportedEncodingException {
        if (name == null) {
            throw new NullPointerException("charsetName");
        }
        int i = lookup(name);
        if (i < 0) {
            throw new UnsupportedEncodingException(name);
        }
        return make(i);
    }

    /** The canonical name of an encoding name forName knows, else null. */
    public static String canonicalName(String name) {
        int i = lookup(name);
        return i < 0 ? null : Names.ENCODINGS[i][0];
    }

    /** The canonical names of every encoding. */
    public static String[] canonicalNames() {
        String[] names = new String[Names.ENCODINGS.length];
        for (int i = 0; i < names.length; i++) {
            names[i] = Names.ENCODINGS[i][0];
        }
        return names;
    }

    /** The aliases of a canonical name. */
    public static String[] aliases(String canonical) {
        String[] row = Names.ENCODINGS[lookup(canonical)];
        String[] aliases = new String[row.length - 2];
        System.arraycopy(row, 2, aliases, 0, aliases.length);
        return aliases;
    }

    /**
     * The default encoding: the "file.encoding" property when it names one this class knows,
     * else UTF-8. Looked up once the properties exist.
     */
    public static String defaultName() {
        String name = defaultName;
        if (name == null) {
            String property = System.getProperty("file.encoding");
            if (property == null) {
                return "UTF-8";  // start-up, before the properties are set
            }
            name = property.equalsIgnoreCase("UTF-8") ? "UTF-8" : canonicalName(property);
            defaultName = name = name == null ? "UTF-8" : name;
        }
        return name;
    }

    /** A new replacing codec of the default encoding. */
    public static TextCodec defaultCodec() {
        int index = defaultIndex;
        if (index < 0) {
            String name = defaultName();
            index = name.equals("UTF-8") ? 0 : lookup(name);
            if (defaultName != null) {
                defaultIndex = index;
            }
        }
        return make(index);
    }

    /** The encoding's canonical name, as java.nio.charset.Charset names it. */
    public final String canonicalName() {
        return Names.ENCODINGS[index][0];
    }

    /** The encoding's historical name, as InputStreamReader.getEncoding gives it. */
    public final String historicalName() {
        return Names.ENCODINGS[index][1];
    }

    /** Back to the state of a new codec. */
    public void reset() {
        pendingHigh = 0;
        clear();
    }

    private void clear() {
        malformed = 0;
        unmappable = 0;
        needInput = false;
    }

    /** Most bytes one char can produce (a first char of a marked form comes with its mark). */
    public abstract int maxBytesPerChar();

    /** The bytes that stand for a char the encoding cannot hold. */
    public abstract byte[] replacementBytes();

    // ---- decoding ----

    /**
     * One run of decoding in reporting form: bytes [i, inEnd) into out [o, outEnd); stops at the
     * end of either, at an error (setting malformed or unmappable) or at a character cut off by
     * the end of the input (setting needInput). Sets consumed and produced.
     */
    protected abstract void decodeRun(byte[] in, int i, int inEnd, char[] out, int o, int outEnd);

    /**
     * Decodes bytes into chars while both last. Replacing without end, a character cut off at
     * the end of the input is left for the next call; with end it becomes one U+FFFD.
     */
    public final void decode(byte[] in, int inOffset, int inLength, char[] out, int outOffset, int outLength,
            boolean end) {
        clear();
        if (report) {
            decodeRun(in, inOffset, inOffset + inLength, out, outOffset, outOffset + outLength);
            return;
        }
        int i = inOffset;
        int inEnd = inOffset + inLength;
        int o = outOffset;
        int outEnd = outOffset + outLength;
        while (i < inEnd && o < outEnd) {
            decodeRun(in, i, inEnd, out, o, outEnd);
            i += consumed;
            o += produced;
            int bad = malformed + unmappable;
            if (bad > 0) {
                out[o++] = REPLACEMENT;
                i += bad;
            } else if (needInput) {
                if (end && o < outEnd) {
                    out[o++] = REPLACEMENT;
                    i = inEnd;
                }
                break;
            } else {
                break;
            }
            clear();
        }
        if (!needInput) {
            clear();
        }
        consumed = i - inOffset;
        produced = o - outOffset;
    }

    // ---- encoding ----

    /**
     * The bytes of one code point at out[at]: their count, -1 when they do not fit before end,
     * -2 when the encoding cannot hold the code point.
     */
    protected abstract int put(int codePoint, byte[] out, int at, int end);

    /**
     * One run of encoding in reporting form: chars [i, end) into out [o, outEnd). A lone
     * surrogate is malformed (length 1); a high surrogate that ends the input stops the run
     * with needInput.
     */
    private void encodeRun(char[] in, int i, int end, byte[] out, int o, int outEnd) {
        int start = i;
        int outStart = o;
        if (i < end) {
            int mark = startRun(out, o, outEnd);
            if (mark < 0) {
                consumed = 0;
                produced = 0;
                return;
            }
            o += mark;
        }
        while (i < end) {
            char c = in[i];
            int codePoint = c;
            int length = 1;
            if (c >= '\uD800' && c <= '\uDBFF') {
                if (i + 1 == end) {
                    needInput = true;
                    break;
                }
                char low = in[i + 1];
                if (low < '\uDC00' || low > '\uDFFF') {
                    malformed = 1;
                    break;
                }
                codePoint = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                length = 2;
            } else if (c >= '\uDC00' && c <= '\uDFFF') {
                malformed = 1;
                break;
            }
            int written = put(codePoint, out, o, outEnd);
            if (written == -1) {
                break;
            }
            if (written == -2) {
                unmappable = length;
                break;
            }
            o += written;
            i += length;
        }
        consumed = i - start;
        produced = o - outStart;
    }

    /** Bytes that open the output before the first char (a byte-order mark): their count, -1 without room. */
    protected int startRun(byte[] out, int at, int end) {
        return 0;
    }

    /** The replacement at out[at]: its byte count, or -1 when it does not fit. */
    protected int putReplacement(byte[] out, int at, int end) {
        byte[] bytes = replacementBytes();
        if (at + bytes.length > end) {
            return -1;
        }
        System.arraycopy(bytes, 0, out, at, bytes.length);
        return bytes.length;
    }

    /**
     * Encodes chars into bytes while chars last and out has room for a whole character.
     * Replacing, a high surrogate at the end of the input waits for the next call (or finish).
     */
    public final void encode(char[] in, int inOffset, int inLength, byte[] out, int outOffset, int outLength) {
        clear();
        if (report) {
            encodeRun(in, inOffset, inOffset + inLength, out, outOffset, outOffset + outLength);
            return;
        }
        int i = inOffset;
        int end = inOffset + inLength;
        int o = outOffset;
        int outEnd = outOffset + outLength;
        if (pendingHigh != 0 && i < end) {
            char[] pair = {pendingHigh, in[i]};
            encodeRun(pair, 0, 2, out, o, outEnd);
            if (consumed == 2) {
                o += produced;
                i++;
            } else if (malformed + unmappable > 0) {
                int written = putReplacement(out, o, outEnd);
                if (written < 0) {
                    consumed = 0;
                    produced = 0;
                    clear();
                    return;
                }
                o += written;
                if (unmappable == 2) {
                    i++;  // the pair is whole but the encoding cannot hold it
                }
            } else {
                consumed = 0;
                produced = 0;
                return;  // no room
            }
            pendingHigh = 0;
            clear();
        }
        while (i < end) {
            encodeRun(in, i, end, out, o, outEnd);
            i += consumed;
            o += produced;
            int bad = malformed + unmappable;
            if (bad > 0) {
                int written = putReplacement(out, o, outEnd);
                if (written < 0) {
                    break;
                }
                o += written;
                i += bad;
                clear();
            } else if (needInput) {
                pendingHigh = in[i++];
                break;
            } else {
                break;
            }
        }
        clear();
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
        int written = putReplacement(out, outOffset, out.length);
        return written < 0 ? 0 : written;
    }

    private static char[] cp1252() {
        char[] table = new char[256];
        for (int i = 0; i < 256; i++) {
            table[i] = (char) i;
        }
        Names.CP1252_HIGH.getChars(0, 32, table, 0x80);
        return table;
    }

    private static char[] iso885915() {
        char[] table = new char[256];
        for (int i = 0; i < 256; i++) {
            table[i] = (char) i;
        }
        table[0xA4] = '\u20AC';
        table[0xA6] = '\u0160';
        table[0xA8] = '\u0161';
        table[0xB4] = '\u017D';
        table[0xB8] = '\u017E';
        table[0xBC] = '\u0152';
        table[0xBD] = '\u0153';
        table[0xBE] = '\u0178';
        return table;
    }

    private static final byte[] QUESTION = {(byte) '?'};

    public static final class Utf8 extends TextCodec {
        public int maxBytesPerChar() {
            return 3;
        }

        public byte[] replacementBytes() {
            return QUESTION;
        }

        protected int put(int c, byte[] out, int at, int end) {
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

        /**
         * A malformed sequence is its longest start that could begin a character (an overlong
         * or out-of-range second byte ends it at the lead); an encoded surrogate is malformed as
         * a whole.
         */
        protected void decodeRun(byte[] in, int i, int inEnd, char[] out, int o, int outEnd) {
            int start = i;
            int outStart = o;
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
                    malformed = 1;
                    break;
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
                    malformed = j;
                    break;
                }
                if (j <= need) {
                    needInput = true;  // cut off: wait for the rest
                    break;
                }
                if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
                    malformed = 3;
                    break;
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
            consumed = i - start;
            produced = o - outStart;
        }
    }

    public static final class Latin1 extends TextCodec {
        private final TextEncodingConverter converter = new TextEncodingConverter();

        public int maxBytesPerChar() {
            return 1;
        }

        public byte[] replacementBytes() {
            return QUESTION;
        }

        protected int put(int c, byte[] out, int at, int end) {
            if (c > 0xFF) {
                return -2;
            }
            if (at >= end) {
                return -1;
            }
            out[at] = (byte) c;
            return 1;
        }

        protected void decodeRun(byte[] in, int i, int inEnd, char[] out, int o, int outEnd) {
            int count = Math.min(inEnd - i, outEnd - o);
            converter.convert(in, i, out, o, count);
            consumed = count;
            produced = count;
        }
    }

    /**
     * A one-byte encoding by a table of the chars of bytes 0-255; U+FFFD marks a byte with no
     * char, and bytes from `limit` on are malformed (US-ASCII has no table and limit 0x80).
     */
    public static final class Table extends TextCodec {
        private final char[] chars;
        private final int limit;
        private char[] highChars;  // chars from 0x80 on that have a byte, sorted, with their bytes
        private byte[] highBytes;

        Table(char[] chars, int limit) {
            this.chars = chars;
            this.limit = limit;
        }

        public int maxBytesPerChar() {
            return 1;
        }

        public byte[] replacementBytes() {
            return QUESTION;
        }

        private void buildIndex() {
            int n = 0;
            for (int b = 0; b < limit; b++) {
                char c = chars[b];
                if (c >= 0x80 && c != REPLACEMENT) {
                    n++;
                }
            }
            char[] keys = new char[n];
            byte[] values = new byte[n];
            n = 0;
            for (int b = 0; b < limit; b++) {
                char c = chars[b];
                if (c >= 0x80 && c != REPLACEMENT) {
                    int k = n++;
                    while (k > 0 && keys[k - 1] > c) {
                        keys[k] = keys[k - 1];
                        values[k] = values[k - 1];
                        k--;
                    }
                    keys[k] = c;
                    values[k] = (byte) b;
                }
            }
            highBytes = values;
            highChars = keys;
        }

        protected int put(int c, byte[] out, int at, int end) {
            int b;
            if (chars == null) {
                b = c < 0x80 ? c : -1;
            } else if (c < 0x80 && chars[c] == c) {
                b = c;
            } else {
                if (highChars == null) {
                    buildIndex();
                }
                b = -1;
                int low = 0;
                int high = highChars.length - 1;
                while (low <= high) {
                    int mid = (low + high) >>> 1;
                    if (highChars[mid] < c) {
                        low = mid + 1;
                    } else if (highChars[mid] > c) {
                        high = mid - 1;
                    } else {
                        b = highBytes[mid] & 0xFF;
                        break;
                    }
                }
            }
            if (b < 0) {
                return -2;
            }
            if (at >= end) {
                return -1;
            }
            out[at] = (byte) b;
            return 1;
        }

        protected void decodeRun(byte[] in, int i, int inEnd, char[] out, int o, int outEnd) {
            int start = i;
            int outStart = o;
            while (i < inEnd && o < outEnd) {
                int b = in[i] & 0xFF;
                if (b >= limit) {
                    malformed = 1;
                    break;
                }
                char c = chars == null ? (char) b : chars[b];
                if (c == REPLACEMENT) {
                    unmappable = 1;
                    break;
                }
                out[o++] = c;
                i++;
            }
            consumed = i - start;
            produced = o - outStart;
        }
    }

    /**
     * UTF-16 in one byte order. The marked forms read a leading byte-order mark (FE FF or
     * FF FE, taken away) and without one read their default order; they write their mark
     * before the first char. The unmarked forms keep a leading U+FEFF as a char.
     */
    public static final class Utf16 extends TextCodec {
        static final int BIG = 0;
        static final int LITTLE = 1;
        static final int MARKED = 2;

        private final int form;
        private final boolean defaultLittle;
        private boolean little;
        private boolean started;  // the mark is read or written

        Utf16(int form, boolean defaultLittle) {
            this.form = form;
            this.defaultLittle = defaultLittle || form == LITTLE;
            resetOrder();
        }

        private void resetOrder() {
            little = defaultLittle;
            started = form != MARKED;
        }

        public void reset() {
            super.reset();
            resetOrder();
        }

        public int maxBytesPerChar() {
            return form == MARKED ? 4 : 2;
        }

        public byte[] replacementBytes() {
            return defaultLittle ? new byte[] {(byte) 0xFD, (byte) 0xFF} : new byte[] {(byte) 0xFF, (byte) 0xFD};
        }

        protected int putReplacement(byte[] out, int at, int end) {
            return put(0xFFFD, out, at, end);
        }

        protected int startRun(byte[] out, int at, int end) {
            if (started) {
                return 0;
            }
            if (at + 2 > end) {
                return -1;
            }
            started = true;
            unit(0xFEFF, out, at);
            return 2;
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
            if (c >= 0x10000) {
                c -= 0x10000;
                unit(0xD800 + (c >> 10), out, at);
                unit(0xDC00 + (c & 0x3FF), out, at + 2);
            } else {
                unit(c, out, at);
            }
            return need;
        }

        protected void decodeRun(byte[] in, int i, int inEnd, char[] out, int o, int outEnd) {
            int start = i;
            int outStart = o;
            if (!started) {
                if (inEnd - i < 2) {
                    needInput = i < inEnd;
                    consumed = 0;
                    produced = 0;
                    return;
                }
                started = true;
                int b0 = in[i] & 0xFF;
                int b1 = in[i + 1] & 0xFF;
                if (b0 == 0xFE && b1 == 0xFF) {
                    little = false;
                    i += 2;
                } else if (b0 == 0xFF && b1 == 0xFE) {
                    little = true;
                    i += 2;
                }
            }
            while (o < outEnd) {
                if (inEnd - i < 2) {
                    needInput = i < inEnd;
                    break;
                }
                char c = read(in, i);
                if (c >= '\uD800' && c <= '\uDBFF') {
                    if (inEnd - i < 4) {
                        needInput = true;  // its partner may follow
                        break;
                    }
                    char low = read(in, i + 2);
                    if (low < '\uDC00' || low > '\uDFFF') {
                        malformed = 4;
                        break;
                    }
                    if (o + 2 > outEnd) {
                        break;
                    }
                    out[o++] = c;
                    out[o++] = low;
                    i += 4;
                    continue;
                }
                if (c >= '\uDC00' && c <= '\uDFFF') {
                    malformed = 2;
                    break;
                }
                out[o++] = c;
                i += 2;
            }
            consumed = i - start;
            produced = o - outStart;
        }

        private char read(byte[] in, int at) {
            int first = in[at] & 0xFF;
            int second = in[at + 1] & 0xFF;
            return (char) (little ? (second << 8 | first) : (first << 8 | second));
        }
    }
}
