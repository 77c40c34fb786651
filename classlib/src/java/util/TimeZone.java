/*
 * A time zone: an offset from UTC, possibly changing with daylight-saving time. Zones by
 * region come from the system's compiled time-zone files (TzdataZone), read on first use of
 * each id; "GMT", "UTC" and custom "GMT+hh:mm" ids need no files. The default zone is read
 * from "user.timezone" on first use. getTimeZone and getDefault hand out copies.
 */
package java.util;

import java.io.Serializable;

import norq.util.CalendarDays;

public abstract class TimeZone implements Serializable, Cloneable {
    static final long serialVersionUID = 3581463369166924961L;

    public static final int SHORT = 0;
    public static final int LONG = 1;

    private static final int MILLIS_PER_HOUR = 3600000;

    /** The serial field. */
    private String ID;

    private static TimeZone defaultZone;
    /** Zones already made, by the id asked for; null values stand for unknown ids. */
    private static HashMap<String, TimeZone> zones;

    public TimeZone() {
    }

    public abstract int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds);

    public int getOffset(long date) {
        if (inDaylightTime(new Date(date))) {
            return getRawOffset() + getDSTSavings();
        }
        return getRawOffset();
    }

    public abstract void setRawOffset(int offsetMillis);

    public abstract int getRawOffset();

    public String getID() {
        return ID;
    }

    public void setID(String ID) {
        if (ID == null) {
            throw new NullPointerException();
        }
        this.ID = ID;
    }

    public final String getDisplayName() {
        return getDisplayName(false, LONG, Locale.getDefault());
    }

    public final String getDisplayName(Locale locale) {
        return getDisplayName(false, LONG, locale);
    }

    public final String getDisplayName(boolean daylight, int style) {
        return getDisplayName(daylight, style, Locale.getDefault());
    }

    /**
     * The English name of standard or daylight time, long ("Eastern Standard Time") or short
     * ("EST"); "GMT-05:00" and the like where no name is known.
     */
    public String getDisplayName(boolean daylight, int style, Locale locale) {
        if (style != SHORT && style != LONG) {
            throw new IllegalArgumentException("Illegal style: " + style);
        }
        if (locale == null) {
            throw new NullPointerException();
        }
        String standard = abbreviation(false);
        if (standard == null) {
            standard = ZoneNames.abbreviation(ID, false);
        }
        String name = standard;
        if (daylight) {
            name = abbreviation(true);
            if (name == null && standard != null) {
                name = standard.endsWith("ST") ? standard.substring(0, standard.length() - 2) + "DT" : standard;
            }
        }
        if (name != null) {
            if (style == SHORT) {
                return name;
            }
            // Where daylight time has no name of its own (none, or the standard one as with SAST),
            // its long name is made from the standard one.
            String longName = daylight && name.equals(standard) ? null : ZoneNames.longName(ID, name);
            if (longName == null && daylight && standard != null) {
                longName = ZoneNames.daylightLongName(ID, ZoneNames.longName(ID, standard));
            }
            if (longName != null) {
                return longName;
            }
        }
        int offset = getRawOffset() + (daylight ? getDSTSavings() : 0);
        return customID(offset, offset < 0);
    }

    /** The zone's own short name of standard or daylight time, or null; ZoneNames knows the rest. */
    String abbreviation(boolean daylight) {
        return null;
    }

    public int getDSTSavings() {
        return useDaylightTime() ? MILLIS_PER_HOUR : 0;
    }

    public abstract boolean useDaylightTime();

    public abstract boolean inDaylightTime(Date date);

    /** {raw offset, DST offset} in effect at a UTC instant. */
    int[] offsetsAt(long utc) {
        int raw = getRawOffset();
        return new int[] {raw, getOffset(utc) - raw};
    }

    /**
     * {raw offset, DST offset} for a local wall-clock time, for Calendar: a time skipped by a
     * change reads with the offset before it, a time repeated by one as its later reading.
     */
    int[] offsetsByWall(long wall) {
        int raw = getRawOffset();
        long days = CalendarDays.floorDiv(wall, CalendarDays.MILLIS_PER_DAY);
        long[] date = CalendarDays.gregorianDate(days);
        int era = GregorianCalendar.AD;
        long year = date[0];
        if (year <= 0) {
            era = GregorianCalendar.BC;
            year = 1 - year;
        }
        if (year > Integer.MAX_VALUE) {
            return new int[] {raw, 0};
        }
        int total = getOffset(era, (int) year, (int) date[1] - 1, (int) date[2], CalendarDays.dayOfWeek(days),
                (int) (wall - days * CalendarDays.MILLIS_PER_DAY));
        return new int[] {raw, total - raw};
    }

    public static synchronized TimeZone getTimeZone(String ID) {
        TimeZone zone = find(ID);
        return zone != null ? zone : fixed(0, "GMT");
    }

    /** A copy of the zone of an id, or null when the id is unknown. */
    static synchronized TimeZone find(String ID) {
        if (ID == null) {
            throw new NullPointerException();
        }
        if (zones == null) {
            zones = new HashMap<String, TimeZone>();
        }
        TimeZone zone = zones.get(ID);
        if (zone == null && !zones.containsKey(ID)) {
            zone = load(ID);
            zones.put(ID, zone);
        }
        return zone == null ? null : (TimeZone) zone.clone();
    }

    private static TimeZone load(String ID) {
        if (ID.equals("GMT") || ID.equals("UTC")) {
            TimeZone zone = TzdataZone.read(ID);
            return zone != null ? zone : fixed(0, ID);
        }
        if (ID.startsWith("GMT") && ID.length() > 3 && (ID.charAt(3) == '+' || ID.charAt(3) == '-')) {
            int offset = parseCustomOffset(ID, 3);
            if (offset == Integer.MIN_VALUE) {
                return null;
            }
            return fixed(offset, customID(offset, ID.charAt(3) == '-'));
        }
        String fixedShort = ZoneNames.fixedShortID(ID);
        if (fixedShort != null) {
            return fixed(parseCustomOffset(fixedShort, 3), ID);
        }
        String target = ZoneNames.shortIDTarget(ID);
        TimeZone zone = TzdataZone.read(target != null ? target : ID);
        if (zone != null) {
            zone.setID(ID);
        }
        return zone;
    }

    private static TimeZone fixed(int offset, String ID) {
        return new SimpleTimeZone(offset, ID);
    }

    /**
     * The offset in milliseconds of "+h", "+hh", "+hhmm", "+h:mm" or "+hh:mm" (hours 0-23,
     * minutes 0-59) from index at, or Integer.MIN_VALUE when malformed.
     */
    static int parseCustomOffset(String text, int at) {
        int length = text.length();
        if (at >= length) {
            return Integer.MIN_VALUE;
        }
        boolean negative = text.charAt(at) == '-';
        if (!negative && text.charAt(at) != '+') {
            return Integer.MIN_VALUE;
        }
        int i = at + 1;
        int start = i;
        int hours = 0;
        while (i < length && i - start < 4 && isDigit(text.charAt(i))) {
            hours = hours * 10 + text.charAt(i++) - '0';
        }
        int digits = i - start;
        int minutes = 0;
        if (i < length && text.charAt(i) == ':') {
            if (digits < 1 || digits > 2 || length - i != 3 || !isDigit(text.charAt(i + 1))
                    || !isDigit(text.charAt(i + 2))) {
                return Integer.MIN_VALUE;
            }
            minutes = (text.charAt(i + 1) - '0') * 10 + text.charAt(i + 2) - '0';
            i += 3;
        } else if (digits == 3 || digits == 4) {
            minutes = hours % 100;
            hours /= 100;
        } else if (digits == 0) {
            return Integer.MIN_VALUE;
        }
        if (i != length || hours > 23 || minutes > 59) {
            return Integer.MIN_VALUE;
        }
        int offset = (hours * 60 + minutes) * 60000;
        return negative ? -offset : offset;
    }

    private static boolean isDigit(char c) {
        return c >= '0' && c <= '9';
    }

    /** "GMT+hh:mm" or "GMT-hh:mm" of an offset; the sign is always there. */
    static String customID(int offset, boolean negative) {
        StringBuilder text = new StringBuilder(9).append("GMT").append(negative ? '-' : '+');
        int minutes = Math.abs(offset / 60000);
        int hours = minutes / 60;
        minutes %= 60;
        text.append((char) ('0' + hours / 10)).append((char) ('0' + hours % 10)).append(':');
        text.append((char) ('0' + minutes / 10)).append((char) ('0' + minutes % 10));
        return text.toString();
    }

    public static synchronized String[] getAvailableIDs(int rawOffset) {
        String[] all = getAvailableIDs();
        ArrayList<String> matching = new ArrayList<String>();
        for (int i = 0; i < all.length; i++) {
            TimeZone zone = find(all[i]);
            if (zone != null && zone.getRawOffset() == rawOffset) {
                matching.add(all[i]);
            }
        }
        return matching.toArray(new String[matching.size()]);
    }

    public static synchronized String[] getAvailableIDs() {
        TreeSet<String> ids = new TreeSet<String>(TzdataZone.ids());
        ids.add("GMT");
        ids.add("UTC");
        ZoneNames.addShortIDs(ids);
        return ids.toArray(new String[ids.size()]);
    }

    public static TimeZone getDefault() {
        return (TimeZone) defaultZone().clone();
    }

    private static synchronized TimeZone defaultZone() {
        if (defaultZone == null) {
            defaultZone = systemZone();
        }
        return defaultZone;
    }

    /**
     * The zone "user.timezone" names: an id, a path or id after ':', or a POSIX TZ rule; else
     * the system's /etc/localtime; else GMT. Without TZ in the environment the property holds
     * only the local zone's abbreviation, so /etc/localtime is taken first when it has that
     * abbreviation (an "EST" of New York keeps its daylight saving).
     */
    private static TimeZone systemZone() {
        String id = System.getProperty("user.timezone");
        if (id != null && id.length() > 0 && !id.equals("UTC") && !id.equals("GMT") && System.getenv("TZ") == null) {
            TzdataZone local = localZone();
            if (local != null && (id.equals(local.abbreviation(false)) || id.equals(local.abbreviation(true)))) {
                return local;
            }
        }
        if (id != null && id.length() > 0) {
            if (id.charAt(0) == ':') {
                id = id.substring(1);
            }
            TimeZone zone = id.length() > 0 && id.charAt(0) == '/' ? TzdataZone.readPath(id, id) : find(id);
            if (zone == null) {
                zone = TzdataZone.fromPosixRule(id, id);
            }
            if (zone != null) {
                return zone;
            }
        }
        TimeZone local = localZone();
        return local != null ? local : fixed(0, "GMT");
    }

    /** The system's zone, named after the zone file /etc/localtime links to when it does. */
    private static TzdataZone localZone() {
        String id = null;
        try {
            String target = new java.io.File("/etc/localtime").getCanonicalPath();
            int at = target.indexOf("/zoneinfo/");
            if (at >= 0) {
                id = target.substring(at + 10);
                if (id.startsWith("posix/") || id.startsWith("right/")) {
                    id = id.substring(6);
                }
            }
        } catch (java.io.IOException e) {
            id = null;
        }
        return TzdataZone.readPath("/etc/localtime", id);
    }

    public static synchronized void setDefault(TimeZone zone) {
        defaultZone = zone == null ? null : (TimeZone) zone.clone();
    }

    public boolean hasSameRules(TimeZone other) {
        return other != null && getRawOffset() == other.getRawOffset()
                && useDaylightTime() == other.useDaylightTime();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }
}
