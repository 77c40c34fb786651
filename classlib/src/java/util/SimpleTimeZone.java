/*
 * A time zone with one raw offset and at most one yearly daylight-saving rule, in the
 * Gregorian calendar. A rule names a day (fixed, nth or last day of week, day of week on or
 * after or before a date) and a time in wall, standard or UTC time. The fields are the
 * serialized form; startDay/endDay and their days of week hold the rule as given, and the
 * decoded modes sit beside them.
 */
package java.util;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;

import norq.util.CalendarDays;

public class SimpleTimeZone extends TimeZone {
    static final long serialVersionUID = -403250971215465050L;

    public static final int WALL_TIME = 0;
    public static final int STANDARD_TIME = 1;
    public static final int UTC_TIME = 2;

    // Rule modes, as in the serialized form.
    static final int DOM_MODE = 1;
    static final int DOW_IN_MONTH_MODE = 2;
    static final int DOW_GE_DOM_MODE = 3;
    static final int DOW_LE_DOM_MODE = 4;

    private static final int MILLIS_PER_HOUR = 3600000;
    private static final int MILLIS_PER_DAY = 86400000;
    private static final byte[] MONTH_LENGTH = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    private int startMonth;
    private int startDay;
    private int startDayOfWeek;
    private int startTime;
    private int startTimeMode;
    private int endMonth;
    private int endDay;
    private int endDayOfWeek;
    private int endTime;
    private int endTimeMode;
    private int startYear;
    private int rawOffset;
    private boolean useDaylight;
    private byte[] monthLength = MONTH_LENGTH.clone();
    private int startMode;
    private int endMode;
    private int dstSavings;
    private int serialVersionOnStream = 2;

    /** Set by the zone-file reader: rule times may lie outside 0-24h (wall times past midnight). */
    private transient boolean unboundedTimes;

    public SimpleTimeZone(int rawOffset, String ID) {
        this.rawOffset = rawOffset;
        setID(ID);
        dstSavings = MILLIS_PER_HOUR;
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek,
            int startTime, int endMonth, int endDay, int endDayOfWeek, int endTime) {
        this(rawOffset, ID, startMonth, startDay, startDayOfWeek, startTime, WALL_TIME, endMonth, endDay,
                endDayOfWeek, endTime, WALL_TIME, MILLIS_PER_HOUR);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek,
            int startTime, int endMonth, int endDay, int endDayOfWeek, int endTime, int dstSavings) {
        this(rawOffset, ID, startMonth, startDay, startDayOfWeek, startTime, WALL_TIME, endMonth, endDay,
                endDayOfWeek, endTime, WALL_TIME, dstSavings);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek,
            int startTime, int startTimeMode, int endMonth, int endDay, int endDayOfWeek, int endTime,
            int endTimeMode, int dstSavings) {
        this(rawOffset, ID, startMonth, startDay, startDayOfWeek, startTime, startTimeMode, endMonth, endDay,
                endDayOfWeek, endTime, endTimeMode, dstSavings, false);
    }

