/*
 * Decimal number formatting and parsing from a pattern. Affixes are kept in pattern form
 * (a quote before %, per mille, the currency sign or minus marks the symbol, two quotes a literal
 * quote) and expanded with the symbols whenever either changes. Doubles are formatted from their
 * shortest decimal form; a tie in those digits is settled by the double's exact binary value.
 */
package java.text;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.util.Currency;
import java.util.Locale;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLong;

public class DecimalFormat extends NumberFormat {
    private static final long serialVersionUID = 864413376551465018L;

    private static final int DOUBLE_INTEGER_DIGITS = 309;
    private static final int DOUBLE_FRACTION_DIGITS = 340;
    private static final int MAXIMUM_DIGITS = Integer.MAX_VALUE;
    private static final char QUOTE = '\'';
    private static final char CURRENCY_SIGN = '\u00a4';
    private static final char PATTERN_PERCENT = '%';
    private static final char PATTERN_PER_MILLE = '\u2030';
    private static final char PATTERN_MINUS = '-';

    private String positivePrefix = "";
    private String positiveSuffix = "";
    private String negativePrefix = "-";
    private String negativeSuffix = "";
    private String posPrefixPattern;
    private String posSuffixPattern;
    private String negPrefixPattern;
    private String negSuffixPattern;
    private int multiplier = 1;
    private byte groupingSize = 3;
    private boolean decimalSeparatorAlwaysShown = false;
    private boolean parseBigDecimal = false;
    private transient boolean isCurrencyFormat = false;
    private DecimalFormatSymbols symbols;
    private boolean useExponentialNotation;
    private byte minExponentDigits;
    private RoundingMode roundingMode = RoundingMode.HALF_EVEN;
    private int serialVersionOnStream = 4;
    // the digit counts, written for the serialized form only (NumberFormat keeps the live ones)
    private int maximumIntegerDigits;
    private int minimumIntegerDigits;
    private int maximumFractionDigits;
    private int minimumFractionDigits;

    public DecimalFormat() {
        Locale locale = Locale.getDefault();
        symbols = new DecimalFormatSymbols(locale);
        applyPattern(NumberLocaleData.patterns(locale)[0], false);
    }

    public DecimalFormat(String pattern) {
        symbols = new DecimalFormatSymbols(Locale.getDefault());
        applyPattern(pattern, false);
    }

    public DecimalFormat(String pattern, DecimalFormatSymbols symbols) {
        this.symbols = (DecimalFormatSymbols) symbols.clone();
        applyPattern(pattern, false);
    }

    // ---- formatting ----

    public final StringBuffer format(Object number, StringBuffer toAppendTo, FieldPosition pos) {
        if (number instanceof Long || number instanceof Integer || number instanceof Short
                || number instanceof Byte || number instanceof AtomicInteger || number instanceof AtomicLong
                || (number instanceof BigInteger && ((BigInteger) number).bitLength() < 64)) {
            return format(((Number) number).longValue(), toAppendTo, pos);
        } else if (number instanceof BigDecimal) {
            return format((BigDecimal) number, toAppendTo, new Marks(pos, false));
        } else if (number instanceof BigInteger) {
            return format((BigInteger) number, toAppendTo, new Marks(pos, false));
        } else if (number instanceof Number) {
            return format(((Number) number).doubleValue(), toAppendTo, pos);
        }
        throw new IllegalArgumentException("Cannot format given Object as a Number");
    }

    public StringBuffer format(double number, StringBuffer result, FieldPosition fieldPosition) {
        return format(number, result, new Marks(fieldPosition, false));
    }

    public StringBuffer format(long number, StringBuffer result, FieldPosition fieldPosition) {
        return format(number, result, new Marks(fieldPosition, false));
    }

    public AttributedCharacterIterator formatToCharacterIterator(Object obj) {
        StringBuffer text = new StringBuffer();
        Marks marks = new Marks(new FieldPosition(-1), true);
        if (obj instanceof Double || obj instanceof Float) {
            format(((Number) obj).doubleValue(), text, marks);
        } else if (obj instanceof Long || obj instanceof Integer || obj instanceof Short
                || obj instanceof Byte || obj instanceof AtomicInteger || obj instanceof AtomicLong) {
            format(((Number) obj).longValue(), text, marks);
        } else if (obj instanceof BigDecimal) {
            format((BigDecimal) obj, text, marks);
        } else if (obj instanceof BigInteger) {
            format((BigInteger) obj, text, marks);
        } else if (obj == null) {
            throw new NullPointerException("formatToCharacterIterator must be passed non-null object");
        } else {
            throw new IllegalArgumentException("Cannot format given Object as a Number");
        }
        return marks.toText(text.toString());
    }

    private StringBuffer format(double number, StringBuffer result, Marks marks) {
        marks.reset();
        if (Double.isNaN(number)) {
            int begin = result.length();
            result.append(symbols.getNaN());
            marks.mark(Field.INTEGER, INTEGER_FIELD, begin, result.length());
            return result;
        }
        boolean negative = ((number < 0.0) || (number == 0.0 && 1 / number < 0.0)) ^ (multiplier < 0);
        if (multiplier != 1) {
            number *= multiplier;
        }
        if (Double.isInfinite(number)) {
            appendAffix(result, negative, true, marks);
            int begin = result.length();
            result.append(symbols.getInfinity());
            marks.mark(Field.INTEGER, INTEGER_FIELD, begin, result.length());
            appendAffix(result, negative, false, marks);
            return result;
        }
        double magnitude = Math.abs(number);
        Digits digits = Digits.ofDouble(magnitude);
        int maxInt = Math.min(getMaximumIntegerDigits(), DOUBLE_INTEGER_DIGITS);
        int minInt = Math.min(getMinimumIntegerDigits(), DOUBLE_INTEGER_DIGITS);
        int maxFrac = Math.min(getMaximumFractionDigits(), DOUBLE_FRACTION_DIGITS);
        int minFrac = Math.min(getMinimumFractionDigits(), DOUBLE_FRACTION_DIGITS);
        roundDigits(digits, maxInt, maxFrac, negative, magnitude);
        return subformat(result, marks, negative, digits, false, maxInt, minInt, maxFrac, minFrac);
    }

