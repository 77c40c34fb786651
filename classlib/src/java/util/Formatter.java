/*
 * printf-style formatting: %[index$][flags][width][.precision]conversion with the
 * conversions b h s c d o x e f g a t % n (upper-case forms upper-case the result) and the
 * flags - # + space 0 , ( <. Numbers use the locale's decimal point and grouping separator
 * (LocaleSymbols; none with a null locale). Floating-point values are rounded half up from
 * their shortest decimal digits (the digits Double.toString gives), so the text never shows
 * binary noise; a float argument is widened to double first. %s of a Formattable calls its
 * formatTo; %t formats a long, Long, Calendar or Date.
 */
package java.util;

import java.io.BufferedWriter;
import java.io.Closeable;
import java.io.File;
import java.io.FileNotFoundException;
import java.io.FileOutputStream;
import java.io.Flushable;
import java.io.IOException;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.PrintStream;
import java.io.UnsupportedEncodingException;

public final class Formatter implements Closeable, Flushable {
    private static final int LEFT = 1;       // -
    private static final int ALTERNATE = 2;  // #
    private static final int PLUS = 4;       // +
    private static final int SPACE = 8;      // ' '
    private static final int ZERO = 16;      // 0
    private static final int GROUP = 32;     // ,
    private static final int PAREN = 64;     // (
    private static final int PREVIOUS = 128; // <
    private static final String FLAG_CHARS = "-#+ 0,(<";

    public enum BigDecimalLayoutForm {
        SCIENTIFIC,
        DECIMAL_FLOAT
    }

    private Appendable out;
    /** A PrintStream destination, written with print (it may not be an Appendable); else null. */
    private PrintStream stream;
    private final Locale locale;
    private IOException lastException;
    private boolean closed;

    public Formatter() {
        this(new StringBuilder(), Locale.getDefault());
    }

    public Formatter(Appendable a) {
        this(a, Locale.getDefault());
    }

    public Formatter(Locale l) {
        this(new StringBuilder(), l);
    }

    public Formatter(Appendable a, Locale l) {
        this.out = a == null ? new StringBuilder() : a;
        this.locale = l;
    }

    public Formatter(String fileName) throws FileNotFoundException {
        this(new File(fileName));
    }

    public Formatter(String fileName, String csn) throws FileNotFoundException, UnsupportedEncodingException {
        this(new File(fileName), csn, Locale.getDefault());
    }

    public Formatter(String fileName, String csn, Locale l) throws FileNotFoundException,
            UnsupportedEncodingException {
        this(new File(fileName), csn, l);
    }

    public Formatter(File file) throws FileNotFoundException {
        this(new WriterSink(new BufferedWriter(new OutputStreamWriter(new FileOutputStream(file)))), Locale.getDefault());
    }

    public Formatter(File file, String csn) throws FileNotFoundException, UnsupportedEncodingException {
        this(file, csn, Locale.getDefault());
    }

    public Formatter(File file, String csn, Locale l) throws FileNotFoundException, UnsupportedEncodingException {
        this(new WriterSink(writer(new FileOutputStream(file), csn)), l);
    }

    public Formatter(PrintStream ps) {
        this(new StringBuilder(), Locale.getDefault());
        if (ps == null) {
            throw new NullPointerException();
        }
        stream = ps;
    }

    public Formatter(OutputStream os) {
        this(new WriterSink(new BufferedWriter(new OutputStreamWriter(os))), Locale.getDefault());
    }

    public Formatter(OutputStream os, String csn) throws UnsupportedEncodingException {
        this(os, csn, Locale.getDefault());
    }

    public Formatter(OutputStream os, String csn, Locale l) throws UnsupportedEncodingException {
        this(new WriterSink(writer(os, csn)), l);
    }

    /** A buffered writer in the named charset; the stream is closed when the name is unknown. */
    private static BufferedWriter writer(OutputStream os, String csn) throws UnsupportedEncodingException {
        if (csn == null) {
            throw new NullPointerException();
        }
        try {
            return new BufferedWriter(new OutputStreamWriter(os, csn));
        } catch (UnsupportedEncodingException e) {
            try {
                os.close();
            } catch (IOException ignored) {
                // the encoding error is the one to report
            }
            throw e;
        }
    }

    /** A Writer as the destination: appended to, flushed and closed through it. */
    private static final class WriterSink implements Appendable, Closeable, Flushable {
        private final java.io.Writer writer;

        WriterSink(java.io.Writer writer) {
            this.writer = writer;
        }

        public Appendable append(CharSequence text) throws IOException {
            writer.write(String.valueOf(text));
            return this;
        }

        public Appendable append(CharSequence text, int start, int end) throws IOException {
            writer.write(String.valueOf(text == null ? "null" : text.subSequence(start, end)));
            return this;
        }

        public Appendable append(char c) throws IOException {
            writer.write(c);
            return this;
        }

        public void flush() throws IOException {
            writer.flush();
        }

