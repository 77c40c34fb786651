import java.io.*;
import java.util.*;

/* Date: the deprecated field API in the default zone, toString/toGMTString/toLocaleString,
 * Date.parse and UTC, comparison and serialization. */
public class Dates {
    public static void main(String[] args) throws Exception {
        String[] texts = {"Sat, 12 Aug 1995 13:30:00 GMT", "Sat, 12 Aug 1995 13:30:00 GMT+0430", "12 Aug 1995",
            "8/12/1995", "8/12/95 4:30 PM", "1995 Aug 12", "12 Aug 1995 13:30 EDT", "12 Aug 1995 -5",
            "12 Aug 1995 (comment (nested)) 10:00", "12 Aug 1995 10:00 am", "12 Aug 1995 12:00 am",
            "12 Aug 1995 12:00 PM", "12 Aug 1995 13:00 pm", "12 Aug 1995 10:00 x", "Aug 12", "12.Aug.1995", "",
            "1995", "Thurs 1 Jan 2009 12:00:00 utc", "1 jan 2009 12:00:00 ut", "1-jan-2009", "2009/1/1",
            "1/1/2009 10:20:30", "13/1/2009", "12 Aug 1995 25:00", "Sat Aug 12 13:30:00 GMT 1995",
            "12 aug 1995 10:20:30 PST", "12 aug 1995 10:20:30 z", "12 aug 1995 10:20:30 +01",
            "12 aug 1995 10:20:30 -0130", "3 Ju 2001", "3 Ma 2001 GM", "3 Mar 2001 ES", "3 Se 2001", "3 S 2001",
            "3 A 2001", "Mondays 3 Jan 2001", "Frid 3 Jan 2001", "3 Jan 2001 5 AM", "3 Jan 2001 pdt",
            "Wed Jul 08 13:46:40 EDT 2016"};
        for (String text : texts) {
            try {
                System.out.println("[" + text + "] -> " + Date.parse(text));
            } catch (IllegalArgumentException e) {
                System.out.println("[" + text + "] -> IllegalArgumentException");
            }
        }
        long[] instants = {0L, -1L, 1468000000000L, 1700000000000L, -62135769600000L, -100000000000000L,
            951782400000L, 253402300799999L};
        String[] zones = {"UTC", "America/New_York", "Europe/Berlin", "GMT+05:30", "Asia/Tokyo"};
        for (String zone : zones) {
            TimeZone.setDefault(TimeZone.getTimeZone(zone));
            System.out.println("== " + zone);
            for (long t : instants) {
                Date d = new Date(t);
                System.out.println(t + ": " + d + " | " + d.toGMTString() + " | " + d.toLocaleString() + " | "
                        + d.getYear() + " " + d.getMonth() + " " + d.getDate() + " " + d.getDay() + " " + d.getHours()
                        + " " + d.getMinutes() + " " + d.getSeconds() + " " + d.getTimezoneOffset());
            }
            System.out.println(new Date(95, 7, 12).getTime() + " " + new Date(95, 14, 40, 25, 61, 61).getTime() + " "
                    + new Date(116, 2, 13, 2, 30).getTime() + " " + new Date("12 Aug 1995").getTime());
            Date d = new Date(1468000000000L);
            d.setYear(99);
            d.setMonth(13);
            d.setDate(0);
            d.setHours(-1);
            d.setMinutes(70);
            d.setSeconds(100);
            System.out.println(d.getTime() + " " + d);
        }
        System.out.println(Date.UTC(95, 7, 12, 13, 30, 0) + " " + Date.UTC(70, 0, 1, 0, 0, 0) + " "
                + Date.UTC(-318, 9, 4, 0, 0, 0) + " " + Date.UTC(100, -13, 31, 24, 0, -1));
        try {
            new Date("no date");
        } catch (IllegalArgumentException e) {
            System.out.println("new Date(String): IllegalArgumentException");
        }
        Date a = new Date(1000);
        Date b = new Date(2000);
        Date c = (Date) a.clone();
        System.out.println(a.before(b) + " " + a.after(b) + " " + a.compareTo(b) + " " + b.compareTo(a) + " "
                + a.compareTo(c) + " " + a.equals(c) + " " + (a.hashCode() == c.hashCode()) + " " + a.equals(b)
                + " " + new Date(-1).hashCode() + " " + new Date(1L << 40).hashCode());
        c.setTime(5);
        System.out.println(c.getTime() + " " + a.getTime());

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(new Date(1234567890123L));
        out.close();
        Object back = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println(((Date) back).getTime());
    }
}
