/*
 * printf-style formatting: %[index$][flags][width][.precision]conversion with the
 * conversions b h s c d o x e f g % n (upper-case forms upper-case the result) and the flags
 * - # + space 0 , (. Numbers are written as in English (',' groups by three, '.' is the
 * point) whatever the locale; the locale's rules apply to upper-case conversions.
 * Floating-point values are rounded half up from their shortest decimal digits (the digits
 * Double.toString gives), so the text never shows binary noise; a float argument is widened
 * to double first.
 */
package java.util;

import java.io.IOException;
import java.io.PrintStream;

public final class Formatter {
    private static final int LEFT = 1;       // -
    private static final int ALTERNATE = 2;  // #
    private static final int PLUS = 4;       // +
    private static final int SPACE = 8;      // ' '
    private static final int ZERO = 16;      // 0
    private static final int GROUP = 32;     // ,
    private static final int PAREN = 64;     // (
    private static final int PREVIOUS = 128; // <
    private static final String FLAG_CHARS = "-#+ 0,(<";

    private Appendable out;
    private final PrintStream stream;
    private final Locale locale;
    private IOException lastException;
    private boolean closed;

    public Formatter() {
        this(null, Locale.getDefault());
    }

    public Formatter(Appendable a) {
        this(a, Locale.getDefault());
    }

    /** Upper-case conversions follow the locale's rules; a null locale applies none. */
    public Formatter(Locale l) {
        this(null, l);
    }

    public Formatter(Appendable a, Locale l) {
        this.out = a == null ? new StringBuilder() : a;
        this.stream = null;
        this.locale = l;
    }

    public Formatter(PrintStream ps) {
        if (ps == null) {
            throw new NullPointerException();
        }
        this.out = new StringBuilder();
        this.stream = ps;
        this.locale = Locale.getDefault();
    }

    public Locale locale() {
        ensureOpen();
        return locale;
    }

    private void ensureOpen() {
        if (closed) {
            throw new FormatterClosedException();
        }
    }

    public Appendable out() {
        ensureOpen();
        return out;
    }

    public String toString() {
        ensureOpen();
        return out.toString();
    }

    public void flush() {
        ensureOpen();
        if (stream != null) {
            stream.flush();
        }
    }

    public void close() {
        closed = true;
    }

    public IOException ioException() {
        return lastException;
    }

    public Formatter format(String format, Object... args) {
        return format(locale, format, args);
    }

    /** As format(String, Object...), with the given locale for this call only. */
    public Formatter format(Locale l, String format, Object... args) {
        ensureOpen();
        StringBuilder text = new StringBuilder();
        formatTo(text, format, args, l);
        if (stream != null) {
            stream.print(text.toString());
        } else {
            try {
                out.append(text);
            } catch (IOException e) {
                lastException = e;
            }
        }
        return this;
    }

    private static void formatTo(StringBuilder sb, String format, Object[] args, Locale locale) {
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
                    throw new UnknownFormatConversionException(i < length ? String.valueOf(format.charAt(i)) : ".");
                }
                precision = parseInt(format, start, i);
            }
            if (i >= length) {
                throw new UnknownFormatConversionException("%");
            }
            char conversion = format.charAt(i);
            boolean dateTime = conversion == 't' || conversion == 'T';
            if (dateTime) {
                throw new UnknownFormatConversionException(format.substring(i, Math.min(i + 2, length)));
            }
            i++;
            String specifier = format.substring(specStart, i);
            if (conversion == 'n') {
                if (flags != 0 || width != -1) {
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
                    throw new FormatFlagsConversionMismatchException(flagText(flags & ~LEFT), '%');
                }
                justify(sb, "%", flags, width);
                continue;
            }
            if ("bBhHsScCdoxXeEfgGaA".indexOf(conversion) < 0) {
                throw new UnknownFormatConversionException(String.valueOf(conversion));
            }
            checkFlags(flags & ~PREVIOUS, allowedFlags(conversion), conversion);
            if (((flags & LEFT) != 0 || (flags & ZERO) != 0) && width == -1) {
                throw new MissingFormatWidthException(specifier);
            }
            if ((flags & LEFT) != 0 && (flags & ZERO) != 0) {
                throw new IllegalFormatFlagsException(flagText(flags));
            }
            int argument;
            if ((flags & PREVIOUS) != 0) {
                argument = previous;
                flags &= ~PREVIOUS;
            } else if (index == 0) {
                throw new IllegalFormatArgumentIndex(specifier);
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
            formatOne(sb, args == null ? null : args[argument], conversion, flags, width, precision, locale);
        }
    }

    /** An argument index of 0 names no argument. */
    private static final class IllegalFormatArgumentIndex extends MissingFormatArgumentException {
        IllegalFormatArgumentIndex(String specifier) {
            super(specifier);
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

    private static void formatOne(StringBuilder sb, Object arg, char conversion, int flags, int width, int precision,
            Locale locale) {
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
                if (lower == 'a') {
                    throw new UnknownFormatConversionException(String.valueOf(conversion));
                }
                text = floatText(arg, lower, conversion, flags, width, precision);
                break;
        }
        if (upper) {
            text = text.toUpperCase(locale != null ? locale : Locale.ROOT);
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

    private static String integerText(Object arg, char kind, char conversion, int flags, int width) {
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
    private static String bigIntegerText(java.math.BigInteger value, char kind, char conversion, int flags, int width) {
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
    private static void magnitude(StringBuilder sb, String digits, int flags, int width) {
        int begin = sb.length();
        int point = digits.indexOf('.');
        int whole = point < 0 ? digits.length() : point;
        if ((flags & GROUP) != 0) {
            for (int k = 0; k < whole; k++) {
                if (k > 0 && (whole - k) % 3 == 0) {
                    sb.append(',');
                }
                sb.append(digits.charAt(k));
            }
            sb.append(digits, whole, digits.length());
        } else {
            sb.append(digits);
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
            int exponent = count == 0 ? 0 : point - 1;
            sb.append(exponent < 0 ? "e-" : "e+");
            int magnitude = Math.abs(exponent);
            if (magnitude < 10) {
                sb.append('0');
            }
            sb.append(magnitude);
            return sb.toString();
        }
    }

    private static String floatText(Object arg, char kind, char conversion, int flags, int width, int precision) {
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
        if (kind == 'e') {
            checkFlags(flags, LEFT | ALTERNATE | PLUS | SPACE | ZERO | PAREN, conversion);
        } else if (kind == 'g') {
            checkFlags(flags, LEFT | PLUS | SPACE | ZERO | GROUP | PAREN, conversion);
        } else {
            checkFlags(flags, LEFT | ALTERNATE | PLUS | SPACE | ZERO | GROUP | PAREN, conversion);
        }
        checkSigns(flags);
        boolean negative = Double.compare(value, 0.0) < 0;
        StringBuilder sb = new StringBuilder();
        if (value != value || Double.isInfinite(value)) {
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
        Decimal d = new Decimal(Math.abs(value));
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
            // after rounding: 10^-4 <= m < 10^prec in plain form, else scientific
            if (d.count == 0 || (d.point - 1 >= -4 && d.point - 1 < prec)) {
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
}