        public void close() throws IOException {
            writer.close();
        }

        public String toString() {
            return writer.toString();
        }
    }

    private void ensureOpen() {
        if (closed) {
            throw new FormatterClosedException();
        }
    }

    public Locale locale() {
        ensureOpen();
        return locale;
    }

    public Appendable out() {
        ensureOpen();
        return stream != null ? (Appendable) (Object) stream : out;
    }

    public String toString() {
        ensureOpen();
        return stream != null ? stream.toString() : out.toString();
    }

    public void flush() {
        ensureOpen();
        if (stream != null) {
            stream.flush();
        } else if (out instanceof Flushable) {
            try {
                ((Flushable) out).flush();
            } catch (IOException e) {
                lastException = e;
            }
        }
    }

    /** Closes the destination when it is Closeable; a second close does nothing. */
    public void close() {
        if (closed) {
            return;
        }
        closed = true;
        if (stream != null) {
            stream.close();
        } else if (out instanceof Closeable) {
            try {
                ((Closeable) out).close();
            } catch (IOException e) {
                lastException = e;
            }
        }
    }

    public IOException ioException() {
        return lastException;
    }

    public Formatter format(String format, Object... args) {
        return format(locale, format, args);
    }

    public Formatter format(Locale l, String format, Object... args) {
        ensureOpen();
        StringBuilder text = new StringBuilder();
        formatTo(text, format, args, l);
        if (stream != null) {
            stream.print(text.toString());
            return this;
        }
        try {
            out.append(text);
        } catch (IOException e) {
            lastException = e;
        }
        return this;
    }

    /** The current call's decimal point and grouping separator (0: no grouping character known). */
    private char decimalSeparator = '.';
    private char groupingSeparator = ',';

    private void setSymbols(Locale l) {
        char[] symbols = separators(l);
        decimalSeparator = symbols[0];
        groupingSeparator = symbols[1];
    }

    /**
     * {decimal point, grouping separator} of a locale, English ones for null: by language
     * (comma decimals with '.' or no-break-space groups), some countries apart.
     */
    static char[] separators(Locale l) {
        if (l == null) {
            return new char[] {'.', ','};
        }
        String language = l.getLanguage();
        String country = l.getCountry();
        if (country.equals("CH") && (language.equals("de") || language.equals("fr") || language.equals("it"))) {
            return new char[] {'.', '\''};
        }
        if (" ca da de el hr in is it mk nl pt ro sl sq sr tr vi ".indexOf(" " + language + " ") >= 0
                || language.equals("fr") && country.equals("BE") || language.equals("es")
                && (country.length() == 0 || " AR BO CL CO CU EC ES PY UY VE ".indexOf(" " + country + " ") >= 0)) {
            return new char[] {',', '.'};
        }
        if (" be bg cs et fi fr hu lt lv nb nn no pl ru sk sv uk ".indexOf(" " + language + " ") >= 0) {
            return new char[] {',', '\u00a0'};
        }
        return new char[] {'.', ','};
    }

    /** Text formatted so far that must reach the destination before a Formattable writes to it. */
    private void flushPending(StringBuilder sb) {
        if (sb.length() == 0) {
            return;
        }
        String text = sb.toString();
        sb.setLength(0);
        if (stream != null) {
            stream.print(text);
            return;
        }
        try {
            out.append(text);
        } catch (IOException e) {
            lastException = e;
        }
    }

