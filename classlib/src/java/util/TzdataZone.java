/*
 * A zone read from a compiled time-zone file (TZif versions 1 to 3, as in /usr/share/zoneinfo;
 * TZDIR names another directory): its transition table, and past the table the POSIX TZ rule
 * of the file's footer as a SimpleTimeZone. Offsets are split into raw and DST parts as
 * Calendar expects: a DST period's raw offset is that of the standard time around it, and a
 * "negative" DST (a winter time marked DST) turns into standard time with summer as DST.
 * The arrays are shared between copies and never change; setRawOffset adds a shift.
 */
package java.util;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

import norq.util.CalendarDays;

final class TzdataZone extends TimeZone {
    private static final long serialVersionUID = 3581463369166924961L;

    /** Transition instants, UTC milliseconds, ascending. */
    private long[] transitions;
    /** Per period (before transition 0, between each pair, after the last): offsets in milliseconds. */
    private int[] raw;
    private int[] dst;
    /** Past the table (null: the last period goes on). */
    private PosixZone rule;
    private String standardName;
    private String daylightName;
    /** The raw offset today, and the shift setRawOffset made. */
    private int currentRaw;
    private int shift;

    private TzdataZone() {
    }

    private static String directory() {
        String dir = System.getenv("TZDIR");
        return dir != null && dir.length() > 0 ? dir : "/usr/share/zoneinfo";
    }

    /** The zone of a region id, or null when the id is not a well-formed name of a zone file. */
    static TzdataZone read(String id) {
        if (!isSafeID(id)) {
            return null;
        }
        return readPath(directory() + "/" + id, id);
    }

    /** Ids are relative paths of letters, digits and "_+-." whose parts are never "." or "..". */
    private static boolean isSafeID(String id) {
        int length = id.length();
        if (length == 0 || length > 128 || id.charAt(0) == '/' || id.charAt(length - 1) == '/') {
            return false;
        }
        int part = 0;
        for (int i = 0; i <= length; i++) {
            char c = i < length ? id.charAt(i) : '/';
            if (c == '/') {
                String name = id.substring(part, i);
                if (name.length() == 0 || name.equals(".") || name.equals("..")) {
                    return false;
                }
                part = i + 1;
            } else if (!(c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z' || c >= '0' && c <= '9' || c == '_'
                    || c == '+' || c == '-' || c == '.')) {
                return false;
            }
        }
        return true;
    }

    /** The zone of a file, named id (or after the file's footer rule when id is null); null if unreadable. */
    static TzdataZone readPath(String path, String id) {
        byte[] data;
        try {
            File file = new File(path);
            if (!file.isFile()) {
                return null;
            }
            long size = file.length();
            if (size < 44 || size > 1 << 20) {
                return null;
            }
            data = readAll(file, (int) size);
        } catch (IOException e) {
            return null;
        } catch (SecurityException e) {
            return null;
        }
        try {
            return parse(data, id);
        } catch (RuntimeException malformed) {
            return null;
        }
    }

    private static byte[] readAll(File file, int size) throws IOException {
        InputStream in = new FileInputStream(file);
        try {
            byte[] data = new byte[size];
            int done = 0;
            while (done < size) {
                int n = in.read(data, done, size - done);
                if (n < 0) {
                    break;
                }
                done += n;
            }
            if (done < size) {
                byte[] shorter = new byte[done];
                System.arraycopy(data, 0, shorter, 0, done);
                data = shorter;
            }
            return data;
        } finally {
            in.close();
        }
    }

    private static int int32(byte[] b, int at) {
        return (b[at] & 0xff) << 24 | (b[at + 1] & 0xff) << 16 | (b[at + 2] & 0xff) << 8 | (b[at + 3] & 0xff);
    }

    private static long int64(byte[] b, int at) {
        return (long) int32(b, at) << 32 | (int32(b, at + 4) & 0xffffffffL);
    }

