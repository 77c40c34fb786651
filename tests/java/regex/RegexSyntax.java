// Patterns against inputs: every find with its groups, for a table of constructs (classes,
// quantifiers, groups, look-around, back references, anchors, inline flags and flag groups,
// quoting), and the syntax errors with their descriptions and indexes.
import java.util.regex.*;

public class RegexSyntax {
    static String show(String s) {
        return s == null ? "null" : s.replace("\n", "\\n").replace("\r", "\\r");
    }

    static void run(String regex, int flags, String... inputs) {
        Pattern p;
        try {
            p = Pattern.compile(regex, flags);
        } catch (PatternSyntaxException e) {
            System.out.println(show(regex) + " ! " + e.getDescription() + " @" + e.getIndex());
            return;
        }
        StringBuilder out = new StringBuilder(show(regex)).append(flags != 0 ? " /" + flags : "").append(" :");
        for (String input : inputs) {
            Matcher m = p.matcher(input);
            out.append(" [").append(show(input)).append("]").append(m.matches() ? "M" : "").append(m.lookingAt() ? "L" : "");
            m.reset();
            while (m.find()) {
                out.append(" ").append(m.start()).append('-').append(m.end()).append('"').append(show(m.group())).append('"');
                for (int g = 1; g <= m.groupCount(); g++) out.append(" g").append(g).append('=').append(show(m.group(g)));
            }
        }
        System.out.println(out);
    }

    public static void main(String[] args) {
        // Inline flags, flag groups and flags switched off.
        run("(?i)abc", 0, "ABC aBc abd");
        run("a(?i)bc", 0, "aBC ABC");
        run("a(?i:b)c", 0, "aBc aBC");
        run("(?i)a(?-i)b", 0, "Ab AB ab");
        run("(?i-i:a)b", Pattern.CASE_INSENSITIVE, "aB Ab");
        run("(?m)^\\w+$", 0, "one\ntwo\r\nthree");
        run("(?s).+", 0, "a\nb");
        run("(?x) a b # comment\n c", 0, "abc a b c");
        run("(?x)[a b]+", 0, "a b");
        run("(?x)a\\ b", 0, "a b ab");
        run("(?d)^.+$", Pattern.MULTILINE, "a\rb\nc");
        run("(?u)(?i)\u00e9", 0, "\u00c9 \u00e9");
        run("(?i)\u00e9", 0, "\u00c9 \u00e9");
        run("(?iu:\u00df|\u03c3)", 0, "\u03a3 \u00df");
        run("(?imsux-idmsux)a", 0, "a A");
        run("(a(?i)b)c", 0, "aBc aBC");
        run("(?i)(?-i:a)B", 0, "ab aB Ab");
        run("(?q)a", 0, "a");
        run("(?i", 0, "a");
        // Quoting, and quantifiers after it (they take its last char).
        run("\\Qa.b\\E+", 0, "a.bbb a.b axb");
        run("\\Q*+\\E{2}", 0, "*++ *+");
        run("x\\Q\\E*y", 0, "xy xxy");
        run("\\Qab", 0, "ab");
        run("[\\Q]-\\E]+", 0, "]-]a");
        run("a.b", Pattern.LITERAL, "a.b axb");
        run(Pattern.quote("1+1=2") + "|" + Pattern.quote("\\E"), 0, "1+1=2 \\E");
        // Classes.
        run("[a-c&&[^b]]+", 0, "abcab");
        run("[\\w&&[^\\d]]+", 0, "ab12cd");
        run("[^\\s\\d]+", 0, "a1 b2");
        run("\\p{Lu}\\p{Ll}+", 0, "Hello World \u00c9t\u00e9");
        run("\\p{IsL}+", 0, "\u00e9t\u00e9 12");
        run("\\p{javaLowerCase}+", 0, "abcD");
        run("\\p{Punct}+|\\p{XDigit}+", 0, "!?ff zz");
        run("\\P{Alpha}+", 0, "ab12-cd");
        run("[\\x41-\\x43\\u0044\\0105\\cJ]+", 0, "ABCDE\n");
        run("[]a]", 0, "]a");
        run("[^]a]", 0, "]ab");
        run("\\p{Sc}", 0, "$ \u20ac");
        run(".", 0, "\ud83d\ude00");
        run("[\ud83d\ude00]", 0, "\ud83d\ude00 \ud83d");
        // Quantifiers.
        run("a{2,3}?", 0, "aaaa");
        run("a{2,}+a", 0, "aaaa");
        run("(ab)*+ab", 0, "ababab");
        run("(a|ab)(c|bcd)(d*)", 0, "abcd");
        run("(a+)+b", 0, "aaaaaac");
        run("(?:x*)*y", 0, "xxy");
        run("(a?)*?b", 0, "aab");
        run("a{,2}", 0, "a{,2}");
        // Groups, back references, look-around.
        run("(\\w)(\\w)?\\2\\1", 0, "abba aa");
        run("(?i)(a)\\1", 0, "aA");
        run("(a)|b", 0, "ab");
        run("(?>a+)a", 0, "aaa");
        run("(?=\\d{3})\\d", 0, "12345");
        run("\\w+(?!\\d)", 0, "abc1 def");
        run("(?<=\\$)\\d+", 0, "$12 34");
        run("(?<!\\$)\\b\\d+", 0, "$12 34");
        run("(?<=a{1,3})b", 0, "aab b");
        run("(a)(?:b)(c)?", 0, "ab abc");
        run("\\G\\d", 0, "12a3");
        run("\\Ba\\b", 0, "ba a");
        run("^$", Pattern.MULTILINE, "a\n\nb\n");
        run("a$", 0, "a\n a\r\n");
        run("a\\Z|a\\z", 0, "a\n");
        run("\\A\\w", 0, "ab");
        // Errors.
        String[] bad = {"(", ")", "a{2,1}", "*a", "a**", "[a-", "[b-a]", "\\", "a{", "a{2", "a{x}", "\\p{Foo}",
            "[a", "x{99999999999}", "\\c", "\\x4", "\\u12", "(?", "a)b", "\\1(a)", "\\0", "(?i", "(?i-", "[a-\\d]",
            "\\y", "\\xG0", "\\08", "(?:a))", "\\p{L", "\\pX", "[z-a&&b]", "a|*", "x{2,99999999999}"};
        for (String b : bad) run(b, 0, "a");
        try {
            Pattern.compile("ab[", 0);
        } catch (PatternSyntaxException e) {
            System.out.println(e.getMessage());
            System.out.println(e.getPattern() + " " + e.getIndex() + " " + e.getDescription());
        }
        System.out.println(new PatternSyntaxException("desc", "re", -1).getMessage());
    }
}