    private StringBuffer format(long number, StringBuffer result, Marks marks) {
        if (multiplier == 0) {
            number = 0;
        } else if (multiplier != 1 && number != 0) {
            long product = number * multiplier;
            if (product / multiplier != number || (number == Long.MIN_VALUE && multiplier == -1)) {
                return format(BigInteger.valueOf(number), result, marks);
            }
            number = product;
        }
        marks.reset();
        boolean negative = number < 0;
        String text = Long.toString(number);
        Digits digits = Digits.ofPlain(negative ? text.substring(1) : text, 0);
        int maxInt = Math.min(getMaximumIntegerDigits(), DOUBLE_INTEGER_DIGITS);
        int minInt = Math.min(getMinimumIntegerDigits(), DOUBLE_INTEGER_DIGITS);
        int maxFrac = Math.min(getMaximumFractionDigits(), DOUBLE_FRACTION_DIGITS);
        int minFrac = Math.min(getMinimumFractionDigits(), DOUBLE_FRACTION_DIGITS);
        if (useExponentialNotation) {
            roundDigits(digits, maxInt, maxFrac, negative, Double.NaN);
        }
        return subformat(result, marks, negative, digits, true, maxInt, minInt, maxFrac, minFrac);
    }

    private StringBuffer format(BigDecimal number, StringBuffer result, Marks marks) {
        if (multiplier != 1) {
            number = number.multiply(BigDecimal.valueOf(multiplier));
        }
        marks.reset();
        boolean negative = number.signum() < 0;
        String unscaled = number.unscaledValue().abs().toString();
        Digits digits = Digits.ofPlain(unscaled, -number.scale());
        int maxInt = getMaximumIntegerDigits();
        int maxFrac = getMaximumFractionDigits();
        roundDigits(digits, maxInt, maxFrac, negative, Double.NaN);
        return subformat(result, marks, negative, digits, false, maxInt, getMinimumIntegerDigits(), maxFrac,
                getMinimumFractionDigits());
    }

    private StringBuffer format(BigInteger number, StringBuffer result, Marks marks) {
        if (multiplier != 1) {
            number = number.multiply(BigInteger.valueOf(multiplier));
        }
        marks.reset();
        boolean negative = number.signum() < 0;
        Digits digits = Digits.ofPlain(number.abs().toString(), 0);
        int maxInt = getMaximumIntegerDigits();
        int maxFrac = getMaximumFractionDigits();
        if (useExponentialNotation) {
            roundDigits(digits, maxInt, maxFrac, negative, Double.NaN);
        }
        return subformat(result, marks, negative, digits, true, maxInt, getMinimumIntegerDigits(), maxFrac,
                getMinimumFractionDigits());
    }

    /** Rounds to the fraction digits shown, or to the significant digits of the mantissa. */
    private void roundDigits(Digits digits, int maxInt, int maxFrac, boolean negative, double exact) {
        if (useExponentialNotation) {
            int significant = maxInt + maxFrac;
            if (significant < 0) {
                significant = Integer.MAX_VALUE;
            }
            if (significant > 0) {
                digits.round(significant, roundingMode, negative, exact);
            }
        } else {
            long keep = (long) digits.decimalAt + maxFrac;
            if (keep < digits.count) {
                digits.round((int) keep, roundingMode, negative, exact);
            }
        }
    }

    private StringBuffer subformat(StringBuffer result, Marks marks, boolean negative, Digits digits,
            boolean isInteger, int maxInt, int minInt, int maxFrac, int minFrac) {
        char zero = symbols.getZeroDigit();
        char grouping = symbols.getGroupingSeparator();
        char decimal = isCurrencyFormat ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
        appendAffix(result, negative, true, marks);
        if (useExponentialNotation) {
            int intBegin = result.length();
            int exponent = digits.decimalAt;
            int minimumIntegerDigits = minInt;
            if (maxInt > 1 && maxInt > minInt) {
                // a repeating range: the exponent is a multiple of the maximum integer digits
                if (exponent >= 1) {
                    exponent = ((exponent - 1) / maxInt) * maxInt;
                } else {
                    exponent = ((exponent - maxInt) / maxInt) * maxInt;
                }
                minimumIntegerDigits = 1;
            } else {
                exponent -= minimumIntegerDigits;
            }
            int minimumDigits = minInt + minFrac;
            if (minimumDigits < 0) {
                minimumDigits = Integer.MAX_VALUE;
            }
            int integerDigits = digits.isZero() ? minimumIntegerDigits : digits.decimalAt - exponent;
            if (minimumDigits < integerDigits) {
                minimumDigits = integerDigits;
            }
            int totalDigits = Math.max(digits.count, minimumDigits);
            int intEnd = -1;
            int fracBegin = -1;
            for (int i = 0; i < totalDigits; i++) {
                if (i == integerDigits) {
                    intEnd = result.length();
                    result.append(decimal);
                    marks.mark(Field.DECIMAL_SEPARATOR, -1, intEnd, intEnd + 1);
                    fracBegin = result.length();
                }
                result.append(i < digits.count ? (char) (zero + (digits.d[i] - '0')) : zero);
            }
            if (decimalSeparatorAlwaysShown && totalDigits == integerDigits) {
                intEnd = result.length();
                result.append(decimal);
                marks.mark(Field.DECIMAL_SEPARATOR, -1, intEnd, intEnd + 1);
                fracBegin = result.length();
            }
            if (intEnd < 0) {
                intEnd = result.length();
            }
            marks.mark(Field.INTEGER, INTEGER_FIELD, intBegin, intEnd);
            if (fracBegin < 0) {
                fracBegin = result.length();
            }
            marks.mark(Field.FRACTION, FRACTION_FIELD, fracBegin, result.length());
            int symbolBegin = result.length();
            result.append(symbols.getExponentSeparator());
            marks.mark(Field.EXPONENT_SYMBOL, -1, symbolBegin, result.length());
            if (digits.isZero()) {
                exponent = 0;
            }
            if (exponent < 0) {
                exponent = -exponent;
                int signBegin = result.length();
                result.append(symbols.getMinusSign());
                marks.mark(Field.EXPONENT_SIGN, -1, signBegin, signBegin + 1);
            }
            String expDigits = Integer.toString(exponent);
            int expBegin = result.length();
            for (int i = expDigits.length(); i < minExponentDigits; i++) {
                result.append(zero);
            }
            for (int i = 0; i < expDigits.length(); i++) {
                result.append((char) (zero + (expDigits.charAt(i) - '0')));
            }
            marks.mark(Field.EXPONENT, -1, expBegin, result.length());
        } else {
            int intBegin = result.length();
            int count = minInt;
            int digitIndex = 0;
            if (digits.decimalAt > 0 && count < digits.decimalAt) {
                count = digits.decimalAt;
            }
            if (count > maxInt) {
                count = maxInt;
                digitIndex = digits.decimalAt - count;
            }
            boolean group = isGroupingUsed() && groupingSize > 0;
            for (int i = count - 1; i >= 0; i--) {
                if (i < digits.decimalAt && digitIndex < digits.count) {
                    result.append((char) (zero + (digits.d[digitIndex++] - '0')));
                } else {
                    result.append(zero);
                }
                if (group && i > 0 && i % groupingSize == 0) {
                    int at = result.length();
                    result.append(grouping);
                    marks.mark(Field.GROUPING_SEPARATOR, -1, at, at + 1);
                }
            }
            boolean fractionPresent = minFrac > 0 || (!isInteger && digitIndex < digits.count);
            if (!fractionPresent && result.length() == intBegin) {
                result.append(zero);
            }
            marks.mark(Field.INTEGER, INTEGER_FIELD, intBegin, result.length());
            if (decimalSeparatorAlwaysShown || fractionPresent) {
                int at = result.length();
                result.append(decimal);
                marks.mark(Field.DECIMAL_SEPARATOR, -1, at, at + 1);
            }
            int fracBegin = result.length();
            for (int i = 0; i < maxFrac; i++) {
                if (i >= minFrac && (isInteger || digitIndex >= digits.count)) {
                    break;
                }
                if (-1 - i > digits.decimalAt - 1) {
                    result.append(zero);
                    continue;
                }
                if (!isInteger && digitIndex < digits.count) {
                    result.append((char) (zero + (digits.d[digitIndex++] - '0')));
                } else {
                    result.append(zero);
                }
            }
            marks.mark(Field.FRACTION, FRACTION_FIELD, fracBegin, result.length());
        }
        appendAffix(result, negative, false, marks);
        return result;
    }

