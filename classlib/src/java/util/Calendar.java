/*
 * Calendar fields over an instant. The fields and the time are computed from each other on
 * demand: set() only records a field with a stamp (its order of setting), and the next get,
 * getTime, add or roll resolves the most recently set combination of fields into a time;
 * setTimeInMillis computes every field at once. Stamps: 0 unset, 1 computed, 2 and up set by
 * the caller in that order.
 */
package java.util;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;

public abstract class Calendar implements Serializable, Cloneable, Comparable<Calendar> {
    static final long serialVersionUID = -1807547505821590642L;

    public static final int ERA = 0;
    public static final int YEAR = 1;
    public static final int MONTH = 2;
    public static final int WEEK_OF_YEAR = 3;
    public static final int WEEK_OF_MONTH = 4;
    public static final int DATE = 5;
    public static final int DAY_OF_MONTH = 5;
    public static final int DAY_OF_YEAR = 6;
    public static final int DAY_OF_WEEK = 7;
    public static final int DAY_OF_WEEK_IN_MONTH = 8;
    public static final int AM_PM = 9;
    public static final int HOUR = 10;
    public static final int HOUR_OF_DAY = 11;
    public static final int MINUTE = 12;
    public static final int SECOND = 13;
    public static final int MILLISECOND = 14;
    public static final int ZONE_OFFSET = 15;
    public static final int DST_OFFSET = 16;
    public static final int FIELD_COUNT = 17;

    public static final int SUNDAY = 1;
    public static final int MONDAY = 2;
    public static final int TUESDAY = 3;
    public static final int WEDNESDAY = 4;
    public static final int THURSDAY = 5;
    public static final int FRIDAY = 6;
    public static final int SATURDAY = 7;

    public static final int JANUARY = 0;
    public static final int FEBRUARY = 1;
    public static final int MARCH = 2;
    public static final int APRIL = 3;
    public static final int MAY = 4;
    public static final int JUNE = 5;
    public static final int JULY = 6;
    public static final int AUGUST = 7;
    public static final int SEPTEMBER = 8;
    public static final int OCTOBER = 9;
    public static final int NOVEMBER = 10;
    public static final int DECEMBER = 11;
    public static final int UNDECIMBER = 12;

    public static final int AM = 0;
    public static final int PM = 1;

    public static final int ALL_STYLES = 0;
    public static final int SHORT = 1;
    public static final int LONG = 2;

    static final int UNSET = 0;
    static final int COMPUTED = 1;
    static final int MINIMUM_USER_STAMP = 2;

    static final String[] FIELD_NAMES = {"ERA", "YEAR", "MONTH", "WEEK_OF_YEAR", "WEEK_OF_MONTH", "DAY_OF_MONTH",
        "DAY_OF_YEAR", "DAY_OF_WEEK", "DAY_OF_WEEK_IN_MONTH", "AM_PM", "HOUR", "HOUR_OF_DAY", "MINUTE", "SECOND",
        "MILLISECOND", "ZONE_OFFSET", "DST_OFFSET"};

    protected int[] fields;
    protected boolean[] isSet;
    protected long time;
    protected boolean isTimeSet;
    protected boolean areFieldsSet;

    // The remaining serial fields.
    private boolean lenient = true;
    private TimeZone zone;
    private int firstDayOfWeek;
    private int minimalDaysInFirstWeek;
    private int nextStamp = MINIMUM_USER_STAMP;
    private int serialVersionOnStream = 1;

    transient int[] stamp;

    protected Calendar() {
        this(TimeZone.getDefault(), Locale.getDefault());
    }

    protected Calendar(TimeZone zone, Locale aLocale) {
        fields = new int[FIELD_COUNT];
        isSet = new boolean[FIELD_COUNT];
        stamp = new int[FIELD_COUNT];
        this.zone = zone;
        setWeekCountData(aLocale);
    }

