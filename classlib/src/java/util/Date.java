/*
 * An instant in milliseconds since 1970-01-01T00:00:00 UTC. The deprecated calendar-field
 * constructors, getters and setters work in the default time zone through a
 * GregorianCalendar; years there count from 1900 and out-of-range values roll over. The VM
 * makes Dates through (J)V and (IIIIII)V and reads getTime.
 */
package java.util;

import norq.util.CalendarDays;

public class Date implements java.io.Serializable, Cloneable, Comparable<Date> {
    private static final long serialVersionUID = 7523967970034938905L;

    private transient long fastTime;

    public Date() {
        this(System.currentTimeMillis());
    }

    public Date(long date) {
        fastTime = date;
    }

    /** @deprecated Calendar.set(year + 1900, month, date) in the default zone */
    public Date(int year, int month, int date) {
        this(year, month, date, 0, 0, 0);
    }

    /** @deprecated as Date(int, int, int) */
    public Date(int year, int month, int date, int hrs, int min) {
        this(year, month, date, hrs, min, 0);
    }

    /** @deprecated as Date(int, int, int) */
    public Date(int year, int month, int date, int hrs, int min, int sec) {
        GregorianCalendar calendar = calendar();
        calendar.clear();
        calendar.set(year + 1900, month, date, hrs, min, sec);
        fastTime = calendar.getTimeInMillis();
    }

    /** @deprecated as parse(String) */
    public Date(String s) {
        this(parse(s));
    }

    private static GregorianCalendar calendar() {
        return new GregorianCalendar(TimeZone.getDefault(), Locale.US);
    }

