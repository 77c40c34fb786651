/*
 * Breaks text from a Readable, stream, file or String into tokens separated by a delimiter
 * pattern (whitespace by default) and reads them as numbers, booleans, lines or pattern
 * matches. Input is read in chunks as a token or match needs it, so an interactive source is
 * never read ahead further than the next delimiter; text before `position` has been consumed.
 * Numbers follow the locale's decimal point and grouping separator. A read error ends the
 * input; ioException reports it.
 */
package java.util;

import java.io.Closeable;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.Reader;
import java.io.UnsupportedEncodingException;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.nio.CharBuffer;
import java.util.regex.MatchResult;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

public final class Scanner implements Iterator<String> {
    private static final Pattern WHITESPACE = whitespace();
    private static final Pattern ANYTHING = Pattern.compile(".*", Pattern.DOTALL);
    private static final Pattern BOOLEAN = Pattern.compile("true|false", Pattern.CASE_INSENSITIVE);

    private static Pattern whitespace() {
        try {
            return Pattern.compile("\\p{javaWhitespace}+");
        } catch (PatternSyntaxException e) {
            // the characters Character.isWhitespace accepts
            return Pattern.compile("[\\t\\n\\u000B\\f\\r\\u001C-\\u001F \\u1680\\u2000-\\u2006\\u2008-\\u200A"
                    + "\\u2028\\u2029\\u205F\\u3000]+");
        }
    }

    /** A Readable or a Reader. */
    private Object source;
    private final StringBuilder buffer = new StringBuilder();
    private int position;
    private boolean sourceEnded;
    private boolean closed;
    private IOException lastException;
    private final CharBuffer chunk = CharBuffer.allocate(1024);
    private char[] chars;  // what a Reader source reads into

    private Pattern delimiter = WHITESPACE;
    private Locale locale;
    private char decimalSeparator;
    private char groupingSeparator;
    private int radix = 10;
    private MatchResult lastMatch;

    public Scanner(Readable source) {
        this((Object) source);
    }

    private Scanner(Object source) {
        if (source == null) {
            throw new NullPointerException("source");
        }
        this.source = source;
        useLocale(Locale.getDefault());
    }

    public Scanner(InputStream source) {
        this((Object) new InputStreamReader(source));
    }

    public Scanner(InputStream source, String charsetName) {
        this((Object) reader(source, charsetName));
    }

    public Scanner(File source) throws FileNotFoundException {
        this((Object) new InputStreamReader(new FileInputStream(source)));
    }

    public Scanner(File source, String charsetName) throws FileNotFoundException {
        this((Object) reader(new FileInputStream(source), charsetName));
    }

    public Scanner(String source) {
        this((Object) new java.io.StringReader(source));
    }

    public Scanner(java.nio.channels.ReadableByteChannel source) {
        this(java.nio.channels.Channels.newInputStream(source));
    }

    public Scanner(java.nio.channels.ReadableByteChannel source, String charsetName) {
        this(java.nio.channels.Channels.newInputStream(source), charsetName);
    }

    private static Reader reader(InputStream in, String charsetName) {
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        try {
            return new InputStreamReader(in, charsetName);
        } catch (UnsupportedEncodingException e) {
            throw new IllegalArgumentException(e.getMessage());
        }
    }

    // ---- input ----

    private void ensureOpen() {
        if (closed) {
            throw new IllegalStateException("Scanner closed");
        }
    }

    /**
     * Reads more of the input; false at its end. It reads about as much as the buffer holds
     * unconsumed (as far as the source has it ready), so that a long token or line, scanned
     * again after every read, is scanned only a few times over in all.
     */
    private boolean readMore() {
        if (sourceEnded) {
            return false;
        }
        int wanted = Math.max(chunk.capacity(), buffer.length() - position);
        int got = 0;
        try {
            if (source instanceof Reader) {
                Reader reader = (Reader) source;
                int size = Math.min(wanted, 1 << 16);
                if (chars == null || chars.length < size) {
                    chars = new char[size];
                }
                while (got < wanted) {
                    int n = reader.read(chars, 0, Math.min(chars.length, wanted - got));
                    if (n <= 0) {
                        if (n < 0 && got == 0) {
                            sourceEnded = true;
                            return false;
                        }
                        break;
                    }
                    buffer.append(chars, 0, n);
                    got += n;
                    if (!reader.ready()) {
                        break;
                    }
                }
            } else {
                CharBuffer into = wanted <= chunk.capacity() ? chunk : CharBuffer.allocate(wanted);
                into.clear();
                int n = ((Readable) source).read(into);
                if (n < 0) {
                    sourceEnded = true;
                    return false;
                }
                if (n > 0) {
                    into.flip();
                    buffer.append(into.toString());
                    got = n;
                }
            }
            return dropConsumed(got);
        } catch (IOException e) {
            lastException = e;
            sourceEnded = true;
            return got > 0 && dropConsumed(got);
        }
    }

