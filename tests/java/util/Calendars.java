import java.util.*;

/* GregorianCalendar: fields of instants, field resolution, add and roll, lenient and strict,
 * week rules and the Julian/Gregorian cut-over. */
public class Calendars {
    static final String[] NAMES = {"ERA", "YEAR", "MONTH", "WEEK_OF_YEAR", "WEEK_OF_MONTH", "DAY_OF_MONTH",
        "DAY_OF_YEAR", "DAY_OF_WEEK", "DAY_OF_WEEK_IN_MONTH", "AM_PM", "HOUR", "HOUR_OF_DAY", "MINUTE", "SECOND",
        "MILLISECOND", "ZONE_OFFSET", "DST_OFFSET"};

    static String fields(Calendar c) {
        StringBuilder text = new StringBuilder();
        for (int f = 0; f < Calendar.FIELD_COUNT; f++) {
            text.append(f == 0 ? "" : " ").append(c.get(f));
        }
        return text.toString();
    }

    static String brief(Calendar c) {
        return String.format("%s%04d-%02d-%02d %02d:%02d:%02d.%03d %s", c.get(Calendar.ERA) == 0 ? "BC " : "",
                c.get(Calendar.YEAR), c.get(Calendar.MONTH) + 1, c.get(Calendar.DAY_OF_MONTH),
                c.get(Calendar.HOUR_OF_DAY), c.get(Calendar.MINUTE), c.get(Calendar.SECOND),
                c.get(Calendar.MILLISECOND), (c.get(Calendar.ZONE_OFFSET) + c.get(Calendar.DST_OFFSET)) / 60000);
    }

