/*
 * The date and time formats of MessageFormat's "date" and "time" types. Until the date formats
 * exist these types are refused and dates print as their toString.
 */
package java.text;

import java.util.Locale;

final class DateTimeStyles {
    private DateTimeStyles() {
    }

    /** The format of a date or time element (style: a keyword index, or -1 for a pattern), or null. */
    static Format create(boolean date, int styleIndex, String style, Locale locale) {
        return null;
    }

    /** The type and style text of a date or time format in a message pattern. */
    static String describe(Format format, Locale locale) {
        return "";
    }

    /** The format of a Date argument that has no format of its own, or null. */
    static Format defaultFormat(Locale locale) {
        return null;
    }
}