    /** Appends a prefix or suffix, marking the symbols of a pattern-form affix. */
    private void appendAffix(StringBuffer result, boolean negative, boolean prefix, Marks marks) {
        String pattern = negative ? (prefix ? negPrefixPattern : negSuffixPattern)
                : (prefix ? posPrefixPattern : posSuffixPattern);
        if (pattern == null || !marks.wanted()) {
            result.append(negative ? (prefix ? negativePrefix : negativeSuffix)
                    : (prefix ? positivePrefix : positiveSuffix));
            return;
        }
        expandAffix(pattern, result, marks);
    }

    /** Expands a pattern-form affix into out, marking its symbols when marks is given. */
    private void expandAffix(String pattern, StringBuffer out, Marks marks) {
        int length = pattern.length();
        for (int i = 0; i < length; i++) {
            char c = pattern.charAt(i);
            if (c != QUOTE || i + 1 >= length) {
                out.append(c);
                continue;
            }
            c = pattern.charAt(++i);
            int begin = out.length();
            Field field = null;
            switch (c) {
            case QUOTE:
                out.append(QUOTE);
                break;
            case CURRENCY_SIGN:
                if (i + 2 < length && pattern.charAt(i + 1) == QUOTE && pattern.charAt(i + 2) == CURRENCY_SIGN) {
                    i += 2;
                    out.append(symbols.getInternationalCurrencySymbol());
                } else {
                    out.append(symbols.getCurrencySymbol());
                }
                field = Field.CURRENCY;
                break;
            case PATTERN_PERCENT:
                out.append(symbols.getPercent());
                field = Field.PERCENT;
                break;
            case PATTERN_PER_MILLE:
                out.append(symbols.getPerMill());
                field = Field.PERMILLE;
                break;
            case PATTERN_MINUS:
                out.append(symbols.getMinusSign());
                field = Field.SIGN;
                break;
            default:
                out.append(c);
                break;
            }
            if (field != null && marks != null) {
                marks.mark(field, -1, begin, out.length());
            }
        }
    }

    private String expandAffix(String pattern) {
        StringBuffer out = new StringBuffer();
        expandAffix(pattern, out, null);
        return out.toString();
    }

    private void expandAffixes() {
        if (posPrefixPattern != null) {
            positivePrefix = expandAffix(posPrefixPattern);
        }
        if (posSuffixPattern != null) {
            positiveSuffix = expandAffix(posSuffixPattern);
        }
        if (negPrefixPattern != null) {
            negativePrefix = expandAffix(negPrefixPattern);
        }
        if (negSuffixPattern != null) {
            negativeSuffix = expandAffix(negSuffixPattern);
        }
    }

    // ---- parsing ----

    public Number parse(String text, ParsePosition pos) {
        int start = pos.index;
        String nan = symbols.getNaN();
        if (nan.length() > 0 && text.regionMatches(start, nan, 0, nan.length())) {
            pos.index = start + nan.length();
            return new Double(Double.NaN);
        }
        Digits digits = new Digits();
        boolean[] status = new boolean[2];
        if (!subparse(text, pos, positivePrefix, negativePrefix, positiveSuffix, negativeSuffix, digits, false,
                status)) {
            return null;
        }
        boolean positive = status[STATUS_POSITIVE];
        if (status[STATUS_INFINITE]) {
            return new Double(positive == (multiplier >= 0) ? Double.POSITIVE_INFINITY : Double.NEGATIVE_INFINITY);
        }
        if (multiplier == 0) {
            if (digits.isZero()) {
                return new Double(Double.NaN);
            }
            return new Double(positive ? Double.POSITIVE_INFINITY : Double.NEGATIVE_INFINITY);
        }
        if (parseBigDecimal) {
            BigDecimal value = digits.toBigDecimal();
            if (multiplier != 1) {
                BigDecimal divisor = BigDecimal.valueOf(multiplier);
                try {
                    value = value.divide(divisor);
                } catch (ArithmeticException e) {
                    value = value.divide(divisor, MathContext.DECIMAL128);
                }
            }
            return positive ? value : value.negate();
        }
        boolean gotDouble = true;
        boolean gotLongMinimum = false;
        double doubleResult = 0.0;
        long longResult = 0;
        if (digits.fitsIntoLong(positive, isParseIntegerOnly())) {
            gotDouble = false;
            longResult = digits.toLong();
            if (longResult < 0) {
                gotLongMinimum = true;
            }
        } else {
            doubleResult = digits.toDouble();
        }
        if (multiplier != 1) {
            if (gotDouble) {
                doubleResult /= multiplier;
            } else if (longResult % multiplier == 0) {
                longResult /= multiplier;
            } else {
                doubleResult = ((double) longResult) / multiplier;
                gotDouble = true;
            }
        }
        if (!positive && !gotLongMinimum) {
            doubleResult = -doubleResult;
            longResult = -longResult;
        }
        if (multiplier != 1 && gotDouble) {
            longResult = (long) doubleResult;
            gotDouble = ((doubleResult != (double) longResult) || (doubleResult == 0.0 && 1 / doubleResult < 0.0))
                    && !isParseIntegerOnly();
        }
        return gotDouble ? (Number) new Double(doubleResult) : (Number) new Long(longResult);
    }

    private static final int STATUS_INFINITE = 0;
    private static final int STATUS_POSITIVE = 1;