    private void formatTo(StringBuilder sb, String format, Object[] args, Locale l) {
        setSymbols(l);
        int length = format.length();
        int ordinary = 0;     // next argument for a specifier without an index
        int previous = -1;    // argument of the last specifier, for '<'
        int i = 0;
        while (i < length) {
            char c = format.charAt(i);
            if (c != '%') {
                sb.append(c);
                i++;
                continue;
            }
            int specStart = i;
            i++;
            if (i >= length) {
                throw new UnknownFormatConversionException("%");
            }
            // argument index: digits followed by '$'
            int index = -1;
            int digitsEnd = i;
            while (digitsEnd < length && format.charAt(digitsEnd) >= '0' && format.charAt(digitsEnd) <= '9') {
                digitsEnd++;
            }
            if (digitsEnd > i && digitsEnd < length && format.charAt(digitsEnd) == '$') {
                index = parseInt(format, i, digitsEnd);
                i = digitsEnd + 1;
            }
            int flags = 0;
            while (i < length) {
                int bit = FLAG_CHARS.indexOf(format.charAt(i));
                if (bit < 0) {
                    break;
                }
                // a '0' after other digits started belongs to the width, but a first 0 is a flag
                if ((flags & (1 << bit)) != 0) {
                    throw new DuplicateFormatFlagsException(String.valueOf(format.charAt(i)));
                }
                flags |= 1 << bit;
                i++;
            }
            int width = -1;
            int start = i;
            while (i < length && format.charAt(i) >= '0' && format.charAt(i) <= '9') {
                i++;
            }
            if (i > start) {
                width = parseInt(format, start, i);
            }
            int precision = -1;
            if (i < length && format.charAt(i) == '.') {
                i++;
                start = i;
                while (i < length && format.charAt(i) >= '0' && format.charAt(i) <= '9') {
                    i++;
                }
                if (i == start) {
                    throw new UnknownFormatConversionException(String.valueOf(format.charAt(specStart + 1)));
                }
                precision = parseInt(format, start, i);
            }
            if (i >= length) {
                // an unfinished specifier is reported by the character after its '%'
                throw new UnknownFormatConversionException(String.valueOf(format.charAt(specStart + 1)));
            }
            char conversion = format.charAt(i);
            char dateSuffix = 0;
            if (conversion == 't' || conversion == 'T') {
                if (i + 1 >= length) {
                    throw new UnknownFormatConversionException(String.valueOf(conversion));
                }
                dateSuffix = format.charAt(i + 1);
                if (DATE_SUFFIXES.indexOf(dateSuffix) < 0) {
                    throw new UnknownFormatConversionException(String.valueOf(conversion) + dateSuffix);
                }
                i++;
            }
            i++;
            String specifier = format.substring(specStart, i);
            if (conversion == 'n') {
                if (width != -1) {
                    throw new IllegalFormatWidthException(width);
                }
                if (flags != 0) {
                    throw new IllegalFormatFlagsException(flagText(flags));
                }
                if (precision != -1) {
                    throw new IllegalFormatPrecisionException(precision);
                }
                sb.append('\n');
                continue;
            }
            if (conversion == '%') {
                if (precision != -1) {
                    throw new IllegalFormatPrecisionException(precision);
                }
                if ((flags & LEFT) != 0 && width == -1) {
                    throw new MissingFormatWidthException(specifier);
                }
                if ((flags & ~LEFT) != 0) {
                    throw new IllegalFormatFlagsException(flagText(flags));
                }
                justify(sb, "%", flags, width);
                continue;
            }
            if ("bBhHsScCdoxXeEfgGaAtT".indexOf(conversion) < 0) {
                throw new UnknownFormatConversionException(String.valueOf(conversion));
            }
            checkFlags(flags & ~PREVIOUS, allowedFlags(conversion), conversion);
            if (((flags & LEFT) != 0 || (flags & ZERO) != 0) && width == -1) {
                throw new MissingFormatWidthException(specifier);
            }
            if ((flags & LEFT) != 0 && (flags & ZERO) != 0) {
                throw new IllegalFormatFlagsException(flagText(flags));
            }
            checkSigns(flags);   // before the argument's type is looked at
            int argument;
            if ((flags & PREVIOUS) != 0) {
                argument = previous;
                flags &= ~PREVIOUS;
            } else if (index > 0) {
                argument = index - 1;
            } else {
                argument = ordinary++;
            }
            // a null array stands for one null argument
            if (argument < 0 || (args != null && argument >= args.length)) {
                throw new MissingFormatArgumentException(specifier);
            }
            previous = argument;
            Object arg = args == null ? null : args[argument];
            if (dateSuffix != 0) {
                dateTime(sb, arg, conversion, dateSuffix, flags, width, precision, l);
            } else if ((conversion == 's' || conversion == 'S') && arg instanceof Formattable) {
                if (precision != -1 && precision < 0) {
                    throw new IllegalFormatPrecisionException(precision);
                }
                int given = ((flags & LEFT) != 0 ? FormattableFlags.LEFT_JUSTIFY : 0)
                        | (conversion == 'S' ? FormattableFlags.UPPERCASE : 0)
                        | ((flags & ALTERNATE) != 0 ? FormattableFlags.ALTERNATE : 0);
                flushPending(sb);
                ((Formattable) arg).formatTo(this, given, width, precision);
            } else {
                formatOne(sb, arg, conversion, flags, width, precision, l);
            }
        }
    }


    private static int parseInt(String s, int from, int to) {
        long value = 0;
        for (int i = from; i < to; i++) {
            value = value * 10 + (s.charAt(i) - '0');
            if (value > Integer.MAX_VALUE) {
                throw new IllegalFormatException("number too large: " + s.substring(from, to));
            }
        }
        return (int) value;
    }

    private static String flagText(int flags) {
        StringBuilder text = new StringBuilder();
        for (int bit = 0; bit < FLAG_CHARS.length(); bit++) {
            if ((flags & (1 << bit)) != 0) {
                text.append(FLAG_CHARS.charAt(bit));
            }
        }
        return text.toString();
    }

