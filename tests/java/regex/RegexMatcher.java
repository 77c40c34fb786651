// Matcher and Pattern as an API: regions and their bounds, the three kinds of match, hitEnd and
// requireEnd, replacement with group references, match results, splitting, and the errors.
import java.io.*;
import java.util.regex.*;

public class RegexMatcher {
    static String show(String s) {
        return s == null ? "null" : s.replace("\n", "\\n");
    }

    static void ends() {
        String[][] cases = {{"abc", "xab"}, {"abc", "zzabc"}, {"a$", "a"}, {"a$", "a\n"}, {"a$", "ab"}, {"a\\z", "a"},
            {"a\\Z", "a\n"}, {"a\\b", "a"}, {"a\\b", "a b"}, {"a\\B", "a"}, {"^a", "b"}, {"a+", "aaa"}, {"a+?", "aaa"},
            {"a|ab", "a"}, {"(?m)a$", "a\nb"}, {"(?m)a$", "a"}, {"x", "y"}, {"a(?=b)", "a"}, {"a(?!b)", "a"},
            {"a{2}", "a"}, {"(a)\\1", "a"}, {".*", "abc"}, {"a*", "b"}, {"\\d{3}", "12"}, {"[a-c]+x", "abc"}};
        for (String[] c : cases) {
            Matcher f = Pattern.compile(c[0]).matcher(c[1]);
            boolean found = f.find();
            Matcher m = Pattern.compile(c[0]).matcher(c[1]);
            boolean all = m.matches();
            Matcher l = Pattern.compile(c[0]).matcher(c[1]);
            boolean start = l.lookingAt();
            System.out.println(show(c[0]) + " on " + show(c[1]) + ": find " + found + " " + f.hitEnd() + " "
                    + f.requireEnd() + " matches " + all + " " + m.hitEnd() + " " + m.requireEnd() + " lookingAt "
                    + start + " " + l.hitEnd() + " " + l.requireEnd());
        }
    }

    static void regions() {
        Matcher m = Pattern.compile("^\\w+$").matcher("ab cd ef");
        m.region(3, 5);
        System.out.println("region " + m.regionStart() + " " + m.regionEnd() + " " + m.matches() + " " + m.lookingAt()
                + " " + m.hasAnchoringBounds() + " " + m.hasTransparentBounds());
        m.useAnchoringBounds(false);
        System.out.println("opaque anchors " + m.matches() + " " + m.find());
        Matcher b = Pattern.compile("\\bcd\\b").matcher("abcdef");
        b.region(2, 4);
        System.out.println("bounds " + b.find() + " " + b.useTransparentBounds(true).reset().region(2, 4).find());
        Matcher look = Pattern.compile("c(?=d)").matcher("abcd").region(1, 3);
        System.out.println("lookahead " + look.find() + " " + look.region(1, 3).useTransparentBounds(true).find());
        Matcher behind = Pattern.compile("(?<=a)b").matcher("ab").region(1, 2);
        System.out.println("lookbehind " + behind.find() + " " + behind.region(1, 2).useTransparentBounds(true).find());
        Matcher finds = Pattern.compile("\\d").matcher("a1b2c3d4");
        finds.region(2, 6);
        StringBuilder out = new StringBuilder();
        while (finds.find()) out.append(finds.group()).append('@').append(finds.start()).append(' ');
        System.out.println("finds " + out + finds.find(0) + " " + finds.group() + " " + finds.regionEnd());
        String[][] bad = {{"-1", "2"}, {"0", "99"}, {"3", "2"}};
        for (String[] r : bad) {
            try {
                m.region(Integer.parseInt(r[0]), Integer.parseInt(r[1]));
            } catch (IndexOutOfBoundsException e) {
                System.out.println("region " + r[0] + "," + r[1] + ": " + e.getClass().getName());
            }
        }
        try {
            m.find(9);
        } catch (IndexOutOfBoundsException e) {
            System.out.println(e);
        }
        Matcher g = Pattern.compile("\\G\\w").matcher("ab cd");
        out.setLength(0);
        while (g.find()) out.append(g.group());
        System.out.println("\\G " + out + " " + g.find(3) + " " + g.group() + " " + g.find() + " " + g.group());
    }