    /**
     * Reads affixes and digits from pos; on success advances pos and fills digits and status, on
     * failure sets the error index and leaves the index alone.
     */
    private boolean subparse(String text, ParsePosition parsePosition, String posPrefix, String negPrefix,
            String posSuffix, String negSuffix, Digits digits, boolean isExponent, boolean[] status) {
        int position = parsePosition.index;
        int oldStart = position;
        boolean gotPositive = text.regionMatches(position, posPrefix, 0, posPrefix.length());
        boolean gotNegative = text.regionMatches(position, negPrefix, 0, negPrefix.length());
        if (gotPositive && gotNegative) {
            if (posPrefix.length() > negPrefix.length()) {
                gotNegative = false;
            } else if (posPrefix.length() < negPrefix.length()) {
                gotPositive = false;
            }
        }
        if (gotPositive) {
            position += posPrefix.length();
        } else if (gotNegative) {
            position += negPrefix.length();
        } else {
            parsePosition.errorIndex = position;
            return false;
        }
        status[STATUS_INFINITE] = false;
        String infinity = symbols.getInfinity();
        if (!isExponent && infinity.length() > 0 && text.regionMatches(position, infinity, 0, infinity.length())) {
            position += infinity.length();
            status[STATUS_INFINITE] = true;
        } else {
            char zero = symbols.getZeroDigit();
            char decimal = isCurrencyFormat ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
            char grouping = symbols.getGroupingSeparator();
            String exponentString = symbols.getExponentSeparator();
            boolean sawDecimal = false;
            boolean sawDigit = false;
            int significant = 0;
            int backup = -1;
            long exponent = 0;
            for (; position < text.length(); position++) {
                char ch = text.charAt(position);
                int digit = ch - zero;
                if (digit < 0 || digit > 9) {
                    digit = Character.digit(ch, 10);
                }
                if (digit == 0) {
                    backup = -1;
                    sawDigit = true;
                    if (digits.count == 0) {
                        if (sawDecimal) {
                            digits.decimalAt--;
                        }
                    } else {
                        significant++;
                        digits.append('0');
                    }
                } else if (digit > 0 && digit <= 9) {
                    sawDigit = true;
                    significant++;
                    digits.append((char) ('0' + digit));
                    backup = -1;
                } else if (!isExponent && ch == decimal) {
                    if (isParseIntegerOnly() || sawDecimal) {
                        break;
                    }
                    digits.decimalAt = significant;
                    sawDecimal = true;
                } else if (!isExponent && ch == grouping && isGroupingUsed()) {
                    if (sawDecimal) {
                        break;
                    }
                    backup = position;
                } else if (!isExponent && exponentString.length() > 0
                        && text.regionMatches(position, exponentString, 0, exponentString.length())) {
                    ParsePosition expPos = new ParsePosition(position + exponentString.length());
                    boolean[] expStatus = new boolean[2];
                    Digits expDigits = new Digits();
                    if (subparse(text, expPos, "", String.valueOf(symbols.getMinusSign()), "", "", expDigits, true,
                            expStatus) && expDigits.fitsIntoLong(expStatus[STATUS_POSITIVE], true)) {
                        position = expPos.index;
                        exponent = expDigits.toLong();
                        if (!expStatus[STATUS_POSITIVE]) {
                            exponent = -exponent;
                        }
                    }
                    break;
                } else {
                    break;
                }
            }
            if (backup != -1) {
                position = backup;
            }
            if (!sawDecimal) {
                digits.decimalAt = significant;
            }
            if (digits.count > 0) {
                long at = digits.decimalAt + exponent;
                digits.decimalAt = (int) Math.max(Integer.MIN_VALUE / 2, Math.min(Integer.MAX_VALUE / 2, at));
            } else {
                digits.decimalAt = 0;
            }
            if (!sawDigit && significant == 0) {
                parsePosition.index = oldStart;
                parsePosition.errorIndex = oldStart;
                return false;
            }
        }
        if (!isExponent) {
            if (gotPositive) {
                gotPositive = text.regionMatches(position, posSuffix, 0, posSuffix.length());
            }
            if (gotNegative) {
                gotNegative = text.regionMatches(position, negSuffix, 0, negSuffix.length());
            }
            if (gotPositive && gotNegative) {
                if (posSuffix.length() > negSuffix.length()) {
                    gotNegative = false;
                } else if (posSuffix.length() < negSuffix.length()) {
                    gotPositive = false;
                }
            }
            if (gotPositive == gotNegative) {
                parsePosition.errorIndex = position;
                return false;
            }
            parsePosition.index = position + (gotPositive ? posSuffix.length() : negSuffix.length());
        } else {
            parsePosition.index = position;
        }
        status[STATUS_POSITIVE] = gotPositive;
        if (parsePosition.index == oldStart) {
            parsePosition.errorIndex = position;
            return false;
        }
        return true;
    }

    // ---- properties ----

    public DecimalFormatSymbols getDecimalFormatSymbols() {
        return (DecimalFormatSymbols) symbols.clone();
    }

    public void setDecimalFormatSymbols(DecimalFormatSymbols newSymbols) {
        symbols = (DecimalFormatSymbols) newSymbols.clone();
        expandAffixes();
    }

    public String getPositivePrefix() {
        return positivePrefix;
    }

    public void setPositivePrefix(String newValue) {
        positivePrefix = newValue;
        posPrefixPattern = null;
    }

    public String getNegativePrefix() {
        return negativePrefix;
    }

    public void setNegativePrefix(String newValue) {
        negativePrefix = newValue;
        negPrefixPattern = null;
    }

    public String getPositiveSuffix() {
        return positiveSuffix;
    }

    public void setPositiveSuffix(String newValue) {
        positiveSuffix = newValue;
        posSuffixPattern = null;
    }

    public String getNegativeSuffix() {
        return negativeSuffix;
    }

    public void setNegativeSuffix(String newValue) {
        negativeSuffix = newValue;
        negSuffixPattern = null;
    }

    public int getMultiplier() {
        return multiplier;
    }

    public void setMultiplier(int newValue) {
        multiplier = newValue;
    }

    public int getGroupingSize() {
        return groupingSize;
    }

    public void setGroupingSize(int newValue) {
        groupingSize = (byte) newValue;
    }

    public boolean isDecimalSeparatorAlwaysShown() {
        return decimalSeparatorAlwaysShown;
    }

    public void setDecimalSeparatorAlwaysShown(boolean newValue) {
        decimalSeparatorAlwaysShown = newValue;
    }

    public boolean isParseBigDecimal() {
        return parseBigDecimal;
    }

    public void setParseBigDecimal(boolean newValue) {
        parseBigDecimal = newValue;
    }

    public Currency getCurrency() {
        return symbols.getCurrency();
    }

    /** Takes the currency's symbols; the fraction digits stay as they are. */
    public void setCurrency(Currency currency) {
        if (currency != symbols.getCurrency()) {
            symbols.setCurrency(currency);
            if (isCurrencyFormat) {
                expandAffixes();
            }
        }
    }

