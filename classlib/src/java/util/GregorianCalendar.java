/*
 * The Gregorian calendar with the Julian calendar before a cut-over instant (by default
 * 1582-10-15T00:00Z, when 4 October was followed by 15 October). Dates are held as day
 * numbers from 1970-01-01 (CalendarDays); a year of the cut-over starts on its Julian
 * 1 January. Date fields are resolved from the most recently set combination, as Calendar
 * describes; a wall-clock time that daylight saving skips or repeats is read as the zone's
 * offsetsByWall says.
 */
package java.util;

import java.io.IOException;
import java.io.ObjectInputStream;

import norq.util.CalendarDays;

public class GregorianCalendar extends Calendar {
    static final long serialVersionUID = -8125100834729963327L;

    public static final int BC = 0;
    public static final int AD = 1;

    private static final long DAY = CalendarDays.MILLIS_PER_DAY;
    private static final long DEFAULT_CUTOVER = -12219292800000L;

    private static final int[] MINIMUM = {0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, -13 * 3600000, 0};
    private static final int[] LEAST_MAXIMUM = {1, 292269054, 11, 50, 3, 28, 355, 7, 3, 1, 11, 23, 59, 59, 999,
        14 * 3600000, 20 * 60000};
    private static final int[] MAXIMUM = {1, 292278994, 11, 53, 6, 31, 366, 7, 6, 1, 11, 23, 59, 59, 999,
        14 * 3600000, 2 * 3600000};

    /** The serial field: the first instant of the Gregorian calendar. */
    private long gregorianCutover = DEFAULT_CUTOVER;
    /** The day number of the cut-over and the (proleptic) year it falls in. */
    private transient long cutoverDay;
    private transient long cutoverYear;

    public GregorianCalendar() {
        this(TimeZone.getDefault(), Locale.getDefault());
    }

    public GregorianCalendar(TimeZone zone) {
        this(zone, Locale.getDefault());
    }

    public GregorianCalendar(Locale aLocale) {
        this(TimeZone.getDefault(), aLocale);
    }

    public GregorianCalendar(TimeZone zone, Locale aLocale) {
        super(zone, aLocale);
        setCutover(DEFAULT_CUTOVER);
        setTimeInMillis(System.currentTimeMillis());
    }