    /** The zone-file reader's form: times are not limited to one day. */
    SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek,
            int startTime, int startTimeMode, int endMonth, int endDay, int endDayOfWeek, int endTime,
            int endTimeMode, int dstSavings, boolean unboundedTimes) {
        setID(ID);
        this.rawOffset = rawOffset;
        this.unboundedTimes = unboundedTimes;
        this.startMonth = startMonth;
        this.startDay = startDay;
        this.startDayOfWeek = startDayOfWeek;
        this.startTime = startTime;
        this.startTimeMode = startTimeMode;
        this.endMonth = endMonth;
        this.endDay = endDay;
        this.endDayOfWeek = endDayOfWeek;
        this.endTime = endTime;
        this.endTimeMode = endTimeMode;
        this.dstSavings = dstSavings;
        decodeRules();
        if (dstSavings <= 0) {
            throw new IllegalArgumentException("Illegal daylight saving value: " + dstSavings);
        }
    }

    /** A SimpleTimeZone (never a subclass) with this zone's id and rules. */
    SimpleTimeZone plainCopy() {
        SimpleTimeZone copy = new SimpleTimeZone(rawOffset, getID());
        copy.startMonth = startMonth;
        copy.startDay = startDay;
        copy.startDayOfWeek = startDayOfWeek;
        copy.startTime = startTime;
        copy.startTimeMode = startTimeMode;
        copy.endMonth = endMonth;
        copy.endDay = endDay;
        copy.endDayOfWeek = endDayOfWeek;
        copy.endTime = endTime;
        copy.endTimeMode = endTimeMode;
        copy.startYear = startYear;
        copy.useDaylight = useDaylight;
        copy.startMode = startMode;
        copy.endMode = endMode;
        copy.dstSavings = dstSavings;
        copy.unboundedTimes = unboundedTimes;
        return copy;
    }

    public void setStartYear(int year) {
        startYear = year;
    }

    public void setStartRule(int startMonth, int startDay, int startDayOfWeek, int startTime) {
        this.startMonth = startMonth;
        this.startDay = startDay;
        this.startDayOfWeek = startDayOfWeek;
        this.startTime = startTime;
        this.startTimeMode = WALL_TIME;
        decodeStartRule();
    }

    public void setStartRule(int startMonth, int startDay, int startTime) {
        setStartRule(startMonth, startDay, 0, startTime);
    }

    public void setStartRule(int startMonth, int startDay, int startDayOfWeek, int startTime, boolean after) {
        if (after) {
            setStartRule(startMonth, startDay, -startDayOfWeek, startTime);
        } else {
            setStartRule(startMonth, -startDay, -startDayOfWeek, startTime);
        }
    }

    public void setEndRule(int endMonth, int endDay, int endDayOfWeek, int endTime) {
        this.endMonth = endMonth;
        this.endDay = endDay;
        this.endDayOfWeek = endDayOfWeek;
        this.endTime = endTime;
        this.endTimeMode = WALL_TIME;
        decodeEndRule();
    }

    public void setEndRule(int endMonth, int endDay, int endTime) {
        setEndRule(endMonth, endDay, 0, endTime);
    }

    public void setEndRule(int endMonth, int endDay, int endDayOfWeek, int endTime, boolean after) {
        if (after) {
            setEndRule(endMonth, endDay, -endDayOfWeek, endTime);
        } else {
            setEndRule(endMonth, -endDay, -endDayOfWeek, endTime);
        }
    }

    private void decodeRules() {
        decodeStartRule();
        decodeEndRule();
    }

    private void decodeStartRule() {
        useDaylight = startDay != 0 && endDay != 0;
        if (startDay != 0) {
            startMode = decode("start", startMonth, startDay, startDayOfWeek, startTime, startTimeMode);
            if (startMode == DOW_IN_MONTH_MODE || startMode == DOM_MODE) {
                // stored as given
            } else if (startDay < 0) {
                startDay = -startDay;
            }
            if (startDayOfWeek < 0) {
                startDayOfWeek = -startDayOfWeek;
            }
        }
    }

    private void decodeEndRule() {
        useDaylight = startDay != 0 && endDay != 0;
        if (endDay != 0) {
            endMode = decode("end", endMonth, endDay, endDayOfWeek, endTime, endTimeMode);
            if (endMode == DOW_LE_DOM_MODE && endDay < 0) {
                endDay = -endDay;
            }
            if (endDayOfWeek < 0) {
                endDayOfWeek = -endDayOfWeek;
            }
        }
    }

    /** Checks one rule and returns its mode. */
    private int decode(String which, int month, int day, int dayOfWeek, int time, int timeMode) {
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER) {
            throw new IllegalArgumentException("Illegal " + which + " month " + month);
        }
        if (!unboundedTimes && (time < 0 || time > MILLIS_PER_DAY)) {
            throw new IllegalArgumentException("Illegal " + which + " time " + time);
        }
        if (timeMode < WALL_TIME || timeMode > UTC_TIME) {
            throw new IllegalArgumentException("Illegal " + which + " time mode " + timeMode);
        }
        int mode;
        if (dayOfWeek == 0) {
            mode = DOM_MODE;
        } else {
            if (dayOfWeek > 0) {
                mode = DOW_IN_MONTH_MODE;
            } else {
                dayOfWeek = -dayOfWeek;
                if (day > 0) {
                    mode = DOW_GE_DOM_MODE;
                } else {
                    day = -day;
                    mode = DOW_LE_DOM_MODE;
                }
            }
            if (dayOfWeek > Calendar.SATURDAY) {
                throw new IllegalArgumentException("Illegal " + which + " day of week " + dayOfWeek);
            }
        }
        if (mode == DOW_IN_MONTH_MODE) {
            if (day < -5 || day > 5) {
                throw new IllegalArgumentException("Illegal " + which + " day of week in month " + day);
            }
        } else if (day < 1 || day > MONTH_LENGTH[month]) {
            throw new IllegalArgumentException("Illegal " + which + " day " + day);
        }
        return mode;
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int millis) {
        if (era != GregorianCalendar.AD && era != GregorianCalendar.BC) {
            throw new IllegalArgumentException("Illegal era " + era);
        }
        int gregorianYear = era == GregorianCalendar.BC ? 1 - year : year;
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER || dayOfWeek < Calendar.SUNDAY
                || dayOfWeek > Calendar.SATURDAY || millis < 0 || millis >= MILLIS_PER_DAY || day < 1
                || day > CalendarDays.monthLength(gregorianYear, month + 1, true)) {
            throw new IllegalArgumentException();
        }
        if (!useDaylight || gregorianYear < startYear) {
            return rawOffset;
        }
        long standard = CalendarDays.gregorianDays(gregorianYear, month + 1, day) * MILLIS_PER_DAY + millis;
        return inDaylight(standard, gregorianYear, 0) ? rawOffset + dstSavings : rawOffset;
    }

    public int getOffset(long date) {
        return useDaylight && inDaylightAt(date) ? rawOffset + dstSavings : rawOffset;
    }

    /** Whether DST is in effect at a UTC instant. */
    private boolean inDaylightAt(long utc) {
        long standard = utc + rawOffset;
        long year = CalendarDays.gregorianDate(CalendarDays.floorDiv(standard, CalendarDays.MILLIS_PER_DAY))[0];
        if (year < startYear) {
            return false;
        }
        return inDaylight(standard, year, 0);
    }

    /**
     * DST at a local time of the given year, checked against that year's rules: standard time
     * with startShift 0, wall time with startShift the savings (the spring gap is not DST).
     */
    private boolean inDaylight(long standard, long year, int startShift) {
        long start = transition(year, startMonth, startDay, startDayOfWeek, startMode, startTime, startTimeMode, false)
                + startShift;
        long end = transition(year, endMonth, endDay, endDayOfWeek, endMode, endTime, endTimeMode, true);
        if (start <= end) {
            return standard >= start && standard < end;
        }
        return standard >= start || standard < end;
    }

    /** The local standard time of a rule's transition in a year. */
    private long transition(long year, int month, int day, int dayOfWeek, int mode, int time, int timeMode,
            boolean endsDaylight) {
        long days = ruleDay(year, month + 1, day, dayOfWeek, mode);
        long millis = days * MILLIS_PER_DAY + time;
        if (timeMode == UTC_TIME) {
            millis += rawOffset;
        } else if (timeMode == WALL_TIME && endsDaylight) {
            millis -= dstSavings;
        }
        return millis;
    }

    static long ruleDay(long year, int month, int day, int dayOfWeek, int mode) {
        switch (mode) {
            case DOM_MODE:
                return CalendarDays.gregorianDays(year, month, day);
            case DOW_IN_MONTH_MODE:
                return CalendarDays.nthDayOfWeek(year, month, day, dayOfWeek);
            case DOW_GE_DOM_MODE:
                return CalendarDays.dayOfWeekNear(CalendarDays.gregorianDays(year, month, day), dayOfWeek, true);
            default:
                return CalendarDays.dayOfWeekNear(CalendarDays.gregorianDays(year, month, day), dayOfWeek, false);
        }
    }

    /**
     * The DST offset at a local wall-clock time: a time in the spring gap reads as standard
     * time, and one in the autumn overlap as the later, standard reading.
     */
    int daylightByWall(long wall) {
        if (!useDaylight) {
            return 0;
        }
        long year = CalendarDays.gregorianDate(CalendarDays.floorDiv(wall, CalendarDays.MILLIS_PER_DAY))[0];
        if (year < startYear) {
            return 0;
        }
        return inDaylight(wall, year, dstSavings) ? dstSavings : 0;
    }

    int[] offsetsByWall(long wall) {
        return new int[] {rawOffset, daylightByWall(wall)};
    }

    int[] offsetsAt(long utc) {
        return new int[] {rawOffset, useDaylight && inDaylightAt(utc) ? dstSavings : 0};
    }

    public int getRawOffset() {
        return rawOffset;
    }

    public void setRawOffset(int offsetMillis) {
        rawOffset = offsetMillis;
    }

    public void setDSTSavings(int millisSavedDuringDST) {
        if (millisSavedDuringDST <= 0) {
            throw new IllegalArgumentException("Illegal daylight saving value: " + millisSavedDuringDST);
        }
        dstSavings = millisSavedDuringDST;
    }

    public int getDSTSavings() {
        return useDaylight ? dstSavings : 0;
    }

    public boolean useDaylightTime() {
        return useDaylight;
    }

    public boolean inDaylightTime(Date date) {
        return useDaylight && inDaylightAt(date.getTime());
    }

    public Object clone() {
        SimpleTimeZone copy = (SimpleTimeZone) super.clone();
        copy.monthLength = monthLength.clone();
        return copy;
    }

    public synchronized int hashCode() {
        return startMonth ^ startDay ^ startDayOfWeek ^ startTime ^ endMonth ^ endDay ^ endDayOfWeek ^ endTime
                ^ rawOffset;
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof SimpleTimeZone)) {
            return false;
        }
        SimpleTimeZone that = (SimpleTimeZone) obj;
        return getID().equals(that.getID()) && hasSameRules(that);
    }

    public boolean hasSameRules(TimeZone other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof SimpleTimeZone)) {
            return false;
        }
        SimpleTimeZone that = (SimpleTimeZone) other;
        if (rawOffset != that.rawOffset || useDaylight != that.useDaylight) {
            return false;
        }
        if (!useDaylight) {
            return true;
        }
        return dstSavings == that.dstSavings && startMode == that.startMode && startMonth == that.startMonth
                && startDay == that.startDay && startDayOfWeek == that.startDayOfWeek
                && startTime == that.startTime && startTimeMode == that.startTimeMode
                && endMode == that.endMode && endMonth == that.endMonth && endDay == that.endDay
                && endDayOfWeek == that.endDayOfWeek && endTime == that.endTime
                && endTimeMode == that.endTimeMode && startYear == that.startYear;
    }

    public String toString() {
        return getClass().getName() + "[id=" + getID() + ",offset=" + rawOffset + ",dstSavings=" + dstSavings
                + ",useDaylight=" + useDaylight + ",startYear=" + startYear + ",startMode=" + startMode
                + ",startMonth=" + startMonth + ",startDay=" + startDay + ",startDayOfWeek=" + startDayOfWeek
                + ",startTime=" + startTime + ",startTimeMode=" + startTimeMode + ",endMode=" + endMode
                + ",endMonth=" + endMonth + ",endDay=" + endDay + ",endDayOfWeek=" + endDayOfWeek
                + ",endTime=" + endTime + ",endTimeMode=" + endTimeMode + ']';
    }

    /*
     * The stream holds the rules twice: the serial fields in a form every reader knows (each
     * rule as an nth day of week at a wall time), then as optional data a byte array (its
     * length first, 6) with the true startDay, startDayOfWeek, endDay, endDayOfWeek,
     * startTimeMode and endTimeMode, and an int array with the true startTime and endTime.
     */
    private void writeObject(ObjectOutputStream stream) throws IOException {
        byte[] rules = {(byte) startDay, (byte) startDayOfWeek, (byte) endDay, (byte) endDayOfWeek,
            (byte) startTimeMode, (byte) endTimeMode};
        int[] times = {startTime, endTime};
        int savedStartDay = startDay;
        int savedStartDayOfWeek = startDayOfWeek;
        int savedEndDay = endDay;
        int savedEndDayOfWeek = endDayOfWeek;
        int savedStartTime = startTime;
        int savedEndTime = endTime;
        if (useDaylight) {
            int[] start = approximateRule(startMode, startDay, startDayOfWeek);
            startDay = start[0];
            startDayOfWeek = start[1];
            int[] end = approximateRule(endMode, endDay, endDayOfWeek);
            endDay = end[0];
            endDayOfWeek = end[1];
            // wall times: standard time before the start, daylight time before the end
            if (startTimeMode == UTC_TIME) {
                startTime += rawOffset;
            }
            if (endTimeMode == UTC_TIME) {
                endTime += rawOffset + dstSavings;
            } else if (endTimeMode == STANDARD_TIME) {
                endTime += dstSavings;
            }
            startTime = (int) CalendarDays.floorMod(startTime, MILLIS_PER_DAY);
            endTime = (int) CalendarDays.floorMod(endTime, MILLIS_PER_DAY);
        }
        try {
            stream.defaultWriteObject();
        } finally {
            startDay = savedStartDay;
            startDayOfWeek = savedStartDayOfWeek;
            endDay = savedEndDay;
            endDayOfWeek = savedEndDayOfWeek;
            startTime = savedStartTime;
            endTime = savedEndTime;
        }
        stream.writeInt(rules.length);
        stream.write(rules);
        stream.writeObject(times);
    }

    /** {day, day of week} of the nearest nth-day-of-week rule. */
    private static int[] approximateRule(int mode, int day, int dayOfWeek) {
        switch (mode) {
            case DOM_MODE:
                return new int[] {1 + (day - 1) / 7, Calendar.SUNDAY};
            case DOW_GE_DOM_MODE:
                return new int[] {day == 1 ? 1 : 1 + day / 7, dayOfWeek};
            case DOW_LE_DOM_MODE:
                return new int[] {day >= 30 ? -1 : 1 + day / 7, dayOfWeek};
            default:
                return new int[] {day, dayOfWeek};
        }
    }

    private void readObject(ObjectInputStream stream) throws IOException, ClassNotFoundException {
        stream.defaultReadObject();
        if (serialVersionOnStream < 1) {
            // the oldest form: nth day of week rules only, one-hour savings
            startMode = DOW_IN_MONTH_MODE;
            endMode = DOW_IN_MONTH_MODE;
            dstSavings = MILLIS_PER_HOUR;
        } else {
            int length = stream.readInt();
            if (length < 0 || length > 64) {
                throw new java.io.InvalidObjectException("Illegal rule length: " + length);
            }
            byte[] rules = new byte[length];
            stream.readFully(rules);
            if (length >= 4) {
                startDay = rules[0];
                startDayOfWeek = rules[1];
                endDay = rules[2];
                endDayOfWeek = rules[3];
            }
            if (length >= 6) {
                startTimeMode = rules[4];
                endTimeMode = rules[5];
            }
            if (serialVersionOnStream >= 2) {
                int[] times = (int[]) stream.readObject();
                if (times != null && times.length >= 2) {
                    startTime = times[0];
                    endTime = times[1];
                }
            }
        }
        if (serialVersionOnStream < 2) {
            startTimeMode = WALL_TIME;
            endTimeMode = WALL_TIME;
        }
        if (monthLength == null) {
            monthLength = MONTH_LENGTH.clone();
        }
        serialVersionOnStream = 2;
    }
}
