// cwd: scratch
// PrintStream: automatic flushing (what flushes and what does not), charsets, surrogate pairs
// split across prints, errors remembered for checkError, and the file constructors.
import java.io.*;

public class PrintStreams {
    /** Counts the flushes that reach it and fails on demand. */
    static class Sink extends ByteArrayOutputStream {
        int flushes;
        boolean failing;

        public void flush() {
            flushes++;
        }

        public synchronized void write(byte[] b, int off, int len) {
            if (failing) {
                throw new RuntimeException("unexpected");
            }
            super.write(b, off, len);
        }
    }

    static class Failing extends OutputStream {
        public void write(int b) throws IOException {
            throw new IOException("broken");
        }
    }

    static class Flagged extends PrintStream {
        Flagged() {
            super(new ByteArrayOutputStream());
        }

        void raise() {
            setError();
        }

        void lower() {
            clearError();
        }
    }

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) s.append(String.format("%02x", x & 0xff));
        return s.toString();
    }

    public static void main(String[] args) throws Exception {
        String[] steps = {"print", "print newline", "println", "write byte", "write newline byte", "write array",
            "append newline", "println chars"};
        for (boolean auto : new boolean[] {false, true}) {
            StringBuilder out = new StringBuilder("autoflush " + auto + ":");
            for (String step : steps) {
                Sink sink = new Sink();
                PrintStream p = new PrintStream(sink, auto);
                if (step.equals("print")) p.print("x");
                else if (step.equals("print newline")) p.print("a\nb");
                else if (step.equals("println")) p.println(3);
                else if (step.equals("write byte")) p.write('x');
                else if (step.equals("write newline byte")) p.write('\n');
                else if (step.equals("write array")) p.write(new byte[] {1, 2}, 0, 2);
                else if (step.equals("append newline")) p.append("q\n");
                else p.println(new char[] {'c'});
                out.append(" [").append(step).append(' ').append(sink.flushes).append(' ').append(sink.size()).append(']');
            }
            System.out.println(out);
        }
        ByteArrayOutputStream formatted = new ByteArrayOutputStream();
        PrintStream f = new PrintStream(formatted, true);
        f.printf("%d-%s", 4, "y").format("%s%n", "z").println();
        System.out.println("formatted " + formatted.toString("UTF-8").replace("\n", "|"));
        String text = "A\u00e9\u20ac\ud83d\ude00\ud800!";
        for (String cs : new String[] {"UTF-8", "ISO-8859-1", "UTF-16", "US-ASCII"}) {
            ByteArrayOutputStream b = new ByteArrayOutputStream();
            PrintStream p = new PrintStream(b, false, cs);
            p.print(text);
            p.print('\ud83d');
            p.print('\ude01');
            p.print(new char[] {'x'});
            p.print(1.5f);
            p.print(2.5);
            p.print(-7L);
            p.print(true);
            p.print((Object) null);
            p.print((String) null);
            p.close();
            System.out.println(cs + " " + hex(b.toByteArray()));
        }
        ByteArrayOutputStream dangling = new ByteArrayOutputStream();
        PrintStream d = new PrintStream(dangling, false, "UTF-8");
        d.print("end\ud83d");
        d.close();
        System.out.println("dangling " + hex(dangling.toByteArray()));
        PrintStream broken = new PrintStream(new Failing());
        broken.print("x");
        System.out.println("broken " + broken.checkError());
        Flagged flagged = new Flagged();
        flagged.raise();
        boolean raised = flagged.checkError();
        flagged.lower();
        System.out.println("flags " + raised + " " + flagged.checkError());
        PrintStream closed = new PrintStream(new ByteArrayOutputStream());
        closed.close();
        closed.println("after");
        System.out.println("closed " + closed.checkError());
        PrintStream chained = new PrintStream(new PrintStream(new Failing()));
        chained.print("c");
        chained.flush();
        System.out.println("chained " + chained.checkError());
        try {
            new PrintStream(new ByteArrayOutputStream()).print((char[]) null);
        } catch (NullPointerException e) {
            System.out.println("null chars " + e.getClass().getName());
        }
        try {
            new PrintStream((OutputStream) null);
        } catch (NullPointerException e) {
            System.out.println("null stream " + e.getMessage());
        }
        PrintStream file = new PrintStream("out.txt", "UTF-16BE");
        file.append('h').append("ij", 1, 2).append(null);
        file.close();
        PrintStream second = new PrintStream(new File("out2.txt"));
        second.println("line");
        second.close();
        try {
            new PrintStream("never.txt", "no-such-charset");
        } catch (UnsupportedEncodingException e) {
            System.out.println("charset " + e.getMessage() + " " + new File("never.txt").exists());
        }
        try {
            new PrintStream("missing/dir/x.txt");
        } catch (FileNotFoundException e) {
            System.out.println("missing " + e.getClass().getName());
        }
        System.out.println("files " + new File("out.txt").length() + " " + new File("out2.txt").length());
    }
}
