/*
 * Splits a character stream into words, numbers, quoted strings and single chars, as a table
 * of character attributes says. Chars above 255 are word chars. A token read ahead to find
 * the end of the last one waits in `peek`.
 */
package java.io;

public class StreamTokenizer {
    public static final int TT_EOF = -1;
    public static final int TT_EOL = '\n';
    public static final int TT_NUMBER = -2;
    public static final int TT_WORD = -3;
    private static final int TT_NOTHING = -4;

    private static final byte WHITESPACE = 1;
    private static final byte DIGIT = 2;
    private static final byte ALPHA = 4;
    private static final byte QUOTE = 8;
    private static final byte COMMENT = 16;

    /** peek values besides a char: read the next one; or skip it when it is '\n'. */
    private static final int NEED_CHAR = Integer.MAX_VALUE;
    private static final int SKIP_LF = Integer.MAX_VALUE - 1;

    public int ttype = TT_NOTHING;
    public String sval;
    public double nval;

    private Reader reader;
    private InputStream input;
    private final byte[] table = new byte[256];
    private int peek = NEED_CHAR;
    private boolean pushedBack;
    private boolean forceLower;
    private boolean eolIsSignificant;
    private boolean slashStar;
    private boolean slashSlash;
    private int line = 1;
    private char[] buf = new char[20];

    private StreamTokenizer() {
        wordChars('a', 'z');
        wordChars('A', 'Z');
        wordChars(128 + 32, 255);
        whitespaceChars(0, ' ');
        commentChar('/');
        quoteChar('"');
        quoteChar('\'');
        parseNumbers();
    }

    /** @deprecated bytes are taken as chars 0-255; use StreamTokenizer(Reader) */
    public StreamTokenizer(InputStream is) {
        this();
        if (is == null) {
            throw new NullPointerException();
        }
        input = is;
    }

    public StreamTokenizer(Reader r) {
        this();
        if (r == null) {
            throw new NullPointerException();
        }
        reader = r;
    }

    public void resetSyntax() {
        for (int i = 0; i < table.length; i++) {
            table[i] = 0;
        }
    }

    public void wordChars(int low, int hi) {
        for (int c = Math.max(low, 0); c <= Math.min(hi, 255); c++) {
            table[c] |= ALPHA;
        }
    }

    public void whitespaceChars(int low, int hi) {
        for (int c = Math.max(low, 0); c <= Math.min(hi, 255); c++) {
            table[c] = WHITESPACE;
        }
    }

    public void ordinaryChars(int low, int hi) {
        for (int c = Math.max(low, 0); c <= Math.min(hi, 255); c++) {
            table[c] = 0;
        }
    }

    public void ordinaryChar(int ch) {
        if (ch >= 0 && ch < table.length) {
            table[ch] = 0;
        }
    }

    public void commentChar(int ch) {
        if (ch >= 0 && ch < table.length) {
            table[ch] = COMMENT;
        }
    }

    public void quoteChar(int ch) {
        if (ch >= 0 && ch < table.length) {
            table[ch] = QUOTE;
        }
    }

    public void parseNumbers() {
        for (int c = '0'; c <= '9'; c++) {
            table[c] |= DIGIT;
        }
        table['.'] |= DIGIT;
        table['-'] |= DIGIT;
    }

    public void eolIsSignificant(boolean flag) {
        eolIsSignificant = flag;
    }

    public void slashStarComments(boolean flag) {
        slashStar = flag;
    }

    public void slashSlashComments(boolean flag) {
        slashSlash = flag;
    }

    public void lowerCaseMode(boolean fl) {
        forceLower = fl;
    }

    private int read() throws IOException {
        return reader != null ? reader.read() : input.read();
    }

    private int attributes(int c) {
        return c < 0 ? WHITESPACE : c < 256 ? table[c] : ALPHA;
    }

    private void put(int at, int c) {
        if (at == buf.length) {
            char[] larger = new char[buf.length * 2];
            System.arraycopy(buf, 0, larger, 0, at);
            buf = larger;
        }
        buf[at] = (char) c;
    }

    /** Skips to the end of the line; the line end stays for the next token. */
    private int skipLine() throws IOException {
        int c;
        do {
            c = read();
        } while (c >= 0 && c != '\n' && c != '\r');
        peek = c;
        return nextToken();
    }