    /**
     * Drops what was consumed when it is most of the buffer, once chars were added: callers
     * look at the buffer anew after a read that added some and keep their places otherwise.
     */
    private boolean dropConsumed(int added) {
        if (added > 0 && position > 4096 && position > buffer.length() / 2) {
            buffer.delete(0, position);
            position = 0;
        }
        return true;
    }

    private Matcher matcher(Pattern pattern, int from, int to) {
        Matcher m = pattern.matcher(buffer);
        m.region(from, to);
        return m;
    }

    /** The end of the delimiters at the position (the position itself when there are none). */
    private int skipDelimiters() {
        if (delimiter == WHITESPACE) {
            return skipWhitespace();
        }
        while (true) {
            Matcher m = matcher(delimiter, position, buffer.length());
            if (m.lookingAt()) {
                if (m.end() == buffer.length() && !sourceEnded && readMore()) {
                    continue;
                }
                return m.end();
            }
            if (m.hitEnd() && !sourceEnded && readMore()) {
                continue;
            }
            return position;
        }
    }

    // The default delimiters, white space, are found by looking at the chars themselves.

    private int skipWhitespace() {
        while (true) {
            int at = position;
            int length = buffer.length();
            while (at < length && Character.isWhitespace(buffer.charAt(at))) {
                at++;
            }
            if (at == length && at > position && !sourceEnded && readMore()) {
                continue;
            }
            return at;
        }
    }

    /** The end of the token starting at start: the first white space after it, or -1 at the buffer's end. */
    private int endOfWord(int start) {
        int length = buffer.length();
        for (int at = start; at < length; at++) {
            if (Character.isWhitespace(buffer.charAt(at))) {
                return at;
            }
        }
        return -1;
    }

    /** {start, end} of the next token, or null at the end of the input; consumes nothing. */
    private int[] nextToken() {
        ensureOpen();
        while (true) {
            int start = skipDelimiters();
            if (start == buffer.length()) {
                if (!sourceEnded) {
                    readMore();
                    continue;
                }
                return null;
            }
            if (delimiter == WHITESPACE) {
                int end = endOfWord(start);
                if (end >= 0) {
                    return new int[] {start, end};
                }
                if (!sourceEnded) {
                    readMore();
                    continue;
                }
                return new int[] {start, buffer.length()};
            }
            Matcher m = matcher(delimiter, start, buffer.length());
            while (m.find()) {
                if (m.end() > m.start()) {
                    if (m.end() == buffer.length() && !sourceEnded) {
                        break;
                    }
                    return new int[] {start, m.start()};
                }
                if (m.end() >= buffer.length()) {
                    break;
                }
            }
            // the token may go on, or its delimiter grow: read on, and look again at the end
            if (!sourceEnded) {
                readMore();
                continue;
            }
            return new int[] {start, buffer.length()};
        }
    }

    private String tokenText(int[] token) {
        return buffer.substring(token[0], token[1]);
    }

    private void consume(int[] token, MatchResult result) {
        position = token[1];
        lastMatch = result;
    }

    private MatchResult tokenMatch(int[] token) {
        Matcher m = matcher(ANYTHING, token[0], token[1]);
        m.matches();
        return m.toMatchResult();
    }

    // ---- tokens ----

    public boolean hasNext() {
        return nextToken() != null;
    }

    public String next() {
        int[] token = nextToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        String text = tokenText(token);
        consume(token, tokenMatch(token));
        return text;
    }

    public void remove() {
        throw new UnsupportedOperationException();
    }

    public boolean hasNext(String pattern) {
        return hasNext(Pattern.compile(pattern));
    }

    public String next(String pattern) {
        return next(Pattern.compile(pattern));
    }

