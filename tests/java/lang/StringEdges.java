// Search and compare edges of String, StringBuilder and StringBuffer: an empty target at
// start indexes before and beyond the text, empty regions at offsets outside the text, and
// case-blind compares of chars whose upper cases differ but whose lower cases agree.
public class StringEdges {
    static final String TEXT = "abcab";

    public static void main(String[] args) {
        String[] targets = {"", "ab", "b", "abcabc", "x"};
        int[] starts = {Integer.MIN_VALUE, -5, -1, 0, 1, 3, 4, 5, 6, 100, Integer.MAX_VALUE};
        for (String t : targets) {
            StringBuilder line = new StringBuilder("\"" + t + "\":");
            for (int from : starts) {
                int[] found = {
                    TEXT.indexOf(t, from), TEXT.lastIndexOf(t, from),
                    new StringBuilder(TEXT).indexOf(t, from), new StringBuilder(TEXT).lastIndexOf(t, from),
                    new StringBuffer(TEXT).indexOf(t, from), new StringBuffer(TEXT).lastIndexOf(t, from),
                };
                line.append(" ").append(from).append("=").append(found[0]).append("/").append(found[1]);
                if (found[2] != found[0] || found[4] != found[0] || found[3] != found[1] || found[5] != found[1]) {
                    line.append("(builders ").append(found[2]).append("/").append(found[3]).append(" ")
                            .append(found[4]).append("/").append(found[5]).append(")");
                }
            }
            System.out.println(line);
            System.out.println("  whole: " + TEXT.indexOf(t) + " " + TEXT.lastIndexOf(t) + " "
                    + new StringBuilder(TEXT).lastIndexOf(t) + " " + new StringBuffer(TEXT).lastIndexOf(t));
        }
        for (char c : new char[] {'a', 'b', 'x'}) {
            StringBuilder line = new StringBuilder("'" + c + "':");
            for (int from : starts) {
                line.append(" ").append(from).append("=").append(TEXT.indexOf(c, from)).append("/")
                        .append(TEXT.lastIndexOf(c, from));
            }
            System.out.println(line);
        }

        // regionMatches(toffset, other, ooffset, len), with and without ignoreCase
        Object[][] regions = {
            {0, "abc", 0, 0}, {5, "abc", 0, 0}, {6, "abc", 0, 0}, {0, "abc", 3, 0}, {0, "abc", 4, 0},
            {-1, "abc", 0, 0}, {0, "abc", -1, 0}, {6, "abc", 0, -1}, {7, "abc", 0, -1}, {0, "abc", 4, -1},
            {0, "abc", 5, -2}, {0, "ABC", 0, 3}, {3, "AB", 0, 2}, {3, "AB", 0, 3}, {4, "b", 0, 1},
            {-1, "abc", 0, 3}, {Integer.MAX_VALUE, "a", 0, 1}, {0, "a", Integer.MAX_VALUE, 1},
            {1, "a", 0, Integer.MAX_VALUE}, {1, "a", 0, Integer.MIN_VALUE},
        };
        for (Object[] r : regions) {
            int toffset = (Integer) r[0], ooffset = (Integer) r[2], len = (Integer) r[3];
            String other = (String) r[1];
            System.out.println("regionMatches(" + toffset + ", " + other + ", " + ooffset + ", " + len + "): "
                    + TEXT.regionMatches(toffset, other, ooffset, len) + " "
                    + TEXT.regionMatches(false, toffset, other, ooffset, len) + " "
                    + TEXT.regionMatches(true, toffset, other, ooffset, len));
        }

        // Case-blind pairs: equal when the upper cases or else the lower cases agree.
        String[][] pairs = {
            {"i", "\u0130"}, {"I", "\u0130"}, {"i", "\u0131"}, {"I", "\u0131"}, {"\u0130", "\u0131"},
            {"k", "\u212a"}, {"K", "\u212a"}, {"s", "\u017f"}, {"\u00df", "SS"}, {"\u01c5", "\u01c4"},
            {"\u01c5", "\u01c6"}, {"\u03c2", "\u03a3"}, {"\u03c2", "\u03c3"}, {"\u1e9e", "\u00df"},
            {"\u2126", "\u03c9"}, {"\u0390", "\u1fd3"}, {"Istanbul", "\u0130STANBUL"}, {"abc", "ABD"},
            {"\u00c5ngstr\u00f6m", "\u212bNGSTR\u00d6M"},
        };
        for (String[] p : pairs) {
            String a = p[0], b = p[1];
            System.out.println(hex(a) + " " + hex(b) + ": " + a.equalsIgnoreCase(b) + " " + b.equalsIgnoreCase(a)
                    + " " + a.regionMatches(true, 0, b, 0, a.length()) + " "
                    + Integer.signum(a.compareToIgnoreCase(b)) + " "
                    + ("x" + a).regionMatches(true, 1, "y" + b, 1, a.length()));
        }
    }

    static String hex(String s) {
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            text.append(c < 0x80 ? String.valueOf(c) : "\\u" + Integer.toHexString(c | 0x10000).substring(1));
        }
        return text.toString();
    }
}
