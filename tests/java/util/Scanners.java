// cwd: scratch
import java.io.*;
import java.util.*;
import java.util.regex.*;

/* Scanner over strings, readers, streams and files: tokens, typed numbers in radixes and
 * locales, lines, delimiters, finding and skipping, match results and the errors. */
public class Scanners {
    static String all(Scanner s) {
        StringBuilder text = new StringBuilder();
        while (s.hasNext()) {
            if (s.hasNextInt()) {
                text.append("int:").append(s.nextInt());
            } else if (s.hasNextLong()) {
                text.append("long:").append(s.nextLong());
            } else if (s.hasNextDouble()) {
                text.append("double:").append(s.nextDouble());
            } else if (s.hasNextBoolean()) {
                text.append("bool:").append(s.nextBoolean());
            } else {
                text.append("str:").append(s.next());
            }
            text.append(' ');
        }
        return text.toString();
    }

    /** A Readable that hands out its text a few chars at a time. */
    static Readable trickle(final String text) {
        return new Readable() {
            private int at;

            public int read(java.nio.CharBuffer target) {
                if (at >= text.length()) {
                    return -1;
                }
                int n = Math.min(7, Math.min(target.remaining(), text.length() - at));
                target.put(text, at, at + n);
                at += n;
                return n;
            }
        };
    }

