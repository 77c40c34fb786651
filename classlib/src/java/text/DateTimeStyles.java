/*
 * The date and time formats of MessageFormat's "date" and "time" types: a style keyword picks
 * the locale's date or time format, any other text is a SimpleDateFormat pattern.
 */
package java.text;

import java.util.Locale;

final class DateTimeStyles {
    private DateTimeStyles() {
    }

    /** DateFormat's styles in the order of MessageFormat's keywords: default, short, medium, long, full. */
    private static final int[] STYLES = {DateFormat.DEFAULT, DateFormat.SHORT, DateFormat.MEDIUM, DateFormat.LONG,
        DateFormat.FULL};
    private static final String[] KEYWORDS = {"", "short", "medium", "long", "full"};

    /** The format of a date or time element (style: a keyword index, or -1 for a pattern). */
    static Format create(boolean date, int styleIndex, String style, Locale locale) {
        if (styleIndex < 0) {
            return new SimpleDateFormat(style, locale);
        }
        return date ? DateFormat.getDateInstance(STYLES[styleIndex], locale)
                : DateFormat.getTimeInstance(STYLES[styleIndex], locale);
    }

    /** The type and style text of a date or time format in a message pattern. */
    static String describe(Format format, Locale locale) {
        for (int index = 0; index < STYLES.length; index++) {
            String type = null;
            if (format.equals(DateFormat.getDateInstance(STYLES[index], locale))) {
                type = ",date";
            } else if (format.equals(DateFormat.getTimeInstance(STYLES[index], locale))) {
                type = ",time";
            }
            if (type != null) {
                return index == 0 ? type : type + "," + KEYWORDS[index];
            }
        }
        if (format instanceof SimpleDateFormat) {
            return ",date," + ((SimpleDateFormat) format).toPattern();
        }
        return "";
    }

    /** The format of a Date argument that has no format of its own. */
    static Format defaultFormat(Locale locale) {
        return DateFormat.getDateTimeInstance(DateFormat.SHORT, DateFormat.SHORT, locale);
    }
}
