/*
 * An instant in milliseconds since 1970-01-01T00:00:00 UTC. This VM has no time zones: the
 * calendar fields of the old constructors and getters, and toString, are in UTC. The VM makes
 * Dates through (J)V and (IIIIII)V and reads getTime.
 */
package java.util;

public class Date implements java.io.Serializable, Cloneable, Comparable<Date> {
    private static final long serialVersionUID = 7523967970034938905L;
    private static final long MILLIS_PER_DAY = 86400000L;
    private static final String[] DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    private static final String[] MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
        "Nov", "Dec"};

    private transient long fastTime;

    public Date() {
        this(System.currentTimeMillis());
    }

    public Date(long date) {
        fastTime = date;
    }

    /** @deprecated the fields are UTC here: year - 1900, month 0-11, out-of-range values roll over */
    public Date(int year, int month, int date) {
        this(year, month, date, 0, 0, 0);
    }

    /** @deprecated as Date(int, int, int) */
    public Date(int year, int month, int date, int hrs, int min) {
        this(year, month, date, hrs, min, 0);
    }

    /** @deprecated as Date(int, int, int) */
    public Date(int year, int month, int date, int hrs, int min, int sec) {
        fastTime = millisOf(year + 1900, month, date, hrs, min, sec);
    }

    static long millisOf(long year, long month, long date, long hrs, long min, long sec) {
        year += floorDiv(month, 12);
        month = month - 12 * floorDiv(month, 12);
        long days = daysFromCivil(year, (int) month + 1, 1) + date - 1;
        return days * MILLIS_PER_DAY + ((hrs * 60 + min) * 60 + sec) * 1000;
    }

    private static long floorDiv(long a, long b) {
        long q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }

    /** The first day of the Gregorian calendar, 1582-10-15; days before it are Julian dates. */
    private static final long GREGORIAN_START = -141427;

    /** Days since 1970-01-01 of a date (month 1-12): Gregorian from 1582-10-15, Julian before. */
    static long daysFromCivil(long year, int month, int day) {
        long days = gregorianDays(year, month, day);
        if (days >= GREGORIAN_START) {
            return days;
        }
        long a = (14 - month) / 12;
        long y = year + 4800 - a;
        long m = month + 12 * a - 3;
        return day + (153 * m + 2) / 5 + 365 * y + floorDiv(y, 4) - 32083 - 2440588;
    }

    /** {year, month 1-12, day}: Gregorian from 1582-10-15, Julian before. */
    static long[] civilFromDays(long days) {
        if (days >= GREGORIAN_START) {
            return gregorianCivil(days);
        }
        long c = days + 2440588 + 32082;
        long d = floorDiv(4 * c + 3, 1461);
        long e = c - floorDiv(1461 * d, 4);
        long m = (5 * e + 2) / 153;
        long day = e - (153 * m + 2) / 5 + 1;
        long month = m + 3 - 12 * (m / 10);
        long year = d - 4800 + m / 10;
        return new long[] {year, month, day};
    }

    private static long gregorianDays(long year, int month, int day) {
        long y = month <= 2 ? year - 1 : year;
        long era = floorDiv(y, 400);
        long yearOfEra = y - era * 400;
        long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        return era * 146097 + dayOfEra - 719468;
    }

    private static long[] gregorianCivil(long days) {
        days += 719468;
        long era = floorDiv(days, 146097);
        long dayOfEra = days - era * 146097;
        long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        long mp = (5 * dayOfYear + 2) / 153;
        long day = dayOfYear - (153 * mp + 2) / 5 + 1;
        long month = mp < 10 ? mp + 3 : mp - 9;
        long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
        return new long[] {year, month, day};
    }

    private long days() {
        return floorDiv(fastTime, MILLIS_PER_DAY);
    }

    private long millisOfDay() {
        return fastTime - days() * MILLIS_PER_DAY;
    }

    public long getTime() {
        return fastTime;
    }

    public void setTime(long time) {
        fastTime = time;
    }

    public int getYear() {
        return (int) civilFromDays(days())[0] - 1900;
    }

    public int getMonth() {
        return (int) civilFromDays(days())[1] - 1;
    }

    public int getDate() {
        return (int) civilFromDays(days())[2];
    }

    public int getDay() {
        long shifted = days() + 4;  // 1970-01-01 was a Thursday
        return (int) (shifted - 7 * floorDiv(shifted, 7));
    }

    public int getHours() {
        return (int) (millisOfDay() / 3600000);
    }

    public int getMinutes() {
        return (int) (millisOfDay() / 60000 % 60);
    }

    public int getSeconds() {
        return (int) (millisOfDay() / 1000 % 60);
    }

    public int getTimezoneOffset() {
        return 0;
    }

    public boolean before(Date when) {
        return fastTime < when.fastTime;
    }

    public boolean after(Date when) {
        return fastTime > when.fastTime;
    }

    public boolean equals(Object obj) {
        return obj instanceof Date && ((Date) obj).fastTime == fastTime;
    }

    public int compareTo(Date other) {
        return fastTime < other.fastTime ? -1 : (fastTime == other.fastTime ? 0 : 1);
    }

    public int hashCode() {
        return (int) fastTime ^ (int) (fastTime >> 32);
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    /** "EEE MMM dd HH:mm:ss zzz yyyy", the zone always UTC. */
    public String toString() {
        long[] civil = civilFromDays(days());
        StringBuilder text = new StringBuilder(28);
        text.append(DAYS[getDay()]).append(' ').append(MONTHS[(int) civil[1] - 1]).append(' ');
        twoDigits(text, (int) civil[2]);
        text.append(' ');
        twoDigits(text, getHours());
        text.append(':');
        twoDigits(text, getMinutes());
        text.append(':');
        twoDigits(text, getSeconds());
        text.append(" UTC ").append(civil[0]);
        return text.toString();
    }

    private static void twoDigits(StringBuilder text, int value) {
        text.append((char) ('0' + value / 10)).append((char) ('0' + value % 10));
    }

    // The serialized form: the time in milliseconds, as block data.
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeLong(fastTime);
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        fastTime = s.readLong();
    }
}
