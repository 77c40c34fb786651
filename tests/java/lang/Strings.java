public class Strings {
    static void show(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void show(String label, boolean value) {
        show(label, value ? "true" : "false");
    }

    static void show(String label, char value) {
        show(label, String.valueOf(value));
    }

    // Decimal digits without the number classes.
    static void show(String label, int value) {
        char[] digits = new char[12];
        int at = digits.length;
        long v = value < 0 ? -(long) value : value;
        do {
            digits[--at] = (char) ('0' + (int) (v % 10));
            v /= 10;
        } while (v != 0);
        if (value < 0) {
            digits[--at] = '-';
        }
        show(label, new String(digits, at, digits.length - at));
    }

    public static void main(String[] args) {
        String s = "hello, world";
        show("length", s.length());
        show("charAt", s.charAt(4));
        show("substring", s.substring(7));
        show("substring range", s.substring(0, 5));
        show("empty substring is the literal", "abc".substring(1, 1) == "");
        show("whole substring is itself", s.substring(0) == s);
        show("indexOf char", s.indexOf('o'));
        show("indexOf char from", s.indexOf('o', 5));
        show("indexOf char from past end", s.indexOf('o', 100));
        show("indexOf char from negative", s.indexOf('h', -5));
        show("lastIndexOf char", s.lastIndexOf('o'));
        show("lastIndexOf char from", s.lastIndexOf('o', 7));
        show("lastIndexOf char from negative", s.lastIndexOf('o', -1));
        show("indexOf string", s.indexOf("wor"));
        show("indexOf string missing", s.indexOf("xyz"));
        show("indexOf empty", s.indexOf(""));
        show("indexOf empty past end", s.indexOf("", 100));
        show("lastIndexOf string", s.lastIndexOf("o"));
        show("lastIndexOf empty", s.lastIndexOf(""));
        show("lastIndexOf string from", s.lastIndexOf("l", 5));
        show("startsWith", s.startsWith("hell"));
        show("startsWith offset", s.startsWith("world", 7));
        show("startsWith negative offset", s.startsWith("h", -1));
        show("endsWith", s.endsWith("world"));
        show("endsWith longer", "ab".endsWith("abc"));
        show("concat", s.concat("!"));
        show("concat empty is itself", s.concat("") == s);
        show("equals", s.equals("hello, " + "world".substring(0)));
        show("equals other type", s.equals(new StringBuffer(s)));
        show("equals null", s.equals(null));
        show("compareTo", "abc".compareTo("abd"));
        show("compareTo prefix", "ab".compareTo("abc"));
        show("compareTo equal", "abc".compareTo("abc"));
        show("hashCode", "hello".hashCode());
        show("hashCode empty", "".hashCode());
        show("intern", new String("hello").intern() == "hello");
        char[] chars = new char[8];
        "abcdef".getChars(1, 4, chars, 2);
        show("getChars", new String(chars, 2, 3));
        show("toCharArray", new String("xyz".toCharArray()));
        show("non-ASCII", "\u00e9\u20ac\u0141");
        show("equalsIgnoreCase", "HeLLo".equalsIgnoreCase("hello"));
        show("equalsIgnoreCase longer", "hello".equalsIgnoreCase("hello!"));
        show("equalsIgnoreCase null", "hello".equalsIgnoreCase(null));
        show("compareToIgnoreCase", "ABC".compareToIgnoreCase("abd"));
        show("compareToIgnoreCase equal", "ABC".compareToIgnoreCase("abc"));
        show("regionMatches", s.regionMatches(7, "xworldx", 1, 5));
        show("regionMatches ignoring case", s.regionMatches(true, 7, "WORLD", 0, 5));
        show("regionMatches with case", s.regionMatches(false, 7, "WORLD", 0, 5));
        show("regionMatches negative offset", s.regionMatches(-1, "h", 0, 1));
        show("regionMatches past the end", s.regionMatches(10, "ldx", 0, 3));
        show("replace", s.replace('l', 'L'));
        show("replace absent is itself", s.replace('z', 'Z') == s);
        show("trim", "[" + "  \t padded \n ".trim() + "]");
        show("trim nothing is itself", s.trim() == s);
        show("trim all", "[" + "   ".trim() + "]");
        show("toUpperCase", s.toUpperCase());
        show("toLowerCase", "MiXeD \u00c9".toLowerCase());
        show("toUpperCase unchanged is itself", "ABC".toUpperCase() == "ABC");
        show("contains", s.contains("lo, w"));
        StringBuffer buffer = new StringBuffer("ab");
        String first = buffer.toString();
        buffer.append('c').append("de");
        show("StringBuffer after toString", first + " " + buffer.toString());
        show("StringBuffer empty", "[" + new StringBuffer().toString() + "]");
        try {
            s.substring(5, 2);
            show("substring reversed", "no exception");
        } catch (StringIndexOutOfBoundsException e) {
            show("substring reversed", "StringIndexOutOfBoundsException");
        }
        try {
            s.charAt(s.length());
            show("charAt past end", "no exception");
        } catch (StringIndexOutOfBoundsException e) {
            show("charAt past end", "StringIndexOutOfBoundsException");
        }
        try {
            s.indexOf((String) null);
            show("indexOf null", "no exception");
        } catch (NullPointerException e) {
            show("indexOf null", "NullPointerException");
        }
    }
}