    private static int allowedFlags(char conversion) {
        switch (Character.toLowerCase(conversion)) {
            case 'd':
                return LEFT | PLUS | SPACE | ZERO | GROUP | PAREN;
            case 'o':
            case 'x':
                return LEFT | ALTERNATE | ZERO | PLUS | SPACE | PAREN;   // signs only for BigInteger
            case 'e':
                return LEFT | ALTERNATE | PLUS | SPACE | ZERO | PAREN;
            case 'f':
                return LEFT | ALTERNATE | PLUS | SPACE | ZERO | GROUP | PAREN;
            case 'g':
                return LEFT | PLUS | SPACE | ZERO | GROUP | PAREN;
            case 'a':
                return LEFT | ALTERNATE | PLUS | SPACE | ZERO;
            case 's':
                return LEFT | ALTERNATE;
            default:
                return LEFT;
        }
    }

    private static void checkFlags(int flags, int allowed, char conversion) {
        int wrong = flags & ~allowed;
        if (wrong != 0) {
            throw new FormatFlagsConversionMismatchException(flagText(wrong), conversion);
        }
    }

    // l: the locale of the call (null for none), which upper-cases the text.
    private void formatOne(StringBuilder sb, Object arg, char conversion, int flags, int width, int precision,
            Locale l) {
        boolean upper = Character.isUpperCase(conversion);
        char lower = Character.toLowerCase(conversion);
        String text;
        switch (lower) {
            case 'b':
                checkFlags(flags, LEFT, conversion);
                text = arg == null ? "false" : (arg instanceof Boolean ? arg.toString() : "true");
                text = truncate(text, precision);
                break;
            case 'h':
                checkFlags(flags, LEFT, conversion);
                text = arg == null ? "null" : Integer.toHexString(arg.hashCode());
                text = truncate(text, precision);
                break;
            case 's':
                checkFlags(flags, LEFT, conversion);
                text = truncate(String.valueOf(arg), precision);
                break;
            case 'a':
                text = hexText(arg, conversion, flags, width, precision);
                break;
            case 'c':
                checkFlags(flags, LEFT, conversion);
                if (precision != -1) {
                    throw new IllegalFormatPrecisionException(precision);
                }
                text = charText(arg, conversion);
                break;
            case 'd':
            case 'o':
            case 'x':
                if (precision != -1) {
                    throw new IllegalFormatPrecisionException(precision);
                }
                text = integerText(arg, lower, conversion, flags, width);
                break;
            default:
                text = floatText(arg, lower, conversion, flags, width, precision);
                break;
        }
        if (upper) {
            text = l != null ? text.toUpperCase(l) : text.toUpperCase(Locale.ROOT);
        }
        justify(sb, text, flags, width);
    }

    private static String truncate(String text, int precision) {
        return precision >= 0 && precision < text.length() ? text.substring(0, precision) : text;
    }

    private static void justify(StringBuilder sb, String text, int flags, int width) {
        int pad = width - text.length();
        if ((flags & LEFT) != 0) {
            sb.append(text);
        }
        for (int k = 0; k < pad; k++) {
            sb.append(' ');
        }
        if ((flags & LEFT) == 0) {
            sb.append(text);
        }
    }

    private static String charText(Object arg, char conversion) {
        if (arg == null) {
            return "null";
        }
        int codePoint;
        if (arg instanceof Character) {
            codePoint = ((Character) arg).charValue();
        } else if (arg instanceof Byte || arg instanceof Short || arg instanceof Integer) {
            codePoint = ((Number) arg).intValue();
            if (arg instanceof Byte) {
                codePoint &= 0xff;
            } else if (arg instanceof Short) {
                codePoint &= 0xffff;
            }
            if (!Character.isValidCodePoint(codePoint)) {
                throw new IllegalFormatCodePointException(codePoint);
            }
        } else {
            throw new IllegalFormatConversionException(conversion, arg.getClass());
        }
        return new String(Character.toChars(codePoint));
    }

    private String integerText(Object arg, char kind, char conversion, int flags, int width) {
        if (arg == null) {
            return "null";
        }
        if (arg instanceof java.math.BigInteger) {
            return bigIntegerText((java.math.BigInteger) arg, kind, conversion, flags, width);
        }
        long value;
        int bits;
        if (arg instanceof Integer) {
            value = ((Integer) arg).intValue();
            bits = 32;
        } else if (arg instanceof Long) {
            value = ((Long) arg).longValue();
            bits = 64;
        } else if (arg instanceof Short) {
            value = ((Short) arg).shortValue();
            bits = 16;
        } else if (arg instanceof Byte) {
            value = ((Byte) arg).byteValue();
            bits = 8;
        } else {
            throw new IllegalFormatConversionException(conversion, arg.getClass());
        }
        StringBuilder sb = new StringBuilder();
        if (kind == 'd') {
            checkFlags(flags, LEFT | PLUS | SPACE | ZERO | GROUP | PAREN, conversion);
            checkSigns(flags);
            boolean negative = value < 0;
            String digits = negative ? (value == Long.MIN_VALUE ? "9223372036854775808" : Long.toString(-value))
                    : Long.toString(value);
            leadingSign(sb, negative, flags);
            magnitude(sb, digits, flags, negative && (flags & PAREN) != 0 ? width - 1 : width);
            if (negative && (flags & PAREN) != 0) {
                sb.append(')');
            }
            return sb.toString();
        }
        checkFlags(flags, LEFT | ALTERNATE | ZERO, conversion);
        long unsigned = bits == 64 ? value : value & ((1L << bits) - 1);
        String digits = kind == 'o' ? Long.toOctalString(unsigned) : Long.toHexString(unsigned);
        String prefix = (flags & ALTERNATE) == 0 ? "" : (kind == 'o' ? "0" : "0x");
        sb.append(prefix);
        if ((flags & ZERO) != 0) {
            for (int k = prefix.length() + digits.length(); k < width; k++) {
                sb.append('0');
            }
        }
        sb.append(digits);
        return sb.toString();
    }

