// expected: vm
// cwd: scratch
import java.io.*;
import java.util.*;

/*
 * Zone files of each TZif version read through "user.timezone" naming a file (":/path"):
 * version 1 (32-bit table only), version 2 (64-bit table and a POSIX TZ footer for instants
 * past it) and version 3 (footer times outside 0-24h), and files that are not zone files.
 * The host's runtime does not read these files, so the expected output is this VM's.
 */
public class TzifFiles {
    static ByteArrayOutputStream bytes;
    static DataOutputStream out;

    static void begin() {
        bytes = new ByteArrayOutputStream();
        out = new DataOutputStream(bytes);
    }

    static void header(char version, int timecnt, int typecnt, int charcnt) throws IOException {
        out.writeBytes("TZif");
        out.writeByte(version);
        out.write(new byte[15]);
        out.writeInt(0);   // isutcnt
        out.writeInt(0);   // isstdcnt
        out.writeInt(0);   // leapcnt
        out.writeInt(timecnt);
        out.writeInt(typecnt);
        out.writeInt(charcnt);
    }

    static void type(int utoff, boolean dst, int nameIndex) throws IOException {
        out.writeInt(utoff);
        out.writeByte(dst ? 1 : 0);
        out.writeByte(nameIndex);
    }

    static String save(String name) throws IOException {
        File file = new File(name);
        FileOutputStream stream = new FileOutputStream(file);
        stream.write(bytes.toByteArray());
        stream.close();
        return file.getAbsolutePath();
    }

    static void show(String label, String path, long[] instants) {
        System.setProperty("user.timezone", ":" + path);
        TimeZone.setDefault(null);
        TimeZone zone = TimeZone.getDefault();
        StringBuilder line = new StringBuilder(label + ": " + zone.getID().equals(path) + " raw=" + zone.getRawOffset()
                + " dst=" + zone.getDSTSavings() + " " + zone.useDaylightTime() + " "
                + zone.getDisplayName(false, TimeZone.SHORT, Locale.US) + "/"
                + zone.getDisplayName(true, TimeZone.SHORT, Locale.US));
        for (long t : instants) {
            line.append(' ').append(zone.getOffset(t) / 60000);
            if (zone.inDaylightTime(new Date(t))) {
                line.append('*');
            }
        }
        System.out.println(line);
    }

    public static void main(String[] args) throws Exception {
        // version 1: +01:00 "ONE", from 1000000000 s "TWO" (+02:00, DST), from 1100000000 s "ONE" again
        begin();
        header('\0', 2, 2, 8);
        out.writeInt(1000000000);
        out.writeInt(1100000000);
        out.writeByte(1);
        out.writeByte(0);
        type(3600, false, 0);
        type(7200, true, 4);
        out.writeBytes("ONE\0TWO\0");
        String v1 = save("v1.tzif");
        show("v1", v1, new long[] {0L, 999999999000L, 1000000000000L, 1099999999000L, 1100000000000L, 4000000000000L});

        // version 2: an empty 32-bit block, then a 64-bit table of one type and a footer rule
        // ("XST" +03:00, "XDT" +04:00 from the last Sunday of March 02:00 to the last Sunday of
        // October 03:00 local time)
        begin();
        header('2', 0, 1, 4);
        type(0, false, 0);
        out.writeBytes("LMT\0");
        header('2', 1, 1, 4);
        out.writeLong(0L);
        out.writeByte(0);
        type(10800, false, 0);
        out.writeBytes("XST\0");
        out.writeBytes("\nXST-3XDT,M3.5.0/2,M10.5.0/3\n");
        String v2 = save("v2.tzif");
        // 2031-03-29T22:59Z and 23:00Z, midsummer 2031, 2031-10-25T22:59Z and 23:00Z, a winter day
        show("v2", v2, new long[] {1000000000000L, 1932591540000L, 1932591600000L, 1941000000000L, 1950735540000L,
            1950735600000L, 1955000000000L});

        // version 3: a footer whose times lie outside the day ("<+03>-3<+04>,M3.5.0/-2,M10.5.0/26"):
        // DST from the Saturday before the last Sunday of March 22:00 to the Monday after the
        // last Sunday of October 02:00, local time
        begin();
        header('3', 0, 1, 4);
        type(0, false, 0);
        out.writeBytes("LMT\0");
        header('3', 1, 1, 4);
        out.writeLong(0L);
        out.writeByte(0);
        type(10800, false, 0);
        out.writeBytes("+03\0");
        out.writeBytes("\n<+03>-3<+04>,M3.5.0/-2,M10.5.0/26\n");
        String v3 = save("v3.tzif");
        // 2031-03-29T18:59Z and 19:00Z (Saturday 22:00 local), 2031-10-26T21:59Z and 22:00Z (Monday 02:00 local)
        show("v3", v3, new long[] {1932577140000L, 1932577200000L, 1950818340000L, 1950818400000L});

        // not zone files: the default falls back to the system's zone or GMT, never fails
        begin();
        out.writeBytes("not a zone file at all, just text");
        String junk = save("junk.tzif");
        begin();
        header('2', 5, 1, 4);
        String truncated = save("truncated.tzif");
        for (String path : new String[] {junk, truncated, new File("missing.tzif").getAbsolutePath()}) {
            System.setProperty("user.timezone", ":" + path);
            TimeZone.setDefault(null);
            System.out.println("unusable file -> " + TimeZone.getDefault().getID().equals(path));
        }
        // a POSIX rule given as the zone itself
        System.setProperty("user.timezone", "EST5EDT4,M3.2.0/2,M11.1.0/2");
        TimeZone.setDefault(null);
        TimeZone posix = TimeZone.getDefault();
        System.out.println("posix " + posix.getID() + " " + posix.getOffset(1468000000000L) / 60000 + " "
                + posix.getOffset(1700000000000L) / 60000 + " " + posix.getDisplayName(true, TimeZone.SHORT, Locale.US));
    }
}