    public int nextToken() throws IOException {
        if (pushedBack) {
            pushedBack = false;
            return ttype;
        }
        sval = null;
        int c = peek;
        peek = NEED_CHAR;
        if (c == SKIP_LF) {
            c = read();
            if (c == '\n') {
                c = NEED_CHAR;
            }
        }
        if (c == NEED_CHAR) {
            c = read();
        }
        if (c < 0) {
            return ttype = TT_EOF;
        }
        int type = attributes(c);
        while ((type & WHITESPACE) != 0) {
            if (c == '\r') {
                line++;
                if (eolIsSignificant) {
                    peek = SKIP_LF;
                    return ttype = TT_EOL;
                }
                c = read();
                if (c == '\n') {
                    c = read();
                }
            } else {
                if (c == '\n') {
                    line++;
                    if (eolIsSignificant) {
                        return ttype = TT_EOL;
                    }
                }
                c = read();
            }
            if (c < 0) {
                return ttype = TT_EOF;
            }
            type = attributes(c);
        }

        if ((type & DIGIT) != 0) {
            boolean negative = false;
            if (c == '-') {
                c = read();
                if (c != '.' && (c < '0' || c > '9')) {
                    peek = c;
                    return ttype = '-';
                }
                negative = true;
            }
            double value = 0;
            int decimals = 0;
            boolean dot = false;
            for (;; c = read()) {
                if (c == '.' && !dot) {
                    dot = true;
                } else if (c >= '0' && c <= '9') {
                    value = value * 10 + (c - '0');
                    if (dot) {
                        decimals++;
                    }
                } else {
                    break;
                }
            }
            peek = c;
            if (decimals > 0) {
                double scale = 10;
                for (int i = 1; i < decimals; i++) {
                    scale *= 10;
                }
                value /= scale;
            }
            nval = negative ? -value : value;
            return ttype = TT_NUMBER;
        }

        if ((type & ALPHA) != 0) {
            int n = 0;
            do {
                put(n++, c);
                c = read();
            } while ((attributes(c) & (ALPHA | DIGIT)) != 0 && c >= 0);
            peek = c;
            sval = String.copyValueOf(buf, 0, n);
            if (forceLower) {
                sval = sval.toLowerCase();
            }
            return ttype = TT_WORD;
        }

        if ((type & QUOTE) != 0) {
            ttype = c;
            int n = 0;
            int d = read();
            while (d >= 0 && d != ttype && d != '\n' && d != '\r') {
                if (d == '\\') {
                    c = read();
                    int first = c;
                    if (c >= '0' && c <= '7') {
                        c -= '0';
                        int next = read();
                        if (next >= '0' && next <= '7') {
                            c = (c << 3) + (next - '0');
                            next = read();
                            if (next >= '0' && next <= '7' && first <= '3') {
                                c = (c << 3) + (next - '0');
                                d = read();
                            } else {
                                d = next;
                            }
                        } else {
                            d = next;
                        }
                    } else {
                        switch (c) {
                            case 'a':
                                c = 0x7;
                                break;
                            case 'b':
                                c = '\b';
                                break;
                            case 'f':
                                c = 0xC;
                                break;
                            case 'n':
                                c = '\n';
                                break;
                            case 'r':
                                c = '\r';
                                break;
                            case 't':
                                c = '\t';
                                break;
                            case 'v':
                                c = 0xB;
                                break;
                            default:
                                break;
                        }
                        d = read();
                    }
                } else {
                    c = d;
                    d = read();
                }
                put(n++, c);
            }
            // The closing quote is used up; a line end or the end stays for the next token.
            peek = d == ttype ? NEED_CHAR : d;
            sval = String.copyValueOf(buf, 0, n);
            return ttype;
        }

        if (c == '/' && (slashSlash || slashStar)) {
            c = read();
            if (c == '*' && slashStar) {
                int previous = 0;
                for (;;) {
                    c = read();
                    if (c < 0) {
                        return ttype = TT_EOF;
                    }
                    if (c == '/' && previous == '*') {
                        return nextToken();
                    }
                    if (c == '\r') {
                        line++;
                    } else if (c == '\n' && previous != '\r') {
                        line++;
                    }
                    previous = c;
                }
            }
            if (c == '/' && slashSlash) {
                return skipLine();
            }
            if ((table['/'] & COMMENT) != 0) {
                return skipLine();
            }
            peek = c;
            return ttype = '/';
        }

        if ((type & COMMENT) != 0) {
            return skipLine();
        }
        return ttype = c;
    }

    public void pushBack() {
        if (ttype != TT_NOTHING) {
            pushedBack = true;
        }
    }

    public int lineno() {
        return line;
    }

    public String toString() {
        String text;
        switch (ttype) {
            case TT_EOF:
                text = "EOF";
                break;
            case TT_EOL:
                text = "EOL";
                break;
            case TT_WORD:
                text = sval;
                break;
            case TT_NUMBER:
                text = "n=" + nval;
                break;
            case TT_NOTHING:
                text = "NOTHING";
                break;
            default:
                if (ttype >= 0 && ttype < 256 && (table[ttype] & QUOTE) != 0) {
                    text = sval;
                } else {
                    text = "'" + (char) ttype + "'";
                }
                break;
        }
        return "Token[" + text + "], line " + line;
    }
}