    /** A BigInteger keeps its sign in every radix; '#' adds the radix prefix after the sign. */
    private String bigIntegerText(java.math.BigInteger value, char kind, char conversion, int flags, int width) {
        if (kind == 'd') {
            checkFlags(flags, LEFT | PLUS | SPACE | ZERO | GROUP | PAREN, conversion);
        } else {
            checkFlags(flags, LEFT | ALTERNATE | PLUS | SPACE | ZERO | PAREN, conversion);
        }
        checkSigns(flags);
        boolean negative = value.signum() < 0;
        String digits = value.abs().toString(kind == 'd' ? 10 : kind == 'o' ? 8 : 16);
        StringBuilder sb = new StringBuilder();
        leadingSign(sb, negative, flags);
        if ((flags & ALTERNATE) != 0) {
            sb.append(kind == 'o' ? "0" : "0x");
        }
        magnitude(sb, digits, flags, negative && (flags & PAREN) != 0 ? width - 1 : width);
        if (negative && (flags & PAREN) != 0) {
            sb.append(')');
        }
        return sb.toString();
    }

    private static void checkSigns(int flags) {
        if ((flags & PLUS) != 0 && (flags & SPACE) != 0) {
            throw new IllegalFormatFlagsException(flagText(flags));
        }
    }

    private static void leadingSign(StringBuilder sb, boolean negative, int flags) {
        if (!negative) {
            if ((flags & PLUS) != 0) {
                sb.append('+');
            } else if ((flags & SPACE) != 0) {
                sb.append(' ');
            }
        } else {
            sb.append((flags & PAREN) != 0 ? '(' : '-');
        }
    }

    /**
     * Appends digits (an optional '.' and fraction after the whole part), grouped by three
     * when asked, then zero-padded after the sign up to width when asked.
     */
    private void magnitude(StringBuilder sb, String digits, int flags, int width) {
        int begin = sb.length();
        int point = digits.indexOf('.');
        int whole = point < 0 ? digits.length() : point;
        if ((flags & GROUP) != 0) {
            for (int k = 0; k < whole; k++) {
                if (k > 0 && (whole - k) % 3 == 0) {
                    sb.append(groupingSeparator);
                }
                sb.append(digits.charAt(k));
            }
        } else {
            sb.append(digits, 0, whole);
        }
        if (point >= 0) {
            sb.append(decimalSeparator);
            sb.append(digits, point + 1, digits.length());
        }
        if ((flags & ZERO) != 0) {
            while (sb.length() < width) {
                sb.insert(begin, '0');
            }
        }
    }

    // ---- floating point ----

    /** A decimal value 0.d1d2...dn * 10^point; no leading or trailing zero digits (none for 0). */
    private static final class Decimal {
        char[] digits;
        int count;
        int point;
        int zeroExponent;   // the exponent a zero shows in scientific form

        /** The exact value of a non-negative unscaled value (decimal digits) * 10^-scale. */
        Decimal(String unscaled, int scale) {
            digits = unscaled.toCharArray();
            count = digits.length;
            point = count - scale;
            while (count > 0 && digits[count - 1] == '0') {
                count--;
            }
            if (count == 0) {
                point = 0;
                zeroExponent = -scale;
            }
        }

        Decimal(double magnitude) {
            String text = Double.toString(magnitude);
            int e = text.indexOf('E');
            int exponent = 0;
            String mantissa = text;
            if (e >= 0) {
                exponent = Integer.parseInt(text.substring(e + 1));
                mantissa = text.substring(0, e);
            }
            int dot = mantissa.indexOf('.');
            digits = new char[mantissa.length()];
            count = 0;
            point = dot + exponent;
            for (int k = 0; k < mantissa.length(); k++) {
                char c = mantissa.charAt(k);
                if (c == '.') {
                    continue;
                }
                if (count == 0 && c == '0') {
                    point--;   // a leading zero moves the point
                    continue;
                }
                digits[count++] = c;
            }
            while (count > 0 && digits[count - 1] == '0') {
                count--;
            }
            if (count == 0) {
                point = 0;
            }
        }