    static GregorianCalendar at(String zone, long millis) {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone(zone), Locale.US);
        c.setTimeInMillis(millis);
        return c;
    }

    public static void main(String[] args) {
        long[] instants = {0L, -1L, 951782400000L, 951868799999L, 1104537600000L, 1230768000000L,
            1356912000000L, 1458543600000L, 1478412000000L, -12219292800000L, -12219292800001L,
            -62135596800000L, -62135596800001L, -77000000000000L, 253402300799999L, 1700000000123L,
            -2208988800000L, 1483228799000L};
        String[] zones = {"UTC", "America/New_York", "Europe/Berlin", "Asia/Kolkata", "Australia/Sydney"};
        for (String zone : zones) {
            System.out.println("== " + zone);
            for (long t : instants) {
                GregorianCalendar c = at(zone, t);
                System.out.println(t + ": " + fields(c));
            }
        }

        System.out.println("== resolution");
        int[][][] sets = {
            {{Calendar.DAY_OF_WEEK, Calendar.MONDAY}},
            {{Calendar.WEEK_OF_YEAR, 10}},
            {{Calendar.DAY_OF_YEAR, 100}},
            {{Calendar.DAY_OF_WEEK_IN_MONTH, -1}},
            {{Calendar.DAY_OF_WEEK_IN_MONTH, 2}, {Calendar.DAY_OF_WEEK, Calendar.FRIDAY}},
            {{Calendar.WEEK_OF_MONTH, 1}, {Calendar.DAY_OF_WEEK, Calendar.SATURDAY}},
            {{Calendar.MONTH, 1}},
            {{Calendar.DAY_OF_WEEK, Calendar.MONDAY}, {Calendar.DAY_OF_MONTH, 20}},
            {{Calendar.DAY_OF_MONTH, 20}, {Calendar.DAY_OF_WEEK, Calendar.MONDAY}},
            {{Calendar.AM_PM, Calendar.PM}},
            {{Calendar.HOUR, 3}},
            {{Calendar.HOUR_OF_DAY, 3}, {Calendar.AM_PM, Calendar.PM}},
            {{Calendar.AM_PM, Calendar.PM}, {Calendar.HOUR_OF_DAY, 3}},
            {{Calendar.MONTH, 14}, {Calendar.DAY_OF_MONTH, 40}},
            {{Calendar.HOUR_OF_DAY, 25}, {Calendar.MINUTE, -5}},
            {{Calendar.ERA, 0}},
            {{Calendar.YEAR, 0}},
            {{Calendar.ZONE_OFFSET, 3600000}},
            {{Calendar.DST_OFFSET, 3600000}},
            {{Calendar.WEEK_OF_YEAR, 1}, {Calendar.DAY_OF_WEEK, Calendar.SUNDAY}},
            {{Calendar.WEEK_OF_YEAR, 53}},
            {{Calendar.WEEK_OF_MONTH, 0}},
        };
        for (int[][] set : sets) {
            for (int cleared = 0; cleared < 2; cleared++) {
                GregorianCalendar c = at("UTC", 1342786245678L);   // Fri 2012-07-20 12:10:45.678
                if (cleared == 1) {
                    c.clear();
                    c.set(Calendar.YEAR, 2012);
                }
                StringBuilder what = new StringBuilder(cleared == 1 ? "cleared" : "set");
                for (int[] s : set) {
                    c.set(s[0], s[1]);
                    what.append(' ').append(NAMES[s[0]]).append('=').append(s[1]);
                }
                System.out.println(what + " -> " + brief(c) + " dow=" + c.get(Calendar.DAY_OF_WEEK));
            }
        }

        System.out.println("== add and roll");
        int[] addFields = {Calendar.ERA, Calendar.YEAR, Calendar.MONTH, Calendar.WEEK_OF_YEAR, Calendar.WEEK_OF_MONTH,
            Calendar.DAY_OF_MONTH, Calendar.DAY_OF_YEAR, Calendar.DAY_OF_WEEK, Calendar.DAY_OF_WEEK_IN_MONTH,
            Calendar.AM_PM, Calendar.HOUR, Calendar.HOUR_OF_DAY, Calendar.MINUTE, Calendar.SECOND,
            Calendar.MILLISECOND};
        int[] amounts = {1, -1, 13, -40, 400};
        long[] starts = {1330516800000L /* 2012-02-29 12:00 */, 1359590400000L /* 2013-01-31 00:00 */,
            1356998399999L /* 2012-12-31 23:59:59.999 */};
        for (long start : starts) {
            for (int f : addFields) {
                StringBuilder line = new StringBuilder(NAMES[f]).append(':');
                for (int amount : amounts) {
                    if (f == Calendar.WEEK_OF_YEAR && amount == 400 && start == starts[2]) {
                        continue;   // a day of next year's first week rolled far: left out
                    }
                    GregorianCalendar c = at("UTC", start);
                    c.add(f, amount);
                    line.append(" +").append(amount).append('=').append(brief(c));
                    c = at("UTC", start);
                    c.roll(f, amount);
                    line.append(" r").append(amount).append('=').append(brief(c));
                }
                System.out.println(line);
            }
            GregorianCalendar c = at("UTC", start);
            c.roll(Calendar.MONTH, true);
            System.out.print("roll up " + brief(c));
            c.roll(Calendar.DAY_OF_MONTH, false);
            System.out.println(" roll down " + brief(c));
        }
        for (int f : new int[] {Calendar.ZONE_OFFSET, Calendar.DST_OFFSET}) {
            try {
                at("UTC", 0).add(f, 1);
            } catch (IllegalArgumentException e) {
                System.out.println("add " + NAMES[f] + ": " + e);
            }
            try {
                at("UTC", 0).roll(f, 1);
            } catch (IllegalArgumentException e) {
                System.out.println("roll " + NAMES[f] + ": " + e);
            }
        }

        System.out.println("== daylight saving");
        long[] dstStarts = {1457848800000L /* 2016-03-13 06:00 UTC */, 1478408400000L /* 2016-11-06 05:00 */};
        for (long start : dstStarts) {
            for (int f : new int[] {Calendar.HOUR_OF_DAY, Calendar.MINUTE, Calendar.DAY_OF_MONTH, Calendar.AM_PM}) {
                GregorianCalendar c = at("America/New_York", start);
                StringBuilder line = new StringBuilder(NAMES[f]).append(':').append(brief(c));
                for (int k = 0; k < 4; k++) {
                    c.add(f, f == Calendar.MINUTE ? 30 : 1);
                    line.append(" | ").append(brief(c));
                }
                System.out.println(line);
                c = at("America/New_York", start);
                c.roll(f, 1);
                System.out.println("  roll " + brief(c));
            }
        }
        int[][] walls = {{2016, 2, 13, 2, 30}, {2016, 2, 13, 2, 59}, {2016, 2, 13, 1, 59}, {2016, 2, 13, 3, 0},
            {2016, 10, 6, 1, 30}, {2016, 10, 6, 0, 59}, {2016, 10, 6, 2, 0}, {2016, 10, 6, 1, 0},
            {2016, 2, 27, 2, 30}, {2016, 9, 30, 2, 30}};
        for (String zone : new String[] {"America/New_York", "Europe/London", "Australia/Sydney", "Australia/Lord_Howe"}) {
            StringBuilder line = new StringBuilder(zone);
            for (int[] w : walls) {
                GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone(zone));
                c.clear();
                c.set(w[0], w[1], w[2], w[3], w[4]);
                line.append(' ').append(c.getTimeInMillis() / 60000 % 100000).append('/')
                        .append(c.get(Calendar.DST_OFFSET) / 60000);
            }
            System.out.println(line);
        }
        GregorianCalendar over = at("America/New_York", 1478410200000L);   // 01:30 EDT on the day it ends
        over.add(Calendar.DAY_OF_MONTH, 0);
        System.out.print("overlap " + brief(over));
        over.set(Calendar.MINUTE, 45);
        System.out.println(" set " + brief(over) + " " + over.getTimeInMillis());

        System.out.println("== strict");
        int[][] strict = {{Calendar.MONTH, 12}, {Calendar.DAY_OF_MONTH, 31}, {Calendar.DAY_OF_MONTH, 30},
            {Calendar.HOUR_OF_DAY, 24}, {Calendar.MINUTE, 60}, {Calendar.DAY_OF_YEAR, 367},
            {Calendar.DAY_OF_WEEK, 8}, {Calendar.WEEK_OF_YEAR, 54}, {Calendar.ERA, 2}, {Calendar.YEAR, 0},
            {Calendar.MILLISECOND, -1}, {Calendar.HOUR, 12}};
        for (int[] s : strict) {
            GregorianCalendar c = at("UTC", 1330516800000L);   // 2012-02-29
            c.setLenient(false);
            c.set(Calendar.MONTH, Calendar.APRIL);
            c.set(s[0], s[1]);
            try {
                System.out.println(NAMES[s[0]] + "=" + s[1] + " -> " + brief(c));
            } catch (IllegalArgumentException e) {
                System.out.println(NAMES[s[0]] + "=" + s[1] + " -> " + e.getClass().getName());
            }
        }
        GregorianCalendar feb = new GregorianCalendar(2013, Calendar.FEBRUARY, 29);
        System.out.println("lenient 2013-02-29 -> " + brief(feb) + " " + feb.isLenient());

        System.out.println("== weeks");
        Locale[] locales = {Locale.US, Locale.FRANCE, Locale.UK, Locale.GERMANY};
        long[] days = {1104537600000L /* 2005-01-01 Sat */, 1230681600000L /* 2008-12-31 */, 1262217600000L,
            1293753600000L, 1325289600000L, 1356912000000L, 1388448000000L, 1420070400000L};
        for (Locale l : locales) {
            GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("UTC"), l);
            StringBuilder line = new StringBuilder(l + " first=" + c.getFirstDayOfWeek() + " min="
                    + c.getMinimalDaysInFirstWeek() + ":");
            for (long d : days) {
                for (int k = 0; k < 3; k++) {
                    c.setTimeInMillis(d + k * 86400000L);
                    line.append(' ').append(c.get(Calendar.WEEK_OF_YEAR)).append('/').append(c.get(Calendar.WEEK_OF_MONTH));
                }
                line.append(" max=").append(c.getActualMaximum(Calendar.WEEK_OF_YEAR));
            }
            System.out.println(line);
        }
        GregorianCalendar custom = at("UTC", 1104537600000L);
        for (int first = Calendar.SUNDAY; first <= Calendar.SATURDAY; first++) {
            StringBuilder line = new StringBuilder("first " + first + ":");
            for (int min = 1; min <= 7; min++) {
                custom.setFirstDayOfWeek(first);
                custom.setMinimalDaysInFirstWeek(min);
                line.append(' ').append(custom.get(Calendar.WEEK_OF_YEAR)).append('/')
                        .append(custom.get(Calendar.WEEK_OF_MONTH)).append('/')
                        .append(custom.getActualMaximum(Calendar.WEEK_OF_MONTH)).append('/')
                        .append(custom.getActualMaximum(Calendar.WEEK_OF_YEAR));
            }
            System.out.println(line);
        }

        System.out.println("== cut-over");
        GregorianCalendar cut = new GregorianCalendar(TimeZone.getTimeZone("UTC"));
        cut.clear();
        cut.set(1582, Calendar.OCTOBER, 4);
        System.out.print("1582-10-04 " + cut.getTimeInMillis() + " ");
        cut.add(Calendar.DAY_OF_MONTH, 1);
        System.out.println("+1 day " + brief(cut) + " doy=" + cut.get(Calendar.DAY_OF_YEAR));
        cut.clear();
        cut.set(1582, Calendar.OCTOBER, 10);
        System.out.println("1582-10-10 lenient -> " + brief(cut));
        for (int field : new int[] {Calendar.DAY_OF_MONTH, Calendar.DAY_OF_YEAR, Calendar.WEEK_OF_YEAR,
                Calendar.DAY_OF_WEEK_IN_MONTH}) {
            cut.clear();
            cut.set(1582, Calendar.OCTOBER, 20);
            System.out.println(NAMES[field] + " actual " + cut.getActualMinimum(field) + ".." + cut.getActualMaximum(field)
                    + " value " + cut.get(field));
        }
        int[] years = {1500, 1582, 1600, 1700, 1900, 2000, 2100, 4, 1, -100};
        for (int y : years) {
            GregorianCalendar g = new GregorianCalendar(TimeZone.getTimeZone("UTC"));
            g.clear();
            if (y <= 0) {
                g.set(Calendar.ERA, GregorianCalendar.BC);
                g.set(Calendar.YEAR, 1 - y);
            } else {
                g.set(Calendar.YEAR, y);
            }
            g.set(Calendar.MONTH, Calendar.FEBRUARY);
            System.out.println(y + ": leap=" + g.isLeapYear(y) + " feb=" + g.getActualMaximum(Calendar.DAY_OF_MONTH)
                    + " doy=" + g.getActualMaximum(Calendar.DAY_OF_YEAR) + " weeks=" + g.getActualMaximum(Calendar.WEEK_OF_YEAR)
                    + " " + g.getTimeInMillis());
        }
        GregorianCalendar julian = new GregorianCalendar(TimeZone.getTimeZone("UTC"));
        julian.setGregorianChange(new Date(Long.MAX_VALUE));
        julian.setTimeInMillis(0);
        System.out.println("pure Julian epoch: " + brief(julian) + " leap 1900=" + julian.isLeapYear(1900) + " "
                + julian.getGregorianChange().getTime());
        GregorianCalendar gregorian = new GregorianCalendar(TimeZone.getTimeZone("UTC"));
        gregorian.setGregorianChange(new Date(Long.MIN_VALUE));
        gregorian.clear();
        gregorian.set(1000, Calendar.JANUARY, 1);
        System.out.println("pure Gregorian 1000-01-01: " + gregorian.getTimeInMillis() + " leap 1000="
                + gregorian.isLeapYear(1000));

        System.out.println("== limits");
        GregorianCalendar g = at("UTC", 0);
        for (int f = 0; f < Calendar.FIELD_COUNT; f++) {
            System.out.println(NAMES[f] + " " + g.getMinimum(f) + " " + g.getGreatestMinimum(f) + " "
                    + g.getLeastMaximum(f) + " " + g.getMaximum(f) + " " + g.getActualMinimum(f) + " "
                    + g.getActualMaximum(f));
        }

        System.out.println("== misc");
        GregorianCalendar a = new GregorianCalendar(2012, Calendar.MARCH, 4, 5, 6, 7);
        GregorianCalendar b = (GregorianCalendar) a.clone();
        System.out.println(a.equals(b) + " " + (a.hashCode() == b.hashCode()) + " " + a.compareTo(b) + " "
                + a.before(b) + " " + a.after(b));
        b.add(Calendar.SECOND, 1);
        System.out.println(a.equals(b) + " " + a.compareTo(b) + " " + a.before(b) + " " + b.after(a) + " "
                + a.before("x"));
        b.setTimeInMillis(a.getTimeInMillis());
        b.setLenient(false);
        System.out.println(a.equals(b));
        Calendar inst = Calendar.getInstance(TimeZone.getTimeZone("Asia/Tokyo"), Locale.JAPAN);
        inst.setTime(new Date(1000000000000L));
        System.out.println(brief(inst) + " " + inst.getTimeZone().getID() + " " + inst.getTime().getTime());
        Calendar cl = Calendar.getInstance();
        cl.clear();
        System.out.println("cleared " + cl.isSet(Calendar.YEAR) + " " + brief(cl) + " " + cl.isSet(Calendar.YEAR));
        cl.clear(Calendar.YEAR);
        System.out.println(cl.isSet(Calendar.YEAR) + " " + cl.get(Calendar.YEAR));
        cl.set(2000, 0, 1, 10, 20);
        cl.setTimeZone(TimeZone.getTimeZone("America/Los_Angeles"));
        System.out.println("zone change " + brief(cl) + " " + cl.getTimeInMillis());
        try {
            cl.get(17);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("get(17): ArrayIndexOutOfBoundsException");
        }
        String[] styles = {"ALL", "SHORT", "LONG"};
        for (int field : new int[] {Calendar.ERA, Calendar.MONTH, Calendar.DAY_OF_WEEK, Calendar.AM_PM, Calendar.YEAR}) {
            for (int style = 1; style <= 2; style++) {
                System.out.println(NAMES[field] + " " + styles[style] + " " + cl.getDisplayName(field, style, Locale.US)
                        + " " + new TreeMap<String, Integer>(cl.getDisplayNames(field, style, Locale.US) == null
                        ? new HashMap<String, Integer>() : cl.getDisplayNames(field, style, Locale.US)));
            }
        }
        System.out.println(new TreeMap<String, Integer>(cl.getDisplayNames(Calendar.MONTH, Calendar.ALL_STYLES, Locale.US)));
    }
}
