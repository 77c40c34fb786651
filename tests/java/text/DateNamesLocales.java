import java.text.DateFormatSymbols;
import java.text.DecimalFormatSymbols;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Arrays;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

/* Day and month names and separators of locales beyond the named constants (Java 6's data). */
public class DateNamesLocales {
    public static void main(String[] args) {
        Locale sv = new Locale("sv", "SE");
        DateFormatSymbols s = new DateFormatSymbols(sv);
        System.out.println(Arrays.asList(s.getMonths()));
        System.out.println(Arrays.asList(s.getShortMonths()));
        System.out.println(Arrays.asList(s.getWeekdays()));
        Date date = new Date(1265328000000L); // Friday 5 February 2010, 00:00 UTC
        String[][] cases = {{"sv", "SE"}, {"sv", ""}, {"de", "LU"}, {"de", "CH"}, {"fr", "LU"}, {"es", "ES"},
            {"es", "AR"}, {"nl", "NL"}, {"nl", "BE"}, {"it", "CH"}, {"ga", "IE"}, {"ms", "MY"},
            {"et", "EE"}, {"sq", "AL"}, {"en", "IE"}, {"ar", "EG"}};
        for (String[] c : cases) {
            Locale locale = new Locale(c[0], c[1]);
            SimpleDateFormat f = new SimpleDateFormat("EEEE d MMMM yyyy, d MMM", locale);
            f.setTimeZone(TimeZone.getTimeZone("UTC"));
            String text = f.format(date);
            Date back = f.parse(text, new ParsePosition(0));
            System.out.println(locale + ": " + esc(text) + " " + date.equals(back));
        }
        f("EEE", new Locale("ca", "ES"), date);
        f("EEE", new Locale("es", "MX"), date);
        String[] numbers = {"sv_SE", "es_ES", "nl_NL", "pt_BR", "da_DK", "pl_PL", "ru_RU", "en_IN", "ar_EG", "hr_HR"};
        StringBuilder line = new StringBuilder();
        for (String n : numbers) {
            DecimalFormatSymbols d = new DecimalFormatSymbols(new Locale(n.substring(0, 2), n.substring(3)));
            line.append(n).append(' ').append(esc("" + d.getGroupingSeparator() + d.getDecimalSeparator())).append(' ');
        }
        System.out.println(line.toString().trim());
    }

    private static void f(String pattern, Locale locale, Date date) {
        SimpleDateFormat f = new SimpleDateFormat(pattern, locale);
        f.setTimeZone(TimeZone.getTimeZone("UTC"));
        System.out.println(locale + " " + pattern + ": " + esc(f.format(date)));
    }

    private static String esc(String s) {
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray()) {
            b.append(c < 0x7f && c >= 0x20 ? String.valueOf(c) : String.format("\\u%04x", (int) c));
        }
        return b.toString();
    }
}