    /**
     * Week rules by country: Monday and four days (ISO 8601) for most of Europe, else Sunday and
     * one. A locale without a country takes the rule of its language's home (fr, de, it).
     */
    private void setWeekCountData(Locale locale) {
        String country = locale == null ? "" : locale.getCountry();
        String iso = "AD AT AX BE BG CH CZ DE DK EE ES FI FO FR GB GF GG GI GP GR HU IE IM IS IT JE LI LT LU MC MQ NL "
                + "NO PL PT RE RU SE SJ SK SM VA";
        String language = locale == null ? "" : locale.getLanguage();
        boolean isoLanguage = country.length() == 0
                && (language.equals("fr") || language.equals("de") || language.equals("it"));
        if (isoLanguage || country.length() == 2 && iso.indexOf(country) >= 0 && iso.indexOf(country) % 3 == 0) {
            firstDayOfWeek = MONDAY;
            minimalDaysInFirstWeek = 4;
        } else {
            firstDayOfWeek = SUNDAY;
            minimalDaysInFirstWeek = 1;
        }
    }

    public static Calendar getInstance() {
        return new GregorianCalendar();
    }

    public static Calendar getInstance(TimeZone zone) {
        return new GregorianCalendar(zone);
    }

    public static Calendar getInstance(Locale aLocale) {
        return new GregorianCalendar(aLocale);
    }

    public static Calendar getInstance(TimeZone zone, Locale aLocale) {
        return new GregorianCalendar(zone, aLocale);
    }

    public static synchronized Locale[] getAvailableLocales() {
        return Locale.getAvailableLocales();
    }

    protected abstract void computeTime();

    protected abstract void computeFields();

    public final Date getTime() {
        return new Date(getTimeInMillis());
    }

    public final void setTime(Date date) {
        setTimeInMillis(date.getTime());
    }

    public long getTimeInMillis() {
        if (!isTimeSet) {
            updateTime();
        }
        return time;
    }

    public void setTimeInMillis(long millis) {
        time = millis;
        isTimeSet = true;
        computeFields();
        markComputed();
    }

    private void updateTime() {
        computeTime();
        isTimeSet = true;
    }

    /** Every field holds a computed value. */
    final void markComputed() {
        for (int f = 0; f < FIELD_COUNT; f++) {
            stamp[f] = COMPUTED;
            isSet[f] = true;
        }
        areFieldsSet = true;
        nextStamp = MINIMUM_USER_STAMP;
    }

    public int get(int field) {
        complete();
        return internalGet(field);
    }

    protected final int internalGet(int field) {
        return fields[field];
    }

    final void internalSet(int field, int value) {
        fields[field] = value;
    }

    /** The stamp of a field: 0 unset, 1 computed, larger values in the order the caller set them. */
    final int stampOf(int field) {
        return stamp[field];
    }

    public void set(int field, int value) {
        if (isTimeSet && !areFieldsSet) {
            computeFields();
            markComputed();
        }
        fields[field] = value;
        stamp[field] = nextStamp++;
        isSet[field] = true;
        isTimeSet = false;
        areFieldsSet = false;
    }

    public final void set(int year, int month, int date) {
        set(YEAR, year);
        set(MONTH, month);
        set(DATE, date);
    }

    public final void set(int year, int month, int date, int hourOfDay, int minute) {
        set(year, month, date);
        set(HOUR_OF_DAY, hourOfDay);
        set(MINUTE, minute);
    }

    public final void set(int year, int month, int date, int hourOfDay, int minute, int second) {
        set(year, month, date, hourOfDay, minute);
        set(SECOND, second);
    }

    public final void clear() {
        for (int f = 0; f < FIELD_COUNT; f++) {
            fields[f] = 0;
            stamp[f] = UNSET;
            isSet[f] = false;
        }
        isTimeSet = false;
        areFieldsSet = false;
    }

    public final void clear(int field) {
        fields[field] = 0;
        stamp[field] = UNSET;
        isSet[field] = false;
        isTimeSet = false;
        areFieldsSet = false;
    }

