/*
 * Day arithmetic of the Julian and proleptic Gregorian calendars for Date, Calendar and the
 * time zones. Days count from 1970-01-01 (day 0, a Thursday); months here are 1-12; every
 * division rounds toward negative infinity.
 */
package norq.util;

public final class CalendarDays {
    public static final long MILLIS_PER_DAY = 86400000L;

    private CalendarDays() {
    }

    public static long floorDiv(long a, long b) {
        long q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }

    public static long floorMod(long a, long b) {
        return a - floorDiv(a, b) * b;
    }

    public static int floorDiv(int a, int b) {
        int q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }

    public static int floorMod(int a, int b) {
        return a - floorDiv(a, b) * b;
    }

    public static boolean isGregorianLeap(long year) {
        return (year & 3) == 0 && (year % 100 != 0 || year % 400 == 0);
    }

    public static boolean isJulianLeap(long year) {
        return (year & 3) == 0;
    }

    /** Days in month (1-12) of a year. */
    public static int monthLength(long year, int month, boolean gregorian) {
        switch (month) {
            case 2:
                return (gregorian ? isGregorianLeap(year) : isJulianLeap(year)) ? 29 : 28;
            case 4:
            case 6:
            case 9:
            case 11:
                return 30;
            default:
                return 31;
        }
    }

    /** Day number of a proleptic Gregorian date (month 1-12; day may run past the month). */
    public static long gregorianDays(long year, int month, long day) {
        long y = month <= 2 ? year - 1 : year;
        long era = floorDiv(y, 400);
        long yearOfEra = y - era * 400;
        long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        return era * 146097 + dayOfEra - 719468;
    }

    /** Day number of a Julian date (month 1-12; day may run past the month). */
    public static long julianDays(long year, int month, long day) {
        long y = month <= 2 ? year - 1 : year;
        long era = floorDiv(y, 4);
        long yearOfEra = y - era * 4;
        long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        return era * 1461 + yearOfEra * 365 + dayOfYear - 719470;
    }

    /** {year, month 1-12, day of month} of a day in the proleptic Gregorian calendar. */
    public static long[] gregorianDate(long days) {
        days += 719468;
        long era = floorDiv(days, 146097);
        long dayOfEra = days - era * 146097;
        long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        return monthAndDay(yearOfEra + era * 400, dayOfYear);
    }

    /** {year, month 1-12, day of month} of a day in the Julian calendar. */
    public static long[] julianDate(long days) {
        days += 719470;
        long era = floorDiv(days, 1461);
        long dayOfEra = days - era * 1461;
        long yearOfEra = dayOfEra == 1460 ? 3 : dayOfEra / 365;
        long dayOfYear = dayOfEra - 365 * yearOfEra;
        return monthAndDay(yearOfEra + era * 4, dayOfYear);
    }

    // Years here start on March 1; dayOfYear counts from it.
    private static long[] monthAndDay(long marchYear, long dayOfYear) {
        long mp = (5 * dayOfYear + 2) / 153;
        long day = dayOfYear - (153 * mp + 2) / 5 + 1;
        long month = mp < 10 ? mp + 3 : mp - 9;
        return new long[] {marchYear + (month <= 2 ? 1 : 0), month, day};
    }

    /** 1 (Sunday) to 7 (Saturday). */
    public static int dayOfWeek(long days) {
        return (int) floorMod(days + 4, 7) + 1;
    }

    /**
     * The day of a month (1-12) that a time-zone rule names, Gregorian: dayOfWeek 0 is the
     * fixed day; week n (1-4) of the day of week, or the last one for n of 5 or -1 (-n
     * counts back from the end); onOrAfter and onOrBefore the given day otherwise.
     */
    public static long nthDayOfWeek(long year, int month, int week, int dayOfWeek) {
        if (week > 0 && week < 5) {
            long first = gregorianDays(year, month, 1);
            long offset = floorMod(dayOfWeek - dayOfWeek(first), 7);
            return first + offset + 7 * (week - 1);
        }
        long last = gregorianDays(year, month, monthLength(year, month, true));
        long back = floorMod(dayOfWeek(last) - dayOfWeek, 7);
        int fromEnd = week >= 5 ? 1 : -week;
        return last - back - 7 * (fromEnd - 1);
    }

    /** The first day of week on or after (onOrAfter) or on or before the given day. */
    public static long dayOfWeekNear(long days, int dayOfWeek, boolean onOrAfter) {
        if (onOrAfter) {
            return days + floorMod(dayOfWeek - dayOfWeek(days), 7);
        }
        return days - floorMod(dayOfWeek(days) - dayOfWeek, 7);
    }
}
