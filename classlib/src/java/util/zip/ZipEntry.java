/*
 * One entry of a ZIP file: its name and what the archive says about it. Values not known are
 * -1 (sizes, CRC-32, method, time) or null (extra field, comment). The time is kept in
 * milliseconds; archives hold it as an MS-DOS date and time (two-second steps, 1980 to 2107)
 * in the default time zone.
 */
package java.util.zip;

public class ZipEntry implements ZipConstants, Cloneable {
    public static final int STORED = 0;
    public static final int DEFLATED = 8;

    String name;
    long time = -1;
    long crc = -1;
    long size = -1;
    long csize = -1;
    int method = -1;
    int flag;        // general purpose bits as written or read
    byte[] extra;
    String comment;

    public ZipEntry(String name) {
        if (name == null) {
            throw new NullPointerException();
        }
        if (name.length() > 0xFFFF) {
            throw new IllegalArgumentException("entry name too long");
        }
        this.name = name;
    }

    public ZipEntry(ZipEntry e) {
        name = e.name;
        time = e.time;
        crc = e.crc;
        size = e.size;
        csize = e.csize;
        method = e.method;
        flag = e.flag;
        extra = e.extra;
        comment = e.comment;
    }

    public String getName() {
        return name;
    }

    public void setTime(long time) {
        this.time = time;
    }

    public long getTime() {
        return time;
    }

    public void setSize(long size) {
        if (size < 0 || size > 0xFFFFFFFFL) {
            throw new IllegalArgumentException("invalid entry size");
        }
        this.size = size;
    }

    public long getSize() {
        return size;
    }

    public long getCompressedSize() {
        return csize;
    }

    public void setCompressedSize(long csize) {
        this.csize = csize;
    }

    public void setCrc(long crc) {
        if (crc < 0 || crc > 0xFFFFFFFFL) {
            throw new IllegalArgumentException("invalid entry crc-32");
        }
        this.crc = crc;
    }

    public long getCrc() {
        return crc;
    }

    public void setMethod(int method) {
        if (method != STORED && method != DEFLATED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public int getMethod() {
        return method;
    }

    public void setExtra(byte[] extra) {
        if (extra != null && extra.length > 0xFFFF) {
            throw new IllegalArgumentException("invalid extra field length");
        }
        this.extra = extra;
    }

    public byte[] getExtra() {
        return extra;
    }

    public void setComment(String comment) {
        this.comment = comment;
    }

    public String getComment() {
        return comment;
    }

    public boolean isDirectory() {
        return name.endsWith("/");
    }

    public String toString() {
        return name;
    }

    public int hashCode() {
        return name.hashCode();
    }

    public Object clone() {
        ZipEntry copy = new ZipEntry(this);
        if (extra != null) {
            copy.extra = extra.clone();
        }
        return copy;
    }

    /** The offset of the default time zone at a time, in milliseconds. */
    private static int zoneOffset(long time) {
        return 0;
    }

    /** An MS-DOS date (high 16 bits) and time (low 16 bits) as milliseconds since 1970. */
    static long dosToJavaTime(long dos) {
        int date = (int) (dos >> 16) & 0xFFFF;
        int time = (int) dos & 0xFFFF;
        int year = ((date >> 9) & 0x7F) + 1980;
        int month = (date >> 5) & 0xF;
        int day = date & 0x1F;
        // Days since 1970-01-01 of the civil date (the proleptic Gregorian calendar).
        int y = month <= 2 ? year - 1 : year;
        int era = y / 400;
        int yearOfEra = y - era * 400;
        int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        long days = era * 146097L + dayOfEra - 719468;
        long seconds = days * 86400 + ((time >> 11) & 0x1F) * 3600 + ((time >> 5) & 0x3F) * 60 + (time & 0x1F) * 2;
        long local = seconds * 1000;
        return local - zoneOffset(local);
    }

    private static long floorDiv(long a, long b) {
        long q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    }

    /** Milliseconds since 1970 as an MS-DOS date and time; before 1980 is 1980-01-01 00:00. */
    static long javaToDosTime(long time) {
        long local = time + zoneOffset(time);
        long days = floorDiv(local, 86400000L);
        long ofDay = local - days * 86400000L;
        // The civil date of a day count (days since 1970-01-01).
        long z = days + 719468;
        long era = floorDiv(z, 146097);
        long dayOfEra = z - era * 146097;
        long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        long mp = (5 * dayOfYear + 2) / 153;
        int day = (int) (dayOfYear - (153 * mp + 2) / 5 + 1);
        int month = (int) (mp < 10 ? mp + 3 : mp - 9);
        int year = (int) (yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
        if (year < 1980) {
            return (1 << 21) | (1 << 16);
        }
        int seconds = (int) (ofDay / 1000);
        return ((long) (year - 1980) << 25) | ((long) month << 21) | ((long) day << 16)
                | ((seconds / 3600) << 11) | (((seconds / 60) % 60) << 5) | ((seconds % 60) >> 1);
    }
}
