// java.util.regex through String.split, replaceAll, replaceFirst, matches and Matcher: tables of
// patterns over texts, and the syntax errors.
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

public class Regexes {
    static String list(String[] parts) {
        StringBuilder sb = new StringBuilder().append(parts.length).append(' ');
        for (int i = 0; i < parts.length; i++) {
            sb.append('[').append(parts[i]).append(']');
        }
        return sb.toString();
    }

    static void split(String text, String regex, int limit) {
        try {
            System.out.println("split " + regex + " " + limit + " '" + text + "' -> " + list(text.split(regex, limit)));
        } catch (RuntimeException e) {
            System.out.println("split " + regex + " -> " + e.getClass().getName());
        }
    }

    static void replace(String text, String regex, String replacement) {
        try {
            System.out.println("replaceAll " + regex + " '" + text + "' -> '" + text.replaceAll(regex, replacement)
                    + "' first '" + text.replaceFirst(regex, replacement) + "'");
        } catch (RuntimeException e) {
            System.out.println("replaceAll " + regex + " " + replacement + " -> " + e.getClass().getName());
        }
    }

    static void matches(String regex, String... texts) {
        StringBuilder sb = new StringBuilder("matches " + regex + ":");
        for (String t : texts) {
            sb.append(' ').append(t).append('=').append(t.matches(regex));
        }
        System.out.println(sb);
    }

    static void find(String regex, int flags, String text) {
        Matcher m = Pattern.compile(regex, flags).matcher(text);
        StringBuilder sb = new StringBuilder("find " + regex + " in '" + text + "':");
        while (m.find()) {
            sb.append(" {").append(m.start()).append(',').append(m.end()).append(' ').append(m.group());
            for (int g = 1; g <= m.groupCount(); g++) {
                sb.append(" g").append(g).append('=').append(m.group(g));
            }
            sb.append('}');
        }
        System.out.println(sb);
    }

