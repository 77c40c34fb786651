/*
 * Splits a string at delimiter characters; with returnDelims each delimiter is a token of its
 * own. The delimiter set may change between calls of nextToken.
 */
package java.util;

public class StringTokenizer implements Enumeration<Object> {
    private final String str;
    private String delimiters;
    private final boolean returnDelims;
    private int position;

    public StringTokenizer(String str, String delim, boolean returnDelims) {
        if (str == null) {
            throw new NullPointerException();
        }
        this.str = str;
        this.delimiters = delim;
        this.returnDelims = returnDelims;
    }

    public StringTokenizer(String str, String delim) {
        this(str, delim, false);
    }

    public StringTokenizer(String str) {
        this(str, " \t\n\r\f", false);
    }

    private boolean isDelimiter(int index) {
        return delimiters != null && delimiters.indexOf(str.charAt(index)) >= 0;
    }

    private int skipDelimiters(int index) {
        if (!returnDelims) {
            while (index < str.length() && isDelimiter(index)) {
                index++;
            }
        }
        return index;
    }

    private int scanToken(int index) {
        int start = index;
        while (index < str.length() && !isDelimiter(index)) {
            index++;
        }
        if (returnDelims && index == start && index < str.length()) {
            index++;
        }
        return index;
    }

    public boolean hasMoreTokens() {
        return skipDelimiters(position) < str.length();
    }

    public String nextToken() {
        position = skipDelimiters(position);
        if (position >= str.length()) {
            throw new NoSuchElementException();
        }
        int start = position;
        position = scanToken(position);
        return str.substring(start, position);
    }

    public String nextToken(String delim) {
        delimiters = delim;
        return nextToken();
    }

    public boolean hasMoreElements() {
        return hasMoreTokens();
    }

    public Object nextElement() {
        return nextToken();
    }

    public int countTokens() {
        int count = 0;
        int index = position;
        for (;;) {
            index = skipDelimiters(index);
            if (index >= str.length()) {
                return count;
            }
            index = scanToken(index);
            count++;
        }
    }
}
