/*
 * The localized names a date format prints and reads: eras, months, weekdays, AM/PM, time-zone
 * names and the localized pattern letters. Getters hand out copies; zone strings are built on
 * first request (one row per zone id), since few programs ask for them.
 */
package java.text;

import java.io.IOException;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.Arrays;
import java.util.Locale;
import java.util.TimeZone;

public class DateFormatSymbols implements Serializable, Cloneable {
    private static final long serialVersionUID = -5987973545549424702L;

    String[] eras;
    String[] months;
    String[] shortMonths;
    String[] weekdays;
    String[] shortWeekdays;
    String[] ampms;
    /** null until asked for or set: then rows of {id, long standard, short standard, long daylight, short daylight}. */
    String[][] zoneStrings;
    String localPatternChars;
    Locale locale;
    /** Whether zoneStrings came from setZoneStrings (then the formats use them instead of TimeZone's names). */
    transient boolean zoneStringsSet;

    public DateFormatSymbols() {
        this(Locale.getDefault());
    }

    public DateFormatSymbols(Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        this.locale = locale;
        eras = DateFormatData.get(locale, DateFormatData.ERAS);
        months = DateFormatData.get(locale, DateFormatData.MONTHS);
        shortMonths = DateFormatData.get(locale, DateFormatData.SHORT_MONTHS);
        weekdays = DateFormatData.get(locale, DateFormatData.WEEKDAYS);
        shortWeekdays = DateFormatData.get(locale, DateFormatData.SHORT_WEEKDAYS);
        ampms = DateFormatData.get(locale, DateFormatData.AMPM);
        localPatternChars = DateFormatData.get(locale, DateFormatData.PATTERN_CHARS)[0];
    }

    public static Locale[] getAvailableLocales() {
        return Locale.getAvailableLocales();
    }

    public static final DateFormatSymbols getInstance() {
        return new DateFormatSymbols();
    }

    public static final DateFormatSymbols getInstance(Locale locale) {
        return new DateFormatSymbols(locale);
    }

    public String[] getEras() {
        return eras.clone();
    }

    public void setEras(String[] newEras) {
        eras = copy(newEras);
    }

    public String[] getMonths() {
        return months.clone();
    }

    public void setMonths(String[] newMonths) {
        months = copy(newMonths);
    }

    public String[] getShortMonths() {
        return shortMonths.clone();
    }

    public void setShortMonths(String[] newShortMonths) {
        shortMonths = copy(newShortMonths);
    }

    public String[] getWeekdays() {
        return weekdays.clone();
    }

    public void setWeekdays(String[] newWeekdays) {
        weekdays = copy(newWeekdays);
    }

    public String[] getShortWeekdays() {
        return shortWeekdays.clone();
    }

    public void setShortWeekdays(String[] newShortWeekdays) {
        shortWeekdays = copy(newShortWeekdays);
    }

    public String[] getAmPmStrings() {
        return ampms.clone();
    }

    public void setAmPmStrings(String[] newAmpms) {
        ampms = copy(newAmpms);
    }

    public String[][] getZoneStrings() {
        String[][] rows = zoneRows();
        String[][] result = new String[rows.length][];
        for (int i = 0; i < rows.length; i++) {
            result[i] = rows[i].clone();
        }
        return result;
    }

    /** Each row must hold the id and four names at least. */
    public void setZoneStrings(String[][] newZoneStrings) {
        String[][] rows = new String[newZoneStrings.length][];
        for (int i = 0; i < rows.length; i++) {
            if (newZoneStrings[i].length < 5) {
                throw new IllegalArgumentException();
            }
            rows[i] = newZoneStrings[i].clone();
        }
        zoneStrings = rows;
        zoneStringsSet = true;
    }

    public String getLocalPatternChars() {
        return localPatternChars;
    }

    public void setLocalPatternChars(String newLocalPatternChars) {
        if (newLocalPatternChars == null) {
            throw new NullPointerException();
        }
        localPatternChars = newLocalPatternChars;
    }

    /** The zone rows, built from TimeZone's ids and names when nobody set them. */
    synchronized String[][] zoneRows() {
        if (zoneStrings == null) {
            String[] ids = TimeZone.getAvailableIDs();
            String[][] rows = new String[ids.length][];
            for (int i = 0; i < ids.length; i++) {
                rows[i] = zoneRow(TimeZone.getTimeZone(ids[i]), locale);
            }
            zoneStrings = rows;
        }
        return zoneStrings;
    }

    static String[] zoneRow(TimeZone zone, Locale locale) {
        return new String[] {zone.getID(), zone.getDisplayName(false, TimeZone.LONG, locale),
            zone.getDisplayName(false, TimeZone.SHORT, locale), zone.getDisplayName(true, TimeZone.LONG, locale),
            zone.getDisplayName(true, TimeZone.SHORT, locale)};
    }

    /** The row of a zone id among the set zone strings, or null. */
    String[] zoneRowOf(String id) {
        String[][] rows = zoneStrings;
        if (rows != null) {
            for (int i = 0; i < rows.length; i++) {
                if (rows[i][0].equals(id)) {
                    return rows[i];
                }
            }
        }
        return null;
    }

    public Object clone() {
        try {
            DateFormatSymbols other = (DateFormatSymbols) super.clone();
            if (zoneStrings != null) {
                other.zoneStrings = getZoneStrings();
            }
            return other;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    public int hashCode() {
        int hash = 0;
        for (int i = 0; i < months.length; i++) {
            hash ^= months[i] == null ? 0 : months[i].hashCode();
        }
        return hash ^ localPatternChars.hashCode();
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        DateFormatSymbols other = (DateFormatSymbols) obj;
        return Arrays.equals(eras, other.eras) && Arrays.equals(months, other.months)
                && Arrays.equals(shortMonths, other.shortMonths) && Arrays.equals(weekdays, other.weekdays)
                && Arrays.equals(shortWeekdays, other.shortWeekdays) && Arrays.equals(ampms, other.ampms)
                && localPatternChars.equals(other.localPatternChars)
                && (zoneStrings == null && other.zoneStrings == null && locale.equals(other.locale)
                    || Arrays.deepEquals(zoneRows(), other.zoneRows()));
    }

    /** The stream always carries the zone strings. */
    private void writeObject(ObjectOutputStream stream) throws IOException {
        zoneRows();
        stream.defaultWriteObject();
    }

    private static String[] copy(String[] values) {
        if (values == null) {
            throw new NullPointerException();
        }
        return values.clone();
    }
}