    public static void main(String[] args) {
        split("a,b,,c,,", ",", 0);
        split("a,b,,c,,", ",", -1);
        split("a,b,,c,,", ",", 2);
        split(",a,b", ",", 0);
        split("one  two\tthree\n four", "\\s+", 0);
        split(" lead", "\\s+", 0);
        split("a1b22c333d", "\\d+", 0);
        split("key=value=more", "=", 2);
        split("a.b.c", ".", 0);
        split("a.b.c", "\\.", 0);
        split("a|b|c", "\\|", 0);
        split("", ",", 0);
        split("no separators", ";", 0);
        split("x--y---z", "-{2,}", 0);
        split("camelCaseWordsHere", "(?=[A-Z])", 0);
        split("1 + 2 - 3", "\\s*[-+]\\s*", 0);
        split("a:b;c,d", "[:;,]", 0);
        split("tab\tsep", "\t", 0);

        replace("hello world", "o", "0");
        replace("hello world", "(\\w+) (\\w+)", "$2 $1");
        replace("aaa", "a*", "X");
        replace("abc", "", "-");
        replace("a.b.c", "\\.", "\\$");
        replace("price 10 and 200", "(\\d+)", "<$1>");
        replace("  trim   spaces  ", "^\\s+|\\s+$", "");
        replace("Mississippi", "(ss)+", "_");
        replace("Mississippi", "s+?", "_");
        replace("<a><b>", "<.+>", "T");
        replace("<a><b>", "<.+?>", "T");
        replace("CASE case Case", "(?i)case", "x");
        replace("aaa bbb", "(a)\\1", "D");
        replace("x", "x", "$2");
        replace("x", "x", "\\");
        replace("line1\nline2\nline3", "(?m)^", "> ");
        replace("line1\nline2", "(?m)$", ";");
        replace("a\nb", "a.b", "dot");
        replace("a\nb", "(?s)a.b", "dotall");
        replace("word boundary words", "\\bword\\b", "W");
        replace("in-line", "\\Bn", "N");
        replace("a1b2c3", "[^\\d]", "");
        replace("a1b2c3", "\\D", "");
        replace("under_score and-dash", "\\W", "#");
        replace("x{y}z", "[{}]", "");
        replace("caf\u00e9 na\u00efve", "[\u00e0-\u00ff]", "?");
        replace("aaaa", "a{2}", "b");
        replace("aaaaa", "a{2,3}", "b");
        replace("aaaaa", "a{2,3}?", "b");
        replace("abcabc", "(?:ab)+", "Z");
        replace("foobar foobaz", "foo(?!bar)", "F");
        replace("one two", "(o)|(t)", "[$1$2]");
        replace("tab\there", "\\t", "\\\\t");
        replace("\u0041\u0062", "\\x41\\u0062", "hex");
        replace("a+b", "\\Qa+b\\E", "quoted");
        replace("ab12", "\\p{Alpha}+", "L");
        replace("abcd", "a|ab|abc", "<$0>");
        replace("xyz", "(x(y(z)))", "$3$2$1");
        replace("aaa", "(a|aa)*b?", "-");

        matches("[a-z]+", "abc", "aBc", "");
        matches("\\d{3}-\\d{4}", "555-1234", "5555-123");
        matches("(ab|cd)*", "", "abcdab", "abc");
        matches("a.c", "abc", "a\nc");
        matches("[^abc]", "d", "a");
        matches("[a-c&&[b-d]]+", "bc", "abc");
        matches("[\\w.]+@[\\w.]+", "me@host.org", "bad@");
        matches("(\\d+)(\\.\\d+)?", "12", "12.5", "12.");
        matches("x*y*z*", "", "xxzz", "zyx");
        matches("(a?){3}", "", "aa");
        matches("(?i)[A-Z]+", "MiXeD");
        matches("[-a]+", "a-a");
        matches("[a\\-z]+", "a-z", "b");
        matches("\\p{Upper}\\p{Lower}*", "Hello", "hello");

        find("(\\w)(\\d)?", 0, "a1 b c3");
        find("a*", 0, "baaa");
        find("(a)|b", 0, "ab");
        find("^\\w+", Pattern.MULTILINE, "first line\nsecond line");
        find("\\w+$", 0, "last word\n");
        find("\\d+(?=px)", 0, "10px 20em 30px");

        Matcher m = Pattern.compile("(\\d+)-(\\d+)").matcher("10-20 30-40");
        StringBuffer sb = new StringBuffer();
        while (m.find()) {
            m.appendReplacement(sb, m.group(2) + "-" + m.group(1));
        }
        m.appendTail(sb);
        System.out.println(sb);
        System.out.println(m.reset().lookingAt() + " " + m.group(1) + " " + m.hitEnd());
        System.out.println(Pattern.compile("\\s").matcher("abc").find() + " " + Pattern.matches("a+", "aaa"));
        System.out.println(Pattern.compile("X", Pattern.CASE_INSENSITIVE).matcher("axbX").replaceAll("_"));
        System.out.println(Pattern.compile("a.b", Pattern.LITERAL).matcher("axb a.b").replaceAll("lit"));
        System.out.println(Pattern.quote("1+1=2") + " " + "1+1=2".matches(Pattern.quote("1+1=2")));
        System.out.println(Matcher.quoteReplacement("$1\\x") + " " + "ab".replaceAll("a", Matcher.quoteReplacement("$")));
        System.out.println("a.b".replace(".", "[dot]") + " " + "aaa".replace("aa", "b") + " " + "abc".replace("", "-"));
        try {
            m.reset();
            m.group();
        } catch (IllegalStateException e) {
            System.out.println("group before match: " + e.getClass().getName());
        }

        String[] bad = {"(unclosed", "unopened)", "[abc", "*start", "a{2", "a{3,1}", "\\", "[z-a]", "a**", "\\k"};
        for (int i = 0; i < bad.length; i++) {
            try {
                Pattern.compile(bad[i]);
                System.out.println(bad[i] + " compiled");
            } catch (PatternSyntaxException e) {
                System.out.println(bad[i] + " -> " + e.getClass().getName());
            }
        }
    }
}
