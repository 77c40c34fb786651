// The built-in charsets by name and alias, their coders with each error action, the coders'
// states and results, a charset written by the program itself, and the default charset.
import java.io.*;
import java.nio.*;
import java.nio.charset.*;
import java.nio.charset.spi.CharsetProvider;
import java.util.*;

public class Charsets {
    static final String[] NAMES = {"UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "UTF-16BE", "UTF-16LE",
        "x-UTF-16LE-BOM", "windows-1252", "ISO-8859-15"};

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

    static void names() throws Exception {
        for (String name : NAMES) {
            Charset c = Charset.forName(name);
            CharsetDecoder d = c.newDecoder();
            CharsetEncoder e = c.newEncoder();
            System.out.println(name + ": " + new TreeSet<String>(c.aliases()) + " registered " + c.isRegistered()
                    + " ascii " + c.contains(Charset.forName("US-ASCII")) + " utf8 " + c.contains(Charset.forName("UTF-8"))
                    + " dec " + d.averageCharsPerByte() + "/" + d.maxCharsPerByte() + " enc " + e.averageBytesPerChar()
                    + "/" + e.maxBytesPerChar() + " repl " + hex(e.replacement(), e.replacement().length)
                    + " " + codes(d.replacement()) + " reader " + new InputStreamReader(new ByteArrayInputStream(new byte[0]), c).getEncoding()
                    + " listed " + Charset.availableCharsets().containsKey(name) + " " + (Charset.availableCharsets().get(name.toLowerCase()) == c));
        }
        String[] lookups = {"utf8", "LATIN1", "Cp1252", "unicodebig", "UnicodeLittle", "UnicodeLittleUnmarked",
            "UnicodeBigUnmarked", "ISO8859_15", "nope", "bad name", "", "-x", "a+b:c_d.e", null};
        for (String n : lookups) {
            try {
                System.out.println("lookup " + n + ": " + Charset.isSupported(n) + " " + Charset.forName(n));
            } catch (Exception ex) {
                System.out.println("lookup " + n + ": " + ex);
            }
        }
        try {
            new InputStreamReader(new ByteArrayInputStream(new byte[0]), "nope");
        } catch (UnsupportedEncodingException ex) {
            System.out.println("reader: " + ex);
        }
        System.out.println("default " + Charset.defaultCharset() + " " + new OutputStreamWriter(new ByteArrayOutputStream()).getEncoding());
        Charset a = Charset.forName("utf-8");
        System.out.println("equal " + a.equals(Charset.forName("UTF8")) + " " + a.compareTo(Charset.forName("us-ascii"))
                + " " + a.hashCode() + " " + a.displayName() + " " + a.displayName(java.util.Locale.FRENCH)
                + " " + Charset.forName("latin1").displayName(java.util.Locale.GERMAN));
    }

    /** Each input decoded with REPORT until it is used up, and as a String. */
    static void decoding() throws Exception {
        String[][] cases = {
            {"UTF-8", "41c3a9e282acf09f9880"}, {"UTF-8", "c0af"}, {"UTF-8", "e282"}, {"UTF-8", "e28241"},
            {"UTF-8", "eda080"}, {"UTF-8", "f4908080"}, {"UTF-8", "f09f41"}, {"UTF-8", "80ff"},
            {"US-ASCII", "41e9"}, {"ISO-8859-1", "41e980ff"}, {"windows-1252", "80819f41"},
            {"ISO-8859-15", "a4a6bebf"}, {"UTF-16", "feff0041"}, {"UTF-16", "fffe4100"}, {"UTF-16", "0041"},
            {"UTF-16", "004100"}, {"UTF-16BE", "feff0041"}, {"UTF-16BE", "d8000041"}, {"UTF-16BE", "dc00"},
            {"UTF-16BE", "d83dde00"}, {"UTF-16LE", "3dd800de"}, {"x-UTF-16LE-BOM", "4100feff"},
            {"x-UTF-16LE-BOM", "feff0041"}, {"UTF-16", ""},
        };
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
    }

