import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.CharArrayReader;
import java.io.CharArrayWriter;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.io.PrintWriter;
import java.io.Reader;
import java.io.StringReader;
import java.io.StringWriter;
import java.io.UnsupportedEncodingException;

// Readers and writers: line endings, UTF-8 split across buffer ends, the three encodings,
// printing and the char-array and string forms.
public class ReadersWriters {
    // Hands out its bytes a few at a time, so that decoders see sequences cut at every place.
    static class Trickle extends InputStream {
        private final byte[] data;
        private final int step;
        private int pos;

        Trickle(byte[] data, int step) {
            this.data = data;
            this.step = step;
        }

        public int read() {
            return pos < data.length ? data[pos++] & 0xFF : -1;
        }

        public int read(byte[] b, int off, int len) {
            if (pos >= data.length) {
                return -1;
            }
            int n = Math.min(Math.min(len, step), data.length - pos);
            System.arraycopy(data, pos, b, off, n);
            pos += n;
            return n;
        }
    }

    static String codes(String s) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            if (i > 0) {
                out.append(' ');
            }
            out.append(Integer.toHexString(s.charAt(i)));
        }
        return out.toString();
    }

    static String hex(byte[] bytes) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < bytes.length; i++) {
            if (i > 0) {
                out.append(' ');
            }
            out.append(Integer.toHexString(bytes[i] & 0xFF));
        }
        return out.toString();
    }

    static String readAll(Reader reader) throws IOException {
        StringBuilder out = new StringBuilder();
        char[] buffer = new char[3];
        int n;
        while ((n = reader.read(buffer, 0, buffer.length)) >= 0) {
            out.append(buffer, 0, n);
        }
        return out.toString();
    }

    static void lines(String label, Reader source, int size) throws IOException {
        BufferedReader reader = new BufferedReader(source, size);
        StringBuilder out = new StringBuilder(label + ":");
        String line;
        while ((line = reader.readLine()) != null) {
            out.append(" [").append(line).append(']');
        }
        System.out.println(out);
    }

    static byte[] encode(String text, String charset) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        OutputStreamWriter writer = new OutputStreamWriter(bytes, charset);
        writer.write(text);
        writer.close();
        return bytes.toByteArray();
    }

    public static void main(String[] args) throws IOException {
        String text = "one\ntwo\r\nthree\rfour\r\n\r\nsix\n\nlast";
        int[] sizes = {1, 2, 3, 4, 5, 8192};
        for (int i = 0; i < sizes.length; i++) {
            lines("size " + sizes[i], new StringReader(text), sizes[i]);
        }
        lines("trailing", new StringReader("a\r"), 1);
        lines("crlf at end", new StringReader("a\r\n"), 2);
        lines("empty", new StringReader(""), 4);
        lines("only breaks", new StringReader("\r\r\n\n"), 2);

        // read() after readLine stops at "\r" skips the "\n" that follows.
        BufferedReader mixed = new BufferedReader(new StringReader("x\r\ny"), 2);
        System.out.println(mixed.readLine() + " " + (char) mixed.read() + " " + mixed.read());

        // Two-, three- and four-byte characters, cut at every place by the source.
        String wide = "a\u00e9\u20ac\ud83d\ude00z\u00ff\u4e2d";
        byte[] utf8 = encode(wide, "UTF-8");
        System.out.println("utf-8 " + hex(utf8));
        for (int step = 1; step <= 5; step++) {
            String back = readAll(new InputStreamReader(new Trickle(utf8, step), "UTF-8"));
            System.out.println("step " + step + " " + back.equals(wide) + " " + codes(back));
        }
        // A long text whose buffer ends fall inside characters.
        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 3000; i++) {
            big.append(i % 3 == 0 ? "\u20ac" : i % 3 == 1 ? "\u00e9" : "\ud83d\ude00");
        }
        String bigText = big.toString();
        byte[] bigBytes = encode(bigText, "UTF-8");
        String bigBack = readAll(new InputStreamReader(new ByteArrayInputStream(bigBytes), "UTF-8"));
        System.out.println("big " + bigBytes.length + " " + bigBack.equals(bigText));
        BufferedReader bigLines = new BufferedReader(new InputStreamReader(new Trickle(bigBytes, 8191), "UTF-8"), 7);
        System.out.println("big lines " + bigLines.readLine().equals(bigText) + " " + bigLines.readLine());

        // Malformed and cut input becomes U+FFFD.
        byte[] bad = {'a', (byte) 0x80, 'b', (byte) 0xe2, (byte) 0x82, 'c', (byte) 0xc3};
        System.out.println("bad " + codes(readAll(new InputStreamReader(new ByteArrayInputStream(bad), "UTF-8"))));

        String latin = "caf\u00e9 \u00ff\u20ac";
        System.out.println("iso-8859-1 " + hex(encode(latin, "ISO-8859-1")));
        System.out.println("us-ascii " + hex(encode(latin, "US-ASCII")));
        byte[] high = {'A', (byte) 0xe9, (byte) 0xff, 'z'};
        System.out.println("latin back " + codes(readAll(new InputStreamReader(new ByteArrayInputStream(high), "ISO-8859-1"))));
        System.out.println("ascii back " + codes(readAll(new InputStreamReader(new ByteArrayInputStream(high), "US-ASCII"))));
        System.out.println("lone surrogates " + hex(encode("x\ud800y\udc00", "UTF-8")));

        // A surrogate pair written in two calls stays one character.
        ByteArrayOutputStream pairBytes = new ByteArrayOutputStream();
        OutputStreamWriter pair = new OutputStreamWriter(pairBytes, "UTF-8");
        pair.write('\ud83d');
        pair.write('\ude00');
        pair.flush();
        System.out.println("split pair " + hex(pairBytes.toByteArray()));
        pair.close();
        System.out.println("encodings " + new InputStreamReader(new ByteArrayInputStream(high), "utf-8").getEncoding() + " "
                + pair.getEncoding() + " " + new OutputStreamWriter(pairBytes, "latin1").getEncoding());
        try {
            new InputStreamReader(new ByteArrayInputStream(high), "no-such-set");
        } catch (UnsupportedEncodingException e) {
            System.out.println("UnsupportedEncodingException " + e.getMessage());
        }

        StringWriter sw = new StringWriter();
        PrintWriter pw = new PrintWriter(sw);
        pw.print(42);
        pw.print(' ');
        pw.print(-7L);
        pw.print(true);
        pw.print(1.5);
        pw.print(2.5f);
        pw.print((String) null);
        pw.print((Object) null);
        pw.println();
        pw.println("line");
        pw.println(new char[] {'c', 'h'});
        pw.append("app").append('!').append("xyz", 1, 2);
        pw.write("written", 1, 3);
        pw.printf(java.util.Locale.GERMANY, "|%.2f|", 1234.5).format(java.util.Locale.US, "%,d|", 1234567)
                .format((java.util.Locale) null, "%.1f|", 2.25).printf(java.util.Locale.FRANCE, "%s", "fr");
        pw.flush();
        System.out.println("[" + sw + "] " + pw.checkError());
        pw.close();
        pw.println("after close");
        System.out.println("closed error " + pw.checkError() + " " + sw.getBuffer().length());

        ByteArrayOutputStream printed = new ByteArrayOutputStream();
        PrintWriter toBytes = new PrintWriter(printed, true);
        toBytes.print("\u00e9t\u00e9");
        System.out.println("before println " + printed.size());
        toBytes.println();
        System.out.println("after println " + hex(printed.toByteArray()));

        BufferedWriter buffered = new BufferedWriter(sw, 4);
        buffered.write("abcdefghij");
        buffered.newLine();
        buffered.write('k');
        System.out.println("buffered before flush " + sw.toString().length());
        buffered.flush();
        System.out.println("buffered after flush " + codes(sw.toString().substring(sw.toString().length() - 12)));

        CharArrayWriter caw = new CharArrayWriter();
        caw.write("hello, world");
        caw.append('!');
        char[] chars = caw.toCharArray();
        CharArrayReader car = new CharArrayReader(chars, 7, 5);
        System.out.println(caw.size() + " " + caw + " " + (char) car.read() + " " + car.skip(2) + " " + readAll(car));

        StringReader sr = new StringReader("mark me");
        sr.skip(2);
        sr.mark(0);
        System.out.println((char) sr.read() + "" + (char) sr.read());
        sr.reset();
        System.out.println(readAll(sr) + " " + sr.read());
        sr.close();
        try {
            sr.read();
        } catch (IOException e) {
            System.out.println("closed StringReader: IOException");
        }

        BufferedReader marked = new BufferedReader(new StringReader("0123456789abcdef"), 4);
        marked.read();
        marked.mark(10);
        char[] some = new char[6];
        marked.read(some, 0, 6);
        marked.reset();
        System.out.println("mark " + new String(some) + " " + readAll(marked) + " " + marked.ready());
    }
}
