// Driver of the text_format fuzz target: the input as UTF-8 text, a pattern up to the first
// line feed and a text after it, for each of DecimalFormat, SimpleDateFormat, MessageFormat and
// ChoiceFormat (US symbols): the pattern applied, the text parsed from the start and from its
// middle, sample values formatted and the pattern read back with toPattern and applied again.
// A pattern is refused with IllegalArgumentException only; parse refuses with a null answer or
// a ParseException; anything else that escapes is a finding.
import java.text.ChoiceFormat;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.MessageFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

public class FuzzTextFormat {
    private static final Object[] ARGUMENTS = {new Integer(3), "text", new Date(86400000L * 365), new Double(-2.5)};

    public static void fuzz(byte[] data) throws Exception {
        String input = new String(data, "UTF-8");
        int split = input.indexOf('\n');
        String pattern = split < 0 ? input : input.substring(0, split);
        String text = split < 0 ? "" : input.substring(split + 1);
        decimal(pattern, text);
        date(pattern, text);
        message(pattern, text);
        choice(pattern, text);
    }

    private static ParsePosition[] positions(String text) {
        return new ParsePosition[] {new ParsePosition(0), new ParsePosition(text.length() / 2)};
    }

    private static void decimal(String pattern, String text) {
        DecimalFormat format;
        try {
            format = new DecimalFormat(pattern, new DecimalFormatSymbols(Locale.US));
        } catch (IllegalArgumentException e) {
            return;
        }
        for (ParsePosition position : positions(text)) {
            Number parsed = format.parse(text, position);
            if (parsed != null) {
                format.format(parsed);
            }
        }
        format.setParseBigDecimal(true);
        format.parse(text, new ParsePosition(0));
        format.format(1234567.891);
        format.format(-0.000125);
        format.format(Long.MIN_VALUE);
        format.format(Double.NaN);
        format.format(Double.NEGATIVE_INFINITY);
        if (format.getMaximumIntegerDigits() > 1000 || format.getMaximumFractionDigits() > 1000) {
            return;  // toPattern writes a digit for each: Integer.MAX_VALUE of them for the empty pattern
        }
        String back = format.toPattern();
        format.toLocalizedPattern();
        try {
            format.applyPattern(back);
        } catch (IllegalArgumentException e) {
            throw new AssertionError("pattern " + pattern + " read back as " + back + ": " + e.getMessage());
        }
    }

    private static void date(String pattern, String text) {
        SimpleDateFormat format;
        try {
            format = new SimpleDateFormat(pattern, Locale.US);
        } catch (IllegalArgumentException e) {
            return;
        }
        format.setTimeZone(TimeZone.getTimeZone("GMT"));
        for (ParsePosition position : positions(text)) {
            Date parsed = format.parse(text, position);
            if (parsed != null) {
                format.format(parsed);
            }
        }
        format.setLenient(false);
        try {
            format.parse(text);
        } catch (ParseException e) {
            // refused
        }
        format.format(new Date(0));
        format.format(new Date(-62135769600000L));
        String back = format.toPattern();
        try {
            format.applyPattern(back);
        } catch (IllegalArgumentException e) {
            throw new AssertionError("pattern " + pattern + " read back as " + back + ": " + e.getMessage());
        }
    }

    private static void message(String pattern, String text) {
        MessageFormat format;
        try {
            format = new MessageFormat(pattern, Locale.US);
        } catch (IllegalArgumentException e) {
            return;
        }
        for (ParsePosition position : positions(text)) {
            format.parse(text, position);
        }
        try {
            format.format(ARGUMENTS);
        } catch (IllegalArgumentException e) {
            // an argument of the wrong type for its format
        }
        format.toPattern();
    }

    private static void choice(String pattern, String text) {
        ChoiceFormat format;
        try {
            format = new ChoiceFormat(pattern);
        } catch (IllegalArgumentException e) {
            return;
        }
        for (ParsePosition position : positions(text)) {
            format.parse(text, position);
        }
        if (format.getLimits().length == 0) {
            return;  // nothing to choose from: formatting fails with an index out of bounds
        }
        format.format(1.5);
        format.format(-1e300);
        format.format(Long.MAX_VALUE);
        format.getLimits();
        format.getFormats();
        format.toPattern();
    }
}