    /** Each string encoded with REPORT, in pieces, and with getBytes. */
    static void encoding() throws Exception {
        String[] texts = {"A\u00e9\u20ac", "\ud83d\ude00", "a\ud800b", "\udc00", "\u0152\u0178", "\u0100", "x\ud800"};
        String[] charsets = {"UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "UTF-16LE", "x-UTF-16LE-BOM", "windows-1252", "ISO-8859-15"};
        for (String n : charsets) {
            for (String t : texts) {
                CharsetEncoder e = Charset.forName(n).newEncoder();
                CharBuffer in = CharBuffer.wrap(t);
                ByteBuffer out = ByteBuffer.allocate(32);
                CoderResult first = e.encode(in, out, false);
                int at = in.position();
                CoderResult last = e.encode(in, out, true);
                out.flip();
                System.out.println("encode " + n + " " + codes(t) + ": " + first + "@" + at + " " + last + "@"
                        + in.position() + " " + hex(out) + " | " + hex(t.getBytes(n), t.getBytes(n).length)
                        + " can " + Charset.forName(n).newEncoder().canEncode(t));
            }
        }
        CharsetEncoder ascii = Charset.forName("US-ASCII").newEncoder();
        System.out.println("canEncode char " + ascii.canEncode('a') + " " + ascii.canEncode('\u00e9') + " "
                + Charset.forName("UTF-8").newEncoder().canEncode('\ud800'));
    }

    static void actions() throws Exception {
        byte[] bad = bytes("41ff42c0");
        for (CodingErrorAction action : new CodingErrorAction[] {CodingErrorAction.IGNORE, CodingErrorAction.REPLACE,
                CodingErrorAction.REPORT}) {
            CharsetDecoder d = Charset.forName("UTF-8").newDecoder().onMalformedInput(action);
            try {
                System.out.println(action + " decode: " + codes(d.decode(ByteBuffer.wrap(bad))));
            } catch (CharacterCodingException ex) {
                System.out.println(action + " decode: " + ex + " " + ((MalformedInputException) ex).getInputLength());
            }
            CharsetEncoder e = Charset.forName("ISO-8859-1").newEncoder().onUnmappableCharacter(action);
            try {
                System.out.println(action + " encode: " + hex(e.encode(CharBuffer.wrap("a\u20acb"))));
            } catch (CharacterCodingException ex) {
                System.out.println(action + " encode: " + ex + " " + ((UnmappableCharacterException) ex).getInputLength());
            }
        }
        CharsetDecoder d = Charset.forName("windows-1252").newDecoder().replaceWith("#")
                .onUnmappableCharacter(CodingErrorAction.REPLACE);
        System.out.println("replacement " + d.replacement() + " " + codes(d.decode(ByteBuffer.wrap(bytes("418142")))));
        CharsetEncoder e = Charset.forName("US-ASCII").newEncoder().replaceWith(new byte[] {'*'})
                .onUnmappableCharacter(CodingErrorAction.REPLACE).onMalformedInput(CodingErrorAction.IGNORE);
        System.out.println("replacement " + hex(e.encode(CharBuffer.wrap("\u00e9x\udc00y"))));
        Object[][] badArgs = {{"", null}, {"abc", null}, {null, null}, {null, new byte[0]}, {null, new byte[] {(byte) 0xff}},
            {null, new byte[] {1, 2}}};
        for (Object[] arg : badArgs) {
            try {
                if (arg[1] == null && arg[0] != null) Charset.forName("UTF-8").newDecoder().replaceWith((String) arg[0]);
                else if (arg[1] == null) Charset.forName("UTF-8").newDecoder().onMalformedInput(null);
                else Charset.forName("UTF-8").newEncoder().replaceWith((byte[]) arg[1]);
                System.out.println("accepted");
            } catch (IllegalArgumentException ex) {
                System.out.println(ex);
            }
        }
        // States: decoding after the end, flushing before it, and reset.
        CharsetDecoder s = Charset.forName("UTF-8").newDecoder();
        CharBuffer out = CharBuffer.allocate(4);
        try {
            s.flush(out);
        } catch (IllegalStateException ex) {
            System.out.println(ex.getMessage());
        }
        s.decode(ByteBuffer.wrap(bytes("41")), out, true);
        try {
            s.decode(ByteBuffer.wrap(bytes("41")), out, false);
        } catch (IllegalStateException ex) {
            System.out.println(ex.getMessage());
        }
        System.out.println(s.flush(out) + " " + s.flush(out));
        try {
            s.decode(ByteBuffer.wrap(bytes("41")), out, true);
        } catch (IllegalStateException ex) {
            System.out.println(ex.getMessage());
        }
        s.reset();
        System.out.println(s.decode(ByteBuffer.wrap(bytes("4243")), out, true) + " " + out.position());
        // Overflow: a pair needs two places; the UTF-16 mark needs room too.
        CharsetDecoder pair = Charset.forName("UTF-8").newDecoder();
        ByteBuffer in = ByteBuffer.wrap(bytes("41f09f9880"));
        CharBuffer two = CharBuffer.allocate(2);
        System.out.println("overflow " + pair.decode(in, two, true) + " " + in.position() + " " + two.position());
        ByteBuffer three = ByteBuffer.allocate(3);
        System.out.println("overflow " + Charset.forName("UTF-16").newEncoder().encode(CharBuffer.wrap("ab"), three, true)
                + " " + three.position());
        // Input cut in the middle of a character waits for more.
        CharsetDecoder cut = Charset.forName("UTF-8").newDecoder();
        CharBuffer chars = CharBuffer.allocate(8);
        ByteBuffer part = ByteBuffer.wrap(bytes("41e282"));
        System.out.println("cut " + cut.decode(part, chars, false) + " " + part.position());
        ByteBuffer rest = ByteBuffer.allocate(8);
        rest.put(part).put((byte) 0xac).flip();
        System.out.println("cut " + cut.decode(rest, chars, true) + " " + codes((CharBuffer) chars.flip()));
    }

    static void results() throws Exception {
        CoderResult[] all = {CoderResult.UNDERFLOW, CoderResult.OVERFLOW, CoderResult.malformedForLength(3),
            CoderResult.unmappableForLength(2), CoderResult.malformedForLength(300)};
        for (CoderResult r : all) {
            String length;
            try {
                length = "" + r.length();
            } catch (UnsupportedOperationException ex) {
                length = "none";
            }
            String thrown;
            try {
                r.throwException();
                thrown = "nothing";
            } catch (Exception ex) {
                thrown = ex.toString();
            }
            System.out.println(r + " " + r.isUnderflow() + r.isOverflow() + r.isError() + r.isMalformed()
                    + r.isUnmappable() + " " + length + " " + thrown);
        }
        System.out.println(CoderResult.malformedForLength(1) == CoderResult.malformedForLength(1));
        try {
            CoderResult.unmappableForLength(0);
        } catch (IllegalArgumentException ex) {
            System.out.println(ex);
        }
        System.out.println(CodingErrorAction.IGNORE + " " + CodingErrorAction.REPLACE + " " + CodingErrorAction.REPORT);
        System.out.println(new IllegalCharsetNameException("x y").getCharsetName() + " "
                + new UnsupportedCharsetException("q").getCharsetName() + " " + new CoderMalfunctionError(new Exception("m")).getCause());
    }

    /** Streams and Strings: the default charset, and coders with their own actions. */
    static void streams() throws Exception {
        String text = "caf\u00e9 \u20ac \ud83d\ude00";
        byte[] utf8 = text.getBytes();
        System.out.println("default bytes " + hex(utf8, utf8.length) + " " + new String(utf8).equals(text)
                + " " + codes(new String(bytes("41ff"))));
        CharsetDecoder strict = Charset.forName("UTF-8").newDecoder();
        Reader r = new InputStreamReader(new ByteArrayInputStream(bytes("4142ff43")), strict);
        StringBuilder got = new StringBuilder();
        try {
            for (int c; (c = r.read()) != -1;) got.append((char) c);
        } catch (MalformedInputException ex) {
            got.append(" ").append(ex);
        }
        System.out.println("strict reader " + got + " " + ((InputStreamReader) r).getEncoding());
        CharsetEncoder strictOut = Charset.forName("ISO-8859-1").newEncoder();
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        Writer w = new OutputStreamWriter(sink, strictOut);
        w.write("ok\u00ff");
        try {
            w.write("\u20ac");
            w.flush();
        } catch (UnmappableCharacterException ex) {
            System.out.println("strict writer " + ex);
        }
        ByteArrayOutputStream split = new ByteArrayOutputStream();
        Writer pairs = new OutputStreamWriter(split, Charset.forName("UTF-8").newEncoder());
        pairs.write("a\ud83d");
        pairs.write("\ude00b");
        pairs.close();
        System.out.println("split pair " + hex(split.toByteArray(), split.size()));
        Reader chunks = new InputStreamReader(new ByteArrayInputStream(bytes("e282ac41")), Charset.forName("UTF-8").newDecoder());
        char[] one = new char[1];
        StringBuilder read = new StringBuilder();
        for (int n; (n = chunks.read(one, 0, 1)) != -1;) read.append(one, 0, n);
        System.out.println("reader chunks " + codes(read));
        ByteBuffer encoded = Charset.forName("UTF-16").encode("hi\ud800");
        System.out.println("convenience " + hex(encoded) + " " + codes(Charset.forName("US-ASCII").decode(ByteBuffer.wrap(bytes("41c3")))));
        CharBuffer target = CharBuffer.allocate(3);
        System.out.println("readable " + new StringReader("abcd").read(target) + " " + codes((CharBuffer) target.flip()));
    }

    /** A charset of the program's own: letters rotated by 13, other bytes as they are, '#' unmappable. */
    static class Rot13 extends Charset {
        Rot13() {
            super("X-ROT13", new String[] {"rot13"});
        }

        public boolean contains(Charset cs) {
            return cs instanceof Rot13;
        }

        static char rot(char c) {
            if (c >= 'a' && c <= 'z') return (char) ('a' + (c - 'a' + 13) % 26);
            if (c >= 'A' && c <= 'Z') return (char) ('A' + (c - 'A' + 13) % 26);
            return c;
        }

        public CharsetDecoder newDecoder() {
            return new CharsetDecoder(this, 1.0f, 1.0f) {
                protected CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
                    while (in.hasRemaining()) {
                        if (!out.hasRemaining()) return CoderResult.OVERFLOW;
                        byte b = in.get();
                        if (b == '#') {
                            in.position(in.position() - 1);
                            return CoderResult.unmappableForLength(1);
                        }
                        out.put(rot((char) (b & 0xff)));
                    }
                    return CoderResult.UNDERFLOW;
                }
            };
        }

        public CharsetEncoder newEncoder() {
            return new CharsetEncoder(this, 1.0f, 1.0f) {
                protected CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
                    while (in.hasRemaining()) {
                        if (!out.hasRemaining()) return CoderResult.OVERFLOW;
                        char c = in.get();
                        if (c > 0xff || c == '#') {
                            in.position(in.position() - 1);
                            return CoderResult.unmappableForLength(1);
                        }
                        out.put((byte) rot(c));
                    }
                    return CoderResult.UNDERFLOW;
                }
            };
        }
    }

    static void ownCharset() throws Exception {
        Charset rot = new Rot13();
        System.out.println(rot + " " + rot.aliases() + " " + rot.isRegistered() + " " + rot.canEncode());
        System.out.println("decode " + rot.decode(ByteBuffer.wrap("Uryyb#!".getBytes("US-ASCII"))));
        System.out.println("encode " + hex(rot.encode("Hello\u20ac")));
        CharsetDecoder d = rot.newDecoder();
        try {
            d.decode(ByteBuffer.wrap("ab#".getBytes("US-ASCII")));
        } catch (CharacterCodingException ex) {
            System.out.println("report " + ex);
        }
        CharsetEncoder busy = rot.newEncoder();
        System.out.println("canEncode " + busy.canEncode('a') + " " + busy.canEncode("a#"));
        busy.encode(CharBuffer.wrap("a"), ByteBuffer.allocate(4), false);
        try {
            busy.canEncode('a');
        } catch (IllegalStateException ex) {
            System.out.println(ex.getMessage());
        }
        Reader r = new InputStreamReader(new ByteArrayInputStream("Tbbq#".getBytes("US-ASCII")), rot);
        char[] buf = new char[10];
        int n = r.read(buf);
        System.out.println("reader " + new String(buf, 0, n) + " " + ((InputStreamReader) r).getEncoding());
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        Writer w = new OutputStreamWriter(sink, rot);
        w.write("Abc#");
        w.close();
        System.out.println("writer " + sink.toString("US-ASCII"));
        CharsetProvider provider = new CharsetProvider() {
            public Iterator<Charset> charsets() {
                return Collections.<Charset>singletonList(new Rot13()).iterator();
            }

            public Charset charsetForName(String name) {
                return name.equalsIgnoreCase("X-ROT13") ? new Rot13() : null;
            }
        };
        System.out.println("provider " + provider.charsets().next() + " " + provider.charsetForName("x-rot13")
                + " " + provider.charsetForName("UTF-8") + " " + Charset.isSupported("X-ROT13"));
    }

    public static void main(String[] args) throws Exception {
        names();
        decoding();
        encoding();
        actions();
        results();
        streams();
        ownCharset();
    }
}
