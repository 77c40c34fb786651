import java.io.*;
import java.util.*;

/* TimeZone and SimpleTimeZone: offsets of a table of zones and instants (the system's zone
 * files, their footer rules past the table), ids, DST rules, names and errors. */
public class TimeZones {
    public static void main(String[] args) throws Exception {
        String[] ids = {"UTC", "GMT", "America/New_York", "America/Los_Angeles", "America/Sao_Paulo",
            "America/St_Johns", "Europe/London", "Europe/Berlin", "Europe/Dublin", "Europe/Moscow", "Asia/Kolkata",
            "Asia/Kathmandu", "Asia/Tokyo", "Asia/Gaza", "Australia/Sydney", "Australia/Lord_Howe",
            "Pacific/Apia", "Pacific/Chatham", "Africa/Casablanca", "America/Godthab", "Etc/GMT+5", "EST", "PST",
            "JST", "GMT+5", "GMT-08:30", "GMT+0130", "Nowhere/Else"};
        long[] instants = {-9000000000000L, -2208988800001L, -1000000000000L, 0L, 946684800000L,
            1109500000000L, 1300000000000L, 1458000000000L, 1478000000000L, 1700000000000L, 2000000000000L,
            2147483647000L, 2147483648000L, 4000000000000L, 7000000000000L};
        for (String id : ids) {
            TimeZone zone = TimeZone.getTimeZone(id);
            StringBuilder line = new StringBuilder(id).append(" -> ").append(zone.getID()).append(" raw=")
                    .append(zone.getRawOffset()).append(" dst=").append(zone.getDSTSavings()).append(' ')
                    .append(zone.useDaylightTime()).append(':');
            for (long t : instants) {
                line.append(' ').append(zone.getOffset(t) / 1000);
                if (zone.inDaylightTime(new Date(t))) {
                    line.append('*');
                }
            }
            System.out.println(line);
        }
        String[] custom = {"GMT+0", "GMT-0", "GMT+23:59", "GMT+24:00", "GMT+1:5", "GMT+12345", "GMT+", "GMT5",
            "gmt+5", "GMT+05:60", "GMT-123", "GMT+0930", "UTC+5"};
        for (String id : custom) {
            TimeZone zone = TimeZone.getTimeZone(id);
            System.out.println(id + " -> " + zone.getID() + " " + zone.getRawOffset());
        }
        try {
            TimeZone.getTimeZone((String) null);
        } catch (NullPointerException e) {
            System.out.println("null id: NullPointerException");
        }

        String[] named = {"America/New_York", "Europe/Berlin", "Asia/Tokyo", "UTC", "GMT", "GMT+03:00", "Asia/Kolkata"};
        for (String id : named) {
            TimeZone zone = TimeZone.getTimeZone(id);
            System.out.println(id + ": " + zone.getDisplayName(false, TimeZone.SHORT, Locale.US) + " | "
                    + zone.getDisplayName(true, TimeZone.SHORT, Locale.US) + " | " + zone.getDisplayName(Locale.US)
                    + " | " + zone.getDisplayName(true, TimeZone.LONG, Locale.US));
        }

        List<String> available = Arrays.asList(TimeZone.getAvailableIDs());
        System.out.println(available.contains("America/New_York") + " " + available.contains("Europe/Paris") + " "
                + available.contains("UTC") + " " + available.contains("PST") + " " + available.contains("Nowhere"));
        List<String> atFive = Arrays.asList(TimeZone.getAvailableIDs(-5 * 3600000));
        System.out.println(atFive.contains("America/New_York") + " " + atFive.contains("EST") + " "
                + atFive.contains("Europe/Paris"));

        TimeZone a = TimeZone.getTimeZone("America/New_York");
        TimeZone b = TimeZone.getTimeZone("America/New_York");
        System.out.println(a.equals(b) + " " + a.hasSameRules(b) + " " + (a == b) + " "
                + a.hasSameRules(TimeZone.getTimeZone("America/Toronto")) + " "
                + a.hasSameRules(TimeZone.getTimeZone("America/Chicago")) + " " + a.hasSameRules(null));
        TimeZone shifted = (TimeZone) a.clone();
        shifted.setRawOffset(-4 * 3600000);
        System.out.println(shifted.getRawOffset() + " " + shifted.getOffset(1700000000000L) + " "
                + shifted.getOffset(1690000000000L) + " " + a.getRawOffset() + " " + shifted.hasSameRules(a));
        shifted.setID("Mine");
        System.out.println(shifted.getID() + " " + TimeZone.getTimeZone("America/New_York").getID());
        System.out.println("era form " + a.getOffset(GregorianCalendar.AD, 2016, Calendar.JULY, 4, Calendar.MONDAY, 43200000)
                + " " + a.getOffset(GregorianCalendar.AD, 2016, Calendar.JANUARY, 4, Calendar.MONDAY, 0));

        System.out.println("default " + TimeZone.getDefault().getID());
        TimeZone.setDefault(TimeZone.getTimeZone("Asia/Tokyo"));
        System.out.println("default " + TimeZone.getDefault().getID() + " " + new GregorianCalendar().getTimeZone().getID());
        TimeZone.setDefault(null);
        System.out.println("default " + TimeZone.getDefault().getID());

        System.out.println("== SimpleTimeZone");
        SimpleTimeZone us = new SimpleTimeZone(-5 * 3600000, "US-Eastern", Calendar.MARCH, 2, Calendar.SUNDAY, 7200000,
                Calendar.NOVEMBER, 1, Calendar.SUNDAY, 7200000);
        SimpleTimeZone south = new SimpleTimeZone(10 * 3600000, "South", Calendar.OCTOBER, 1, -Calendar.SUNDAY,
                7200000, SimpleTimeZone.STANDARD_TIME, Calendar.APRIL, 1, -Calendar.SUNDAY, 7200000,
                SimpleTimeZone.STANDARD_TIME, 3600000);
        SimpleTimeZone fixedDay = new SimpleTimeZone(3600000, "Fixed", Calendar.MAY, 15, 0, 0, Calendar.SEPTEMBER, 15, 0,
                0, 1800000);
        SimpleTimeZone last = new SimpleTimeZone(0, "Last", Calendar.MARCH, -1, Calendar.SUNDAY, 3600000,
                SimpleTimeZone.UTC_TIME, Calendar.OCTOBER, -1, Calendar.SUNDAY, 3600000, SimpleTimeZone.UTC_TIME,
                3600000);
        SimpleTimeZone before = new SimpleTimeZone(0, "Before", Calendar.APRIL, -21, -Calendar.FRIDAY, 0,
                Calendar.SEPTEMBER, -30, -Calendar.SATURDAY, 0);
        SimpleTimeZone[] rules = {us, south, fixedDay, last, before};
        long[] probes = {1457846000000L, 1457848800000L, 1478408399999L, 1478412000000L, 1459000000000L,
            1475300000000L, 1463270400000L, 1463266800000L, 1473897600000L, 1459040400000L, 1459036800000L,
            1477789200000L, 1477785600000L, 1461283200000L, 1475193600000L, 1475280000000L};
        for (SimpleTimeZone zone : rules) {
            StringBuilder line = new StringBuilder(zone.getID()).append(' ').append(zone.useDaylightTime()).append(' ')
                    .append(zone.getDSTSavings()).append(':');
            for (long t : probes) {
                line.append(' ').append(zone.getOffset(t) / 60000);
            }
            System.out.println(line);
            System.out.println("  " + zone);
        }
        us.setStartYear(2017);
        System.out.println("start year " + us.getOffset(1467000000000L) + " " + us.getOffset(1499000000000L));
        SimpleTimeZone rules2 = new SimpleTimeZone(0, "R");
        rules2.setStartRule(Calendar.APRIL, 1, Calendar.SUNDAY, 3600000, true);
        rules2.setEndRule(Calendar.OCTOBER, 31, Calendar.SUNDAY, 3600000, false);
        System.out.println(rules2.useDaylightTime() + " " + rules2.getOffset(1462000000000L) + " " + rules2);
        rules2.setDSTSavings(1800000);
        rules2.setStartRule(Calendar.MAY, 1, 0);
        rules2.setEndRule(Calendar.AUGUST, 31, 0);
        System.out.println(rules2.getOffset(1462000000000L) + " " + rules2.getOffset(1464000000000L) + " "
                + rules2.inDaylightTime(new Date(1464000000000L)) + " " + rules2.getDSTSavings());
        System.out.println(us.equals(us.clone()) + " " + us.hasSameRules(new SimpleTimeZone(-5 * 3600000, "x"))
                + " " + new SimpleTimeZone(7, "a").hasSameRules(new SimpleTimeZone(7, "b"))
                + " " + new SimpleTimeZone(7, "a").equals(new SimpleTimeZone(7, "b"))
                + " " + (us.hashCode() == ((SimpleTimeZone) us.clone()).hashCode()));
        int[][] bad = {{12, 1, 1, 7200000}, {2, 1, 8, 7200000}, {2, 1, 1, -1}, {2, 1, 1, 86400001}, {2, 6, 1, 0},
            {2, 32, 0, 0}, {1, 29, 0, 0}, {1, -30, -1, 0}, {2, -6, 1, 0}};
        for (int[] r : bad) {
            try {
                new SimpleTimeZone(0, "Bad", r[0], r[1], r[2], r[3], Calendar.OCTOBER, -1, Calendar.SUNDAY, 0);
                System.out.println("accepted " + Arrays.toString(r));
            } catch (IllegalArgumentException e) {
                System.out.println(e.getMessage());
            }
            try {
                new SimpleTimeZone(0, "Bad", Calendar.MARCH, -1, Calendar.SUNDAY, 0, r[0], r[1], r[2], r[3]);
                System.out.println("accepted " + Arrays.toString(r));
            } catch (IllegalArgumentException e) {
                System.out.println(e.getMessage());
            }
        }
        try {
            us.setDSTSavings(0);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        int[][] offsetArgs = {{2, 2000, 1, 1, 1, 0}, {1, 2000, 12, 1, 1, 0}, {1, 2001, 1, 29, 1, 0},
            {1, 2000, 1, 29, 3, 0}, {1, 2000, 1, 1, 0, 0}, {1, 2000, 1, 1, 1, 86400000}};
        for (int[] o : offsetArgs) {
            try {
                System.out.println("offset " + us.getOffset(o[0], o[1], o[2], o[3], o[4], o[5]));
            } catch (IllegalArgumentException e) {
                System.out.println("offset " + e);
            }
        }

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(south);
        out.writeObject(before);
        out.writeObject(TimeZone.getTimeZone("Europe/Berlin"));
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        SimpleTimeZone southBack = (SimpleTimeZone) in.readObject();
        SimpleTimeZone beforeBack = (SimpleTimeZone) in.readObject();
        TimeZone berlin = (TimeZone) in.readObject();
        System.out.println(southBack.equals(south) + " " + beforeBack.equals(before) + " " + southBack + " "
                + berlin.getID() + " " + berlin.getOffset(1700000000000L) + " " + berlin.getOffset(1690000000000L));
    }
}
