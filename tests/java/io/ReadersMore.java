// Line-numbering, push-back, filtering, sequence and string-buffer streams and readers: a table
// of inputs read in each of the ways the classes offer, and their errors. (No line count is printed
// after the end of the input: Java 17 counts an unterminated last line there, Java 6 does not.)
import java.io.*;
import java.nio.CharBuffer;
import java.util.*;

public class ReadersMore {
    static String show(String s) {
        return s == null ? "null" : s.replace("\r", "\\r").replace("\n", "\\n");
    }

    static String show(int c) {
        return c == -1 ? "EOF" : show(String.valueOf((char) c));
    }

    static void lineNumbers() throws IOException {
        String[] inputs = {"a\nb\rc\r\nd", "\r\n\r\n", "x\r", "\n\rz", "no end", ""};
        for (String input : inputs) {
            LineNumberReader r = new LineNumberReader(new StringReader(input));
            StringBuilder out = new StringBuilder();
            for (int c; (c = r.read()) != -1;) out.append(show(c)).append(r.getLineNumber()).append(' ');
            out.append("| ");
            LineNumberReader lines = new LineNumberReader(new StringReader(input), 2);
            for (String line; (line = lines.readLine()) != null;) out.append(show(line)).append(lines.getLineNumber()).append(' ');
            out.append("| ");
            LineNumberReader chunks = new LineNumberReader(new StringReader(input));
            char[] buf = new char[3];
            for (int n; (n = chunks.read(buf, 0, 3)) != -1;) out.append(show(new String(buf, 0, n))).append(chunks.getLineNumber()).append(' ');
            System.out.println("lines " + show(input) + ": " + out);
        }
        // Mixed: read() takes the '\r', readLine then skips its '\n'.
        LineNumberReader mixed = new LineNumberReader(new StringReader("ab\r\ncd\nef"));
        mixed.read();
        mixed.read();
        System.out.println("mixed " + show(mixed.read()) + " " + show(mixed.readLine()) + " " + mixed.getLineNumber());
        mixed.setLineNumber(10);
        mixed.mark(10);
        System.out.println("mark " + show(mixed.readLine()) + " " + mixed.getLineNumber());
        mixed.reset();
        System.out.println("reset " + mixed.getLineNumber() + " " + mixed.skip(1) + " " + mixed.getLineNumber()
                + " " + show(mixed.read()));
        try {
            mixed.skip(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }
        LineNumberInputStream bytes = new LineNumberInputStream(new ByteArrayInputStream("a\r\nb\rc\n".getBytes()));
        StringBuilder out = new StringBuilder();
        for (int c; (c = bytes.read()) != -1;) out.append(show(c)).append(bytes.getLineNumber()).append(' ');
        System.out.println("line bytes " + out + bytes.available());
    }

    static void pushback() throws IOException {
        PushbackReader r = new PushbackReader(new StringReader("hello"), 3);
        char[] buf = new char[4];
        int n = r.read(buf, 0, 2);
        r.unread(buf, 0, n);
        r.unread('!');
        System.out.println("pushback " + r.ready() + " " + r.read(buf, 0, 4) + " " + new String(buf) + " " + show(r.read())
                + " " + r.skip(1) + " " + show(r.read()) + " " + show(r.read()));
        try {
            r.unread("abcd".toCharArray());
        } catch (IOException e) {
            System.out.println(e);
        }
        System.out.println("markSupported " + r.markSupported());
        try {
            r.mark(1);
        } catch (IOException e) {
            System.out.println(e);
        }
        r.close();
        try {
            r.read();
        } catch (IOException e) {
            System.out.println(e);
        }
        try {
            new PushbackReader(new StringReader(""), 0);
        } catch (IllegalArgumentException e) {
            System.out.println(e);
        }
    }

    /** Upper-cases what passes through. */
    static class Upper extends FilterReader {
        Upper(Reader in) {
            super(in);
        }

        public int read(char[] b, int off, int len) throws IOException {
            int n = super.read(b, off, len);
            for (int i = off; i < off + n; i++) b[i] = Character.toUpperCase(b[i]);
            return n;
        }
    }

    static class Doubler extends FilterWriter {
        Doubler(Writer out) {
            super(out);
        }

        public void write(int c) throws IOException {
            super.write(c);
            super.write(c);
        }
    }

    static void filters() throws IOException {
        Reader r = new Upper(new StringReader("filtered text"));
        char[] buf = new char[20];
        int n = r.read(buf, 0, 20);
        System.out.println("filter reader " + new String(buf, 0, n) + " " + r.markSupported() + " " + r.ready());
        Reader marked = new Upper(new BufferedReader(new StringReader("abc")));
        marked.mark(5);
        marked.read(buf, 0, 2);
        marked.reset();
        System.out.println("filter mark " + marked.skip(1) + " " + show(marked.read()));
        StringWriter sink = new StringWriter();
        Writer w = new Doubler(sink);
        w.write('x');
        w.write("yz", 0, 2);
        w.append('q').append("rs", 0, 1).append(null);
        w.flush();
        w.close();
        System.out.println("filter writer " + sink);
        CharArrayWriter chars = new CharArrayWriter();
        chars.append("abc").append('d').append("xefx", 1, 3);
        chars.write("ghi", 1, 2);
        CharArrayReader back = new CharArrayReader(chars.toCharArray(), 2, 4);
        back.skip(1);
        back.mark(10);
        System.out.println("char arrays " + chars + " " + chars.size() + " " + show(back.read()) + " " + back.ready());
        back.reset();
        System.out.println("char arrays " + show(back.read()));
        CharBuffer cb = CharBuffer.allocate(4);
        System.out.println("readable " + new StringReader("wxyz!").read(cb) + " " + cb.flip());
        Appendable a = new StringWriter();
        a.append("app").append('!');
        System.out.println("appendable " + a);
    }

    static void sequences() throws IOException {
        List<InputStream> parts = new ArrayList<InputStream>();
        parts.add(new ByteArrayInputStream("one,".getBytes()));
        parts.add(new ByteArrayInputStream(new byte[0]));
        parts.add(new ByteArrayInputStream("two,".getBytes()));
        SequenceInputStream s = new SequenceInputStream(Collections.enumeration(parts));
        byte[] buf = new byte[16];
        StringBuilder out = new StringBuilder();
        out.append(s.available()).append(' ');
        for (int n; (n = s.read(buf, 0, 3)) != -1;) out.append(new String(buf, 0, n, "US-ASCII")).append('|');
        System.out.println("sequence " + out + " " + s.read() + " " + s.available());
        SequenceInputStream pair = new SequenceInputStream(new ByteArrayInputStream("ab".getBytes()),
                new ByteArrayInputStream("cd".getBytes()));
        System.out.println("pair " + (char) pair.read() + (char) pair.read() + (char) pair.read() + " " + pair.skip(5));
        pair.close();
        System.out.println("closed " + pair.read());
        StringBufferInputStream sb = new StringBufferInputStream("S\u0141x");
        System.out.println("string buffer " + sb.available() + " " + sb.read() + " " + sb.read() + " " + sb.skip(9) + " "
                + sb.read());
        sb.reset();
        System.out.println("string buffer " + sb.read(buf, 0, 10) + " " + buf[1]);
    }

    public static void main(String[] args) throws IOException {
        lineNumbers();
        pushback();
        filters();
        sequences();
    }
}