    public boolean hasNext(Pattern pattern) {
        if (pattern == null) {
            throw new NullPointerException();
        }
        int[] token = nextToken();
        return token != null && matcher(pattern, token[0], token[1]).matches();
    }

    public String next(Pattern pattern) {
        if (pattern == null) {
            throw new NullPointerException();
        }
        int[] token = nextToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        Matcher m = matcher(pattern, token[0], token[1]);
        if (!m.matches()) {
            throw new InputMismatchException();
        }
        consume(token, m.toMatchResult());
        return tokenText(token);
    }

    // ---- lines ----

    /** {start, end of the line's text, end with its separator} of the current line, or null. */
    private int[] currentLine() {
        ensureOpen();
        int scanned = 0;  // chars past the position known to hold no separator
        while (true) {
            int length = buffer.length();
            int at = position + scanned;
            while (at < length && !isLineSeparator(buffer.charAt(at))) {
                at++;
            }
            if (at < length) {
                int end = at + 1;
                if (buffer.charAt(at) == '\r') {
                    // "\r" at the end may be the first half of "\r\n"
                    if (end == length && !sourceEnded && readMore()) {
                        scanned = at - position;
                        continue;
                    }
                    if (end < buffer.length() && buffer.charAt(end) == '\n') {
                        end++;
                    }
                }
                return new int[] {position, at, end};
            }
            scanned = at - position;
            if (!sourceEnded && readMore()) {
                continue;
            }
            if (position == buffer.length()) {
                return null;
            }
            return new int[] {position, buffer.length(), buffer.length()};
        }
    }

    private static boolean isLineSeparator(char c) {
        return c == '\n' || c == '\r' || c == '\u2028' || c == '\u2029' || c == '\u0085';
    }

    public boolean hasNextLine() {
        return currentLine() != null;
    }

    public String nextLine() {
        int[] line = currentLine();
        if (line == null) {
            throw new NoSuchElementException("No line found");
        }
        String whole = buffer.substring(line[0], line[2]);
        position = line[2];
        lastMatch = new LineMatch(line, whole);
        return whole.substring(0, line[1] - line[0]);
    }

    // ---- finding and skipping ----

    public String findInLine(String pattern) {
        return findInLine(Pattern.compile(pattern));
    }

    /** The next match before the next line separator, delimiters ignored; null when there is none. */
    public String findInLine(Pattern pattern) {
        if (pattern == null) {
            throw new NullPointerException();
        }
        int[] line = currentLine();
        if (line == null) {
            return null;
        }
        Matcher m = matcher(pattern, position, line[1]);
        if (!m.find()) {
            return null;
        }
        position = m.end();
        lastMatch = m.toMatchResult();
        return m.group();
    }

    public String findWithinHorizon(String pattern, int horizon) {
        return findWithinHorizon(Pattern.compile(pattern), horizon);
    }

    /** The next match within horizon chars (0: the rest of the input), delimiters ignored, or null. */
    public String findWithinHorizon(Pattern pattern, int horizon) {
        ensureOpen();
        if (pattern == null) {
            throw new NullPointerException();
        }
        if (horizon < 0) {
            throw new IllegalArgumentException("horizon < 0");
        }
        while (true) {
            int end = horizon == 0 ? buffer.length() : (int) Math.min((long) position + horizon, buffer.length());
            Matcher m = matcher(pattern, position, end);
            boolean found = m.find();
            boolean mayGrow = !sourceEnded && (horizon == 0 || position + horizon > buffer.length());
            if (found && (!m.hitEnd() || !mayGrow)) {
                position = m.end();
                lastMatch = m.toMatchResult();
                return m.group();
            }
            if (mayGrow && readMore()) {
                continue;
            }
            if (found) {
                position = m.end();
                lastMatch = m.toMatchResult();
                return m.group();
            }
            return null;
        }
    }

    public Scanner skip(String pattern) {
        return skip(Pattern.compile(pattern));
    }

    /** Skips input that matches at the position, delimiters ignored; else NoSuchElementException. */
    public Scanner skip(Pattern pattern) {
        ensureOpen();
        if (pattern == null) {
            throw new NullPointerException();
        }
        while (true) {
            Matcher m = matcher(pattern, position, buffer.length());
            boolean matched = m.lookingAt();
            if ((!matched || m.hitEnd()) && !sourceEnded && readMore()) {
                continue;
            }
            if (!matched) {
                throw new NoSuchElementException();
            }
            position = m.end();
            lastMatch = m.toMatchResult();
            return this;
        }
    }

