import java.text.DateFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

/** Parsing: every field, lenient and strict, errors and their indexes, two-digit years, zones and DST. */
public class DateParse {
    // pattern, text, zone of the format
    static final String[][] CASES = {
        {"yyyy-MM-dd HH:mm:ss.SSS", "2024-03-10 01:02:03.004", "UTC"},
        {"yyyy-MM-dd HH:mm:ss", "2024-3-5 1:2:3", "UTC"},
        {"yyyy-MM-dd", "  2024-03-10", "UTC"},
        {"yyyy-MM-dd", "2024-03-10trailing", "UTC"},
        {"yyyy-MM-dd", "2024/03/10", "UTC"},
        {"yyyy-MM-dd", "2024-03-", "UTC"},
        {"yyyy-MM-dd", "", "UTC"},
        {"yyyy-MM-dd", "2024-02-30", "UTC"},
        {"yyyy-MM-dd", "2024-13-01", "UTC"},
        {"yyyy-MM-dd HH:mm", "2024-01-01 25:61", "UTC"},
        {"yyyy-MM-dd", "-0044-03-15", "UTC"},
        {"yyyyMMdd", "20240310", "UTC"},
        {"yyyyMMddHHmmss", "20240310123456", "UTC"},
        {"yyyyMMdd", "2024031", "UTC"},
        {"yyMMdd", "991231", "UTC"},
        {"HHmm", "0930", "UTC"},
        {"d MMM yyyy", "5 mar 2024", "UTC"},
        {"d MMM yyyy", "5 MARCH 2024", "UTC"},
        {"d MMMM yyyy", "5 Mar 2024", "UTC"},
        {"d MMM yyyy", "5 Marc 2024", "UTC"},
        {"d MMM yyyy", "5 Foo 2024", "UTC"},
        {"EEE, d MMM yyyy", "Sunday, 10 Mar 2024", "UTC"},
        {"EEEE yyyy-MM-dd", "Tue 2024-03-10", "UTC"},
        {"EEE yyyy ww", "Mon 2024 10", "UTC"},
        {"yyyy D", "2024 366", "UTC"},
        {"yyyy D", "2023 366", "UTC"},
        {"yyyy MM W E", "2024 03 2 Wed", "UTC"},
        {"yyyy MM F E", "2024 03 2 Wed", "UTC"},
        {"G yyyy-MM-dd", "BC 0044-03-15", "UTC"},
        {"G yyyy-MM-dd", "XX 0044-03-15", "UTC"},
        {"h:mm a", "12:15 AM", "UTC"},
        {"h:mm a", "12:15 pm", "UTC"},
        {"h:mm a", "13:15 PM", "UTC"},
        {"h:mm a", "0:15 PM", "UTC"},
        {"K:mm a", "11:15 PM", "UTC"},
        {"k:mm", "24:00", "UTC"},
        {"k:mm", "0:30", "UTC"},
        {"H:mm", "24:00", "UTC"},
        {"H 'h' mm", "9 h 05", "UTC"},
        {"H 'h' mm", "9 H 05", "UTC"},
        {"''yy''", "'24'", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 EDT", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-01-01 12:00 EST", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-01-01 12:00 Eastern Standard Time", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 PDT", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 CEST", "Europe/Berlin"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 CET", "Europe/Berlin"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 JST", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 GMT", "Asia/Tokyo"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 GMT+05:30", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 gmt-9:00", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 GMT+0530", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 -0800", "UTC"},
        {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 XYZ", "UTC"},
        {"yyyy-MM-dd HH:mm Z", "2024-07-01 12:00 +0200", "UTC"},
        {"yyyy-MM-dd HH:mm Z", "2024-07-01 12:00 -0330", "UTC"},
        {"yyyy-MM-dd HH:mm Z", "2024-07-01 12:00 +2400", "UTC"},
        {"yyyy-MM-dd HH:mm Z", "2024-07-01 12:00 +02", "UTC"},
        {"yyyy-MM-dd HH:mm Z", "2024-07-01 12:00 UTC", "Asia/Tokyo"},
        {"EEE, d MMM yyyy HH:mm:ss Z", "Sun, 10 Mar 2024 03:00:12 -0400", "UTC"},
        // Wall times around the daylight-saving changes, read in the zone of the format.
        {"yyyy-MM-dd HH:mm", "2024-03-10 01:59", "America/New_York"},
        {"yyyy-MM-dd HH:mm", "2024-03-10 02:30", "America/New_York"},
        {"yyyy-MM-dd HH:mm", "2024-03-10 03:00", "America/New_York"},
        {"yyyy-MM-dd HH:mm", "2024-11-03 01:30", "America/New_York"},
        {"yyyy-MM-dd HH:mm", "2024-11-03 02:30", "America/New_York"},
        {"yyyy-MM-dd HH:mm", "2024-03-31 02:30", "Europe/Berlin"},
        {"yyyy-MM-dd HH:mm", "2024-10-27 02:30", "Europe/Berlin"},
        {"yyyy-MM-dd HH:mm", "2024-07-01 00:00", "Asia/Tokyo"},
        {"yyyy-MM-dd HH:mm z", "2024-11-03 01:30 EDT", "America/New_York"},
        {"yyyy-MM-dd HH:mm z", "2024-11-03 01:30 EST", "America/New_York"},
        {"HH:mm", "12:00", "America/New_York"},
    };

    static final SimpleDateFormat OUT = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss.SSS G EEE", Locale.US);

    static String show(Date date) {
        return date == null ? "null" : OUT.format(date) + " (" + date.getTime() + ")";
    }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale.setDefault(Locale.US);
        OUT.setTimeZone(TimeZone.getTimeZone("UTC"));
        for (String[] c : CASES) {
            StringBuilder line = new StringBuilder(c[0]).append(" <").append(c[1]).append("> ").append(c[2]);
            for (boolean lenient : new boolean[] {true, false}) {
                SimpleDateFormat format = new SimpleDateFormat(c[0], Locale.US);
                format.setTimeZone(TimeZone.getTimeZone(c[2]));
                format.setLenient(lenient);
                ParsePosition pos = new ParsePosition(0);
                Date date = format.parse(c[1], pos);
                line.append(lenient ? "\n  lenient: " : "\n  strict:  ").append(show(date)).append(" index ")
                        .append(pos.getIndex()).append(" error ").append(pos.getErrorIndex());
                if (!format.getTimeZone().getID().equals(c[2])) {
                    line.append(" zone now ").append(format.getTimeZone().getID());
                }
            }
            System.out.println(line);
        }

        // A start position inside the text, and parse(String)'s exception.
        SimpleDateFormat iso = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        ParsePosition pos = new ParsePosition(5);
        System.out.println("at 5: " + show(iso.parse("date=2024-03-10;", pos)) + " index " + pos.getIndex());
        for (String text : new String[] {"2024-03-x", "x", "2024-03-10"}) {
            try {
                System.out.println(show(iso.parse(text)));
            } catch (ParseException e) {
                System.out.println("ParseException: " + e.getMessage() + " at " + e.getErrorOffset());
            }
        }
        Object parsed = iso.parseObject("1999-12-31");
        System.out.println("parseObject: " + show((Date) parsed));

        // Two-digit years fall in the hundred years from the start date; "yyyy" and 3+ digits are literal.
        SimpleDateFormat two = new SimpleDateFormat("yy-MM-dd", Locale.US);
        SimpleDateFormat startFormat = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        for (String start : new String[] {"1950-06-15", "2000-01-01", "1911-12-31"}) {
            two.set2DigitYearStart(startFormat.parse(start));
            StringBuilder line = new StringBuilder("start " + start + " (" + startFormat.format(two.get2DigitYearStart())
                    + "):");
            for (String text : new String[] {"49-12-31", "50-06-14", "50-06-15", "99-01-01", "00-01-01", "11-12-30",
                "11-12-31", "7-01-01", "007-01-01", "2024-01-01"}) {
                line.append(' ').append(text).append('=').append(startFormat.format(two.parse(text)));
            }
            System.out.println(line);
        }
        SimpleDateFormat four = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        System.out.println("yyyy 24: " + show(four.parse("24-01-01")));
        SimpleDateFormat y = new SimpleDateFormat("y-M-d", Locale.US);
        System.out.println("y 99: " + show(y.parse("99-1-1")) + ", y 24: " + show(y.parse("24-1-1")));

        // Round trips of the standard styles in each locale.
        Locale[] locales = {Locale.US, Locale.UK, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN, Locale.ITALY, Locale.KOREA,
            Locale.CHINA};
        Date when = new Date(1710052200000L);
        for (Locale locale : locales) {
            StringBuilder line = new StringBuilder(locale.toString());
            for (int style = DateFormat.FULL; style <= DateFormat.SHORT; style++) {
                DateFormat format = DateFormat.getDateTimeInstance(style, DateFormat.MEDIUM, locale);
                format.setTimeZone(TimeZone.getTimeZone("Asia/Tokyo"));
                String text = format.format(when);
                line.append(" | ").append(text).append(" -> ").append(format.parse(text).getTime());
            }
            System.out.println(line);
        }
    }
}