    public GregorianCalendar(int year, int month, int dayOfMonth) {
        this(year, month, dayOfMonth, 0, 0, 0, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute) {
        this(year, month, dayOfMonth, hourOfDay, minute, 0, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute, int second) {
        this(year, month, dayOfMonth, hourOfDay, minute, second, 0);
    }

    GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute, int second, int millis) {
        super(TimeZone.getDefault(), Locale.getDefault());
        setCutover(DEFAULT_CUTOVER);
        set(YEAR, year);
        set(MONTH, month);
        set(DAY_OF_MONTH, dayOfMonth);
        set(HOUR_OF_DAY, hourOfDay);
        set(MINUTE, minute);
        set(SECOND, second);
        set(MILLISECOND, millis);
    }

    private void setCutover(long cutover) {
        gregorianCutover = cutover;
        cutoverDay = CalendarDays.floorDiv(cutover, DAY);
        cutoverYear = CalendarDays.gregorianDate(cutoverDay)[0];
    }

    public void setGregorianChange(Date date) {
        long cutover = date.getTime();
        if (cutover == gregorianCutover) {
            return;
        }
        complete();
        setCutover(cutover);
        setTimeInMillis(time);
    }

    public final Date getGregorianChange() {
        return new Date(gregorianCutover);
    }

    /** Whether a (proleptic: 0 is 1 BC) year is a leap year in this calendar. */
    public boolean isLeapYear(int year) {
        if (year > cutoverYear) {
            return CalendarDays.isGregorianLeap(year);
        }
        if (year < cutoverYear) {
            return CalendarDays.isJulianLeap(year);
        }
        // the cut-over year: February falls on the Julian side when the change comes later
        long march = CalendarDays.gregorianDays(year, 3, 1);
        return march >= cutoverDay ? CalendarDays.isGregorianLeap(year) : CalendarDays.isJulianLeap(year);
    }

    // ---- day numbers ----

    /** Day number of a date (month 1-12, day may run over), Julian before the cut-over. */
    private long dayNumber(long year, int month, long day) {
        if (year > cutoverYear + 1 || year > cutoverYear && month > 1) {
            return CalendarDays.gregorianDays(year, month, day);
        }
        long gregorian = CalendarDays.gregorianDays(year, month, day);
        if (gregorian >= cutoverDay) {
            return gregorian;
        }
        return CalendarDays.julianDays(year, month, day);
    }

    /** {year, month 1-12, day} of a day number. */
    private long[] date(long days) {
        return days >= cutoverDay ? CalendarDays.gregorianDate(days) : CalendarDays.julianDate(days);
    }

    /** The day number of 1 January of a year (Julian while the year starts before the cut-over). */
    private long yearStart(long year) {
        long gregorian = CalendarDays.gregorianDays(year, 1, 1);
        return gregorian >= cutoverDay ? gregorian : CalendarDays.julianDays(year, 1, 1);
    }

    private long monthStart(long year, int month) {
        long[] normalized = normalizeMonth(year, month);
        long gregorian = CalendarDays.gregorianDays(normalized[0], (int) normalized[1], 1);
        if (gregorian >= cutoverDay) {
            return gregorian;
        }
        long julian = CalendarDays.julianDays(normalized[0], (int) normalized[1], 1);
        return julian >= cutoverDay ? cutoverDay : julian;
    }

    /** {year, month 1-12} of a year and a month counted from 1 that may run over. */
    private static long[] normalizeMonth(long year, long month) {
        long zeroBased = month - 1;
        return new long[] {year + CalendarDays.floorDiv(zeroBased, 12), CalendarDays.floorMod(zeroBased, 12) + 1};
    }

    private long nextMonthStart(long year, int month) {
        return month == 12 ? yearStart(year + 1) : monthStart(year, month + 1);
    }

    /** The first day of week 1 of a period (a year or a month) that starts on a given day. */
    private long weekOneStart(long periodStart) {
        int relative = CalendarDays.floorMod(CalendarDays.dayOfWeek(periodStart) - getFirstDayOfWeek(), 7);
        long weekStart = periodStart - relative;
        return 7 - relative >= getMinimalDaysInFirstWeek() ? weekStart : weekStart + 7;
    }

    private int weekNumber(long periodStart, long day) {
        return (int) CalendarDays.floorDiv(day - weekOneStart(periodStart), 7) + 1;
    }

    /** WEEK_OF_YEAR of a day of a year: the last week of the year before, or week 1 of the next. */
    private int weekOfYear(long year, long day) {
        long start = yearStart(year);
        if (day < weekOneStart(start)) {
            return weekNumber(yearStart(year - 1), day);
        }
        if (day >= weekOneStart(yearStart(year + 1))) {
            return 1;
        }
        return weekNumber(start, day);
    }

    // ---- time to fields ----

    protected void computeFields() {
        computeFields(getTimeZone().offsetsAt(time));
    }

    private void computeFields(int[] offsets) {
        long local = time + offsets[0] + offsets[1];
        long days = CalendarDays.floorDiv(local, DAY);
        int millisOfDay = (int) (local - days * DAY);
        long[] ymd = date(days);
        long year = ymd[0];
        internalSet(ERA, year > 0 ? AD : BC);
        internalSet(YEAR, (int) (year > 0 ? year : 1 - year));
        internalSet(MONTH, (int) ymd[1] - 1);
        internalSet(DAY_OF_MONTH, (int) ymd[2]);
        internalSet(DAY_OF_WEEK, CalendarDays.dayOfWeek(days));
        internalSet(DAY_OF_YEAR, (int) (days - yearStart(year)) + 1);
        long monthStart = monthStart(year, (int) ymd[1]);
        internalSet(DAY_OF_WEEK_IN_MONTH, (int) ((days - monthStart) / 7) + 1);
        internalSet(WEEK_OF_MONTH, weekNumber(monthStart, days));
        internalSet(WEEK_OF_YEAR, weekOfYear(year, days));
        internalSet(AM_PM, millisOfDay / 43200000);
        internalSet(HOUR, millisOfDay / 3600000 % 12);
        internalSet(HOUR_OF_DAY, millisOfDay / 3600000);
        internalSet(MINUTE, millisOfDay / 60000 % 60);
        internalSet(SECOND, millisOfDay / 1000 % 60);
        internalSet(MILLISECOND, millisOfDay % 1000);
        internalSet(ZONE_OFFSET, offsets[0]);
        internalSet(DST_OFFSET, offsets[1]);
    }

    // ---- fields to time ----

    private static int aggregate(int a, int b) {
        return a == UNSET || b == UNSET ? UNSET : Math.max(a, b);
    }

    private int value(int field, int fallback) {
        return stampOf(field) == UNSET ? fallback : internalGet(field);
    }

    protected void computeTime() {
        if (!isLenient()) {
            for (int f = 0; f < FIELD_COUNT; f++) {
                if (stampOf(f) >= MINIMUM_USER_STAMP) {
                    int v = internalGet(f);
                    if (v < getMinimum(f) || v > getMaximum(f)) {
                        throw new IllegalArgumentException(FIELD_NAMES[f]);
                    }
                }
            }
        }
        long year = value(YEAR, 1970);
        if (value(ERA, AD) == BC) {
            year = 1 - year;
        }
        long days = resolveDate(year);
        long millisOfDay = resolveTimeOfDay();
        long local = days * DAY + millisOfDay;
        int[] offsets = getTimeZone().offsetsByWall(local);
        boolean zoneSet = stampOf(ZONE_OFFSET) >= MINIMUM_USER_STAMP;
        boolean dstSet = stampOf(DST_OFFSET) >= MINIMUM_USER_STAMP;
        if (zoneSet) {
            offsets[0] = internalGet(ZONE_OFFSET);
        }
        if (dstSet) {
            offsets[1] = internalGet(DST_OFFSET);
        }
        long millis = local - offsets[0] - offsets[1];
        // the fields come from the zone at the instant, unless the caller gave the offsets
        if (!zoneSet || !dstSet) {
            int[] actual = getTimeZone().offsetsAt(millis);
            offsets[0] = zoneSet ? offsets[0] : actual[0];
            offsets[1] = dstSet ? offsets[1] : actual[1];
        }
        if (!isLenient()) {
            int[] given = new int[FIELD_COUNT];
            int[] stamps = new int[FIELD_COUNT];
            for (int f = 0; f < FIELD_COUNT; f++) {
                given[f] = internalGet(f);
                stamps[f] = stampOf(f);
            }
            time = millis;
            computeFields(offsets);
            for (int f = 0; f < FIELD_COUNT; f++) {
                if (stamps[f] >= MINIMUM_USER_STAMP && internalGet(f) != given[f]) {
                    int now = internalGet(f);
                    System.arraycopy(given, 0, fields, 0, FIELD_COUNT);
                    throw new IllegalArgumentException(FIELD_NAMES[f] + ": " + given[f] + " -> " + now);
                }
            }
        }
        time = millis;
        computeFields(offsets);
        markComputed();
    }

    private long resolveTimeOfDay() {
        int hourOfDay = stampOf(HOUR_OF_DAY);
        int halfDay = stampOf(HOUR) == UNSET ? UNSET : Math.max(stampOf(HOUR), stampOf(AM_PM));
        long hours;
        if (hourOfDay != UNSET && hourOfDay >= halfDay) {
            hours = internalGet(HOUR_OF_DAY);
        } else {
            hours = value(HOUR, 0) + 12L * value(AM_PM, AM);
        }
        return ((hours * 60 + value(MINUTE, 0)) * 60 + value(SECOND, 0)) * 1000 + value(MILLISECOND, 0);
    }

    /** The day number the date fields name, by the most recently set combination. */
    private long resolveDate(long year) {
        int dow = stampOf(DAY_OF_WEEK);
        int dom = stampOf(DAY_OF_MONTH);
        int wom = aggregate(stampOf(WEEK_OF_MONTH), dow);
        int dowim = aggregate(stampOf(DAY_OF_WEEK_IN_MONTH), dow);
        int doy = stampOf(DAY_OF_YEAR);
        int woy = aggregate(stampOf(WEEK_OF_YEAR), dow);
        int best = Math.max(Math.max(dom, wom), Math.max(Math.max(dowim, doy), woy));
        if (best == UNSET) {
            // no complete combination: a week field alone, or a day of week alone
            wom = stampOf(WEEK_OF_MONTH);
            dowim = Math.max(stampOf(DAY_OF_WEEK_IN_MONTH), dow);
            woy = stampOf(WEEK_OF_YEAR);
            best = Math.max(Math.max(wom, dowim), woy);
        }
        int dayOfWeek = value(DAY_OF_WEEK, getFirstDayOfWeek());
        boolean monthBased = best == dom
                || best == wom && stampOf(WEEK_OF_MONTH) >= stampOf(WEEK_OF_YEAR)
                || best == dowim && stampOf(DAY_OF_WEEK_IN_MONTH) >= stampOf(WEEK_OF_YEAR);
        if (monthBased) {
            long[] ym = normalizeMonth(year, (long) value(MONTH, JANUARY) + 1);
            long monthStart = monthStart(ym[0], (int) ym[1]);
            if (best == dom) {
                return dayNumber(ym[0], (int) ym[1], value(DAY_OF_MONTH, 1));
            }
            if (best == wom && (best != dowim || stampOf(WEEK_OF_MONTH) >= stampOf(DAY_OF_WEEK_IN_MONTH))) {
                return weekOneStart(monthStart) + 7L * (value(WEEK_OF_MONTH, 1) - 1)
                        + CalendarDays.floorMod(dayOfWeek - getFirstDayOfWeek(), 7);
            }
            int n = value(DAY_OF_WEEK_IN_MONTH, 1);
            if (n >= 0) {
                return CalendarDays.dayOfWeekNear(monthStart, dayOfWeek, true) + 7L * (n - 1);
            }
            long last = nextMonthStart(ym[0], (int) ym[1]) - 1;
            return CalendarDays.dayOfWeekNear(last, dayOfWeek, false) + 7L * (n + 1);
        }
        if (best == doy) {
            return yearStart(year) + internalGet(DAY_OF_YEAR) - 1;
        }
        return weekOneStart(yearStart(year)) + 7L * (value(WEEK_OF_YEAR, 1) - 1)
                + CalendarDays.floorMod(dayOfWeek - getFirstDayOfWeek(), 7);
    }

    // ---- add and roll ----

    public void add(int field, int amount) {
        if (field == ZONE_OFFSET || field == DST_OFFSET || field < 0 || field >= FIELD_COUNT) {
            throw new IllegalArgumentException();
        }
        if (amount == 0) {
            return;
        }
        complete();
        switch (field) {
            case ERA: {
                int era = internalGet(ERA) + amount;
                set(ERA, era < BC ? BC : (era > AD ? AD : era));
                complete();
                return;
            }
            case YEAR:
            case MONTH: {
                long year = gregorianYear();
                long month = internalGet(MONTH) + (field == MONTH ? (long) amount : 0L);
                year += field == YEAR ? (internalGet(ERA) == BC ? -amount : amount) : 0;
                long[] ym = normalizeMonth(year, month + 1);
                setDate(ym[0], (int) ym[1], internalGet(DAY_OF_MONTH));
                return;
            }
            case WEEK_OF_YEAR:
            case WEEK_OF_MONTH:
            case DAY_OF_WEEK_IN_MONTH:
                addLocal(7L * amount * DAY);
                return;
            case DAY_OF_MONTH:
            case DAY_OF_YEAR:
            case DAY_OF_WEEK:
                addLocal((long) amount * DAY);
                return;
            case AM_PM:
                addLocal(amount * 43200000L);
                return;
            case HOUR:
            case HOUR_OF_DAY:
                setTimeInMillis(time + amount * 3600000L);
                return;
            case MINUTE:
                setTimeInMillis(time + amount * 60000L);
                return;
            case SECOND:
                setTimeInMillis(time + amount * 1000L);
                return;
            default:
                setTimeInMillis(time + amount);
                return;
        }
    }

    private long gregorianYear() {
        int year = internalGet(YEAR);
        return internalGet(ERA) == BC ? 1 - (long) year : year;
    }

    /** Moves the date to a year and month (1-12), the day pinned to the month's last day. */
    private void setDate(long year, int month, int day) {
        int pinned = Math.min(day, CalendarDays.monthLength(year, month, year > cutoverYear
                || year == cutoverYear && CalendarDays.gregorianDays(year, month, 1) >= cutoverDay));
        set(ERA, year > 0 ? AD : BC);
        set(YEAR, (int) (year > 0 ? year : 1 - year));
        set(MONTH, month - 1);
        set(DAY_OF_MONTH, Math.max(1, pinned));
        complete();
    }

    /** Adds to the local time, keeping the wall-clock time across a change of offset when it exists. */
    private void addLocal(long delta) {
        int before = internalGet(ZONE_OFFSET) + internalGet(DST_OFFSET);
        long moved = time + delta;
        int[] offsets = getTimeZone().offsetsAt(moved);
        int after = offsets[0] + offsets[1];
        if (after != before) {
            long adjusted = moved + before - after;
            int[] check = getTimeZone().offsetsAt(adjusted);
            if (check[0] + check[1] == after) {
                moved = adjusted;
            }
        }
        setTimeInMillis(moved);
    }

    public void roll(int field, boolean up) {
        roll(field, up ? 1 : -1);
    }

    public void roll(int field, int amount) {
        if (field == ZONE_OFFSET || field == DST_OFFSET || field < 0 || field >= FIELD_COUNT) {
            throw new IllegalArgumentException();
        }
        if (amount == 0) {
            return;
        }
        complete();
        long year = gregorianYear();
        switch (field) {
            case ERA:
                set(ERA, wrap(internalGet(ERA), amount, BC, AD));
                break;
            case YEAR:
                set(YEAR, wrap(internalGet(YEAR), amount, 1, getActualMaximum(YEAR)));
                break;
            case MONTH:
                setDate(year, wrap(internalGet(MONTH), amount, 0, 11) + 1, internalGet(DAY_OF_MONTH));
                return;
            case WEEK_OF_YEAR:
                rollWeekOfYear(year, amount);
                return;
            case WEEK_OF_MONTH: {
                long monthStart = monthStart(year, internalGet(MONTH) + 1);
                long monthEnd = nextMonthStart(year, internalGet(MONTH) + 1) - 1;
                int min = weekNumber(monthStart, monthStart);
                int max = weekNumber(monthStart, monthEnd);
                int week = wrap(internalGet(WEEK_OF_MONTH), amount, min, max);
                long day = currentDay() + 7L * (week - internalGet(WEEK_OF_MONTH));
                setDay(Math.max(monthStart, Math.min(monthEnd, day)));
                return;
            }
            case DAY_OF_MONTH: {
                long monthStart = monthStart(year, internalGet(MONTH) + 1);
                int length = (int) (nextMonthStart(year, internalGet(MONTH) + 1) - monthStart);
                int index = (int) (currentDay() - monthStart);
                setDay(monthStart + wrap(index, amount, 0, length - 1));
                return;
            }
            case DAY_OF_YEAR: {
                long start = yearStart(year);
                int length = (int) (yearStart(year + 1) - start);
                setDay(start + wrap(internalGet(DAY_OF_YEAR) - 1, amount, 0, length - 1));
                return;
            }
            case DAY_OF_WEEK: {
                int position = CalendarDays.floorMod(internalGet(DAY_OF_WEEK) - getFirstDayOfWeek(), 7);
                setDay(currentDay() - position + wrap(position, amount, 0, 6));
                return;
            }
            case DAY_OF_WEEK_IN_MONTH: {
                long monthStart = monthStart(year, internalGet(MONTH) + 1);
                long monthEnd = nextMonthStart(year, internalGet(MONTH) + 1) - 1;
                long first = CalendarDays.dayOfWeekNear(monthStart, internalGet(DAY_OF_WEEK), true);
                int max = (int) ((monthEnd - first) / 7) + 1;
                int n = (int) ((currentDay() - first) / 7) + 1;
                setDay(first + 7L * (wrap(n, amount, 1, max) - 1));
                return;
            }
            case AM_PM:
                set(AM_PM, wrap(internalGet(AM_PM), amount, AM, PM));
                set(HOUR, internalGet(HOUR));
                break;
            case HOUR:
                set(HOUR, wrap(internalGet(HOUR), amount, 0, 11));
                set(AM_PM, internalGet(AM_PM));
                break;
            case HOUR_OF_DAY:
                set(HOUR_OF_DAY, wrap(internalGet(HOUR_OF_DAY), amount, 0, 23));
                break;
            case MINUTE:
                set(MINUTE, wrap(internalGet(MINUTE), amount, 0, 59));
                break;
            case SECOND:
                set(SECOND, wrap(internalGet(SECOND), amount, 0, 59));
                break;
            default:
                set(MILLISECOND, wrap(internalGet(MILLISECOND), amount, 0, 999));
                break;
        }
        complete();
    }

    private void rollWeekOfYear(long year, int amount) {
        int week = internalGet(WEEK_OF_YEAR);
        int month = internalGet(MONTH);
        long day = currentDay();
        long start = yearStart(year);
        long end = yearStart(year + 1) - 1;
        int max = weekOfYear(year, end) == 1 ? weekNumber(start, end - 7) : weekNumber(start, end);
        if (week == 1 && month == DECEMBER) {
            week = max + 1;
        } else if (week >= 52 && month == JANUARY) {
            week = 0;
        }
        int min = 1;
        // the first and last weeks count only when they hold this day of week inside the year;
        // a day in next year's week 1 counts as one week past the last
        if (day - 7L * (week - 1) < start) {
            min = 2;
        }
        if (week > max) {
            max = week;
        } else if (day + 7L * (max - week) > end) {
            max--;
        }
        int target = wrap(Math.max(min, Math.min(max, week)), amount, min, max);
        setDay(day + 7L * (target - week));
    }

    private static int wrap(int value, int amount, int min, int max) {
        int range = max - min + 1;
        return min + (int) CalendarDays.floorMod((long) value - min + amount, range);
    }

    private long currentDay() {
        long local = time + internalGet(ZONE_OFFSET) + internalGet(DST_OFFSET);
        return CalendarDays.floorDiv(local, DAY);
    }

    /** Moves to another day at the same wall-clock time. */
    private void setDay(long day) {
        long[] ymd = date(day);
        set(ERA, ymd[0] > 0 ? AD : BC);
        set(YEAR, (int) (ymd[0] > 0 ? ymd[0] : 1 - ymd[0]));
        set(MONTH, (int) ymd[1] - 1);
        set(DAY_OF_MONTH, (int) ymd[2]);
        complete();
    }

    // ---- limits ----

    public int getMinimum(int field) {
        return MINIMUM[field];
    }

    public int getMaximum(int field) {
        return MAXIMUM[field];
    }

    public int getGreatestMinimum(int field) {
        return MINIMUM[field];
    }

    public int getLeastMaximum(int field) {
        return LEAST_MAXIMUM[field];
    }

    public int getActualMinimum(int field) {
        return getMinimum(field);
    }

    public int getActualMaximum(int field) {
        complete();
        long year = gregorianYear();
        switch (field) {
            case YEAR:
                return internalGet(ERA) == BC ? 292269055 : MAXIMUM[YEAR];
            case WEEK_OF_YEAR: {
                long end = yearStart(year + 1) - 1;
                return weekOfYear(year, end) == 1 ? weekNumber(yearStart(year), end - 7)
                        : weekNumber(yearStart(year), end);
            }
            case WEEK_OF_MONTH: {
                long monthStart = monthStart(year, internalGet(MONTH) + 1);
                return weekNumber(monthStart, nextMonthStart(year, internalGet(MONTH) + 1) - 1);
            }
            case DAY_OF_MONTH: {
                int month = internalGet(MONTH) + 1;
                return (int) date(nextMonthStart(year, month) - 1)[2];
            }
            case DAY_OF_YEAR:
                return (int) (yearStart(year + 1) - yearStart(year));
            case DAY_OF_WEEK_IN_MONTH: {
                int month = internalGet(MONTH) + 1;
                int days = (int) (nextMonthStart(year, month) - monthStart(year, month));
                return (days - 1) / 7 + 1;
            }
            default:
                return getMaximum(field);
        }
    }

    public boolean equals(Object obj) {
        return obj instanceof GregorianCalendar && super.equals(obj)
                && gregorianCutover == ((GregorianCalendar) obj).gregorianCutover;
    }

    public int hashCode() {
        return super.hashCode() ^ (int) cutoverDay;
    }

    public Object clone() {
        return super.clone();
    }

    private void readObject(ObjectInputStream stream) throws IOException, ClassNotFoundException {
        stream.defaultReadObject();
        setCutover(gregorianCutover);
    }
}
