import java.io.*;
import java.nio.charset.Charset;
import java.util.Arrays;

/*
 * String to bytes and back in UTF-8, ISO-8859-1, US-ASCII and the UTF-16 forms; byte-order
 * marks, Charset names. Of malformed input only forms whose replacement count is plain are
 * shown (how much of a bad sequence one U+FFFD stands for is left open).
 */
public class Charsets {
    static String hex(byte[] bytes) {
        StringBuilder b = new StringBuilder();
        for (byte x : bytes) {
            b.append(String.format("%02x", x & 0xFF));
        }
        return b.toString();
    }

    static String codes(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            b.append(i == 0 ? "" : " ").append(Integer.toHexString(s.charAt(i)));
        }
        return "[" + b + "]";
    }

    static byte[] bytes(int... values) {
        byte[] b = new byte[values.length];
        for (int i = 0; i < values.length; i++) {
            b[i] = (byte) values[i];
        }
        return b;
    }

    public static void main(String[] args) throws IOException {
        String[] names = {"UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "UTF-16BE", "UTF-16LE"};
        String[] texts = {"", "plain", "caf\u00e9 \u00ff", "\u20ac5", "\ud83d\ude00!", "lone \ud800 high", "lone \udc00 low"};
        for (String text : texts) {
            for (String name : names) {
                byte[] encoded = text.getBytes(name);
                String back = new String(encoded, name);
                System.out.println(codes(text) + " " + name + ": " + hex(encoded) + " -> " + codes(back)
                        + (Arrays.equals(encoded, text.getBytes(Charset.forName(name))) ? "" : " (Charset form differs)"));
            }
        }

        // byte-order marks and malformed input on the way in
        byte[][] inputs = {
            bytes(0xfe, 0xff, 0x00, 0x41), bytes(0xff, 0xfe, 0x41, 0x00), bytes(0x00, 0x41, 0x00),
            bytes(0xd8, 0x3d, 0xde, 0x00), bytes(0xdc, 0x00), bytes(0xfe, 0xff),
            bytes(0x41, 0xc3), bytes(0xc3, 0x28), bytes(0xe2, 0x82), bytes(0xf0, 0x9f, 0x98, 0x80),
            bytes(0xc0, 0xaf), bytes(0x80), bytes(0xe9, 0x41), bytes(0xff, 0x7f),
        };
        for (byte[] in : inputs) {
            StringBuilder line = new StringBuilder(hex(in)).append(':');
            for (String name : names) {
                line.append(' ').append(name).append('=').append(codes(new String(in, name)));
            }
            System.out.println(line);
        }
        byte[] framed = "[\u00e9t\u00e9]".getBytes("UTF-8");
        System.out.println("offset form " + new String(framed, 1, framed.length - 2, "UTF-8") + " "
                + new String(framed, 1, 3, Charset.forName("utf8")));

        // Charset names
        String[] asked = {"utf-8", "UTF8", "latin1", "ISO8859_1", "ascii", "utf-16le", "UnicodeBigUnmarked", "KOI8-X", "bad name", "", "-x"};
        for (String name : asked) {
            String result;
            try {
                Charset c = Charset.forName(name);
                result = c.name() + " " + c + " supported " + Charset.isSupported(name);
            } catch (IllegalArgumentException e) {
                result = e.getClass().getName();
            }
            System.out.println("forName(\"" + name + "\"): " + result);
        }
        Charset utf8 = Charset.forName("UTF-8");
        System.out.println("equals " + utf8.equals(Charset.forName("utf8")) + " compare " + Integer.signum(utf8.compareTo(Charset.forName("US-ASCII")))
                + " aliases has UTF8 " + utf8.aliases().contains("UTF8") + " default has name " + (Charset.defaultCharset().name().length() > 0)
                + " available has UTF-16LE " + Charset.availableCharsets().containsKey("utf-16le"));
        try {
            Charset.forName(null);
        } catch (IllegalArgumentException e) {
            System.out.println("forName(null): " + e.getClass().getName());
        }
        try {
            "x".getBytes("no-such-charset");
        } catch (UnsupportedEncodingException e) {
            System.out.println("getBytes unknown: " + e.getClass().getName() + " " + e.getMessage());
        }
        try {
            new String(new byte[1], "no-such-charset");
        } catch (UnsupportedEncodingException e) {
            System.out.println("new String unknown: " + e.getClass().getName() + " " + e.getMessage());
        }

        // streams in UTF-16: the writer marks once, the reader takes the mark away
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        Writer w = new OutputStreamWriter(sink, Charset.forName("UTF-16"));
        w.write("ab");
        w.write("\ud83d");
        w.write("\ude00c");
        w.close();
        System.out.println("UTF-16 writer " + hex(sink.toByteArray()));
        Reader r = new InputStreamReader(new ByteArrayInputStream(sink.toByteArray()), Charset.forName("UTF-16"));
        StringBuilder read = new StringBuilder();
        for (int c; (c = r.read()) != -1;) {
            read.append((char) c);
        }
        System.out.println("UTF-16 reader " + codes(read.toString()) + " toString(UTF-16) " + codes(sink.toString("UTF-16")));
        BufferedReader lines = new BufferedReader(new InputStreamReader(
                new ByteArrayInputStream("one\ntw\u00f6\r\n".getBytes("UTF-16LE")), "UTF-16LE"));
        System.out.println("UTF-16LE lines " + lines.readLine() + " " + lines.readLine() + " " + lines.readLine());
    }
}
