// StringBuilder and StringBuffer edits: insert, delete, replace, reverse with surrogate pairs,
// setLength, indexOf, code points, appends of every type, and the bad-index exceptions.
public class Builders {
    static String codes(CharSequence s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                sb.append("\\u").append(Integer.toHexString(c));
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    static void fails(String what, Runnable r) {
        try {
            r.run();
            System.out.println(what + " did not throw");
        } catch (RuntimeException e) {
            System.out.println(what + " -> " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        StringBuilder sb = new StringBuilder();
        sb.append("str").append('c').append(12).append(-34L).append(1.5f).append(2.25).append(true)
                .append((Object) null).append((String) null).append(new char[] {'x', 'y'})
                .append(new char[] {'a', 'b', 'c', 'd'}, 1, 2).append((CharSequence) "seq")
                .append("subsequence", 3, 6).append(new StringBuffer("buf")).appendCodePoint(0x1F600);
        System.out.println(codes(sb) + " " + sb.length());
        sb.setLength(0);
        sb.append("0123456789");
        sb.insert(0, "<").insert(sb.length(), '>').insert(5, 3.5).insert(2, true).insert(1, 7L)
                .insert(0, new char[] {'[', ']'}).insert(1, new char[] {'a', 'b', 'c'}, 1, 1)
                .insert(3, (Object) "obj").insert(4, (CharSequence) "cs").insert(0, 9).insert(0, 0.5f);
        System.out.println(sb);
        sb.delete(0, 5).deleteCharAt(0).replace(0, 3, "REPLACED").replace(4, 100, "");
        System.out.println(sb + " " + sb.length());
        sb = new StringBuilder("abcdef");
        sb.delete(2, 100);
        System.out.println(sb + " " + new StringBuilder("abc").replace(1, 1, "XYZ") + " "
                + new StringBuilder("abc").replace(3, 5, "end"));
        System.out.println(new StringBuilder("hello").reverse() + " " + new StringBuilder("").reverse() + "|");
        StringBuilder pairs = new StringBuilder("a\uD83D\uDE00b\uD834\uDD1Ec");
        System.out.println(codes(pairs.reverse()) + " " + pairs.codePointCount(0, pairs.length()));
        System.out.println(codes(new StringBuilder("\uDE00\uD83D").reverse()));
        System.out.println(codes(new StringBuffer("x\uD83D\uDE00").reverse()));
        StringBuilder cp = new StringBuilder("a\uD83D\uDE00b");
        System.out.println(Integer.toHexString(cp.codePointAt(1)) + " " + Integer.toHexString(cp.codePointAt(2)) + " "
                + Integer.toHexString(cp.codePointBefore(3)) + " " + cp.offsetByCodePoints(0, 2));
        sb = new StringBuilder("abc");
        sb.setLength(5);
        System.out.println(codes(sb) + " " + sb.length());
        sb.setLength(1);
        sb.setCharAt(0, 'Z');
        System.out.println(sb + " " + sb.charAt(0));
        StringBuilder find = new StringBuilder("abcabcabc");
        System.out.println(find.indexOf("bc") + " " + find.indexOf("bc", 2) + " " + find.lastIndexOf("bc") + " "
                + find.lastIndexOf("bc", 6) + " " + find.indexOf("zz") + " " + find.indexOf("") + " " + find.lastIndexOf(""));
        System.out.println(find.substring(3) + " " + find.substring(1, 4) + " " + find.subSequence(0, 2));
        char[] dst = new char[4];
        find.getChars(0, 3, dst, 1);
        System.out.println(codes(new String(dst)));
        StringBuilder cap = new StringBuilder();
        System.out.println(cap.capacity() + " " + new StringBuilder(50).capacity() + " " + new StringBuilder("four").capacity());
        cap.ensureCapacity(100);
        System.out.println(cap.capacity() >= 100);
        cap.append("xy");
        cap.trimToSize();
        System.out.println(cap.capacity());

        StringBuffer buf = new StringBuffer("buffer");
        buf.append(1).append('!').insert(0, "[").append(']').replace(1, 3, "BU").deleteCharAt(3).reverse();
        System.out.println(buf + " " + buf.length() + " " + buf.indexOf("f"));
        String before = buf.toString();
        buf.setCharAt(0, '#');
        System.out.println(before + " " + buf);

        final StringBuilder t = new StringBuilder("abc");
        fails("charAt(3)", new Runnable() { public void run() { t.charAt(3); } });
        fails("charAt(-1)", new Runnable() { public void run() { t.charAt(-1); } });
        fails("setCharAt(5)", new Runnable() { public void run() { t.setCharAt(5, 'x'); } });
        fails("delete(2,1)", new Runnable() { public void run() { t.delete(2, 1); } });
        fails("delete(4,5)", new Runnable() { public void run() { t.delete(4, 5); } });
        fails("deleteCharAt(3)", new Runnable() { public void run() { t.deleteCharAt(3); } });
        fails("insert(4)", new Runnable() { public void run() { t.insert(4, "x"); } });
        fails("replace(4,5)", new Runnable() { public void run() { t.replace(4, 5, "x"); } });
        fails("replace(2,1)", new Runnable() { public void run() { t.replace(2, 1, "x"); } });
        fails("setLength(-1)", new Runnable() { public void run() { t.setLength(-1); } });
        fails("substring(2,1)", new Runnable() { public void run() { t.substring(2, 1); } });
        fails("appendCodePoint(-1)", new Runnable() { public void run() { t.appendCodePoint(-1); } });
        System.out.println(t);
    }
}
