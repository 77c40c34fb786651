/*
 * Chooses a text by the half-open interval a number falls in: choice i covers
 * [limits[i], limits[i+1]), the first also everything below and the last everything above.
 */
package java.text;

import java.util.Arrays;

public class ChoiceFormat extends NumberFormat {
    private static final long serialVersionUID = 1795184449645032964L;

    private double[] choiceLimits;
    private String[] choiceFormats;

    public ChoiceFormat(String newPattern) {
        applyPattern(newPattern);
    }

    public ChoiceFormat(double[] limits, String[] formats) {
        setChoices(limits, formats);
    }

    public void applyPattern(String newPattern) {
        StringBuffer[] segments = {new StringBuffer(), new StringBuffer()};
        double[] limits = new double[30];
        String[] formats = new String[30];
        int count = 0;
        int part = 0;
        double startValue = 0;
        double oldStartValue = Double.NaN;
        boolean inQuote = false;
        int length = newPattern.length();
        for (int i = 0; i < length; i++) {
            char ch = newPattern.charAt(i);
            if (ch == '\'') {
                if (i + 1 < length && newPattern.charAt(i + 1) == '\'') {
                    segments[part].append(ch);
                    i++;
                } else {
                    inQuote = !inQuote;
                }
            } else if (inQuote) {
                segments[part].append(ch);
            } else if (ch == '<' || ch == '#' || ch == '\u2264') {
                // a relation ends the limit; one inside a choice's text has no limit before it
                String limit = segments[0].toString().trim();
                if (limit.length() == 0) {
                    throw new IllegalArgumentException("Each interval must contain a number before a format");
                }
                if (limit.equals("\u221e")) {
                    startValue = Double.POSITIVE_INFINITY;
                } else if (limit.equals("-\u221e")) {
                    startValue = Double.NEGATIVE_INFINITY;
                } else {
                    startValue = Double.parseDouble(limit);
                }
                if (ch == '<' && !Double.isInfinite(startValue)) {
                    startValue = nextDouble(startValue);
                }
                if (startValue <= oldStartValue) {
                    throw new IllegalArgumentException("Incorrect order of intervals, must be in ascending order");
                }
                segments[0].setLength(0);
                part = 1;
            } else if (ch == '|') {
                if (count == limits.length) {
                    limits = grow(limits);
                    formats = grow(formats);
                }
                limits[count] = startValue;
                formats[count] = segments[1].toString();
                count++;
                oldStartValue = startValue;
                segments[1].setLength(0);
                part = 0;
            } else {
                segments[part].append(ch);
            }
        }
        if (part == 1) {
            if (count == limits.length) {
                limits = grow(limits);
                formats = grow(formats);
            }
            limits[count] = startValue;
            formats[count] = segments[1].toString();
            count++;
        }
        choiceLimits = new double[count];
        System.arraycopy(limits, 0, choiceLimits, 0, count);
        choiceFormats = new String[count];
        System.arraycopy(formats, 0, choiceFormats, 0, count);
    }

    private static double[] grow(double[] a) {
        double[] b = new double[a.length * 2];
        System.arraycopy(a, 0, b, 0, a.length);
        return b;
    }

    private static String[] grow(String[] a) {
        String[] b = new String[a.length * 2];
        System.arraycopy(a, 0, b, 0, a.length);
        return b;
    }

    public String toPattern() {
        StringBuffer result = new StringBuffer();
        for (int i = 0; i < choiceLimits.length; i++) {
            if (i != 0) {
                result.append('|');
            }
            double limit = choiceLimits[i];
            double less = previousDouble(limit);
            double tryLessOrEqual = Math.abs(Math.IEEEremainder(limit, 1.0));
            double tryLess = Math.abs(Math.IEEEremainder(less, 1.0));
            if (tryLessOrEqual < tryLess) {
                result.append(limit).append('#');
            } else {
                if (limit == Double.POSITIVE_INFINITY) {
                    result.append('\u221e');
                } else if (limit == Double.NEGATIVE_INFINITY) {
                    result.append("-\u221e");
                } else {
                    result.append(less);
                }
                result.append('<');
            }
            String text = choiceFormats[i];
            boolean needQuote = text.indexOf('<') >= 0 || text.indexOf('#') >= 0 || text.indexOf('\u2264') >= 0
                    || text.indexOf('|') >= 0;
            if (needQuote) {
                result.append('\'');
            }
            for (int j = 0; j < text.length(); j++) {
                char c = text.charAt(j);
                result.append(c);
                if (c == '\'') {
                    result.append(c);
                }
            }
            if (needQuote) {
                result.append('\'');
            }
        }
        return result.toString();
    }

    public void setChoices(double[] limits, String[] formats) {
        if (limits.length != formats.length) {
            throw new IllegalArgumentException("Array and limit arrays must be of the same length.");
        }
        choiceLimits = (double[]) limits.clone();
        choiceFormats = (String[]) formats.clone();
    }

    public double[] getLimits() {
        return (double[]) choiceLimits.clone();
    }

    public Object[] getFormats() {
        return (Object[]) choiceFormats.clone();
    }

    public StringBuffer format(long number, StringBuffer toAppendTo, FieldPosition status) {
        return format((double) number, toAppendTo, status);
    }

    public StringBuffer format(double number, StringBuffer toAppendTo, FieldPosition status) {
        int i;
        for (i = 0; i < choiceLimits.length; i++) {
            if (!(number >= choiceLimits[i])) {
                break;
            }
        }
        i--;
        if (i < 0) {
            i = 0;
        }
        if (i < choiceFormats.length) {
            toAppendTo.append(choiceFormats[i]);
        }
        return toAppendTo;
    }

    /** The limit of the longest choice text found at the position, or NaN. */
    public Number parse(String text, ParsePosition status) {
        int start = status.index;
        int furthest = start;
        double bestNumber = Double.NaN;
        for (int i = 0; i < choiceFormats.length; i++) {
            String choice = choiceFormats[i];
            if (text.regionMatches(start, choice, 0, choice.length())) {
                int end = start + choice.length();
                if (end > furthest) {
                    furthest = end;
                    bestNumber = choiceLimits[i];
                    if (furthest == text.length()) {
                        break;
                    }
                }
            }
        }
        status.index = furthest;
        if (furthest == start) {
            status.errorIndex = furthest;
        }
        return new Double(bestNumber);
    }

    public static final double nextDouble(double d) {
        return nextDouble(d, true);
    }

    public static final double previousDouble(double d) {
        return nextDouble(d, false);
    }

    public static double nextDouble(double d, boolean positive) {
        if (d != d) {
            return d;
        }
        if (d == 0.0) {
            return positive ? Double.MIN_VALUE : -Double.MIN_VALUE;
        }
        if (positive) {
            return d == Double.POSITIVE_INFINITY ? d : Math.nextUp(d);
        }
        return d == Double.NEGATIVE_INFINITY ? d : -Math.nextUp(-d);
    }

    public Object clone() {
        ChoiceFormat other = (ChoiceFormat) super.clone();
        other.choiceLimits = (double[]) choiceLimits.clone();
        other.choiceFormats = (String[]) choiceFormats.clone();
        return other;
    }

    public int hashCode() {
        int result = choiceLimits.length;
        if (choiceFormats.length > 0) {
            result ^= choiceFormats[choiceFormats.length - 1].hashCode();
        }
        return result;
    }

    public boolean equals(Object obj) {
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        if (this == obj) {
            return true;
        }
        ChoiceFormat other = (ChoiceFormat) obj;
        return Arrays.equals(choiceLimits, other.choiceLimits) && Arrays.equals(choiceFormats, other.choiceFormats);
    }
}
