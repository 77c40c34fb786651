import java.io.IOException;
import java.io.Reader;
import java.io.StringReader;
import java.util.Scanner;
import java.util.regex.MatchResult;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

// Long lines and tokens through readers that hand out little at a time, and the match results
// that scanning leaves behind.
public class ScannerLongInput {
    // Hands out at most `step` chars per read and says it is ready only every other time.
    static final class Trickle extends Reader {
        private final String text;
        private final int step;
        private int at;
        private boolean ready;

        Trickle(String text, int step) {
            this.text = text;
            this.step = step;
        }

        public int read(char[] into, int offset, int length) {
            if (at == text.length()) return -1;
            int n = Math.min(Math.min(length, step), text.length() - at);
            text.getChars(at, at + n, into, offset);
            at += n;
            ready = !ready;
            return n;
        }

        public boolean ready() {
            return ready && at < text.length();
        }

        public void close() {}
    }

    static String line(int numbers) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < numbers; i++) b.append(i % 1000).append(i % 7 == 0 ? "\t " : " ");
        return b.toString();
    }

    static void tokens(String name, Reader in) {
        Scanner s = new Scanner(in);
        long sum = 0;
        int count = 0;
        while (s.hasNextInt()) {
            sum += s.nextInt();
            count++;
        }
        String rest = s.hasNextLine() ? s.nextLine() : "(none)";
        System.out.println(name + ": " + count + " ints, sum " + sum + ", then \"" + rest + "\"");
    }

    public static void main(String[] args) throws IOException {
        String numbers = line(3000);
        tokens("string", new StringReader(numbers + "end\nnext"));
        tokens("trickle 7", new Trickle(numbers + "end\nnext", 7));
        tokens("trickle 3000", new Trickle(numbers + "end\nnext", 3000));

        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 12000; i++) big.append((char) ('a' + i % 26));
        String word = big.toString();
        Scanner lines = new Scanner(new Trickle(word + "\r\n" + word + "x\rshort\n\nlast", 700));
        while (lines.hasNextLine()) {
            String text = lines.nextLine();
            MatchResult m = lines.match();
            System.out.println("line of " + text.length() + " ends " + text.substring(Math.max(0, text.length() - 3))
                    + ", match length " + (m.end() - m.start()) + ", group " + m.group().length());
        }
        Scanner one = new Scanner(new Trickle(word + " " + word.toUpperCase(), 333));
        String first = one.next();
        System.out.println("token " + first.length() + " " + first.equals(word) + ", match "
                + one.match().group().equals(word));
        System.out.println("token " + one.next().length() + ", more " + one.hasNext());

        // Input that ends just after the scanner drops what it consumed (past 4 KiB).
        for (int count = 682; count <= 684; count++) {
            StringBuilder words = new StringBuilder();
            for (int i = 0; i < count; i++) words.append(10000 + i).append(' ');
            String[] ends = {"", "\n", " \n", "\n\n"};
            StringBuilder seen = new StringBuilder(count + ":");
            for (String end : ends) {
                Scanner s = new Scanner(new StringReader(words + end));
                int n = 0;
                while (s.hasNext()) {
                    s.next();
                    n++;
                }
                seen.append(' ').append(n);
            }
            System.out.println(seen);
        }

        // A snapshot keeps the groups right wherever they lie, also a group before the match.
        Matcher m = Pattern.compile("(?<=(ab))(c+)(d)?").matcher("xxabcccyy abccd");
        while (m.find()) {
            MatchResult r = m.toMatchResult();
            System.out.println(r.start() + "-" + r.end() + " " + r.group() + " [" + r.group(1) + "] " + r.start(1)
                    + " [" + r.group(2) + "] [" + r.group(3) + "]");
        }
        MatchResult none = Pattern.compile("z").matcher("abc").toMatchResult();
        try {
            none.group();
        } catch (IllegalStateException e) {
            System.out.println("no match: " + e.getMessage());
        }
    }
}
