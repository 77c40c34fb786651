/*
 * The encodings of the readers, writers, Strings and java.nio.charset: UTF-8, ISO-8859-1,
 * US-ASCII, UTF-16 and UTF-32 (big-endian, little-endian, or by a byte-order mark), and the
 * one-byte encodings whose tables the build writes from the C library's charmaps (ISO-8859-x,
 * windows-125x, KOI8-R/U, IBM037/IBM1047). A codec converts as much of its input as fits and
 * says how much it took and gave (`consumed`, `produced`); state left between calls (a
 * byte-order mark seen, a high surrogate waiting for its partner) stays in the codec, so each
 * reader or writer has its own.
 *
 * Two modes. Replacing (the default): each malformed part of the input decodes to one U+FFFD,
 * and a char the encoding cannot hold encodes to the encoding's replacement ('?', or U+FFFD
 * for UTF-16 and UTF-32). Reporting (`report` set, what the charset coders use): coding stops before the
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
            {"UTF-32", "UTF-32", "UTF32", "UTF_32"},
            {"UTF-32BE", "UTF-32BE", "UTF_32BE", "X-UTF-32BE"},
            {"UTF-32LE", "UTF-32LE", "UTF_32LE", "X-UTF-32LE"},
            {"X-UTF-32BE-BOM", "X-UTF-32BE-BOM", "UTF-32BE-BOM", "UTF_32BE_BOM"},
            {"X-UTF-32LE-BOM", "X-UTF-32LE-BOM", "UTF-32LE-BOM", "UTF_32LE_BOM"},
            {"windows-1252", "Cp1252", "cp1252", "cp5348", "ibm-1252", "ibm1252"},
            {"ISO-8859-15", "ISO8859_15", "8859_15", "923", "IBM-923", "IBM923", "ISO-8859-15", "ISO8859-15",
                "ISO8859_15", "ISO8859_15_FDIS", "ISO_8859-15", "L9", "LATIN0", "LATIN9", "Latin-9", "cp923",
                "csISO885915", "csISOlatin0", "csISOlatin9"},
            {"ISO-8859-2", "ISO8859_2", "8859_2", "912", "ISO8859-2", "ISO_8859-2", "ISO_8859-2:1987", "cp912",
                "csISOLatin2", "ibm-912", "ibm912", "iso-ir-101", "iso8859_2", "l2", "latin2"},
            {"ISO-8859-3", "ISO8859_3", "8859_3", "913", "ISO8859-3", "ISO_8859-3", "ISO_8859-3:1988", "cp913",
                "csISOLatin3", "ibm-913", "ibm913", "iso-ir-109", "iso8859_3", "l3", "latin3"},
            {"ISO-8859-4", "ISO8859_4", "8859_4", "914", "ISO_8859-4", "ISO_8859-4:1988", "cp914",
                "csISOLatin4", "ibm-914", "ibm914", "iso-ir-110", "iso8859-4", "iso8859_4", "l4", "latin4"},
            {"ISO-8859-5", "ISO8859_5", "8859_5", "915", "ISO8859-5", "ISO_8859-5", "ISO_8859-5:1988", "cp915",
                "csISOLatinCyrillic", "cyrillic", "ibm-915", "ibm915", "iso-ir-144", "iso8859_5"},
            {"ISO-8859-6", "ISO8859_6", "1089", "8859_6", "ASMO-708", "ECMA-114", "ISO8859-6", "ISO_8859-6",
                "ISO_8859-6:1987", "arabic", "cp1089", "csISOLatinArabic", "ibm-1089", "ibm1089", "iso-ir-127",
                "iso8859_6"},
            {"ISO-8859-7", "ISO8859_7", "813", "8859_7", "ECMA-118", "ELOT_928", "ISO_8859-7",
                "ISO_8859-7:1987", "cp813", "csISOLatinGreek", "greek", "greek8", "ibm-813", "ibm813",
                "iso-ir-126", "iso8859-7", "iso8859_7", "sun_eu_greek"},
            {"ISO-8859-8", "ISO8859_8", "8859_8", "916", "ISO8859-8", "ISO_8859-8", "ISO_8859-8:1988", "cp916",
                "csISOLatinHebrew", "hebrew", "ibm-916", "ibm916", "iso-ir-138", "iso8859_8"},
            {"ISO-8859-9", "ISO8859_9", "8859_9", "920", "ISO8859-9", "ISO_8859-9", "ISO_8859-9:1989", "cp920",
                "csISOLatin5", "ibm-920", "ibm920", "iso-ir-148", "iso8859_9", "l5", "latin5"},
            {"x-iso-8859-11", "x-iso-8859-11", "iso-8859-11", "iso8859_11"},
            {"ISO-8859-13", "ISO8859_13", "8859_13", "ISO8859-13", "iso8859_13", "iso_8859-13"},
            {"ISO-8859-16", "ISO8859_16", "ISO8859_16", "ISO_8859-16", "ISO_8859-16:2001", "csISO885916",
                "iso-ir-226", "l10", "latin10"},
            {"windows-1250", "Cp1250", "cp1250", "cp5346"},
            {"windows-1251", "Cp1251", "ansi-1251", "cp1251", "cp5347"},
            {"windows-1253", "Cp1253", "cp1253", "cp5349"},
            {"windows-1254", "Cp1254", "cp1254", "cp5350"},
            {"windows-1255", "Cp1255", "cp1255"},
            {"windows-1256", "Cp1256", "cp1256"},
            {"windows-1257", "Cp1257", "cp1257", "cp5353"},
            {"windows-1258", "Cp1258", "cp1258"},
            {"KOI8-R", "KOI8_R", "cskoi8r", "koi8", "koi8_r"},
            {"KOI8-U", "KOI8_U", "koi8_u"},
            {"IBM037", "Cp037", "037", "cp037", "cpibm37", "cs-ebcdic-cp-ca", "cs-ebcdic-cp-nl",
                "cs-ebcdic-cp-us", "cs-ebcdic-cp-wt", "csIBM037", "ebcdic-cp-ca", "ebcdic-cp-nl",
                "ebcdic-cp-us", "ebcdic-cp-wt", "ibm-037", "ibm-37", "ibm037"},
            {"IBM1047", "Cp1047", "1047", "cp1047", "ibm-1047"},
        };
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

    /** The one-byte tables by row (rows 12 on, each with a generated table), made on first use and shared by the codecs, which never change them. */
    private static Table.Map[] maps;

    private static synchronized Table.Map map(int index) {
        if (maps == null) {
            maps = new Table.Map[Names.ENCODINGS.length];
        }
        Table.Map map = maps[index];
        if (map == null) {
            String chars = CharsetTables.chars(Names.ENCODINGS[index][0]);
            if (chars == null) {
                throw new InternalError(Names.ENCODINGS[index][0]);
            }
            maps[index] = map = new Table.Map(chars.toCharArray());
        }
        return map;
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
                codec = new Utf32(Utf32.EITHER, false);
                break;
            case 8:
                codec = new Utf32(Utf32.OWN, false);
                break;
            case 9:
                codec = new Utf32(Utf32.OWN, true);
                break;
            case 10:
                codec = new Utf32(Utf32.WRITTEN, false);
                break;
            case 11:
                codec = new Utf32(Utf32.WRITTEN, true);
                break;
            default:
                codec = new Table(map(index), 0x100);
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

    /** Whether bytes 0-0x7F stand for the US-ASCII chars of their value. */
    public boolean asciiCompatible() {
        return false;
    }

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

    private static final byte[] QUESTION = {(byte) '?'};

    public static final class Utf8 extends TextCodec {
        public boolean asciiCompatible() {
            return true;
        }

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

        public boolean asciiCompatible() {
            return true;
        }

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
     * A one-byte encoding by a map of the chars of bytes 0-255; bytes from `limit` on are
     * malformed (US-ASCII has no map and limit 0x80).
     */
    public static final class Table extends TextCodec {
        /**
         * The chars of the bytes (U+FFFD: the byte has none) and, for encoding, every char a
         * byte other than its own value stands for, sorted, with its byte.
         */
        static final class Map {
            final char[] chars;
            final char[] keys;
            final byte[] values;
            final boolean ascii;  // bytes 0-0x7F are the chars of their value

            Map(char[] chars) {
                this.chars = chars;
                boolean same = true;
                int n = 0;
                for (int b = 0; b < 256; b++) {
                    char c = chars[b];
                    same &= b >= 0x80 || c == b;
                    if (c != b && c != REPLACEMENT) {
                        n++;
                    }
                }
                char[] keys = new char[n];
                byte[] values = new byte[n];
                n = 0;
                for (int b = 0; b < 256; b++) {
                    char c = chars[b];
                    if (c != b && c != REPLACEMENT) {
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
                this.keys = keys;
                this.values = values;
                this.ascii = same;
            }

            /** The byte of a char, or -1. */
            int byteOf(int c) {
                if (c < 0x100 && chars[c] == c) {
                    return c;
                }
                int low = 0;
                int high = keys.length - 1;
                while (low <= high) {
                    int mid = (low + high) >>> 1;
                    if (keys[mid] < c) {
                        low = mid + 1;
                    } else if (keys[mid] > c) {
                        high = mid - 1;
                    } else {
                        return values[mid] & 0xFF;
                    }
                }
                return -1;
            }
        }

        private final Map map;
        private final int limit;

        Table(Map map, int limit) {
            this.map = map;
            this.limit = limit;
        }

        public int maxBytesPerChar() {
            return 1;
        }

        public byte[] replacementBytes() {
            return QUESTION;
        }

        public boolean asciiCompatible() {
            return map == null || map.ascii;
        }

        protected int put(int c, byte[] out, int at, int end) {
            int b;
            if (map == null) {
                b = c < 0x80 ? c : -1;
            } else {
                b = map.byteOf(c);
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
            char[] chars = map == null ? null : map.chars;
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

    /**
     * UTF-32 in one byte order. Every form takes away a byte-order mark that starts the
     * input in its own order; UTF-32 itself takes either order's mark and reads big-endian
     * without one. Only the forms named for their mark write it, before the first char.
     * Words above U+10FFFF are malformed; surrogate values pass as chars.
     */
    public static final class Utf32 extends TextCodec {
        static final int EITHER = 0;
        static final int OWN = 1;
        static final int WRITTEN = 2;

        private final int form;
        private final boolean defaultLittle;
        private boolean little;
        private boolean started;  // the mark is read or written

        Utf32(int form, boolean defaultLittle) {
            this.form = form;
            this.defaultLittle = defaultLittle;
            little = defaultLittle;
        }

        public void reset() {
            super.reset();
            little = defaultLittle;
            started = false;
        }

        public int maxBytesPerChar() {
            return form == WRITTEN ? 8 : 4;
        }

        public byte[] replacementBytes() {
            return little ? new byte[] {(byte) 0xFD, (byte) 0xFF, 0, 0} : new byte[] {0, 0, (byte) 0xFF, (byte) 0xFD};
        }

        protected int putReplacement(byte[] out, int at, int end) {
            return put(0xFFFD, out, at, end);
        }

        protected int startRun(byte[] out, int at, int end) {
            if (started || form != WRITTEN) {
                return 0;
            }
            if (at + 4 > end) {
                return -1;
            }
            started = true;
            word(0xFEFF, out, at);
            return 4;
        }

        protected int put(int c, byte[] out, int at, int end) {
            int mark = started || form != WRITTEN ? 0 : 4;
            if (at + mark + 4 > end) {
                return -1;
            }
            if (mark > 0) {
                started = true;
                word(0xFEFF, out, at);
            }
            word(c, out, at + mark);
            return mark + 4;
        }

        private void word(int w, byte[] out, int at) {
            for (int k = 0; k < 4; k++) {
                out[at + (little ? k : 3 - k)] = (byte) (w >> (8 * k));
            }
        }

        private static int read(byte[] in, int at, boolean little) {
            int w = 0;
            for (int k = 0; k < 4; k++) {
                w |= (in[at + (little ? k : 3 - k)] & 0xFF) << (8 * k);
            }
            return w;
        }

        protected void decodeRun(byte[] in, int i, int inEnd, char[] out, int o, int outEnd) {
            int start = i;
            int outStart = o;
            if (!started) {
                if (inEnd - i < 4) {
                    needInput = i < inEnd;
                    consumed = 0;
                    produced = 0;
                    return;
                }
                started = true;
                if (read(in, i, little) == 0xFEFF) {
                    i += 4;
                } else if (form == EITHER && read(in, i, !little) == 0xFEFF) {
                    little = !little;
                    i += 4;
                }
            }
            while (o < outEnd) {
                if (inEnd - i < 4) {
                    needInput = i < inEnd;
                    break;
                }
                int c = read(in, i, little);
                if (c < 0 || c > 0x10FFFF) {
                    malformed = 4;
                    break;
                }
                if (c >= 0x10000) {
                    if (o + 2 > outEnd) {
                        break;
                    }
                    c -= 0x10000;
                    out[o++] = (char) (0xD800 + (c >> 10));
                    out[o++] = (char) (0xDC00 + (c & 0x3FF));
                } else {
                    out[o++] = (char) c;
                }
                i += 4;
            }
            consumed = i - start;
            produced = o - outStart;
        }
    }
}
