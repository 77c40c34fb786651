// The optional charsets: the one-byte tables (ISO-8859-x, windows-125x, KOI8, EBCDIC) by name
// and alias, each table's 256 bytes decoded and encoded back, known mappings, error actions,
// and UTF-32 in its byte orders, with and without a byte-order mark, and malformed.
import java.io.*;
import java.nio.*;
import java.nio.charset.*;
import java.util.*;

public class TableCharsets {
    static final String[] TABLES = {"ISO-8859-2", "ISO-8859-3", "ISO-8859-4", "ISO-8859-5", "ISO-8859-6",
        "ISO-8859-7", "ISO-8859-8", "ISO-8859-9", "x-iso-8859-11", "ISO-8859-13", "ISO-8859-15", "ISO-8859-16",
        "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254", "windows-1255",
        "windows-1256", "windows-1257", "windows-1258", "KOI8-R", "KOI8-U", "IBM037", "IBM1047"};
    static final String[] UTF32 = {"UTF-32", "UTF-32BE", "UTF-32LE", "X-UTF-32BE-BOM", "X-UTF-32LE-BOM"};

    static String hex(byte[] b, int n) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < n; i++) s.append(String.format("%02x", b[i] & 0xff));
        return s.toString();
    }

    static String hex(ByteBuffer b) {
        byte[] bytes = new byte[b.remaining()];
        b.get(bytes);
        return hex(bytes, bytes.length);
    }

    static byte[] bytes(String hex) {
        byte[] b = new byte[hex.length() / 2];
        for (int i = 0; i < b.length; i++) b[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
        return b;
    }

    static String codes(CharSequence s) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) out.append(Integer.toHexString(s.charAt(i))).append(' ');
        return out.toString().trim();
    }

    /** Names, aliases and coder figures; a table's contains(itself) (the host's UTF-32 says false). */
    static void describe(String name, boolean table) throws Exception {
        Charset c = Charset.forName(name);
        CharsetDecoder d = c.newDecoder();
        CharsetEncoder e = c.newEncoder();
        System.out.println(name + ": " + c.name() + " " + new TreeSet<String>(c.aliases()) + " registered "
                + c.isRegistered() + " ascii " + c.contains(Charset.forName("US-ASCII")) + (table ? " self " + c.contains(c) : "")
                + " utf8 " + c.contains(Charset.forName("UTF-8")) + " dec " + d.averageCharsPerByte() + "/"
                + d.maxCharsPerByte() + " enc " + e.averageBytesPerChar() + "/" + e.maxBytesPerChar() + " repl "
                + hex(e.replacement(), e.replacement().length) + " reader "
                + new InputStreamReader(new ByteArrayInputStream(new byte[0]), c).getEncoding()
                + " writer " + new OutputStreamWriter(new ByteArrayOutputStream(), name).getEncoding()
                + " listed " + (Charset.availableCharsets().get(name.toUpperCase()) == c));
    }

    /**
     * Every byte decoded with REPORT, and the chars encoded back with REPORT: how many bytes
     * have a char, which have none, a digest of the chars and how many bytes come back as
     * they were. EBCDIC's 0x15 and 0x25 (NL and LF) are left out: the host reads NL as LF,
     * the C library's tables, which this VM follows, as U+0085.
     */
    static void roundTrip(String name) throws Exception {
        boolean ebcdic = name.startsWith("IBM");
        CharsetDecoder d = Charset.forName(name).newDecoder();
        CharsetEncoder e = Charset.forName(name).newEncoder();
        StringBuilder chars = new StringBuilder();
        StringBuilder none = new StringBuilder();
        int mapped = 0, back = 0;
        for (int b = 0; b < 256; b++) {
            if (ebcdic && (b == 0x15 || b == 0x25)) continue;
            ByteBuffer in = ByteBuffer.wrap(new byte[] {(byte) b});
            CharBuffer out = CharBuffer.allocate(2);
            CoderResult r = d.reset().decode(in, out, true);
            if (r.isError()) {
                none.append(Integer.toHexString(b)).append(r.isMalformed() ? "m " : "u ");
                continue;
            }
            d.flush(out);
            out.flip();
            char c = out.get();
            chars.append(c);
            mapped++;
            ByteBuffer again = e.encode(CharBuffer.wrap(new char[] {c}));
            if (again.remaining() == 1 && (again.get() & 0xff) == b) back++;
        }
        String all = chars.toString();
        byte[] whole = all.getBytes(name);
        System.out.println(name + ": mapped " + mapped + " back " + back + " digest " + Integer.toHexString(all.hashCode())
                + " whole " + new String(whole, name).equals(all) + " none [" + none.toString().trim() + "]");
    }

    static void known() throws Exception {
        String[][] cases = {{"ISO-8859-2", "b1a3"}, {"KOI8-R", "c1f1"}, {"KOI8-U", "a4b4"}, {"IBM037", "c1f0815a"},
            {"IBM1047", "c1ad5f"}, {"windows-1252", "80819f"}, {"windows-1251", "c088"}, {"windows-1250", "8a9e"},
            {"ISO-8859-7", "e1a4"}, {"ISO-8859-5", "b0f0"}, {"ISO-8859-8", "e0bf"}, {"windows-1255", "e0ca"},
            {"windows-1258", "d2de"}, {"ISO-8859-16", "a4a5"}, {"x-iso-8859-11", "a1db"}, {"ISO-8859-6", "c7a1"}};
        for (String[] c : cases) {
            System.out.println("decode " + c[0] + " " + c[1] + ": " + codes(new String(bytes(c[1]), c[0])));
        }
        String[][] texts = {{"ISO-8859-2", "\u0105\u00e9\u20ac"}, {"KOI8-R", "\u043f\u0440\u0438\u0432\u0435\u0442"},
            {"IBM037", "Hello, World!"}, {"IBM1047", "[a]^\u00ac"}, {"IBM037", "\u20ac"}, {"windows-1256", "\u0627\u06af"},
            {"ISO-8859-9", "\u011f\u0131"}, {"windows-1253", "\u03a9\u0386"}, {"KOI8-U", "\u0454\ud83d\ude00"}};
        for (String[] t : texts) {
            System.out.println("encode " + t[0] + " " + codes(t[1]) + ": " + hex(t[1].getBytes(t[0]), t[1].getBytes(t[0]).length)
                    + " " + hex(Charset.forName(t[0]).encode(t[1])));
        }
    }

    static void lookups() throws Exception {
        String[] names = {"latin2", "ISO8859_2", "iso-ir-101", "cp1250", "Cp1251", "ansi-1251", "koi8", "cskoi8r",
            "koi8_u", "ebcdic-cp-us", "cp037", "037", "ibm-1047", "cp1047", "greek", "cyrillic", "arabic", "hebrew",
            "ISO-8859-11", "iso8859_11", "latin10", "l5", "UTF32", "utf_32be", "X-UTF-32LE", "UTF-32LE-BOM",
            "ISO-8859-12", "windows-1259", "KOI8"};
        for (String n : names) {
            try {
                System.out.println("lookup " + n + ": " + Charset.isSupported(n) + " " + Charset.forName(n));
            } catch (Exception ex) {
                System.out.println("lookup " + n + ": " + ex);
            }
        }
        try {
            "x".getBytes("windows-1259");
        } catch (UnsupportedEncodingException ex) {
            System.out.println("getBytes " + ex);
        }
    }

    static void actions() throws Exception {
        for (CodingErrorAction action : new CodingErrorAction[] {CodingErrorAction.IGNORE, CodingErrorAction.REPLACE,
                CodingErrorAction.REPORT}) {
            CharsetDecoder d = Charset.forName("windows-1253").newDecoder().onUnmappableCharacter(action);
            try {
                System.out.println(action + " decode: " + codes(d.decode(ByteBuffer.wrap(bytes("41aa42")))));
            } catch (CharacterCodingException ex) {
                System.out.println(action + " decode: " + ex);
            }
            CharsetEncoder e = Charset.forName("IBM037").newEncoder().onUnmappableCharacter(action);
            try {
                System.out.println(action + " encode: " + hex(e.encode(CharBuffer.wrap("a\u0105b"))));
            } catch (CharacterCodingException ex) {
                System.out.println(action + " encode: " + ex);
            }
            CharsetEncoder m = Charset.forName("KOI8-R").newEncoder().onMalformedInput(action);
            try {
                System.out.println(action + " malformed: " + hex(m.encode(CharBuffer.wrap("\u0430\udc00\u0431"))));
            } catch (CharacterCodingException ex) {
                System.out.println(action + " malformed: " + ex);
            }
        }
        CharsetEncoder e = Charset.forName("ISO-8859-5").newEncoder();
        System.out.println("canEncode " + e.canEncode('\u0416') + " " + e.canEncode('\u00e9') + " "
                + e.canEncode("\u0401\u0451") + " " + Charset.forName("IBM1047").newEncoder().canEncode('\u00ac'));
    }

    static void utf32() throws Exception {
        String[][] cases = {{"UTF-32", "0000feff00000041"}, {"UTF-32", "fffe000041000000"}, {"UTF-32", "00000041"},
            {"UTF-32", "0000feff0000feff"}, {"UTF-32BE", "0000feff00000041"}, {"UTF-32LE", "fffe000041000000"},
            {"UTF-32BE", "0001f600"}, {"UTF-32LE", "00f60100"}, {"UTF-32BE", "0011000000000041"},
            {"UTF-32BE", "0000d80000000041"}, {"UTF-32LE", "00dc0000"}, {"UTF-32BE", "ffffffff"},
            {"UTF-32BE", "00000041000042"}, {"UTF-32", "0000fe"}, {"X-UTF-32BE-BOM", "0000feff00000041"},
            {"X-UTF-32LE-BOM", "41000000"}, {"X-UTF-32LE-BOM", "fffe000041000000"}, {"UTF-32", ""}};
        for (String[] c : cases) {
            byte[] b = bytes(c[1]);
            CharsetDecoder d = Charset.forName(c[0]).newDecoder();
            ByteBuffer in = ByteBuffer.wrap(b);
            CharBuffer out = CharBuffer.allocate(16);
            StringBuilder steps = new StringBuilder();
            for (int k = 0; k < 8; k++) {
                CoderResult r = d.decode(in, out, true);
                steps.append(r).append('@').append(in.position()).append(' ');
                if (!r.isError()) break;
                in.position(in.position() + r.length());
            }
            steps.append(d.flush(out));
            out.flip();
            System.out.println("decode " + c[0] + " " + c[1] + ": " + steps + " -> " + codes(out) + " | "
                    + codes(new String(b, c[0])));
        }
        String[] texts = {"A\u00e9", "\ud83d\ude00", "a\ud800b", "\udc00", "x\ud800", "\ufeff"};
        for (String n : UTF32) {
            for (String t : texts) {
                CharsetEncoder e = Charset.forName(n).newEncoder();
                CharBuffer in = CharBuffer.wrap(t);
                ByteBuffer out = ByteBuffer.allocate(32);
                CoderResult first = e.encode(in, out, false);
                int at = in.position();
                CoderResult last = e.encode(in, out, true);
                out.flip();
                System.out.println("encode " + n + " " + codes(t) + ": " + first + "@" + at + " " + last + "@"
                        + in.position() + " " + hex(out) + " | " + hex(t.getBytes(n), t.getBytes(n).length));
            }
        }
        // Streams: a reader fed one byte at a time, and a writer split inside a pair.
        Reader r = new InputStreamReader(new ByteArrayInputStream(bytes("fffe00004100000000f60100")), "UTF-32");
        StringBuilder got = new StringBuilder();
        for (int c; (c = r.read()) != -1;) got.append((char) c);
        System.out.println("reader " + codes(got) + " " + ((InputStreamReader) r).getEncoding());
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        Writer w = new OutputStreamWriter(sink, "UTF-32LE");
        w.write("a\ud83d");
        w.write("\ude00");
        w.close();
        System.out.println("writer " + hex(sink.toByteArray(), sink.size()));
        CharsetDecoder strict = Charset.forName("UTF-32BE").newDecoder();
        Reader bad = new InputStreamReader(new ByteArrayInputStream(bytes("00200000")), strict);
        got.setLength(0);
        try {
            for (int c; (c = bad.read()) != -1;) got.append((char) c);
        } catch (MalformedInputException ex) {
            got.append(" ").append(ex);
        }
        System.out.println("strict reader " + got);
    }

    static void streams() throws Exception {
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        Writer w = new OutputStreamWriter(sink, "KOI8-R");
        w.write("\u041c\u0438\u0440 \u20ac\n");
        w.close();
        byte[] koi = sink.toByteArray();
        System.out.println("koi8 " + hex(koi, koi.length));
        BufferedReader r = new BufferedReader(new InputStreamReader(new ByteArrayInputStream(koi), "koi8"));
        System.out.println("koi8 back " + codes(r.readLine()));
        byte[] ebcdic = "z/OS [1047]".getBytes("Cp1047");
        System.out.println("ebcdic " + hex(ebcdic, ebcdic.length));
        r = new BufferedReader(new InputStreamReader(new ByteArrayInputStream(ebcdic), Charset.forName("IBM1047")));
        System.out.println("ebcdic back " + r.readLine() + " | " + r.readLine());
    }

    public static void main(String[] args) throws Exception {
        for (String n : TABLES) describe(n, true);
        for (String n : UTF32) describe(n, false);
        for (String n : TABLES) roundTrip(n);
        known();
        lookups();
        actions();
        utf32();
        streams();
    }
}