    public RoundingMode getRoundingMode() {
        return roundingMode;
    }

    public void setRoundingMode(RoundingMode roundingMode) {
        if (roundingMode == null) {
            throw new NullPointerException();
        }
        this.roundingMode = roundingMode;
    }

    void adjustForCurrencyDefaultFractionDigits() {
        Currency currency = symbols.getCurrency();
        if (currency == null) {
            try {
                currency = Currency.getInstance(symbols.getInternationalCurrencySymbol());
            } catch (IllegalArgumentException e) {
                return;
            }
        }
        int digits = currency.getDefaultFractionDigits();
        if (digits != -1) {
            int oldMinDigits = getMinimumFractionDigits();
            if (oldMinDigits == getMaximumFractionDigits()) {
                setMinimumFractionDigits(digits);
                setMaximumFractionDigits(digits);
            } else {
                setMinimumFractionDigits(Math.min(digits, oldMinDigits));
                setMaximumFractionDigits(digits);
            }
        }
    }

    public void setMaximumIntegerDigits(int newValue) {
        super.setMaximumIntegerDigits(newValue);
    }

    public void setMinimumIntegerDigits(int newValue) {
        super.setMinimumIntegerDigits(newValue);
    }

    public void setMaximumFractionDigits(int newValue) {
        super.setMaximumFractionDigits(newValue);
    }

    public void setMinimumFractionDigits(int newValue) {
        super.setMinimumFractionDigits(newValue);
    }

    public int getMaximumIntegerDigits() {
        return super.getMaximumIntegerDigits();
    }

    public int getMinimumIntegerDigits() {
        return super.getMinimumIntegerDigits();
    }

    public int getMaximumFractionDigits() {
        return super.getMaximumFractionDigits();
    }

    public int getMinimumFractionDigits() {
        return super.getMinimumFractionDigits();
    }

    public Object clone() {
        DecimalFormat other = (DecimalFormat) super.clone();
        other.symbols = (DecimalFormatSymbols) symbols.clone();
        return other;
    }

