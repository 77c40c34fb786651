import java.text.DateFormat;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

/** Every pattern letter and count, and the locales' standard styles, over a table of instants and zones. */
public class DateFormatLetters {
    static final long[] INSTANTS = {
        0L,                     // the epoch
        951782400000L + 3723004L, // 2000-02-29 01:02:03.004 UTC: leap day
        1710052200000L,         // 2024-03-10 06:30 UTC: the New York spring change
        1711846800000L,         // 2024-03-31 01:00 UTC: the Berlin spring change
        1730611800000L,         // 2024-11-03 05:30 UTC: 01:30 EST after the New York fall change
        1735689599999L,         // 2024-12-31 23:59:59.999 UTC: week 1 of 2025 in the US
        -62135769600000L,       // 0001-01-01 UTC
        -62198755200000L,       // 2 BC
        253402300799000L,       // 9999-12-31 23:59:59 UTC
        1234567890123L,
    };

    static final String[] LETTER_PATTERNS = {
        "G GG GGGG", "y yy yyy yyyy yyyyy", "M MM MMM MMMM MMMMM", "d dd ddd", "k kk H HH K KK h hh",
        "m mm s ss S SS SSS SSSS", "E EE EEE EEEE", "D DD DDD F w ww W", "a aa", "Z ZZZZ",
        "yyyy-MM-dd'T'HH:mm:ss.SSSZ", "EEE, d MMM yyyy HH:mm:ss Z", "h:mm a, EEEE, d. MMMM", "'quoted ''text''' yy''MM",
        "yyyyMMddHHmmssSSS",
    };

    static final Locale[] LOCALES = {Locale.US, Locale.UK, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN, Locale.ITALY,
        Locale.KOREA, Locale.CHINA, Locale.TAIWAN, Locale.CANADA, Locale.CANADA_FRENCH, Locale.ENGLISH, Locale.FRENCH,
        Locale.GERMAN, Locale.ITALIAN, Locale.JAPANESE, Locale.KOREAN, Locale.CHINESE, Locale.ROOT};

    static final String[] ZONES = {"America/New_York", "Europe/Berlin", "Asia/Tokyo", "UTC", "Asia/Kolkata",
        "GMT-03:30"};

    static final String[] ZONE_PATTERNS = {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "G D E F w W a k K h", "EEEE d. MMMM yyyy"};

    /** One pattern over every instant; skipBC leaves out the instants before year 2. */
    static void printRow(SimpleDateFormat format, String pattern, String zone, boolean skipBC) {
        format.setTimeZone(TimeZone.getTimeZone(zone));
        StringBuilder line = new StringBuilder(pattern).append(" |");
        for (long instant : INSTANTS) {
            // The host's newer French data has a short name for BC that its symbols lack.
            boolean skip = skipBC && instant < INSTANTS[6] + 86400000L;
            line.append(' ').append(skip ? "-" : format.format(new Date(instant))).append(" |");
        }
        System.out.println(line);
    }

    public static void main(String[] args) {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale.setDefault(Locale.US);
        // Every letter in each locale, in a zone with daylight-saving time.
        Locale[] letterLocales = {Locale.US, Locale.UK, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN};
        for (Locale locale : letterLocales) {
            System.out.println("== " + locale);
            for (String pattern : LETTER_PATTERNS) {
                printRow(new SimpleDateFormat(pattern, locale), pattern, "America/New_York",
                        pattern.startsWith("G") && locale == Locale.FRANCE);
            }
        }
        // The fields that depend on the zone, in each zone.
        for (String zone : new String[] {"Europe/Berlin", "Asia/Tokyo", "UTC"}) {
            System.out.println("== " + zone);
            for (String pattern : ZONE_PATTERNS) {
                printRow(new SimpleDateFormat(pattern, Locale.GERMANY), pattern, zone, false);
            }
        }
        // Zone names in English: standard and daylight, short and long, custom ids.
        for (String zone : ZONES) {
            SimpleDateFormat format = new SimpleDateFormat("z zzzz|", Locale.US);
            format.setTimeZone(TimeZone.getTimeZone(zone));
            StringBuilder line = new StringBuilder(zone).append(':');
            for (long instant : INSTANTS) {
                line.append(' ').append(format.format(new Date(instant)));
            }
            System.out.println(line);
        }
        // The standard styles of each locale, in a zone whose short names every locale shares.
        for (Locale locale : LOCALES) {
            System.out.println("== styles " + locale);
            for (String zone : new String[] {"America/New_York"}) {
                TimeZone.setDefault(TimeZone.getTimeZone(zone));
                for (int style = DateFormat.FULL; style <= DateFormat.SHORT; style++) {
                    DateFormat date = DateFormat.getDateInstance(style, locale);
                    DateFormat time = DateFormat.getTimeInstance(style, locale);
                    DateFormat both = DateFormat.getDateTimeInstance(style, DateFormat.SHORT - style, locale);
                    System.out.println(style + " " + ((SimpleDateFormat) both).toPattern() + " | "
                            + date.format(new Date(INSTANTS[2])) + " | " + time.format(new Date(INSTANTS[4])) + " | "
                            + both.format(new Date(INSTANTS[1])));
                }
            }
        }
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        System.out.println(DateFormat.getInstance().format(new Date(INSTANTS[9])));
        System.out.println(DateFormat.getDateInstance().format(new Date(INSTANTS[9])));
        System.out.println(DateFormat.getTimeInstance().format(new Date(INSTANTS[9])));
        System.out.println(DateFormat.getDateTimeInstance().format(new Date(INSTANTS[9])));
        System.out.println(new SimpleDateFormat().toPattern());
        System.out.println(DateFormat.getDateInstance(DateFormat.LONG).format(Long.valueOf(INSTANTS[9])));
    }
}