    public static void main(String[] args) throws Exception {
        String[] inputs = {"  1 22 -3 +4 5.5 -6e3 true FALSE word 9999999999 1,234 1,23 0x10 NaN -Infinity .5 5. 1e",
            "", "   ", "a\tb\nc\r\nd\u2028e", "-2147483648 2147483648 -9223372036854775808 9223372036854775808"};
        for (String input : inputs) {
            System.out.println("[" + all(new Scanner(input)) + "]");
        }
        System.out.println("[" + all(new Scanner("1.234.567,5 12,5 1.5 3").useLocale(Locale.GERMANY)) + "]");
        System.out.println("[" + all(new Scanner("ff 11 -7f zz 100").useRadix(16)) + "]");
        Scanner radix = new Scanner("101 777 z 128 -129 32768");
        System.out.println(radix.nextInt(2) + " " + radix.nextInt(8) + " " + radix.nextInt(36) + " "
                + radix.hasNextByte() + " " + radix.nextShort() + " " + radix.hasNextByte() + " " + radix.nextInt()
                + " " + radix.hasNextShort() + " " + radix.nextBigInteger() + " " + radix.radix());

        Scanner lines = new Scanner(trickle("first line\nsecond\r\n\nlast"));
        System.out.println(lines.next() + "|" + lines.nextLine() + "|" + lines.nextLine() + "|" + lines.nextLine() + "|"
                + lines.hasNextLine() + "|" + lines.nextLine() + "|" + lines.hasNextLine() + "|" + lines.hasNext());
        try {
            lines.nextLine();
        } catch (NoSuchElementException e) {
            System.out.println("nextLine at end: " + e.getMessage());
        }

        Scanner csv = new Scanner("a, b,,c ,d").useDelimiter("\\s*,\\s*");
        List<String> fields = new ArrayList<String>();
        while (csv.hasNext()) {
            fields.add(csv.next());
        }
        System.out.println(fields + " " + csv.delimiter());

        Scanner finder = new Scanner("key=value; other=42\nnext line x=1");
        System.out.println(finder.findInLine("(\\w+)=(\\w+)") + " " + finder.match().group(1) + " "
                + finder.match().group(2) + " " + finder.match().groupCount());
        System.out.println(finder.findInLine("other=(\\d+)") + " " + finder.match().group(1) + " "
                + finder.findInLine("x=1") + " " + finder.nextLine() + "|" + finder.findInLine("x=(\\d)"));
        Scanner horizon = new Scanner("abc def ghi");
        System.out.println(horizon.findWithinHorizon("g\\w+", 5) + " " + horizon.findWithinHorizon("d\\w+", 0) + " "
                + horizon.next());
        Scanner skipper = new Scanner("123abc def");
        skipper.skip("\\d+");
        System.out.println(skipper.next() + " " + skipper.next());
        try {
            new Scanner("abc").skip("\\d");
        } catch (NoSuchElementException e) {
            System.out.println("skip: NoSuchElementException");
        }
        Scanner patterns = new Scanner("abc 123 x");
        System.out.println(patterns.hasNext("[a-c]+") + " " + patterns.next("[a-c]+") + " " + patterns.hasNext("\\d+")
                + " " + patterns.next(Pattern.compile("\\d+")) + " " + patterns.match().end());
        try {
            patterns.next("\\d+");
        } catch (InputMismatchException e) {
            System.out.println("next(pattern) mismatch: " + patterns.next());
        }

        Scanner errors = new Scanner("abc");
        try {
            errors.nextInt();
        } catch (InputMismatchException e) {
            System.out.println("nextInt: InputMismatchException, token kept: " + errors.next());
        }
        try {
            errors.next();
        } catch (NoSuchElementException e) {
            System.out.println("next at end: NoSuchElementException");
        }
        try {
            new Scanner("1").useRadix(37);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            new Scanner("1").findWithinHorizon("1", -1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            new Scanner("1").match();
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
        try {
            new Scanner("1").remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("remove: UnsupportedOperationException");
        }
        Scanner closing = new Scanner("x");
        closing.close();
        closing.close();
        try {
            closing.hasNext();
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }

        PrintWriter file = new PrintWriter(new FileWriter("numbers.txt"));
        file.println("3");
        file.println("1.5 2.5 4.0");
        file.println("caf\u00e9 end");
        file.close();
        Scanner fromFile = new Scanner(new File("numbers.txt"), "UTF-8");
        int count = fromFile.nextInt();
        double sum = 0;
        for (int i = 0; i < count; i++) {
            sum += fromFile.nextDouble();
        }
        System.out.println(count + " " + sum + " " + fromFile.next() + " " + fromFile.next() + " " + fromFile.hasNext()
                + " " + fromFile.ioException());
        fromFile.close();
        try {
            new Scanner(new File("missing.txt"));
        } catch (FileNotFoundException e) {
            System.out.println("missing file: FileNotFoundException");
        }
        Scanner stream = new Scanner(new ByteArrayInputStream("x y\nz".getBytes("UTF-8")));
        System.out.println(stream.next() + stream.nextLine() + stream.nextLine() + " " + stream.hasNextLine());
        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 3000; i++) {
            big.append(i).append(i % 10 == 9 ? '\n' : ' ');
        }
        Scanner large = new Scanner(trickle(big.toString()));
        long total = 0;
        int lineCount = 0;
        while (large.hasNextInt()) {
            total += large.nextInt();
        }
        Scanner largeLines = new Scanner(trickle(big.toString()));
        while (largeLines.hasNextLine()) {
            largeLines.nextLine();
            lineCount++;
        }
        System.out.println(total + " " + lineCount);
        Scanner reset = new Scanner("1,5").useLocale(Locale.FRANCE).useDelimiter(";").useRadix(8);
        reset.reset();
        System.out.println(reset.radix() + " " + reset.delimiter().pattern().equals(new Scanner("").delimiter().pattern())
                + " " + reset.locale() + " " + reset.hasNextDouble());
        bigDecimals();
    }

    /** nextBigDecimal over the locale's decimal syntax; what is no decimal is left unread. */
    static void bigDecimals() {
        String[][] cases = {{"", "1 -2.50 +0.001 1,234,567.8900 6e3 -1.5E-7 .5 7. 12345678901234567890.123"},
            {"", "NaN Infinity 0x1p3 1,23 1e 1.2.3 - abc"}, {"de", "1.234,5 -0,25 1,5e2 1.5"}, {"fr", "3,14"}};
        for (String[] c : cases) {
            Scanner s = new Scanner(c[1]);
            if (c[0].length() > 0) {
                s.useLocale(new Locale(c[0], c[0].toUpperCase()));
            }
            StringBuilder out = new StringBuilder(c[0]).append(':');
            while (s.hasNext()) {
                boolean has = s.hasNextBigDecimal();
                try {
                    out.append(' ').append(s.nextBigDecimal());
                } catch (InputMismatchException e) {
                    out.append(" !").append(s.next());
                }
                out.append(has ? "" : "?");
            }
            System.out.println(out);
        }
        Scanner empty = new Scanner(" ");
        try {
            empty.nextBigDecimal();
        } catch (NoSuchElementException e) {
            System.out.println(e.getClass().getName() + " " + empty.hasNextBigDecimal());
        }
        Scanner radix = new Scanner("10 ff").useRadix(16);
        System.out.println(radix.hasNextBigDecimal() + " " + radix.nextBigDecimal() + " " + radix.hasNextBigDecimal());
    }
}