    public final boolean isSet(int field) {
        return stamp[field] != UNSET;
    }

    /** The name of a field value in style SHORT or LONG, or null when the field has no names. */
    public String getDisplayName(int field, int style, Locale locale) {
        if (style != SHORT && style != LONG || locale == null) {
            if (locale == null) {
                throw new NullPointerException();
            }
            if (style != ALL_STYLES) {
                throw new IllegalArgumentException();
            }
        }
        checkField(field);
        String[] names = names(field, style == ALL_STYLES ? SHORT : style);
        if (names == null) {
            return null;
        }
        int value = get(field);
        int index = field == DAY_OF_WEEK ? value - 1 : value;
        return index >= 0 && index < names.length ? names[index] : null;
    }

    /** Names of every value of a field in a style (ALL_STYLES: short and long), or null. */
    public Map<String, Integer> getDisplayNames(int field, int style, Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        if (style != ALL_STYLES && style != SHORT && style != LONG) {
            throw new IllegalArgumentException();
        }
        checkField(field);
        complete();
        if (names(field, SHORT) == null) {
            return null;
        }
        HashMap<String, Integer> map = new HashMap<String, Integer>();
        for (int s = SHORT; s <= LONG; s++) {
            if (style != ALL_STYLES && style != s) {
                continue;
            }
            String[] names = names(field, s);
            for (int i = 0; i < names.length; i++) {
                map.put(names[i], Integer.valueOf(field == DAY_OF_WEEK ? i + 1 : i));
            }
        }
        return map;
    }

    private static void checkField(int field) {
        if (field < 0 || field >= FIELD_COUNT) {
            throw new IllegalArgumentException();
        }
    }

    static final String[] MONTHS = {"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    static final String[] SHORT_MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
        "Dec"};
    static final String[] WEEKDAYS = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static final String[] SHORT_WEEKDAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    /** English names of a field's values, or null for fields that have none. */
    static String[] names(int field, int style) {
        switch (field) {
            case ERA:
                return new String[] {"BC", "AD"};
            case MONTH:
                return (style == LONG ? MONTHS : SHORT_MONTHS).clone();
            case DAY_OF_WEEK:
                return (style == LONG ? WEEKDAYS : SHORT_WEEKDAYS).clone();
            case AM_PM:
                return new String[] {"AM", "PM"};
            default:
                return null;
        }
    }