    private static TzdataZone parse(byte[] b, String id) {
        if (b[0] != 'T' || b[1] != 'Z' || b[2] != 'i' || b[3] != 'f') {
            return null;
        }
        int version = b[4];
        int at = 0;
        int timeSize = 4;
        if (version >= '2') {
            // skip the 32-bit block; the 64-bit one follows with its own header
            at = 44 + blockLength(b, 0, 4);
            timeSize = 8;
            if (b[at] != 'T' || b[at + 1] != 'Z' || b[at + 2] != 'i' || b[at + 3] != 'f') {
                return null;
            }
        }
        int isutcnt = int32(b, at + 20);
        int isstdcnt = int32(b, at + 24);
        int leapcnt = int32(b, at + 28);
        int timecnt = int32(b, at + 32);
        int typecnt = int32(b, at + 36);
        int charcnt = int32(b, at + 40);
        if (timecnt < 0 || typecnt <= 0 || typecnt > 256 || charcnt < 0 || timecnt > 100000) {
            return null;
        }
        int p = at + 44;
        long[] times = new long[timecnt];
        for (int i = 0; i < timecnt; i++) {
            times[i] = timeSize == 8 ? int64(b, p) : int32(b, p);
            p += timeSize;
        }
        int[] typeOf = new int[timecnt];
        for (int i = 0; i < timecnt; i++) {
            typeOf[i] = b[p++] & 0xff;
            if (typeOf[i] >= typecnt) {
                return null;
            }
        }
        int[] utoff = new int[typecnt];
        boolean[] isdst = new boolean[typecnt];
        int[] nameAt = new int[typecnt];
        for (int t = 0; t < typecnt; t++) {
            utoff[t] = int32(b, p);
            isdst[t] = b[p + 4] != 0;
            nameAt[t] = b[p + 5] & 0xff;
            p += 6;
        }
        int names = p;
        p += charcnt + leapcnt * (timeSize + 4) + isstdcnt + isutcnt;
        String footer = null;
        if (version >= '2' && p < b.length && b[p] == '\n') {
            int end = p + 1;
            while (end < b.length && b[end] != '\n') {
                end++;
            }
            footer = ascii(b, p + 1, end);
        }

        TzdataZone zone = new TzdataZone();
        zone.transitions = new long[timecnt];
        int periods = timecnt + 1;
        int[] total = new int[periods];
        boolean[] daylight = new boolean[periods];
        String[] abbreviations = new String[periods];
        for (int i = 0; i < periods; i++) {
            int type = i == 0 ? 0 : typeOf[i - 1];
            total[i] = utoff[type] * 1000;
            daylight[i] = isdst[type];
            abbreviations[i] = name(b, names, charcnt, nameAt[type]);
        }
        for (int i = 0; i < timecnt; i++) {
            zone.transitions[i] = times[i] * 1000;
        }
        splitOffsets(zone, total, daylight);
        String zoneID = id;
        if (footer != null && footer.length() > 0) {
            zone.rule = fromPosixRule(footer, id == null ? footer : id);
        }
        if (zoneID == null) {
            zoneID = zone.rule != null ? zone.rule.getID() : "GMT";
        }
        zone.setID(zoneID);
        String lastStandard = null;
        String lastDaylight = null;
        for (int i = periods - 1; i >= 0 && (lastStandard == null || lastDaylight == null); i--) {
            if (daylight[i] && lastDaylight == null) {
                lastDaylight = abbreviations[i];
            } else if (!daylight[i] && lastStandard == null) {
                lastStandard = abbreviations[i];
            }
        }
        if (zone.rule != null) {
            zone.standardName = zone.rule.standardName;
            zone.daylightName = zone.rule.daylightName != null ? zone.rule.daylightName : lastDaylight;
        } else {
            zone.standardName = lastStandard;
            zone.daylightName = lastDaylight;
        }
        zone.currentRaw = zone.offsetsAt(System.currentTimeMillis())[0];
        return zone;
    }

    private static String ascii(byte[] b, int from, int to) {
        char[] chars = new char[to - from];
        for (int i = from; i < to; i++) {
            chars[i - from] = (char) (b[i] & 0xff);
        }
        return new String(chars);
    }

    private static String name(byte[] b, int names, int charcnt, int index) {
        if (index >= charcnt) {
            return "";
        }
        int end = names + index;
        while (end < names + charcnt && b[end] != 0) {
            end++;
        }
        return ascii(b, names + index, end);
    }

    /** The length of a version 1 data block of the given time size, from its header at at. */
    private static int blockLength(byte[] b, int at, int timeSize) {
        int isutcnt = int32(b, at + 20);
        int isstdcnt = int32(b, at + 24);
        int leapcnt = int32(b, at + 28);
        int timecnt = int32(b, at + 32);
        int typecnt = int32(b, at + 36);
        int charcnt = int32(b, at + 40);
        return timecnt * (timeSize + 1) + typecnt * 6 + charcnt + leapcnt * (timeSize + 4) + isstdcnt + isutcnt;
    }

