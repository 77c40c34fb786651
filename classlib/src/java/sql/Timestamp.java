/*
 * A point in time with nanosecond precision for SQL TIMESTAMP values. The whole seconds are
 * kept by java.util.Date; the fraction of the second, in nanoseconds, by nanos. Its text is
 * "yyyy-mm-dd hh:mm:ss.fffffffff" with trailing zeros of the fraction dropped (at least one
 * digit stays). The serialized form: the Date part, then the field nanos.
 */
package java.sql;

public class Timestamp extends java.util.Date {
    private static final long serialVersionUID = 2745179027874758501L;
    private static final String FORMAT_ERROR = "Timestamp format must be yyyy-mm-dd hh:mm:ss[.fffffffff]";

    private int nanos;

    @Deprecated
    public Timestamp(int year, int month, int date, int hour, int minute, int second, int nano) {
        super(year, month, date, hour, minute, second);
        if (nano < 0 || nano > 999999999) {
            throw new IllegalArgumentException("nanos > 999999999 or < 0");
        }
        nanos = nano;
    }

    public Timestamp(long time) {
        super(0L);
        setTime(time);
    }

    public void setTime(long time) {
        long seconds = time / 1000;
        int millis = (int) (time % 1000);
        if (millis < 0) {
            millis += 1000;
            seconds--;
        }
        super.setTime(seconds * 1000);
        nanos = millis * 1000000;
    }

    public long getTime() {
        return super.getTime() + nanos / 1000000;
    }

    /** Parses "yyyy-[m]m-[d]d hh:mm:ss[.f...]" with up to nine digits of fraction. */
    public static Timestamp valueOf(String s) {
        if (s == null) {
            throw new IllegalArgumentException("null string");
        }
        s = s.trim();
        int space = s.indexOf(' ');
        if (space < 0) {
            throw new IllegalArgumentException(FORMAT_ERROR);
        }
        String dateText = s.substring(0, space);
        String timeText = s.substring(space + 1);
        int firstDash = dateText.indexOf('-');
        int secondDash = dateText.indexOf('-', firstDash + 1);
        int firstColon = timeText.indexOf(':');
        int secondColon = timeText.indexOf(':', firstColon + 1);
        int period = timeText.indexOf('.', secondColon + 1);

        int year = 0;
        int month = 0;
        int day = 0;
        boolean parsedDate = false;
        if (firstDash > 0 && secondDash > 0 && secondDash < dateText.length() - 1) {
            String yyyy = dateText.substring(0, firstDash);
            String mm = dateText.substring(firstDash + 1, secondDash);
            String dd = dateText.substring(secondDash + 1);
            if (yyyy.length() == 4 && mm.length() >= 1 && mm.length() <= 2 && dd.length() >= 1 && dd.length() <= 2) {
                year = Integer.parseInt(yyyy);
                month = Integer.parseInt(mm);
                day = Integer.parseInt(dd);
                parsedDate = month >= 1 && month <= 12 && day >= 1 && day <= 31;
            }
        }
        if (!parsedDate) {
            throw new IllegalArgumentException(FORMAT_ERROR);
        }

        int hour;
        int minute;
        int second;
        int nano = 0;
        if (firstColon > 0 && secondColon > 0 && secondColon < timeText.length() - 1) {
            hour = Integer.parseInt(timeText.substring(0, firstColon));
            minute = Integer.parseInt(timeText.substring(firstColon + 1, secondColon));
            if (period > 0 && period < timeText.length() - 1) {
                second = Integer.parseInt(timeText.substring(secondColon + 1, period));
                int digits = timeText.length() - (period + 1);
                if (digits > 9 || !Character.isDigit(timeText.charAt(period + 1))) {
                    throw new IllegalArgumentException(FORMAT_ERROR);
                }
                nano = Integer.parseInt(timeText.substring(period + 1));
                for (int i = digits; i < 9; i++) {
                    nano *= 10;
                }
            } else if (period > 0) {
                throw new IllegalArgumentException(FORMAT_ERROR);
            } else {
                second = Integer.parseInt(timeText.substring(secondColon + 1));
            }
        } else {
            throw new IllegalArgumentException(FORMAT_ERROR);
        }
        return new Timestamp(year - 1900, month - 1, day, hour, minute, second, nano);
    }

    public String toString() {
        StringBuilder b = new StringBuilder(29);
        Date.pad(b, super.getYear() + 1900, 4);
        b.append('-');
        Date.pad(b, super.getMonth() + 1, 2);
        b.append('-');
        Date.pad(b, super.getDate(), 2);
        b.append(' ');
        Date.pad(b, super.getHours(), 2);
        b.append(':');
        Date.pad(b, super.getMinutes(), 2);
        b.append(':');
        Date.pad(b, super.getSeconds(), 2);
        b.append('.');
        if (nanos == 0) {
            b.append('0');
        } else {
            StringBuilder f = new StringBuilder(9);
            Date.pad(f, nanos, 9);
            int end = 9;
            while (f.charAt(end - 1) == '0') {
                end--;
            }
            b.append(f, 0, end);
        }
        return b.toString();
    }

    public int getNanos() {
        return nanos;
    }

    public void setNanos(int n) {
        if (n < 0 || n > 999999999) {
            throw new IllegalArgumentException("nanos > 999999999 or < 0");
        }
        nanos = n;
    }

    public boolean equals(Timestamp ts) {
        return ts != null && getTime() == ts.getTime() && nanos == ts.nanos;
    }

    public boolean equals(Object ts) {
        return ts instanceof Timestamp && equals((Timestamp) ts);
    }

    /** The hash of the time in milliseconds; the nanoseconds beyond it do not count. */
    public int hashCode() {
        long t = getTime();
        return (int) t ^ (int) (t >> 32);
    }

    public boolean before(Timestamp ts) {
        return compareTo(ts) < 0;
    }

    public boolean after(Timestamp ts) {
        return compareTo(ts) > 0;
    }

    public int compareTo(Timestamp ts) {
        long a = getTime();
        long b = ts.getTime();
        if (a != b) {
            return a < b ? -1 : 1;
        }
        return nanos < ts.nanos ? -1 : nanos > ts.nanos ? 1 : 0;
    }

    public int compareTo(java.util.Date o) {
        if (o instanceof Timestamp) {
            return compareTo((Timestamp) o);
        }
        return compareTo(new Timestamp(o.getTime()));
    }
}