    /** Fills in the time and every field, whichever is missing. */
    protected void complete() {
        if (!isTimeSet) {
            updateTime();
        }
        if (!areFieldsSet) {
            computeFields();
            markComputed();
        }
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof Calendar)) {
            return false;
        }
        Calendar that = (Calendar) obj;
        return getTimeInMillis() == that.getTimeInMillis() && lenient == that.lenient
                && firstDayOfWeek == that.firstDayOfWeek && minimalDaysInFirstWeek == that.minimalDaysInFirstWeek
                && zone.equals(that.zone);
    }

    public int hashCode() {
        long t = getTimeInMillis();
        int settings = (lenient ? 1 : 0) | firstDayOfWeek << 1 | minimalDaysInFirstWeek << 4;
        return (int) t ^ (int) (t >> 32) ^ settings ^ zone.hashCode() << 7;
    }

    public boolean before(Object when) {
        return when instanceof Calendar && compareTo((Calendar) when) < 0;
    }

    public boolean after(Object when) {
        return when instanceof Calendar && compareTo((Calendar) when) > 0;
    }

    public int compareTo(Calendar anotherCalendar) {
        long a = getTimeInMillis();
        long b = anotherCalendar.getTimeInMillis();
        return a < b ? -1 : (a == b ? 0 : 1);
    }

    public abstract void add(int field, int amount);

    public abstract void roll(int field, boolean up);

    public void roll(int field, int amount) {
        while (amount > 0) {
            roll(field, true);
            amount--;
        }
        while (amount < 0) {
            roll(field, false);
            amount++;
        }
    }

    public void setTimeZone(TimeZone value) {
        zone = value;
        areFieldsSet = false;
    }

    public TimeZone getTimeZone() {
        return zone;
    }

    public void setLenient(boolean lenient) {
        this.lenient = lenient;
    }

    public boolean isLenient() {
        return lenient;
    }

    public void setFirstDayOfWeek(int value) {
        if (firstDayOfWeek == value) {
            return;
        }
        firstDayOfWeek = value;
        areFieldsSet = false;
    }

    public int getFirstDayOfWeek() {
        return firstDayOfWeek;
    }

    public void setMinimalDaysInFirstWeek(int value) {
        if (minimalDaysInFirstWeek == value) {
            return;
        }
        minimalDaysInFirstWeek = value;
        areFieldsSet = false;
    }

    public int getMinimalDaysInFirstWeek() {
        return minimalDaysInFirstWeek;
    }

    public abstract int getMinimum(int field);

    public abstract int getMaximum(int field);

    public abstract int getGreatestMinimum(int field);

    public abstract int getLeastMaximum(int field);

    public int getActualMinimum(int field) {
        return getMinimum(field);
    }

    /** The largest value the field takes with the other fields as they are: tried upward from the least maximum. */
    public int getActualMaximum(int field) {
        int result = getLeastMaximum(field);
        int max = getMaximum(field);
        if (result == max) {
            return result;
        }
        Calendar work = (Calendar) clone();
        work.setLenient(false);
        for (int value = result + 1; value <= max; value++) {
            work.set(field, value);
            try {
                work.complete();
            } catch (IllegalArgumentException e) {
                break;
            }
            if (work.get(field) != value) {
                break;
            }
            result = value;
        }
        return result;
    }

    public Object clone() {
        try {
            Calendar other = (Calendar) super.clone();
            other.fields = fields.clone();
            other.isSet = isSet.clone();
            other.stamp = stamp.clone();
            other.zone = (TimeZone) zone.clone();
            return other;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    public String toString() {
        StringBuilder text = new StringBuilder(getClass().getName());
        text.append("[time=").append(isTimeSet ? String.valueOf(time) : "?");
        text.append(",areFieldsSet=").append(areFieldsSet).append(",areAllFieldsSet=").append(areFieldsSet);
        text.append(",lenient=").append(lenient).append(",zone=").append(zone);
        text.append(",firstDayOfWeek=").append(firstDayOfWeek);
        text.append(",minimalDaysInFirstWeek=").append(minimalDaysInFirstWeek);
        for (int f = 0; f < FIELD_COUNT; f++) {
            text.append(',').append(FIELD_NAMES[f]).append('=');
            if (isSet(f)) {
                text.append(fields[f]);
            } else {
                text.append('?');
            }
        }
        return text.append(']').toString();
    }

    /*
     * The serialized form keeps the fields and flags as well as the time (readers of the
     * oldest form need them); the time is brought up to date first when it can be.
     */
    private void writeObject(ObjectOutputStream stream) throws IOException {
        if (!isTimeSet) {
            try {
                updateTime();
            } catch (IllegalArgumentException ignored) {
                // a strict calendar with conflicting fields: written as it is
            }
        }
        stream.defaultWriteObject();
    }

    private void readObject(ObjectInputStream stream) throws IOException, ClassNotFoundException {
        stream.defaultReadObject();
        stamp = new int[FIELD_COUNT];
        if (fields == null || fields.length != FIELD_COUNT) {
            fields = new int[FIELD_COUNT];
        }
        if (isSet == null || isSet.length != FIELD_COUNT) {
            isSet = new boolean[FIELD_COUNT];
        }
        for (int f = 0; f < FIELD_COUNT; f++) {
            stamp[f] = isSet[f] ? COMPUTED : UNSET;
        }
        serialVersionOnStream = 1;
        if (zone == null) {
            zone = TimeZone.getDefault();
        }
    }
}
