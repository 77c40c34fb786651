import java.text.DateFormat;
import java.text.DateFormatSymbols;
import java.text.DecimalFormatSymbols;
import java.text.NumberFormat;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.TreeSet;

/*
 * The available locales: a selection of language_COUNTRY pairs (Java 6 listed all but it_SM), the
 * same list from the format classes, and complete names and separators for every one.
 */
public class LocaleList {
    public static void main(String[] args) {
        Locale[] all = Locale.getAvailableLocales();
        List<Locale> list = Arrays.asList(all);
        System.out.println("more than 140: " + (all.length > 140));
        String[] wanted = {"de_LU", "de_AT", "de_CH", "fr_LU", "fr_BE", "it_CH", "it_SM", "sv_SE", "sv", "da_DK",
            "es_CU", "es_UY", "pt_BR", "ar_EG", "ar_YE", "el_CY", "mt_MT", "ga_IE", "sq_AL", "sr_ME", "th_TH",
            "vi_VN", "zh_HK", "zh_SG", "en_SG", "en_PH", "ms_MY", "be_BY", "xx_YY"};
        TreeSet<String> present = new TreeSet<String>();
        TreeSet<String> missing = new TreeSet<String>();
        for (String name : wanted) {
            String[] parts = name.split("_");
            Locale locale = parts.length > 1 ? new Locale(parts[0], parts[1]) : new Locale(parts[0]);
            (list.contains(locale) ? present : missing).add(name);
        }
        System.out.println("present " + present);
        System.out.println("missing " + missing);
        System.out.println("format classes: " + Arrays.asList(DateFormat.getAvailableLocales()).contains(new Locale("de", "LU"))
                + " " + Arrays.asList(DateFormatSymbols.getAvailableLocales()).contains(new Locale("sv", "SE"))
                + " " + Arrays.asList(NumberFormat.getAvailableLocales()).contains(new Locale("es", "CU"))
                + " " + Arrays.asList(DecimalFormatSymbols.getAvailableLocales()).contains(new Locale("mt", "MT")));
        int complete = 0;
        for (Locale locale : all) {
            DateFormatSymbols s = new DateFormatSymbols(locale);
            DecimalFormatSymbols d = new DecimalFormatSymbols(locale);
            boolean ok = s.getMonths().length == 13 && s.getShortMonths().length == 13 && s.getWeekdays().length == 8
                    && s.getShortWeekdays().length == 8 && s.getAmPmStrings().length == 2
                    && d.getGroupingSeparator() != d.getDecimalSeparator();
            for (int i = 0; i < 12; i++) {
                ok &= s.getMonths()[i].length() > 0 && s.getShortMonths()[i].length() > 0;
            }
            for (int i = 1; i <= 7; i++) {
                ok &= s.getWeekdays()[i].length() > 0 && s.getShortWeekdays()[i].length() > 0;
            }
            if (ok) {
                complete++;
            } else {
                System.out.println("incomplete " + locale);
            }
        }
        System.out.println("all complete: " + (complete == all.length));
    }
}