        /** Keeps the first keep digits, rounding half up; keep may be zero or negative. */
        void round(int keep) {
            if (keep >= count) {
                return;
            }
            if (keep < 0) {
                count = 0;
                point = 0;
                return;
            }
            boolean up = digits[keep] >= '5';
            count = keep;
            if (up) {
                int k = keep - 1;
                while (k >= 0 && digits[k] == '9') {
                    k--;
                }
                if (k < 0) {
                    digits[0] = '1';
                    count = 1;
                    point++;
                } else {
                    digits[k]++;
                    count = k + 1;
                }
            }
            while (count > 0 && digits[count - 1] == '0') {
                count--;
            }
            if (count == 0) {
                point = 0;
            }
        }

        char digit(int k) {
            return k >= 0 && k < count ? digits[k] : '0';
        }

        /** Plain form with the given fraction digits (rounded already). */
        String plain(int fraction, boolean forcePoint) {
            StringBuilder sb = new StringBuilder();
            if (point <= 0) {
                sb.append('0');
            } else {
                for (int k = 0; k < point; k++) {
                    sb.append(digit(k));
                }
            }
            if (fraction > 0 || forcePoint) {
                sb.append('.');
            }
            for (int k = 0; k < fraction; k++) {
                sb.append(digit(point + k));
            }
            return sb.toString();
        }

        /** d.ddd form with the given fraction digits; the exponent is point - 1 (0 for zero). */
        String scientific(int fraction, boolean forcePoint) {
            StringBuilder sb = new StringBuilder();
            sb.append(digit(0));
            if (fraction > 0 || forcePoint) {
                sb.append('.');
            }
            for (int k = 1; k <= fraction; k++) {
                sb.append(digit(k));
            }
            int exponent = count == 0 ? zeroExponent : point - 1;
            sb.append(exponent < 0 ? "e-" : "e+");
            int magnitude = Math.abs(exponent);
            if (magnitude < 10) {
                sb.append('0');
            }
            sb.append(magnitude);
            return sb.toString();
        }
    }

    private String floatText(Object arg, char kind, char conversion, int flags, int width, int precision) {
        if (arg == null) {
            return "null";
        }
        double value = 0.0;
        java.math.BigDecimal big = null;
        if (arg instanceof Double) {
            value = ((Double) arg).doubleValue();
        } else if (arg instanceof Float) {
            value = ((Float) arg).floatValue();
        } else if (arg instanceof java.math.BigDecimal) {
            big = (java.math.BigDecimal) arg;
        } else {
            throw new IllegalFormatConversionException(conversion, arg.getClass());
        }
        if (kind == 'e') {
            checkFlags(flags, LEFT | ALTERNATE | PLUS | SPACE | ZERO | PAREN, conversion);
        } else if (kind == 'g') {
            checkFlags(flags, LEFT | PLUS | SPACE | ZERO | GROUP | PAREN, conversion);
        } else {
            checkFlags(flags, LEFT | ALTERNATE | PLUS | SPACE | ZERO | GROUP | PAREN, conversion);
        }
        checkSigns(flags);
        boolean negative = big != null ? big.signum() < 0 : Double.compare(value, 0.0) < 0;
        StringBuilder sb = new StringBuilder();
        if (big == null && (value != value || Double.isInfinite(value))) {
            // no zero padding for these
            String word = value != value ? "NaN" : "Infinity";
            if (value != value) {
                sb.append(word);
            } else {
                leadingSign(sb, negative, flags);
                sb.append(word);
                if (negative && (flags & PAREN) != 0) {
                    sb.append(')');
                }
            }
            return sb.toString();
        }
        // a BigDecimal's digits are exact, so rounding them half up is its documented rounding
        Decimal d = big != null ? new Decimal(big.unscaledValue().abs().toString(), big.scale())
                : new Decimal(Math.abs(value));
        int prec = precision == -1 ? 6 : precision;
        boolean alternate = (flags & ALTERNATE) != 0;
        String digits;
        if (kind == 'e') {
            d.round(prec + 1);
            digits = d.scientific(prec, alternate);
            flags &= ~GROUP;
        } else if (kind == 'f') {
            d.round(d.point + prec);
            digits = d.plain(prec, alternate);
        } else {
            if (prec == 0) {
                prec = 1;
            }
            d.round(prec);
            // after rounding: 10^-4 <= m < 10^prec in plain form, else scientific; a BigDecimal
            // zero is plain only at scale 0, otherwise it shows its scale as the exponent
            boolean plainZero = d.count == 0 && (big == null || big.scale() == 0);
            if (plainZero || (d.count != 0 && d.point - 1 >= -4 && d.point - 1 < prec)) {
                digits = d.plain(d.count == 0 ? prec - 1 : prec - d.point, false);
            } else {
                digits = d.scientific(prec - 1, false);
                flags &= ~GROUP;
            }
        }
        leadingSign(sb, negative, flags);
        magnitude(sb, digits, flags, negative && (flags & PAREN) != 0 ? width - 1 : width);
        if (negative && (flags & PAREN) != 0) {
            sb.append(')');
        }
        return sb.toString();
    }