    /** Splits each period's total offset into raw and DST parts. */
    private static void splitOffsets(TzdataZone zone, int[] total, boolean[] daylight) {
        int periods = total.length;
        int[] raw = new int[periods];
        int[] dst = new int[periods];
        for (int i = 0; i < periods; i++) {
            if (!daylight[i]) {
                raw[i] = total[i];
                continue;
            }
            int standard = Integer.MIN_VALUE;
            for (int k = i - 1; k >= 0 && standard == Integer.MIN_VALUE; k--) {
                if (!daylight[k]) {
                    standard = total[k];
                }
            }
            for (int k = i + 1; k < periods && standard == Integer.MIN_VALUE; k++) {
                if (!daylight[k]) {
                    standard = total[k];
                }
            }
            if (standard == Integer.MIN_VALUE) {
                standard = total[i] - 3600000;
            }
            raw[i] = standard;
            dst[i] = total[i] - standard;
        }
        // A DST period behind standard time is the real standard time; the standard periods next
        // to it are its summer time.
        for (int i = 0; i < periods; i++) {
            if (dst[i] < 0) {
                raw[i] = total[i];
                dst[i] = 0;
                if (i > 0 && !daylight[i - 1] && total[i - 1] > total[i]) {
                    raw[i - 1] = total[i];
                    dst[i - 1] = total[i - 1] - total[i];
                }
                if (i + 1 < periods && !daylight[i + 1] && total[i + 1] > total[i]) {
                    raw[i + 1] = total[i];
                    dst[i + 1] = total[i + 1] - total[i];
                }
            }
        }
        zone.raw = raw;
        zone.dst = dst;
    }