    private static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        DecimalFormat other = (DecimalFormat) obj;
        return positivePrefix.equals(other.positivePrefix) && positiveSuffix.equals(other.positiveSuffix)
                && negativePrefix.equals(other.negativePrefix) && negativeSuffix.equals(other.negativeSuffix)
                && same(posPrefixPattern, other.posPrefixPattern) && same(posSuffixPattern, other.posSuffixPattern)
                && same(negPrefixPattern, other.negPrefixPattern) && same(negSuffixPattern, other.negSuffixPattern)
                && multiplier == other.multiplier && groupingSize == other.groupingSize
                && decimalSeparatorAlwaysShown == other.decimalSeparatorAlwaysShown
                && parseBigDecimal == other.parseBigDecimal
                && useExponentialNotation == other.useExponentialNotation
                && (!useExponentialNotation || minExponentDigits == other.minExponentDigits)
                && roundingMode == other.roundingMode && symbols.equals(other.symbols);
    }

    public int hashCode() {
        return super.hashCode() * 37 + positivePrefix.hashCode();
    }

    // ---- patterns ----

    public String toPattern() {
        return toPattern(false);
    }

    public String toLocalizedPattern() {
        return toPattern(true);
    }

    public void applyPattern(String pattern) {
        applyPattern(pattern, false);
    }

    public void applyLocalizedPattern(String pattern) {
        applyPattern(pattern, true);
    }

    private String toPattern(boolean localized) {
        StringBuffer result = new StringBuffer();
        char zero = localized ? symbols.getZeroDigit() : '0';
        char digit = localized ? symbols.getDigit() : '#';
        char groupingChar = localized ? symbols.getGroupingSeparator() : ',';
        char decimalChar = !localized ? '.'
                : isCurrencyFormat ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
        String exponentString = localized ? symbols.getExponentSeparator() : "E";
        char separator = localized ? symbols.getPatternSeparator() : ';';
        for (int j = 1; j >= 0; j--) {
            if (j == 1) {
                appendAffixPattern(result, posPrefixPattern, positivePrefix, localized);
            } else {
                appendAffixPattern(result, negPrefixPattern, negativePrefix, localized);
            }
            boolean group = isGroupingUsed() && groupingSize > 0;
            int minInt = getMinimumIntegerDigits();
            int count;
            if (useExponentialNotation) {
                count = Math.max(getMaximumIntegerDigits(), minInt);
                if (count > DOUBLE_INTEGER_DIGITS) {
                    count = Math.max(minInt, 1);
                }
            } else if (groupingSize > 0) {
                count = Math.max(groupingSize, minInt) + 1;
            } else {
                count = minInt + 1;
            }
            for (int i = count; i > 0; i--) {
                if (i != count && group && i % groupingSize == 0) {
                    result.append(groupingChar);
                }
                result.append(i <= minInt ? zero : digit);
            }
            if (getMaximumFractionDigits() > 0 || decimalSeparatorAlwaysShown) {
                result.append(decimalChar);
            }
            int maxFrac = getMaximumFractionDigits();
            for (int i = 0; i < maxFrac; i++) {
                if (i < getMinimumFractionDigits()) {
                    result.append(zero);
                } else {
                    result.append(digit);
                }
            }
            if (useExponentialNotation) {
                result.append(exponentString);
                for (int i = 0; i < minExponentDigits; i++) {
                    result.append(zero);
                }
            }
            if (j == 1) {
                appendAffixPattern(result, posSuffixPattern, positiveSuffix, localized);
                boolean defaultNegative = negSuffixPattern != null && negSuffixPattern.equals(posSuffixPattern)
                        && negPrefixPattern != null && posPrefixPattern != null
                        && negPrefixPattern.equals("'-" + posPrefixPattern);
                if (!defaultNegative && negPrefixPattern == null && posPrefixPattern == null
                        && negativeSuffix.equals(positiveSuffix)
                        && negativePrefix.equals(symbols.getMinusSign() + positivePrefix)) {
                    defaultNegative = true;
                }
                if (defaultNegative) {
                    break;
                }
                result.append(separator);
            } else {
                appendAffixPattern(result, negSuffixPattern, negativeSuffix, localized);
            }
        }
        return result.toString();
    }

    /** Writes an affix in pattern syntax: symbols as their pattern characters, text quoted where needed. */
    private void appendAffixPattern(StringBuffer result, String pattern, String literal, boolean localized) {
        if (pattern == null) {
            appendLiteral(result, literal, localized);
            return;
        }
        StringBuffer run = new StringBuffer();
        int length = pattern.length();
        for (int i = 0; i < length; i++) {
            char c = pattern.charAt(i);
            if (c != QUOTE || i + 1 >= length) {
                run.append(c);
                continue;
            }
            c = pattern.charAt(++i);
            if (c == QUOTE) {
                run.append(QUOTE);
                continue;
            }
            appendLiteral(result, run.toString(), localized);
            run.setLength(0);
            switch (c) {
            case PATTERN_PERCENT:
                result.append(localized ? symbols.getPercent() : PATTERN_PERCENT);
                break;
            case PATTERN_PER_MILLE:
                result.append(localized ? symbols.getPerMill() : PATTERN_PER_MILLE);
                break;
            case PATTERN_MINUS:
                result.append(localized ? symbols.getMinusSign() : PATTERN_MINUS);
                break;
            default:
                result.append(c);
                break;
            }
        }
        appendLiteral(result, run.toString(), localized);
    }

    private void appendLiteral(StringBuffer result, String text, boolean localized) {
        if (text.length() == 0) {
            return;
        }
        String specials = localized
                ? new String(new char[] {symbols.getZeroDigit(), symbols.getGroupingSeparator(),
                    symbols.getDecimalSeparator(), symbols.getPercent(), symbols.getPerMill(), symbols.getDigit(),
                    symbols.getPatternSeparator(), symbols.getMinusSign(), CURRENCY_SIGN})
                : "0,.%\u2030#;-\u00a4";
        boolean needQuote = false;
        for (int i = 0; i < text.length() && !needQuote; i++) {
            needQuote = specials.indexOf(text.charAt(i)) >= 0;
        }
        if (needQuote) {
            result.append(QUOTE);
        }
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            result.append(c);
            if (c == QUOTE) {
                result.append(QUOTE);
            }
        }
        if (needQuote) {
            result.append(QUOTE);
        }
    }

    private static IllegalArgumentException badPattern(String what, String pattern) {
        return badPattern(what, pattern, true);
    }

    private static IllegalArgumentException badPattern(String what, String pattern, boolean in) {
        return new IllegalArgumentException(what + (in ? " in pattern \"" : " pattern \"") + pattern + '"');
    }

    private void applyPattern(String pattern, boolean localized) {
        char zeroDigit = '0';
        char groupingSeparator = ',';
        char decimalSeparator = '.';
        char percent = PATTERN_PERCENT;
        char perMill = PATTERN_PER_MILLE;
        char digit = '#';
        char separator = ';';
        char minus = PATTERN_MINUS;
        String exponent = "E";
        if (localized) {
            zeroDigit = symbols.getZeroDigit();
            groupingSeparator = symbols.getGroupingSeparator();
            decimalSeparator = symbols.getDecimalSeparator();
            percent = symbols.getPercent();
            perMill = symbols.getPerMill();
            digit = symbols.getDigit();
            separator = symbols.getPatternSeparator();
            minus = symbols.getMinusSign();
            exponent = symbols.getExponentSeparator();
        }
        boolean gotNegative = false;
        String newPosPrefix = "";
        String newPosSuffix = "";
        String newNegPrefix = null;
        String newNegSuffix = null;
        boolean newCurrency = false;
        boolean newExponential = false;
        int newMinExponentDigits = 0;
        int newMultiplier = 1;
        int newGroupingCount = -1;
        int newDigitLeft = 0;
        int newZeroCount = 0;
        int newDigitRight = 0;
        int newDecimalPos = -1;
        int start = 0;
        int length = pattern.length();
        for (int j = 1; j >= 0 && start < length; j--) {
            boolean inQuote = false;
            StringBuffer prefix = new StringBuffer();
            StringBuffer suffix = new StringBuffer();
            StringBuffer affix = prefix;
            int decimalPos = -1;
            int subMultiplier = 1;
            int digitLeftCount = 0;
            int zeroDigitCount = 0;
            int digitRightCount = 0;
            int groupingCount = -1;
            boolean exponential = false;
            int minExpDigits = 0;
            int phase = 0;
            int pos = start;
            start = length;
            for (; pos < length; pos++) {
                char ch = pattern.charAt(pos);
                if (phase == 0 || phase == 2) {
                    if (inQuote) {
                        if (ch == QUOTE) {
                            if (pos + 1 < length && pattern.charAt(pos + 1) == QUOTE) {
                                pos++;
                                affix.append("''");
                            } else {
                                inQuote = false;
                            }
                        } else {
                            affix.append(ch);
                        }
                        continue;
                    }
                    if (ch == digit || ch == zeroDigit || ch == groupingSeparator || ch == decimalSeparator) {
                        phase = 1;
                        pos--;
                        continue;
                    } else if (ch == CURRENCY_SIGN) {
                        boolean doubled = pos + 1 < length && pattern.charAt(pos + 1) == CURRENCY_SIGN;
                        if (doubled) {
                            pos++;
                            affix.append("'\u00a4'\u00a4");
                        } else {
                            affix.append("'\u00a4");
                        }
                        newCurrency = newCurrency || j == 1;
                        continue;
                    } else if (ch == QUOTE) {
                        if (pos + 1 < length && pattern.charAt(pos + 1) == QUOTE) {
                            pos++;
                            affix.append("''");
                        } else {
                            inQuote = true;
                        }
                        continue;
                    } else if (ch == separator) {
                        if (phase == 0 || j == 0) {
                            throw badPattern("Unquoted special character '" + ch + '\'', pattern);
                        }
                        start = pos + 1;
                        break;
                    } else if (ch == percent) {
                        if (subMultiplier != 1) {
                            throw badPattern("Too many percent/per mille characters", pattern);
                        }
                        subMultiplier = 100;
                        affix.append("'%");
                        continue;
                    } else if (ch == perMill) {
                        if (subMultiplier != 1) {
                            throw badPattern("Too many percent/per mille characters", pattern);
                        }
                        subMultiplier = 1000;
                        affix.append("'\u2030");
                        continue;
                    } else if (ch == minus) {
                        affix.append("'-");
                        continue;
                    }
                    affix.append(ch);
                    continue;
                }
                // phase 1: the number
                if (j == 0) {
                    // the negative subpattern's number is ignored
                    while (pos < length) {
                        char negCh = pattern.charAt(pos);
                        if (negCh == digit || negCh == zeroDigit || negCh == groupingSeparator
                                || negCh == decimalSeparator) {
                            pos++;
                        } else if (pattern.regionMatches(pos, exponent, 0, exponent.length())) {
                            pos += exponent.length();
                        } else {
                            break;
                        }
                    }
                    phase = 2;
                    affix = suffix;
                    pos--;
                    continue;
                }
                if (ch == digit) {
                    if (zeroDigitCount > 0) {
                        digitRightCount++;
                    } else {
                        digitLeftCount++;
                    }
                    if (groupingCount >= 0 && decimalPos < 0) {
                        groupingCount++;
                    }
                } else if (ch == zeroDigit) {
                    if (digitRightCount > 0) {
                        throw badPattern("Unexpected '0'", pattern);
                    }
                    zeroDigitCount++;
                    if (groupingCount >= 0 && decimalPos < 0) {
                        groupingCount++;
                    }
                } else if (ch == groupingSeparator) {
                    groupingCount = 0;
                } else if (ch == decimalSeparator) {
                    if (decimalPos >= 0) {
                        throw badPattern("Multiple decimal separators", pattern);
                    }
                    decimalPos = digitLeftCount + zeroDigitCount + digitRightCount;
                } else if (pattern.regionMatches(pos, exponent, 0, exponent.length())) {
                    if (exponential) {
                        throw badPattern("Multiple exponential symbols", pattern);
                    }
                    exponential = true;
                    minExpDigits = 0;
                    pos += exponent.length();
                    while (pos < length && pattern.charAt(pos) == zeroDigit) {
                        minExpDigits++;
                        pos++;
                    }
                    if ((digitLeftCount + zeroDigitCount) < 1 || minExpDigits < 1) {
                        throw badPattern("Malformed exponential", pattern, false);
                    }
                    phase = 2;
                    affix = suffix;
                    pos--;
                } else {
                    phase = 2;
                    affix = suffix;
                    pos--;
                }
            }
            if (j == 1) {
                if (zeroDigitCount == 0 && digitLeftCount > 0 && decimalPos >= 0) {
                    // "#.##": the last digit before the point (or the first after it) becomes a 0
                    int n = decimalPos;
                    if (n == 0) {
                        n++;
                    }
                    digitRightCount = digitLeftCount - n;
                    digitLeftCount = n - 1;
                    zeroDigitCount = 1;
                }
                if ((decimalPos < 0 && digitRightCount > 0)
                        || (decimalPos >= 0 && (decimalPos < digitLeftCount
                                || decimalPos > (digitLeftCount + zeroDigitCount)))
                        || groupingCount == 0 || inQuote) {
                    throw badPattern("Malformed", pattern, false);
                }
                newPosPrefix = prefix.toString();
                newPosSuffix = suffix.toString();
                newExponential = exponential;
                newMinExponentDigits = minExpDigits;
                newMultiplier = subMultiplier;
                newGroupingCount = groupingCount;
                newDigitLeft = digitLeftCount;
                newZeroCount = zeroDigitCount;
                newDigitRight = digitRightCount;
                newDecimalPos = decimalPos;
            } else {
                if (inQuote) {
                    throw badPattern("Malformed", pattern, false);
                }
                newNegPrefix = prefix.toString();
                newNegSuffix = suffix.toString();
                gotNegative = true;
            }
        }
        // the pattern is valid: take it
        isCurrencyFormat = newCurrency;
        useExponentialNotation = newExponential;
        minExponentDigits = (byte) newMinExponentDigits;
        multiplier = newMultiplier;
        posPrefixPattern = newPosPrefix;
        posSuffixPattern = newPosSuffix;
        if (length == 0) {
            super.setMinimumIntegerDigits(0);
            super.setMaximumIntegerDigits(MAXIMUM_DIGITS);
            super.setMinimumFractionDigits(0);
            super.setMaximumFractionDigits(MAXIMUM_DIGITS);
            setGroupingUsed(false);
            groupingSize = 0;
            decimalSeparatorAlwaysShown = false;
        } else {
            int digitTotalCount = newDigitLeft + newZeroCount + newDigitRight;
            int effectiveDecimalPos = newDecimalPos >= 0 ? newDecimalPos : digitTotalCount;
            int minInt = effectiveDecimalPos - newDigitLeft;
            super.setMinimumIntegerDigits(0);
            super.setMaximumIntegerDigits(newExponential ? newDigitLeft + minInt : MAXIMUM_DIGITS);
            super.setMinimumIntegerDigits(minInt);
            super.setMinimumFractionDigits(0);
            super.setMaximumFractionDigits(newDecimalPos >= 0 ? digitTotalCount - newDecimalPos : 0);
            super.setMinimumFractionDigits(newDecimalPos >= 0 ? newDigitLeft + newZeroCount - newDecimalPos : 0);
            setGroupingUsed(newGroupingCount > 0);
            groupingSize = (byte) (newGroupingCount > 0 ? newGroupingCount : 0);
            decimalSeparatorAlwaysShown = newDecimalPos == 0 || newDecimalPos == digitTotalCount;
        }
        if (!gotNegative || (newNegPrefix.equals(newPosPrefix) && newNegSuffix.equals(newPosSuffix))) {
            negSuffixPattern = newPosSuffix;
            negPrefixPattern = "'-" + newPosPrefix;
        } else {
            negPrefixPattern = newNegPrefix;
            negSuffixPattern = newNegSuffix;
        }
        expandAffixes();
    }

    private void writeObject(ObjectOutputStream stream) throws IOException {
        maximumIntegerDigits = getMaximumIntegerDigits();
        minimumIntegerDigits = getMinimumIntegerDigits();
        maximumFractionDigits = getMaximumFractionDigits();
        minimumFractionDigits = getMinimumFractionDigits();
        stream.defaultWriteObject();
    }

    private void readObject(ObjectInputStream stream) throws IOException, ClassNotFoundException {
        stream.defaultReadObject();
        if (serialVersionOnStream >= 3) {
            if (maximumIntegerDigits < minimumIntegerDigits || maximumFractionDigits < minimumFractionDigits
                    || minimumIntegerDigits < 0 || minimumFractionDigits < 0) {
                throw new InvalidObjectException("Digit count out of range");
            }
            super.setMinimumIntegerDigits(0);
            super.setMaximumIntegerDigits(maximumIntegerDigits);
            super.setMinimumIntegerDigits(minimumIntegerDigits);
            super.setMinimumFractionDigits(0);
            super.setMaximumFractionDigits(maximumFractionDigits);
            super.setMinimumFractionDigits(minimumFractionDigits);
        }
        if (getMaximumIntegerDigits() < getMinimumIntegerDigits()
                || getMaximumFractionDigits() < getMinimumFractionDigits()) {
            throw new InvalidObjectException("Digit count out of range");
        }
        if (serialVersionOnStream < 3) {
            roundingMode = RoundingMode.HALF_EVEN;
        }
        serialVersionOnStream = 4;
        isCurrencyFormat = (posPrefixPattern != null && posPrefixPattern.indexOf(CURRENCY_SIGN) >= 0)
                || (posSuffixPattern != null && posSuffixPattern.indexOf(CURRENCY_SIGN) >= 0);
        expandAffixes();
    }

    /** Receives the fields of one format call: the FieldPosition asked for, and every run if collecting. */
    private static final class Marks {
        private final FieldPosition position;
        private boolean found;
        private final boolean collect;
        private Field[] fields;
        private int[] bounds;
        private int count;

        Marks(FieldPosition position, boolean collect) {
            this.position = position;
            this.collect = collect;
            if (collect) {
                fields = new Field[8];
                bounds = new int[16];
            }
        }

        void reset() {
            found = false;
            position.setBeginIndex(0);
            position.setEndIndex(0);
        }

        boolean wanted() {
            return collect || position.getFieldAttribute() != null;
        }

        void mark(Field field, int fieldId, int begin, int end) {
            if (!found && position.matches(field, fieldId)) {
                position.setBeginIndex(begin);
                position.setEndIndex(end);
                found = begin != end;
            }
            if (collect && begin < end) {
                if (count == fields.length) {
                    Field[] f = new Field[count * 2];
                    int[] b = new int[count * 4];
                    System.arraycopy(fields, 0, f, 0, count);
                    System.arraycopy(bounds, 0, b, 0, count * 2);
                    fields = f;
                    bounds = b;
                }
                fields[count] = field;
                bounds[count * 2] = begin;
                bounds[count * 2 + 1] = end;
                count++;
            }
        }

        FormattedText toText(String text) {
            FormattedText result = new FormattedText(text);
            for (int i = 0; i < count; i++) {
                result.add(fields[i], fields[i], bounds[i * 2], bounds[i * 2 + 1]);
            }
            return result;
        }
    }

    /**
     * A non-negative decimal 0.d[0]d[1]...d[count-1] x 10^decimalAt: ASCII digits without leading
     * or trailing zeros; zero has no digits.
     */
    static final class Digits {
        char[] d = new char[20];
        int count;
        int decimalAt;

        boolean isZero() {
            return count == 0;
        }

        void append(char digit) {
            if (count == d.length) {
                char[] grown = new char[count * 2];
                System.arraycopy(d, 0, grown, 0, count);
                d = grown;
            }
            d[count++] = digit;
        }

        /** The digits of an unsigned decimal integer text times 10^exponent. */
        static Digits ofPlain(String text, int exponent) {
            Digits result = new Digits();
            int start = 0;
            int length = text.length();
            while (start < length && text.charAt(start) == '0') {
                start++;
            }
            int end = length;
            while (end > start && text.charAt(end - 1) == '0') {
                end--;
            }
            if (start == end) {
                return result;
            }
            result.d = new char[Math.max(end - start, 1)];
            text.getChars(start, end, result.d, 0);
            result.count = end - start;
            result.decimalAt = length - start + exponent;
            return result;
        }

        /** The shortest decimal digits of a finite non-negative double. */
        static Digits ofDouble(double value) {
            String text = Double.toString(value);
            int e = text.indexOf('E');
            int exponent = 0;
            String mantissa = text;
            if (e >= 0) {
                exponent = Integer.parseInt(text.substring(e + 1));
                mantissa = text.substring(0, e);
            }
            int point = mantissa.indexOf('.');
            String whole = mantissa.substring(0, point);
            String fraction = mantissa.substring(point + 1);
            return ofPlain(whole + fraction, exponent - fraction.length());
        }

        /**
         * Keeps the first keep digits (keep may be zero or negative: the rounding position lies
         * before the first digit). exact is the double these digits stand for, or NaN when they are exact.
         */
        void round(int keep, RoundingMode mode, boolean negative, double exact) {
            if (keep >= count) {
                return;
            }
            // the discarded digits are not all zero: trailing zeros are never kept
            boolean up;
            switch (mode) {
            case UP:
                up = true;
                break;
            case DOWN:
                up = false;
                break;
            case CEILING:
                up = !negative;
                break;
            case FLOOR:
                up = negative;
                break;
            case UNNECESSARY:
                throw new ArithmeticException("Rounding needed with the rounding mode being set to RoundingMode.UNNECESSARY");
            default:
                up = roundHalfUp(keep, mode, exact);
                break;
            }
            if (keep < 0) {
                count = 0;
                if (up) {
                    d[0] = '1';
                    count = 1;
                    decimalAt = decimalAt - keep + 1;
                }
                return;
            }
            count = keep;
            if (up) {
                int i = keep - 1;
                while (i >= 0 && d[i] == '9') {
                    i--;
                }
                if (i < 0) {
                    d[0] = '1';
                    count = 1;
                    decimalAt++;
                    return;
                }
                d[i]++;
                count = i + 1;
            }
            while (count > 0 && d[count - 1] == '0') {
                count--;
            }
        }

        /** Whether a half-way mode rounds away from zero when cutting after keep digits. */
        private boolean roundHalfUp(int keep, RoundingMode mode, double exact) {
            if (keep < 0) {
                return false;
            }
            char first = d[keep];
            if (first != '5') {
                return first > '5';
            }
            if (keep + 1 < count) {
                return true;
            }
            if (exact == exact) {
                // a tie in the shortest digits: the binary value decides
                StringBuffer text = new StringBuffer("0.");
                text.append(d, 0, count);
                text.append('E').append(decimalAt);
                int cmp = new BigDecimal(exact).compareTo(new BigDecimal(text.toString()));
                if (cmp != 0) {
                    return cmp > 0;
                }
            }
            if (mode == RoundingMode.HALF_UP) {
                return true;
            }
            if (mode == RoundingMode.HALF_DOWN) {
                return false;
            }
            return keep > 0 && ((d[keep - 1] - '0') & 1) != 0;
        }

        BigDecimal toBigDecimal() {
            if (count == 0) {
                return BigDecimal.ZERO;
            }
            return new BigDecimal(new BigInteger(new String(d, 0, count)), count - decimalAt);
        }

        /** Whether the value (with its sign) is an integer a long holds; -0 only when ignoring its sign. */
        boolean fitsIntoLong(boolean positive, boolean ignoreNegativeZero) {
            while (count > 0 && d[count - 1] == '0') {
                count--;
            }
            if (count == 0) {
                return positive || ignoreNegativeZero;
            }
            if (decimalAt < count || decimalAt > 19) {
                return false;
            }
            if (decimalAt < 19) {
                return true;
            }
            String limit = "9223372036854775808";
            for (int i = 0; i < 19; i++) {
                char c = i < count ? d[i] : '0';
                if (c != limit.charAt(i)) {
                    return c < limit.charAt(i);
                }
            }
            return !positive;
        }

        /** The integer value; Long.MIN_VALUE for its magnitude. */
        long toLong() {
            long value = 0;
            for (int i = 0; i < decimalAt; i++) {
                value = value * 10 + (i < count ? d[i] - '0' : 0);
            }
            return value;
        }

        double toDouble() {
            if (count == 0) {
                return 0.0;
            }
            return Double.parseDouble("0." + new String(d, 0, count) + "E" + decimalAt);
        }
    }
}