    // ---- hexadecimal floating point ----

    /** %a: "0x1.8p1" as Double.toHexString writes it, its fraction rounded to precision digits. */
    private String hexText(Object arg, char conversion, int flags, int width, int precision) {
        if (arg == null) {
            return "null";
        }
        double value;
        if (arg instanceof Double) {
            value = ((Double) arg).doubleValue();
        } else if (arg instanceof Float) {
            value = ((Float) arg).floatValue();
        } else {
            throw new IllegalFormatConversionException(conversion, arg.getClass());
        }
        checkFlags(flags, LEFT | ALTERNATE | PLUS | SPACE | ZERO, conversion);
        checkSigns(flags);
        StringBuilder sb = new StringBuilder();
        if (value != value || Double.isInfinite(value)) {
            if (value == value) {
                leadingSign(sb, value < 0, flags);
            }
            return sb.append(value != value ? "NaN" : "Infinity").toString();
        }
        boolean negative = Double.compare(value, 0.0) < 0;
        leadingSign(sb, negative, flags);
        String hex = hexDigits(Math.abs(value), precision);
        sb.append("0x");
        if ((flags & ZERO) != 0) {
            for (int k = sb.length() + hex.length() - 2; k < width; k++) {
                sb.append('0');
            }
        }
        return sb.append(hex.substring(2)).toString();
    }

    /** "0x" + significand + 'p' + exponent of a finite non-negative value. */
    private static String hexDigits(double value, int precision) {
        if (precision < 0 || precision >= 13 || value == 0.0) {
            String text = Double.toHexString(value);
            if (precision >= 13 && value != 0.0) {
                int p = text.indexOf('p');
                StringBuilder padded = new StringBuilder(text.substring(0, p));
                for (int k = p - text.indexOf('.') - 1; k < precision; k++) {
                    padded.append('0');
                }
                return padded.append(text.substring(p)).toString();
            }
            return text;
        }
        if (precision == 0) {
            precision = 1;
        }
        long bits = Double.doubleToLongBits(value);
        int exponent = (int) (bits >>> 52) & 0x7ff;
        long significand = bits & 0xfffffffffffffL;
        if (exponent == 0) {
            // subnormal: normalized first
            int shift = Long.numberOfLeadingZeros(significand) - 11;
            significand = (significand << shift) & 0xfffffffffffffL;
            exponent = 1 - shift;
        }
        int unbiased = exponent - 1023;
        int dropped = (13 - precision) * 4;
        long whole = 1L << 52 | significand;
        long kept = whole >>> dropped;
        long rest = whole & ((1L << dropped) - 1);
        long half = 1L << (dropped - 1);
        if (rest > half || rest == half && (kept & 1) != 0) {
            kept++;
        }
        if (kept >>> (52 - dropped + 1) != 0) {
            // rounded up to the next power of two
            kept >>>= 1;
            unbiased++;
        }
        String fraction = Long.toHexString((kept & ((1L << (52 - dropped)) - 1)) | (1L << (52 - dropped)))
                .substring(1);
        return "0x1." + fraction + "p" + unbiased;
    }

    // ---- dates and times ----

    private static final String DATE_SUFFIXES = "HIklMSLNpzZsQBbhAaCYyjmdeRTrDFc";

    private void dateTime(StringBuilder sb, Object arg, char conversion, char suffix, int flags, int width,
            int precision, Locale l) {
        checkFlags(flags, LEFT, conversion);
        if (precision != -1) {
            throw new IllegalFormatPrecisionException(precision);
        }
        String text;
        if (arg == null) {
            text = "null";
        } else {
            Calendar calendar;
            if (arg instanceof Long) {
                calendar = Calendar.getInstance(l == null ? Locale.US : l);
                calendar.setTimeInMillis(((Long) arg).longValue());
            } else if (arg instanceof Date) {
                calendar = Calendar.getInstance(l == null ? Locale.US : l);
                calendar.setTime((Date) arg);
            } else if (arg instanceof Calendar) {
                calendar = (Calendar) ((Calendar) arg).clone();
            } else {
                throw new IllegalFormatConversionException(suffix, arg.getClass());
            }
            StringBuilder built = new StringBuilder();
            dateField(built, calendar, suffix, l);
            text = built.toString();
        }
        if (conversion == 'T') {
            text = l != null ? text.toUpperCase(l) : text.toUpperCase(Locale.ROOT);
        }
        justify(sb, text, flags, width);
    }

    private static void pad(StringBuilder sb, long value, int digits) {
        String text = Long.toString(value);
        for (int k = text.length(); k < digits; k++) {
            sb.append('0');
        }
        sb.append(text);
    }