    public MatchResult match() {
        if (lastMatch == null) {
            throw new IllegalStateException("No match result available");
        }
        return lastMatch;
    }

    // ---- booleans and numbers ----

    public boolean hasNextBoolean() {
        int[] token = nextToken();
        return token != null && matcher(BOOLEAN, token[0], token[1]).matches();
    }

    public boolean nextBoolean() {
        int[] token = nextToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        Matcher m = matcher(BOOLEAN, token[0], token[1]);
        if (!m.matches()) {
            throw new InputMismatchException();
        }
        consume(token, m.toMatchResult());
        return Boolean.parseBoolean(tokenText(token));
    }

    /**
     * The digits of an integer token in a radix, with its sign and without the locale's
     * grouping separators (groups of three after a first of one to three, radix 10 only), or
     * null when the token is no integer.
     */
    private String integerDigits(String token, int radix) {
        int i = 0;
        StringBuilder digits = new StringBuilder(token.length());
        if (token.length() > 0 && (token.charAt(0) == '-' || token.charAt(0) == '+')) {
            if (token.charAt(0) == '-') {
                digits.append('-');
            }
            i = 1;
        }
        int start = i;
        int firstGroup = -1;
        int sinceSeparator = 0;
        for (; i < token.length(); i++) {
            char c = token.charAt(i);
            if (c == groupingSeparator && radix == 10 && i > start) {
                if (firstGroup < 0) {
                    firstGroup = sinceSeparator;
                    if (firstGroup > 3) {
                        return null;
                    }
                } else if (sinceSeparator != 3) {
                    return null;
                }
                sinceSeparator = 0;
                continue;
            }
            if (Character.digit(c, radix) < 0) {
                return null;
            }
            digits.append(Character.forDigit(Character.digit(c, radix), radix));
            sinceSeparator++;
        }
        if (i == start || sinceSeparator == 0 || firstGroup >= 0 && sinceSeparator != 3) {
            return null;
        }
        return digits.toString();
    }

    private long integer(String kind, long min, long max, int radix, boolean consume) {
        int[] token = nextToken();
        if (token == null) {
            if (consume) {
                throw new NoSuchElementException();
            }
            return Long.MIN_VALUE;
        }
        String text = tokenText(token);
        String digits = integerDigits(text, radix);
        Long value = null;
        if (digits != null) {
            try {
                long v = Long.parseLong(digits, radix);
                if (v >= min && v <= max) {
                    value = Long.valueOf(v);
                }
            } catch (NumberFormatException e) {
                value = null;
            }
        }
        if (!consume) {
            return value == null ? Long.MIN_VALUE : 0;
        }
        if (value == null) {
            throw new InputMismatchException(digits == null ? null
                    : "For input string: \"" + digits + "\"" + (radix == 10 ? "" : " under radix " + radix));
        }
        consume(token, tokenMatch(token));
        return value.longValue();
    }

    private boolean hasInteger(long min, long max, int radix) {
        return integer(null, min, max, radix, false) != Long.MIN_VALUE;
    }

    public boolean hasNextByte() {
        return hasNextByte(radix);
    }

    public boolean hasNextByte(int radix) {
        return hasInteger(Byte.MIN_VALUE, Byte.MAX_VALUE, checkRadix(radix));
    }

    public byte nextByte() {
        return nextByte(radix);
    }

    public byte nextByte(int radix) {
        return (byte) integer("byte", Byte.MIN_VALUE, Byte.MAX_VALUE, checkRadix(radix), true);
    }

    public boolean hasNextShort() {
        return hasNextShort(radix);
    }

    public boolean hasNextShort(int radix) {
        return hasInteger(Short.MIN_VALUE, Short.MAX_VALUE, checkRadix(radix));
    }

    public short nextShort() {
        return nextShort(radix);
    }

    public short nextShort(int radix) {
        return (short) integer("short", Short.MIN_VALUE, Short.MAX_VALUE, checkRadix(radix), true);
    }

    public boolean hasNextInt() {
        return hasNextInt(radix);
    }

    public boolean hasNextInt(int radix) {
        return hasInteger(Integer.MIN_VALUE, Integer.MAX_VALUE, checkRadix(radix));
    }

    public int nextInt() {
        return nextInt(radix);
    }

