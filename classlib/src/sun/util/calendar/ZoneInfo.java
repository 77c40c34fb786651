/*
 * The serial form of a region time zone, as other Java runtimes write it inside Calendar and
 * TimeZone streams. Only the id and the raw offset are used: a ZoneInfo read from a stream
 * resolves to the zone of its id (the system's zone files hold the rules), or stays a
 * fixed-offset zone when the id is unknown here. The zones this library reads from files
 * write themselves as one of these.
 */
package sun.util.calendar;

import java.util.Date;
import java.util.TimeZone;

public class ZoneInfo extends TimeZone {
    private static final long serialVersionUID = 2653134537216586139L;

    // The serial fields; the arrays are not written by this library.
    private int rawOffset;
    private int rawOffsetDiff;
    private int checksum;
    private int dstSavings;
    private long[] transitions;
    private int[] offsets;
    private int[] simpleTimeZoneParams;
    private boolean willGMTOffsetChange;

    public ZoneInfo(String id, int rawOffset, int dstSavings) {
        setID(id);
        this.rawOffset = rawOffset;
        this.dstSavings = dstSavings;
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds) {
        return rawOffset;
    }

    public int getOffset(long date) {
        return rawOffset;
    }

    public void setRawOffset(int offsetMillis) {
        rawOffset = offsetMillis;
    }

    public int getRawOffset() {
        return rawOffset;
    }

    public boolean useDaylightTime() {
        return false;
    }

    public boolean inDaylightTime(Date date) {
        return false;
    }

    private Object readResolve() {
        String id = getID();
        if (id != null) {
            TimeZone zone = TimeZone.getTimeZone(id);
            if (zone.getID().equals(id)) {
                return zone;
            }
        }
        return this;
    }
}