    static void replacements() {
        Matcher m = Pattern.compile("(\\w)(\\d+)").matcher("a12 b3 c");
        StringBuffer sb = new StringBuffer();
        while (m.find()) m.appendReplacement(sb, "[$2$1\\$$0]");
        m.appendTail(sb);
        System.out.println(sb);
        System.out.println("a1b2".replaceAll("(\\w)(\\d)", "$2$1") + " " + "x.y".replaceFirst("\\.", "\\\\")
                + " " + "aaa".replaceAll("a*", "<$0>") + " " + Pattern.compile("(a)(b)?").matcher("ab a").replaceAll("$2$1$11"));
        Pattern many = Pattern.compile("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)");
        System.out.println(many.matcher("abcdefghijk").replaceAll("$11-$10-$1-$12"));
        String[] bad = {"$x", "$", "\\", "$9"};
        for (String r : bad) {
            try {
                System.out.println(Pattern.compile("(a)").matcher("a").replaceAll(r));
            } catch (RuntimeException e) {
                System.out.println(r + ": " + e.getClass().getName());
            }
        }
        System.out.println(Matcher.quoteReplacement("$1\\x") + " " + "ab".replaceAll("b", Matcher.quoteReplacement("$1\\")));
        try {
            Pattern.compile("a").matcher("a").appendReplacement(new StringBuffer(), "x");
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
    }

    static void results() {
        Matcher m = Pattern.compile("(\\w+)@(\\w+)?(x)?").matcher("me@home you@");
        m.find();
        MatchResult r = m.toMatchResult();
        m.find();
        System.out.println(r.group() + " " + r.group(1) + " " + r.group(2) + " " + r.group(3) + " " + r.start(2) + " "
                + r.end(2) + " " + r.start(3) + " " + r.groupCount() + " | " + m.group() + " " + m.group(2) + " " + m.start(2));
        System.out.println(m);
        String[] calls = {"group", "start", "end", "group 4", "start -1", "result group"};
        Matcher none = Pattern.compile("(q)").matcher("abc");
        none.find();
        for (String c : calls) {
            try {
                Object v = c.equals("group") ? none.group() : c.equals("start") ? (Object) none.start()
                        : c.equals("end") ? (Object) none.end() : c.equals("group 4") ? m.group(4)
                        : c.equals("start -1") ? (Object) m.start(-1) : none.toMatchResult().group();
                System.out.println(c + " " + v);
            } catch (RuntimeException e) {
                System.out.println(c + " " + e);
            }
        }
        System.out.println(none);
        Matcher use = Pattern.compile("a").matcher("aXbX");
        use.find();
        use.usePattern(Pattern.compile("X"));
        System.out.println("usePattern " + use.find() + " " + use.start() + " " + use.pattern() + " "
                + use.reset("XX").find() + " " + use.start());
        try {
            use.usePattern(null);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        StringBuilder text = new StringBuilder("abc");
        Matcher live = Pattern.compile("c$").matcher(text);
        text.append('d');
        System.out.println("char sequence " + live.find() + " " + live.reset().find());
    }

    static void patterns() throws Exception {
        String[][] splits = {{",", "a,b,,c,,"}, {",", ""}, {"\\s*;\\s*", "x ; y;z"}, {"(?=b)", "abab"}, {"b", "bab"}};
        for (String[] s : splits) {
            Pattern p = Pattern.compile(s[0]);
            StringBuilder out = new StringBuilder(s[0] + " on " + s[1] + ":");
            for (int limit : new int[] {0, 2, -1}) {
                String[] parts = p.split(s[1], limit);
                out.append(" ").append(limit).append("=").append(parts.length);
                for (String part : parts) out.append('[').append(part).append(']');
            }
            System.out.println(out);
        }
        Pattern p = Pattern.compile("a+b", Pattern.CASE_INSENSITIVE | Pattern.COMMENTS);
        System.out.println(p + " " + p.pattern() + " " + p.flags() + " " + Pattern.matches("a+b", "aab")
                + " " + "AAB".matches("(?i)a+b") + " " + java.util.Arrays.toString("a1b22c".split("\\d+")));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(p);
        out.close();
        Pattern back = (Pattern) new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println("serialized " + back.pattern() + " " + back.flags() + " " + back.matcher("AaB").matches());
        try {
            Pattern.compile("a(b");
        } catch (PatternSyntaxException e) {
            System.out.println(e.getMessage());
        }
        System.out.println(new PatternSyntaxException("what", "re", -1).getMessage());
        System.out.println(new PatternSyntaxException("what", "re", 1).getMessage());
    }

    public static void main(String[] args) throws Exception {
        ends();
        regions();
        replacements();
        results();
        patterns();
    }
}
