import java.text.DateFormat;
import java.text.Format;
import java.text.MessageFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Arrays;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

/* MessageFormat's date and time elements: every style, sub-patterns, locales, Date arguments and parsing. */
public class MsgDate {
    public static void main(String[] args) throws ParseException {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Date when = new Date(1234567890123L);
        String[] patterns = {"{0,date}", "{0,date,short}", "{0,date,medium}", "{0,date,long}", "{0,date,full}",
            "{0,time}", "{0,time,short}", "{0,time,medium}", "{0,time,long}", "{0,time,full}",
            "{0,date,yyyy-MM-dd'T'HH:mm} {0,time,H 'h'}", "{0}", "{0, DATE , Short } at {0,TIME,SHORT}",
            "{0,date,EEE ''yy} {1,choice,0#none|1#{1,number} day}"};
        Locale[] locales = {Locale.US, Locale.FRANCE, Locale.GERMANY, Locale.UK, Locale.JAPAN};
        for (String pattern : patterns) {
            MessageFormat m = new MessageFormat(pattern, Locale.US);
            System.out.println("[" + pattern + "] " + m.toPattern() + " " + names(m.getFormats()));
            StringBuilder line = new StringBuilder(" ");
            for (Locale locale : locales) {
                m.setLocale(locale);
                m.applyPattern(pattern);
                line.append(" [").append(m.format(new Object[] {when, 1})).append(']');
            }
            System.out.println(line);
            MessageFormat again = new MessageFormat(m.toPattern(), Locale.JAPAN);
            System.out.println("  round trip " + again.equals(m));
        }
        System.out.println(MessageFormat.format("at {0} and {1,time}", when, new Date(0)));

        MessageFormat m = new MessageFormat("{0,date,short} {1}", Locale.US);
        m.setFormatByArgumentIndex(1, DateFormat.getTimeInstance(DateFormat.LONG, Locale.US));
        System.out.println(m.toPattern() + " " + m.format(new Object[] {when, when}));
        m.setFormat(0, new SimpleDateFormat("dd/MM", Locale.US));
        System.out.println(m.toPattern() + " " + m.format(new Object[] {when, when}));

        Object[][] parses = {{"{0,date,short} {1,time,short}", "2/13/09 11:31 PM"}, {"on {0,date,yyyy-MM-dd}!", "on 2024-02-29!"},
            {"{0,date,long}", "February 13, 2009"}, {"{0,date,short}x", "13/02/09x"}};
        for (Object[] row : parses) {
            ParsePosition pos = new ParsePosition(0);
            Object[] result = new MessageFormat((String) row[0], Locale.US).parse((String) row[1], pos);
            System.out.println(row[1] + ": " + (result == null ? "null" : Arrays.toString(result)) + " " + pos.getIndex()
                    + "/" + pos.getErrorIndex());
        }
        try {
            new MessageFormat("{0,date,yyyy-MM-dd 'unclosed}", Locale.US);
            System.out.println("accepted");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            new MessageFormat("{0,time,q}", Locale.US);
            System.out.println("accepted");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

    static String names(Format[] formats) {
        StringBuilder b = new StringBuilder();
        for (Format f : formats) {
            b.append(f == null ? "-" : f.getClass().getSimpleName()).append(' ');
        }
        return b.toString().trim();
    }
}