    /** The period of a UTC instant: the number of transitions at or before it. */
    private int period(long utc) {
        int low = 0;
        int high = transitions.length;
        while (low < high) {
            int mid = (low + high) >>> 1;
            if (transitions[mid] <= utc) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        return low;
    }

    /**
     * Before 1900 every zone keeps its present raw offset, as the other Java runtimes do: local
     * mean times and the like are left out.
     */
    private static final long HISTORY_START = -2208988800000L;

    int[] offsetsAt(long utc) {
        if (utc < HISTORY_START) {
            return new int[] {currentRaw + shift, 0};
        }
        int p = period(utc);
        if (p == transitions.length && rule != null && !ruleContinuesTable()) {
            int[] offsets = rule.offsetsAt(utc - shift);
            offsets[0] += shift;
            return offsets;
        }
        return new int[] {raw[p] + shift, dst[p]};
    }

    int[] offsetsByWall(long wall) {
        if (wall - currentRaw - shift < HISTORY_START) {
            return new int[] {currentRaw + shift, 0};
        }
        // the last transition whose wall time, read with the offset after it, is not after wall
        int low = 0;
        int high = transitions.length;
        while (low < high) {
            int mid = (low + high) >>> 1;
            if (transitions[mid] + raw[mid + 1] + dst[mid + 1] + shift <= wall) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        if (low == transitions.length && rule != null && !ruleContinuesTable()) {
            int[] offsets = rule.offsetsByWall(wall - shift);
            offsets[0] += shift;
            return offsets;
        }
        return new int[] {raw[low] + shift, dst[low]};
    }

    /**
     * A footer rule without DST that gives the last period's total offset: the table's split
     * of it into raw and DST parts goes on (a zone whose standard time is marked DST).
     */
    private boolean ruleContinuesTable() {
        int last = raw.length - 1;
        return !rule.useDaylightTime() && raw[last] + dst[last] == rule.getRawOffset();
    }

    public int getOffset(long date) {
        int[] offsets = offsetsAt(date);
        return offsets[0] + offsets[1];
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds) {
        if (era != GregorianCalendar.AD && era != GregorianCalendar.BC) {
            throw new IllegalArgumentException("Illegal era " + era);
        }
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER || day < 1 || day > 31
                || dayOfWeek < Calendar.SUNDAY || dayOfWeek > Calendar.SATURDAY || milliseconds < 0
                || milliseconds >= CalendarDays.MILLIS_PER_DAY) {
            throw new IllegalArgumentException();
        }
        long y = era == GregorianCalendar.BC ? 1 - year : year;
        long local = CalendarDays.gregorianDays(y, month + 1, day) * CalendarDays.MILLIS_PER_DAY + milliseconds;
        return getOffset(local - getRawOffset());
    }

    public int getRawOffset() {
        return currentRaw + shift;
    }

    public void setRawOffset(int offsetMillis) {
        shift = offsetMillis - currentRaw;
    }

    public boolean useDaylightTime() {
        if (rule != null) {
            return rule.useDaylightTime();
        }
        int last = dst.length - 1;
        return dst[last] != 0 || (transitions.length > 0 && transitions[transitions.length - 1]
                > System.currentTimeMillis());
    }

    public int getDSTSavings() {
        if (!useDaylightTime()) {
            return 0;
        }
        if (rule != null) {
            return rule.getDSTSavings();
        }
        for (int i = dst.length - 1; i >= 0; i--) {
            if (dst[i] != 0) {
                return dst[i];
            }
        }
        return 3600000;
    }

    public boolean inDaylightTime(Date date) {
        return offsetsAt(date.getTime())[1] != 0;
    }

    String abbreviation(boolean daylight) {
        String name = daylight ? daylightName : standardName;
        if (name == null || name.length() == 0 || shift != 0) {
            return null;
        }
        for (int i = 0; i < name.length(); i++) {
            char c = name.charAt(i);
            if (!(c >= 'A' && c <= 'Z' || c >= 'a' && c <= 'z')) {
                return null;
            }
        }
        return name;
    }

    public boolean equals(Object obj) {
        return obj instanceof TzdataZone && getID().equals(((TzdataZone) obj).getID()) && hasSameRules((TzdataZone) obj);
    }

    public int hashCode() {
        return getID().hashCode() ^ getRawOffset();
    }

    public boolean hasSameRules(TimeZone other) {
        if (!(other instanceof TzdataZone)) {
            return other != null && transitions.length == 0 && rule == null && getRawOffset() == other.getRawOffset()
                    && !other.useDaylightTime();
        }
        TzdataZone that = (TzdataZone) other;
        return shift == that.shift && Arrays.equals(transitions, that.transitions) && Arrays.equals(raw, that.raw)
                && Arrays.equals(dst, that.dst)
                && (rule == null ? that.rule == null : that.rule != null && rule.hasSameRules(that.rule));
    }

    /** A stream holds the zone's serial stand-in, which reads back as the zone of its id. */
    private Object writeReplace() {
        return new sun.util.calendar.ZoneInfo(getID(), getRawOffset(), getDSTSavings());
    }

    // ---- the ids of the zone files ----

    /** The zone and link names of the directory's tzdata.zi index, or its TZif files when it has none. */
    static List<String> ids() {
        ArrayList<String> ids = new ArrayList<String>();
        String dir = directory();
        File index = new File(dir, "tzdata.zi");
        if (index.isFile()) {
            try {
                byte[] text = readAll(index, (int) Math.min(index.length(), 1 << 22));
                int line = 0;
                while (line < text.length) {
                    int end = line;
                    while (end < text.length && text[end] != '\n') {
                        end++;
                    }
                    if (end - line > 2 && (text[line] == 'Z' || text[line] == 'L') && text[line + 1] == ' ') {
                        String[] words = ascii(text, line, end).split(" ");
                        String id = text[line] == 'Z' ? words[1] : (words.length > 2 ? words[2] : "");
                        if (id.length() > 0 && !id.equals("Factory")) {
                            ids.add(id);
                        }
                    }
                    line = end + 1;
                }
                return ids;
            } catch (IOException e) {
                ids.clear();
            }
        }
        walk(new File(dir), "", ids, 0);
        return ids;
    }

    private static void walk(File dir, String prefix, List<String> ids, int depth) {
        String[] names = dir.list();
        if (names == null || depth > 3) {
            return;
        }
        for (int i = 0; i < names.length; i++) {
            String name = names[i];
            if (name.startsWith(".") || name.equals("posix") || name.equals("right") || name.equals("posixrules")
                    || name.equals("localtime") || name.equals("Factory")) {
                continue;
            }
            File file = new File(dir, name);
            if (file.isDirectory()) {
                walk(file, prefix + name + "/", ids, depth + 1);
            } else if (Character.isUpperCase(name.charAt(0)) && isTZif(file)) {
                ids.add(prefix + name);
            }
        }
    }

    private static boolean isTZif(File file) {
        try {
            InputStream in = new FileInputStream(file);
            try {
                byte[] magic = new byte[4];
                return in.read(magic) == 4 && magic[0] == 'T' && magic[1] == 'Z' && magic[2] == 'i' && magic[3] == 'f';
            } finally {
                in.close();
            }
        } catch (IOException e) {
            return false;
        }
    }

    // ---- POSIX TZ rules ----

    /**
     * A SimpleTimeZone of a POSIX TZ rule ("EST5EDT,M3.2.0,M11.1.0", "<+0330>-3:30",
     * "IST-1GMT0,M10.5.0,M3.5.0/1"), named id; null when the text is not such a rule. A rule
     * whose daylight time is behind its standard time is turned around.
     */
    static PosixZone fromPosixRule(String text, String id) {
        int[] at = {0};
        String stdName = posixName(text, at);
        if (stdName == null) {
            return null;
        }
        int stdOffset = posixTime(text, at, true);
        if (stdOffset == Integer.MIN_VALUE) {
            return null;
        }
        stdOffset = -stdOffset;
        if (at[0] == text.length()) {
            PosixZone zone = new PosixZone(stdOffset, id);
            zone.standardName = stdName;
            return zone;
        }
        String dstName = posixName(text, at);
        if (dstName == null) {
            return null;
        }
        int dstOffset = stdOffset + 3600000;
        if (at[0] < text.length() && text.charAt(at[0]) != ',') {
            dstOffset = posixTime(text, at, true);
            if (dstOffset == Integer.MIN_VALUE) {
                return null;
            }
            dstOffset = -dstOffset;
        }
        int[] start;
        int[] end;
        if (at[0] == text.length()) {
            // no rules given: the United States' rules
            start = new int[] {Calendar.MARCH, 2, Calendar.SUNDAY, 7200000, 0};
            end = new int[] {Calendar.NOVEMBER, 1, Calendar.SUNDAY, 7200000, 0};
        } else {
            at[0]++;
            start = posixDate(text, at);
            if (start == null || at[0] >= text.length() || text.charAt(at[0]) != ',') {
                return null;
            }
            at[0]++;
            end = posixDate(text, at);
            if (end == null || at[0] != text.length()) {
                return null;
            }
        }
        if (dstOffset == stdOffset) {
            PosixZone zone = new PosixZone(stdOffset, id);
            zone.standardName = stdName;
            return zone;
        }
        if (dstOffset < stdOffset) {
            int[] swap = start;
            start = end;
            end = swap;
            int offset = stdOffset;
            stdOffset = dstOffset;
            dstOffset = offset;
            String name = stdName;
            stdName = dstName;
            dstName = name;
        }
        PosixZone zone = new PosixZone(stdOffset, id, start[0], start[1], start[2], start[3],
                SimpleTimeZone.WALL_TIME, end[0], end[1], end[2], end[3], SimpleTimeZone.WALL_TIME,
                dstOffset - stdOffset);
        zone.standardName = stdName;
        zone.daylightName = dstName;
        return zone;
    }

    /** A zone name: three or more letters, or anything but '>' between '<' and '>'. */
    private static String posixName(String text, int[] at) {
        int i = at[0];
        int length = text.length();
        if (i < length && text.charAt(i) == '<') {
            int close = text.indexOf('>', i);
            if (close < 0) {
                return null;
            }
            at[0] = close + 1;
            return text.substring(i + 1, close);
        }
        int start = i;
        while (i < length && (text.charAt(i) >= 'A' && text.charAt(i) <= 'Z'
                || text.charAt(i) >= 'a' && text.charAt(i) <= 'z')) {
            i++;
        }
        if (i - start < 3) {
            return null;
        }
        at[0] = i;
        return text.substring(start, i);
    }

    /** [+-]hh[:mm[:ss]] in milliseconds, hours up to 167; Integer.MIN_VALUE when malformed. */
    private static int posixTime(String text, int[] at, boolean signed) {
        int i = at[0];
        int length = text.length();
        boolean negative = false;
        if (i < length && (text.charAt(i) == '+' || text.charAt(i) == '-')) {
            negative = text.charAt(i) == '-';
            i++;
        }
        int[] parts = new int[3];
        int count = 0;
        while (count < 3) {
            int start = i;
            int value = 0;
            while (i < length && isDigit(text.charAt(i)) && i - start < 3) {
                value = value * 10 + text.charAt(i++) - '0';
            }
            if (i == start) {
                return Integer.MIN_VALUE;
            }
            parts[count++] = value;
            if (i < length && text.charAt(i) == ':') {
                i++;
            } else {
                break;
            }
        }
        if (parts[0] > 167 || parts[1] > 59 || parts[2] > 59) {
            return Integer.MIN_VALUE;
        }
        at[0] = i;
        int millis = ((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 1000;
        return negative ? -millis : millis;
    }

    private static boolean isDigit(char c) {
        return c >= '0' && c <= '9';
    }

    /** {month, day, day of week, time, 0} of "Mm.w.d", "Jn" or "n", each with an optional "/time". */
    private static int[] posixDate(String text, int[] at) {
        int i = at[0];
        int length = text.length();
        int[] rule = new int[5];
        if (i < length && text.charAt(i) == 'M') {
            int[] numbers = new int[3];
            i++;
            for (int k = 0; k < 3; k++) {
                int start = i;
                while (i < length && isDigit(text.charAt(i)) && i - start < 2) {
                    numbers[k] = numbers[k] * 10 + text.charAt(i++) - '0';
                }
                if (i == start || (k < 2 && (i >= length || text.charAt(i++) != '.'))) {
                    return null;
                }
            }
            if (numbers[0] < 1 || numbers[0] > 12 || numbers[1] < 1 || numbers[1] > 5 || numbers[2] > 6) {
                return null;
            }
            rule[0] = numbers[0] - 1;
            rule[1] = numbers[1] == 5 ? -1 : numbers[1];
            rule[2] = numbers[2] + 1;
        } else {
            boolean julian = i < length && text.charAt(i) == 'J';
            if (julian) {
                i++;
            }
            int start = i;
            int day = 0;
            while (i < length && isDigit(text.charAt(i)) && i - start < 3) {
                day = day * 10 + text.charAt(i++) - '0';
            }
            if (i == start || day > 365 || (julian && day < 1)) {
                return null;
            }
            // a fixed date of a year without 29 February (the zero-based form counts it; rare)
            int dayOfYear = julian ? day - 1 : Math.min(day, 364);
            long date = CalendarDays.gregorianDays(1971, 1, 1) + dayOfYear;
            long[] monthDay = CalendarDays.gregorianDate(date);
            rule[0] = (int) monthDay[1] - 1;
            rule[1] = (int) monthDay[2];
            rule[2] = 0;
        }
        rule[3] = 7200000;
        if (i < length && text.charAt(i) == '/') {
            at[0] = i + 1;
            int time = posixTime(text, at, true);
            if (time == Integer.MIN_VALUE) {
                return null;
            }
            rule[3] = time;
            return rule;
        }
        at[0] = i;
        return rule;
    }

    /** A SimpleTimeZone made from a POSIX rule, with the rule's names of its two times. */
    static final class PosixZone extends SimpleTimeZone {
        private static final long serialVersionUID = -403250971215465050L;

        transient String standardName;
        transient String daylightName;

        PosixZone(int rawOffset, String id) {
            super(rawOffset, id);
        }

        PosixZone(int rawOffset, String id, int startMonth, int startDay, int startDayOfWeek, int startTime,
                int startTimeMode, int endMonth, int endDay, int endDayOfWeek, int endTime, int endTimeMode,
                int dstSavings) {
            super(rawOffset, id, startMonth, startDay, startDayOfWeek, startTime, startTimeMode, endMonth, endDay,
                    endDayOfWeek, endTime, endTimeMode, dstSavings, true);
        }

        String abbreviation(boolean daylight) {
            String name = daylight ? daylightName : standardName;
            if (name == null) {
                return null;
            }
            for (int i = 0; i < name.length(); i++) {
                char c = name.charAt(i);
                if (!(c >= 'A' && c <= 'Z' || c >= 'a' && c <= 'z')) {
                    return null;
                }
            }
            return name;
        }

        /** In a stream this is a plain SimpleTimeZone. */
        private Object writeReplace() {
            return plainCopy();
        }
    }
}