    private GregorianCalendar calendarAt() {
        GregorianCalendar calendar = calendar();
        calendar.setTimeInMillis(fastTime);
        return calendar;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    /** @deprecated the instant of a UTC date (year - 1900, month 0-11), fields rolling over */
    public static long UTC(int year, int month, int date, int hrs, int min, int sec) {
        long y = year + 1900L + CalendarDays.floorDiv(month, 12);
        int m = CalendarDays.floorMod(month, 12) + 1;
        long days = CalendarDays.gregorianDays(y, m, 1);
        if (days < -141427) {
            days = CalendarDays.julianDays(y, m, 1);
        }
        days += date - 1;
        return days * CalendarDays.MILLIS_PER_DAY + ((hrs * 60L + min) * 60 + sec) * 1000;
    }

    /** Years of two digits are taken within 80 years before and 19 after this year. */
    private static int centuryStart = -1;

    /**
     * @deprecated the text forms of the old API: "Sat, 12 Aug 1995 13:30:00 GMT+0430",
     * "8/12/95 4:30 PM", "12 Aug 1995 (comment) 10:00 EDT" and the like; a zone or offset
     * makes the fields UTC, else they are local time. Throws IllegalArgumentException
     * otherwise.
     */
    public static long parse(String s) {
        if (s == null) {
            throw new IllegalArgumentException();
        }
        int year = Integer.MIN_VALUE;
        int month = -1;
        int day = -1;
        int hour = -1;
        int minute = -1;
        int second = -1;
        int offset = Integer.MIN_VALUE;   // minutes east of UTC
        int length = s.length();
        int i = 0;
        char previous = 0;
        while (i < length) {
            char c = s.charAt(i);
            if (c <= ' ' || c == ',') {
                i++;
                continue;
            }
            if (c == '(') {
                int depth = 1;
                i++;
                while (i < length && depth > 0) {
                    char inner = s.charAt(i++);
                    if (inner == '(') {
                        depth++;
                    } else if (inner == ')') {
                        depth--;
                    }
                }
                continue;
            }
            if (c >= '0' && c <= '9') {
                int start = i;
                int n = 0;
                while (i < length && s.charAt(i) >= '0' && s.charAt(i) <= '9') {
                    n = n * 10 + s.charAt(i) - '0';
                    if (n > 100000000) {
                        throw new IllegalArgumentException();
                    }
                    i++;
                }
                int digits = i - start;
                char next = i < length ? s.charAt(i) : 0;
                if ((previous == '+' || previous == '-') && year != Integer.MIN_VALUE) {
                    int minutes = n < 24 ? n * 60 : n / 100 * 60 + n % 100;
                    offset = previous == '-' ? -minutes : minutes;
                } else if (n >= 70 && (next == 0 || next <= ' ' || next == ',' || next == '/')) {
                    if (year != Integer.MIN_VALUE) {
                        throw new IllegalArgumentException();
                    }
                    year = digits <= 2 ? twoDigitYear(n) : n;
                } else if (next == ':') {
                    if (hour < 0) {
                        hour = n;
                    } else if (minute < 0) {
                        minute = n;
                    } else {
                        throw new IllegalArgumentException();
                    }
                } else if (next == '/') {
                    if (month < 0) {
                        month = n - 1;
                    } else if (day < 0) {
                        day = n;
                    } else {
                        throw new IllegalArgumentException();
                    }
                } else if (next == 0 || next <= ' ' || next == ',' || next == '-') {
                    if (hour >= 0 && minute < 0) {
                        minute = n;
                    } else if (minute >= 0 && second < 0) {
                        second = n;
                    } else if (day < 0) {
                        day = n;
                    } else if (month >= 0 && year == Integer.MIN_VALUE) {
                        year = digits <= 2 ? twoDigitYear(n) : n;
                    } else {
                        throw new IllegalArgumentException();
                    }
                } else {
                    throw new IllegalArgumentException();
                }
                previous = 0;
                continue;
            }
            if (c == '/' || c == ':' || c == '+' || c == '-') {
                previous = c;
                i++;
                continue;
            }
            if (c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z') {
                int start = i;
                while (i < length && (s.charAt(i) >= 'a' && s.charAt(i) <= 'z' || s.charAt(i) >= 'A'
                        && s.charAt(i) <= 'Z')) {
                    i++;
                }
                String word = Locale.upperAscii(s.substring(start, i));
                previous = 0;
                // the last word of the table that the text begins, at least two letters
                int match = -1;
                if (word.length() >= 2) {
                    for (int k = 0; k < WORDS.length; k++) {
                        if (WORDS[k].startsWith(word)) {
                            match = k;
                        }
                    }
                }
                if (match < 0) {
                    throw new IllegalArgumentException();
                }
                if (match < 2) {
                    if (hour < 1 || hour > 12) {
                        throw new IllegalArgumentException();
                    }
                    if (match == 1) {
                        hour = hour == 12 ? 12 : hour + 12;
                    } else if (hour == 12) {
                        hour = 0;
                    }
                } else if (match < 9) {
                    continue;   // a day of the week
                } else if (match < 21) {
                    if (month >= 0) {
                        throw new IllegalArgumentException();
                    }
                    month = match - 9;
                } else {
                    offset = ZONE_OFFSETS[match - 21];
                }
                continue;
            }
            throw new IllegalArgumentException();
        }
        if (year == Integer.MIN_VALUE || month < 0 || day < 0) {
            throw new IllegalArgumentException();
        }
        hour = Math.max(hour, 0);
        minute = Math.max(minute, 0);
        second = Math.max(second, 0);
        if (offset == Integer.MIN_VALUE) {
            return new Date(year - 1900, month, day, hour, minute, second).getTime();
        }
        return UTC(year - 1900, month, day, hour, minute, second) - offset * 60000L;
    }

    /** AM and PM, the days of the week, the months, then zone names (offsets below). */
    private static final String[] WORDS = {"AM", "PM", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY",
        "SATURDAY", "SUNDAY", "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
        "OCTOBER", "NOVEMBER", "DECEMBER", "GMT", "UT", "UTC", "EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"};
    /** Minutes east of UTC of the zone names. */
    private static final int[] ZONE_OFFSETS = {0, 0, 0, -300, -240, -360, -300, -420, -360, -480, -420};

    private static synchronized int twoDigitYear(int n) {
        if (centuryStart < 0) {
            centuryStart = calendar().get(Calendar.YEAR) - 80;
        }
        int year = centuryStart / 100 * 100 + n;
        return year < centuryStart ? year + 100 : year;
    }

    /** @deprecated Calendar.get(Calendar.YEAR) - 1900 */
    public int getYear() {
        return calendarAt().get(Calendar.YEAR) - 1900;
    }

    /** @deprecated Calendar.set(Calendar.YEAR, year + 1900) */
    public void setYear(int year) {
        setField(Calendar.YEAR, year + 1900);
    }

    /** @deprecated Calendar.get(Calendar.MONTH) */
    public int getMonth() {
        return calendarAt().get(Calendar.MONTH);
    }

    /** @deprecated Calendar.set(Calendar.MONTH, month) */
    public void setMonth(int month) {
        setField(Calendar.MONTH, month);
    }

    /** @deprecated Calendar.get(Calendar.DAY_OF_MONTH) */
    public int getDate() {
        return calendarAt().get(Calendar.DAY_OF_MONTH);
    }

    /** @deprecated Calendar.set(Calendar.DAY_OF_MONTH, date) */
    public void setDate(int date) {
        setField(Calendar.DAY_OF_MONTH, date);
    }

    /** @deprecated Calendar.get(Calendar.DAY_OF_WEEK) - 1 */
    public int getDay() {
        return calendarAt().get(Calendar.DAY_OF_WEEK) - 1;
    }

    /** @deprecated Calendar.get(Calendar.HOUR_OF_DAY) */
    public int getHours() {
        return calendarAt().get(Calendar.HOUR_OF_DAY);
    }

    /** @deprecated Calendar.set(Calendar.HOUR_OF_DAY, hours) */
    public void setHours(int hours) {
        setField(Calendar.HOUR_OF_DAY, hours);
    }

    /** @deprecated Calendar.get(Calendar.MINUTE) */
    public int getMinutes() {
        return calendarAt().get(Calendar.MINUTE);
    }

    /** @deprecated Calendar.set(Calendar.MINUTE, minutes) */
    public void setMinutes(int minutes) {
        setField(Calendar.MINUTE, minutes);
    }

    /** @deprecated Calendar.get(Calendar.SECOND) */
    public int getSeconds() {
        return calendarAt().get(Calendar.SECOND);
    }

    /** @deprecated Calendar.set(Calendar.SECOND, seconds) */
    public void setSeconds(int seconds) {
        setField(Calendar.SECOND, seconds);
    }

    private void setField(int field, int value) {
        GregorianCalendar calendar = calendarAt();
        calendar.set(field, value);
        fastTime = calendar.getTimeInMillis();
    }

    public long getTime() {
        return fastTime;
    }

    public void setTime(long time) {
        fastTime = time;
    }

    public boolean before(Date when) {
        return fastTime < when.fastTime;
    }

    public boolean after(Date when) {
        return fastTime > when.fastTime;
    }

    public boolean equals(Object obj) {
        return obj instanceof Date && ((Date) obj).getTime() == getTime();
    }

    public int compareTo(Date anotherDate) {
        long other = anotherDate.getTime();
        return fastTime < other ? -1 : (fastTime == other ? 0 : 1);
    }

    public int hashCode() {
        return (int) fastTime ^ (int) (fastTime >> 32);
    }

    /** "EEE MMM dd HH:mm:ss zzz yyyy" in the default zone. */
    public String toString() {
        GregorianCalendar c = calendarAt();
        StringBuilder text = new StringBuilder(28);
        text.append(Calendar.SHORT_WEEKDAYS[c.get(Calendar.DAY_OF_WEEK) - 1]).append(' ');
        text.append(Calendar.SHORT_MONTHS[c.get(Calendar.MONTH)]).append(' ');
        twoDigits(text, c.get(Calendar.DAY_OF_MONTH)).append(' ');
        time(text, c).append(' ');
        TimeZone zone = c.getTimeZone();
        text.append(zone.getDisplayName(c.get(Calendar.DST_OFFSET) != 0, TimeZone.SHORT, Locale.US));
        return text.append(' ').append(c.get(Calendar.YEAR)).toString();
    }

    /** @deprecated "MMM d, yyyy h:mm:ss a" in the default zone (the default locale's medium form in English) */
    public String toLocaleString() {
        GregorianCalendar c = calendarAt();
        StringBuilder text = new StringBuilder(24);
        text.append(Calendar.SHORT_MONTHS[c.get(Calendar.MONTH)]).append(' ').append(c.get(Calendar.DAY_OF_MONTH));
        text.append(", ");
        int year = c.get(Calendar.YEAR);
        for (int digits = String.valueOf(year).length(); digits < 4; digits++) {
            text.append('0');
        }
        text.append(year).append(' ');
        int hour = c.get(Calendar.HOUR);
        text.append(hour == 0 ? 12 : hour).append(':');
        twoDigits(text, c.get(Calendar.MINUTE)).append(':');
        twoDigits(text, c.get(Calendar.SECOND));
        return text.append(c.get(Calendar.AM_PM) == Calendar.AM ? " AM" : " PM").toString();
    }

    /** @deprecated "d MMM yyyy HH:mm:ss GMT" */
    public String toGMTString() {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("GMT"), Locale.US);
        c.setTimeInMillis(fastTime);
        StringBuilder text = new StringBuilder(24);
        text.append(c.get(Calendar.DAY_OF_MONTH)).append(' ').append(Calendar.SHORT_MONTHS[c.get(Calendar.MONTH)]);
        text.append(' ').append(c.get(Calendar.YEAR)).append(' ');
        return time(text, c).append(" GMT").toString();
    }

    private static StringBuilder time(StringBuilder text, Calendar c) {
        twoDigits(text, c.get(Calendar.HOUR_OF_DAY)).append(':');
        twoDigits(text, c.get(Calendar.MINUTE)).append(':');
        return twoDigits(text, c.get(Calendar.SECOND));
    }

    private static StringBuilder twoDigits(StringBuilder text, int value) {
        return text.append((char) ('0' + value / 10)).append((char) ('0' + value % 10));
    }

    /** @deprecated -(Calendar.ZONE_OFFSET + Calendar.DST_OFFSET) in minutes */
    public int getTimezoneOffset() {
        GregorianCalendar c = calendarAt();
        return -(c.get(Calendar.ZONE_OFFSET) + c.get(Calendar.DST_OFFSET)) / 60000;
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