    /** One %t conversion in English (the only language the names exist in here). */
    private void dateField(StringBuilder sb, Calendar c, char suffix, Locale l) {
        switch (suffix) {
            case 'H':
                pad(sb, c.get(Calendar.HOUR_OF_DAY), 2);
                break;
            case 'I':
                pad(sb, c.get(Calendar.HOUR) == 0 ? 12 : c.get(Calendar.HOUR), 2);
                break;
            case 'k':
                sb.append(c.get(Calendar.HOUR_OF_DAY));
                break;
            case 'l':
                sb.append(c.get(Calendar.HOUR) == 0 ? 12 : c.get(Calendar.HOUR));
                break;
            case 'M':
                pad(sb, c.get(Calendar.MINUTE), 2);
                break;
            case 'S':
                pad(sb, c.get(Calendar.SECOND), 2);
                break;
            case 'L':
                pad(sb, c.get(Calendar.MILLISECOND), 3);
                break;
            case 'N':
                pad(sb, c.get(Calendar.MILLISECOND) * 1000000L, 9);
                break;
            case 'p':
                sb.append(c.get(Calendar.AM_PM) == Calendar.AM ? "am" : "pm");
                break;
            case 'z': {
                int minutes = (c.get(Calendar.ZONE_OFFSET) + c.get(Calendar.DST_OFFSET)) / 60000;
                sb.append(minutes < 0 ? '-' : '+');
                minutes = Math.abs(minutes);
                pad(sb, minutes / 60 * 100 + minutes % 60, 4);
                break;
            }
            case 'Z':
                sb.append(c.getTimeZone().getDisplayName(c.get(Calendar.DST_OFFSET) != 0, TimeZone.SHORT,
                        l == null ? Locale.US : l));
                break;
            case 's':
                sb.append(CalendarDaysFloor.seconds(c.getTimeInMillis()));
                break;
            case 'Q':
                sb.append(c.getTimeInMillis());
                break;
            case 'B':
                sb.append(Calendar.MONTHS[c.get(Calendar.MONTH)]);
                break;
            case 'b':
            case 'h':
                sb.append(Calendar.SHORT_MONTHS[c.get(Calendar.MONTH)]);
                break;
            case 'A':
                sb.append(Calendar.WEEKDAYS[c.get(Calendar.DAY_OF_WEEK) - 1]);
                break;
            case 'a':
                sb.append(Calendar.SHORT_WEEKDAYS[c.get(Calendar.DAY_OF_WEEK) - 1]);
                break;
            case 'C':
                pad(sb, c.get(Calendar.YEAR) / 100, 2);
                break;
            case 'Y':
                pad(sb, c.get(Calendar.YEAR), 4);
                break;
            case 'y':
                pad(sb, c.get(Calendar.YEAR) % 100, 2);
                break;
            case 'j':
                pad(sb, c.get(Calendar.DAY_OF_YEAR), 3);
                break;
            case 'm':
                pad(sb, c.get(Calendar.MONTH) + 1, 2);
                break;
            case 'd':
                pad(sb, c.get(Calendar.DAY_OF_MONTH), 2);
                break;
            case 'e':
                sb.append(c.get(Calendar.DAY_OF_MONTH));
                break;
            case 'R':
                dateField(sb, c, 'H', l);
                sb.append(':');
                dateField(sb, c, 'M', l);
                break;
            case 'T':
                dateField(sb, c, 'R', l);
                sb.append(':');
                dateField(sb, c, 'S', l);
                break;
            case 'r':
                dateField(sb, c, 'I', l);
                sb.append(':');
                dateField(sb, c, 'M', l);
                sb.append(':');
                dateField(sb, c, 'S', l);
                sb.append(' ');
                sb.append(c.get(Calendar.AM_PM) == Calendar.AM ? "AM" : "PM");
                break;
            case 'D':
                dateField(sb, c, 'm', l);
                sb.append('/');
                dateField(sb, c, 'd', l);
                sb.append('/');
                dateField(sb, c, 'y', l);
                break;
            case 'F':
                dateField(sb, c, 'Y', l);
                sb.append('-');
                dateField(sb, c, 'm', l);
                sb.append('-');
                dateField(sb, c, 'd', l);
                break;
            default:
                // 'c': "Tue Jun 22 13:07:00 EDT 2010"
                dateField(sb, c, 'a', l);
                sb.append(' ');
                dateField(sb, c, 'b', l);
                sb.append(' ');
                dateField(sb, c, 'd', l);
                sb.append(' ');
                dateField(sb, c, 'T', l);
                sb.append(' ');
                dateField(sb, c, 'Z', l);
                sb.append(' ');
                dateField(sb, c, 'Y', l);
                break;
        }
    }

    /** Whole seconds of a millisecond instant, rounded down. */
    private static final class CalendarDaysFloor {
        static long seconds(long millis) {
            return norq.util.CalendarDays.floorDiv(millis, 1000L);
        }
    }
}
