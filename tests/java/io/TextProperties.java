import java.io.*;
import java.util.*;

/* Properties.load(Reader) and store(Writer) / store(OutputStream); PrintWriter printf and format. */
public class TextProperties {
    static String sorted(Properties p) {
        List<String> lines = new ArrayList<String>();
        for (String name : p.stringPropertyNames()) {
            lines.add(name + "=" + escapeControl(p.getProperty(name)));
        }
        Collections.sort(lines);
        return lines.toString();
    }

    static String escapeControl(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                b.append(String.format("<%x>", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    /** The stored text without its date line, the entry lines sorted (their order is a hash order). */
    static String stored(String text) {
        List<String> head = new ArrayList<String>();
        List<String> entries = new ArrayList<String>();
        String[] lines = text.split("\n", -1);
        int dates = 0;
        for (String line : lines) {
            if (line.startsWith("#") || line.startsWith("!")) {
                if (line.matches("#[A-Z][a-z][a-z] [A-Z][a-z][a-z] .*")) {
                    dates++;
                } else {
                    head.add(line);
                }
            } else if (line.length() > 0) {
                entries.add(line);
            }
        }
        Collections.sort(entries);
        return "comments " + head + " date lines " + dates + " entries " + escapeControl(entries.toString());
    }

    public static void main(String[] args) throws IOException {
        String text = "# comment\n"
                + "! another\n"
                + "plain=value\n"
                + "  spaced   :   colon value  \n"
                + "blank value\n"
                + "caf\u00e9=cr\u00e8me \u20ac \ud83d\ude00\n"
                + "escaped\\ key\\:x=a\\tb\\nc\\u0041\\\\\n"
                + "multi=one, \\\n"
                + "      two, \\\r\n"
                + "      three\r"
                + "empty=\n"
                + "onlykey\n"
                + "odd=ends in backslash \\\\\n"
                + "last=no newline";
        Properties p = new Properties();
        p.load(new StringReader(text));
        System.out.println("loaded " + p.size() + ": " + sorted(p));

        StringWriter w = new StringWriter();
        p.store(w, "written\nby the test");
        System.out.println("store(Writer): " + stored(w.toString()));
        Properties back = new Properties();
        back.load(new StringReader(w.toString()));
        System.out.println("reads back equal " + back.equals(p));

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        p.store(bytes, "stream \u00e9 \u20ac");
        String latin = bytes.toString("ISO-8859-1");
        System.out.println("store(OutputStream): " + stored(latin));
        Properties fromBytes = new Properties();
        fromBytes.load(new ByteArrayInputStream(bytes.toByteArray()));
        System.out.println("stream reads back equal " + fromBytes.equals(p));
        Properties defaults = new Properties();
        defaults.setProperty("color", "blue");
        Properties withDefaults = new Properties(defaults);
        withDefaults.load(new StringReader("size=10\n"));
        StringWriter noComment = new StringWriter();
        withDefaults.store(noComment, null);
        System.out.println("defaults: " + withDefaults.getProperty("color") + " stored " + stored(noComment.toString()));

        StringWriter out = new StringWriter();
        PrintWriter pw = new PrintWriter(out);
        pw.printf("%-8s|%6.2f|%05d|%x%n", "name", 3.14159, 42, 255);
        pw.format("%2$s %1$s %2$s%n", "a", "b");
        pw.printf("%,d %+d %(d %e%n", 1234567, 5, -7, 12345.678);
        pw.printf("no args%n").printf("%b %c %%%n", null, 'z');
        try {
            pw.printf("%d%n", "not a number");
        } catch (IllegalFormatException e) {
            System.out.println("bad format: " + e.getClass().getName());
        }
        pw.flush();
        System.out.print(out);
        System.out.println("checkError " + pw.checkError());
        pw.close();
        pw.printf("after close %d", 1);
        System.out.println("after close checkError " + pw.checkError() + " text unchanged " + !out.toString().contains("after"));
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        PrintWriter auto = new PrintWriter(new OutputStreamWriter(sink, "UTF-8"), true);
        auto.printf("%s \u00e9%n", "auto");
        System.out.println("autoflushed " + sink.size() + " bytes: " + sink.toString("UTF-8").trim());
    }
}