    public int nextInt(int radix) {
        return (int) integer("int", Integer.MIN_VALUE, Integer.MAX_VALUE, checkRadix(radix), true);
    }

    public boolean hasNextLong() {
        return hasNextLong(radix);
    }

    /** Long.MIN_VALUE stands for "no value" internally, so it is checked apart. */
    public boolean hasNextLong(int radix) {
        int[] token = nextToken();
        if (token == null) {
            return false;
        }
        String digits = integerDigits(tokenText(token), checkRadix(radix));
        if (digits == null) {
            return false;
        }
        try {
            Long.parseLong(digits, radix);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    public long nextLong() {
        return nextLong(radix);
    }

    public long nextLong(int radix) {
        checkRadix(radix);
        int[] token = nextToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        String digits = integerDigits(tokenText(token), radix);
        if (digits == null) {
            throw new InputMismatchException();
        }
        try {
            long value = Long.parseLong(digits, radix);
            consume(token, tokenMatch(token));
            return value;
        } catch (NumberFormatException e) {
            throw new InputMismatchException(e.getMessage());
        }
    }

    public boolean hasNextBigInteger() {
        return hasNextBigInteger(radix);
    }

    public boolean hasNextBigInteger(int radix) {
        int[] token = nextToken();
        return token != null && integerDigits(tokenText(token), checkRadix(radix)) != null;
    }

    public BigInteger nextBigInteger() {
        return nextBigInteger(radix);
    }

    public BigInteger nextBigInteger(int radix) {
        checkRadix(radix);
        int[] token = nextToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        String digits = integerDigits(tokenText(token), radix);
        if (digits == null) {
            throw new InputMismatchException();
        }
        consume(token, tokenMatch(token));
        return new BigInteger(digits, radix);
    }

    /**
     * A floating-point token in the locale's form, as text Double.parseDouble reads, or null:
     * a sign, digits with optional grouping, the decimal point and more digits, an exponent;
     * or NaN, Infinity, or a hexadecimal form.
     */
    private String decimalText(String token) {
        String body = token;
        String sign = "";
        if (body.length() > 0 && (body.charAt(0) == '-' || body.charAt(0) == '+')) {
            sign = body.charAt(0) == '-' ? "-" : "";
            body = body.substring(1);
        }
        if (body.equals("NaN") || body.equals("Infinity") || body.equals("\u221e")) {
            return body.equals("NaN") ? (sign.length() == 0 && token.charAt(0) != '+' ? "NaN" : null)
                    : sign + "Infinity";
        }
        if (body.startsWith("0x") || body.startsWith("0X")) {
            try {
                Double.parseDouble(body);
                return sign + body;
            } catch (NumberFormatException e) {
                return null;
            }
        }
        int exponentAt = -1;
        for (int i = 0; i < body.length(); i++) {
            char c = body.charAt(i);
            if (c == 'e' || c == 'E') {
                exponentAt = i;
                break;
            }
        }
        String mantissa = exponentAt < 0 ? body : body.substring(0, exponentAt);
        String exponent = exponentAt < 0 ? "" : body.substring(exponentAt + 1);
        int point = mantissa.indexOf(decimalSeparator);
        String whole = point < 0 ? mantissa : mantissa.substring(0, point);
        String fraction = point < 0 ? "" : mantissa.substring(point + 1);
        String wholeDigits = whole.length() == 0 ? "" : integerDigits(whole, 10);
        if (wholeDigits == null || wholeDigits.startsWith("-")) {
            return null;
        }
        for (int i = 0; i < fraction.length(); i++) {
            if (!Character.isDigit(fraction.charAt(i))) {
                return null;
            }
        }
        if (wholeDigits.length() == 0 && fraction.length() == 0) {
            return null;
        }
        StringBuilder text = new StringBuilder(sign).append(wholeDigits.length() == 0 ? "0" : wholeDigits);
        if (fraction.length() > 0) {
            text.append('.');
            for (int i = 0; i < fraction.length(); i++) {
                text.append((char) ('0' + Character.digit(fraction.charAt(i), 10)));
            }
        }
        if (exponentAt >= 0) {
            String exponentDigits = integerDigits(exponent, 10);
            if (exponentDigits == null || exponent.indexOf(groupingSeparator) >= 0) {
                return null;
            }
            text.append('e').append(exponentDigits);
        }
        return text.toString();
    }

    public boolean hasNextFloat() {
        return hasNextDouble();
    }

    public float nextFloat() {
        return (float) nextDouble();
    }

    public boolean hasNextDouble() {
        int[] token = nextToken();
        return token != null && decimalText(tokenText(token)) != null;
    }

    public double nextDouble() {
        int[] token = nextToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        String text = decimalText(tokenText(token));
        if (text == null) {
            throw new InputMismatchException();
        }
        consume(token, tokenMatch(token));
        return Double.parseDouble(text);
    }

    /** A decimal token in the locale's form (no NaN, Infinity or hexadecimal), as BigDecimal reads it, or null. */
    private String bigDecimalText(String token) {
        String text = decimalText(token);
        if (text == null || text.endsWith("Infinity") || text.equals("NaN") || text.indexOf('x') >= 0
                || text.indexOf('X') >= 0) {
            return null;
        }
        return text;
    }

    public boolean hasNextBigDecimal() {
        int[] token = nextToken();
        return token != null && bigDecimalText(tokenText(token)) != null;
    }

    public BigDecimal nextBigDecimal() {
        int[] token = nextToken();
        if (token == null) {
            throw new NoSuchElementException();
        }
        String text = bigDecimalText(tokenText(token));
        if (text == null) {
            throw new InputMismatchException();
        }
        consume(token, tokenMatch(token));
        return new BigDecimal(text);
    }

    // ---- settings ----

    public void close() {
        if (closed) {
            return;
        }
        if (source instanceof Closeable) {
            try {
                ((Closeable) source).close();
            } catch (IOException e) {
                lastException = e;
            }
        }
        sourceEnded = true;
        closed = true;
    }

    public IOException ioException() {
        return lastException;
    }

    public Pattern delimiter() {
        return delimiter;
    }

    public Scanner useDelimiter(Pattern pattern) {
        delimiter = pattern;
        return this;
    }

    public Scanner useDelimiter(String pattern) {
        delimiter = Pattern.compile(pattern);
        return this;
    }

    public Locale locale() {
        return locale;
    }

    public Scanner useLocale(Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        this.locale = locale;
        char[] symbols = Formatter.separators(locale);
        decimalSeparator = symbols[0];
        groupingSeparator = symbols[1];
        return this;
    }

    public int radix() {
        return radix;
    }

    public Scanner useRadix(int radix) {
        this.radix = checkRadix(radix);
        return this;
    }

    private static int checkRadix(int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            throw new IllegalArgumentException("radix:" + radix);
        }
        return radix;
    }

    /** Whitespace delimiters, the default locale and radix 10 again. */
    public Scanner reset() {
        delimiter = WHITESPACE;
        useLocale(Locale.getDefault());
        radix = 10;
        return this;
    }

    public String toString() {
        return "java.util.Scanner[delimiters=" + delimiter + "][position=" + position + "][match valid="
                + (lastMatch != null) + "][need input=false][source closed=" + sourceEnded + "][skipped=false]"
                + "[group separator=\\" + groupingSeparator + "][decimal separator=\\" + decimalSeparator
                + "][positive prefix=][negative prefix=\\Q-\\E][positive suffix=][negative suffix=][NaN string=\\QNaN\\E]"
                + "[infinity string=\\Q\u221e\\E]";
    }

    /** The match of nextLine: group 1 the line's text, group 2 its separator (null when none). */
    private static final class LineMatch implements MatchResult {
        private final int[] line;
        private final String whole;

        LineMatch(int[] line, String whole) {
            this.line = line;
            this.whole = whole;
        }

        public int start() {
            return line[0];
        }

        public int start(int group) {
            check(group);
            return group == 2 ? (line[1] == line[2] ? -1 : line[1]) : line[0];
        }

        public int end() {
            return line[2];
        }

        public int end(int group) {
            check(group);
            return group == 1 ? line[1] : group == 2 && line[1] == line[2] ? -1 : line[2];
        }

        public String group() {
            return whole;
        }

        public String group(int group) {
            int start = start(group);
            return start < 0 ? null : whole.substring(start - line[0], end(group) - line[0]);
        }

        public int groupCount() {
            return 2;
        }

        private static void check(int group) {
            if (group < 0 || group > 2) {
                throw new IndexOutOfBoundsException("No group " + group);
            }
        }
    }
}
