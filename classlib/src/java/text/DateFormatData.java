/*
 * Date names and default patterns of the locales Locale names as constants. Rows are looked up
 * by "language_COUNTRY", then "language"; a country row holds only what differs from its
 * language. Other languages take their names from the generated locale tables, and everything
 * else from English.
 */
package java.text;

import java.util.Locale;
import norq.util.LocaleTables;

final class DateFormatData {
    private DateFormatData() {
    }

    static final int MONTHS = 0;
    static final int SHORT_MONTHS = 1;
    static final int WEEKDAYS = 2;
    static final int SHORT_WEEKDAYS = 3;
    static final int ERAS = 4;
    static final int AMPM = 5;
    static final int PATTERN_CHARS = 6;
    /** Date patterns FULL, LONG, MEDIUM, SHORT. */
    static final int DATE_PATTERNS = 7;
    /** Time patterns FULL, LONG, MEDIUM, SHORT. */
    static final int TIME_PATTERNS = 8;
    private static final int ITEMS = 9;

    static final String STANDARD_CHARS = "GyMdkHmsSEDFwWahKzZ";

    // Each row: a locale key, then item numbers each followed by its values joined with '|'.
    private static final Object[][] ROWS = {
        {"en",
            MONTHS, "January|February|March|April|May|June|July|August|September|October|November|December|",
            SHORT_MONTHS, "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|",
            WEEKDAYS, "|Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday",
            SHORT_WEEKDAYS, "|Sun|Mon|Tue|Wed|Thu|Fri|Sat",
            ERAS, "BC|AD",
            AMPM, "AM|PM",
            PATTERN_CHARS, STANDARD_CHARS,
            DATE_PATTERNS, "EEEE, MMMM d, yyyy|MMMM d, yyyy|MMM d, yyyy|M/d/yy",
            TIME_PATTERNS, "h:mm:ss a z|h:mm:ss a z|h:mm:ss a|h:mm a"},
        {"en_GB",
            DATE_PATTERNS, "EEEE, d MMMM yyyy|dd MMMM yyyy|dd-MMM-yyyy|dd/MM/yy",
            TIME_PATTERNS, "HH:mm:ss 'o''clock' z|HH:mm:ss z|HH:mm:ss|HH:mm"},
        {"en_CA",
            DATE_PATTERNS, "EEEE, MMMM d, yyyy|MMMM d, yyyy|d-MMM-yyyy|dd/MM/yy",
            TIME_PATTERNS, "h:mm:ss 'o''clock' a z|h:mm:ss z a|h:mm:ss a|h:mm a"},
        {"fr",
            MONTHS, "janvier|f\u00e9vrier|mars|avril|mai|juin|juillet|ao\u00fbt|septembre|octobre|novembre|"
                + "d\u00e9cembre|",
            SHORT_MONTHS, "janv.|f\u00e9vr.|mars|avr.|mai|juin|juil.|ao\u00fbt|sept.|oct.|nov.|d\u00e9c.|",
            WEEKDAYS, "|dimanche|lundi|mardi|mercredi|jeudi|vendredi|samedi",
            SHORT_WEEKDAYS, "|dim.|lun.|mar.|mer.|jeu.|ven.|sam.",
            ERAS, "BC|ap. J.-C.",
            PATTERN_CHARS, "GaMjkHmsSEDFwWxhKzZ",
            DATE_PATTERNS, "EEEE d MMMM yyyy|d MMMM yyyy|d MMM yyyy|dd/MM/yy",
            TIME_PATTERNS, "HH' h 'mm z|HH:mm:ss z|HH:mm:ss|HH:mm"},
        {"fr_CA",
            DATE_PATTERNS, "EEEE d MMMM yyyy|d MMMM yyyy|yyyy-MM-dd|yy-MM-dd",
            TIME_PATTERNS, "H' h 'mm z|HH:mm:ss z|HH:mm:ss|HH:mm"},
        {"de",
            MONTHS, "Januar|Februar|M\u00e4rz|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember|",
            SHORT_MONTHS, "Jan|Feb|M\u00e4r|Apr|Mai|Jun|Jul|Aug|Sep|Okt|Nov|Dez|",
            WEEKDAYS, "|Sonntag|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag",
            SHORT_WEEKDAYS, "|So|Mo|Di|Mi|Do|Fr|Sa",
            ERAS, "v. Chr.|n. Chr.",
            PATTERN_CHARS, "GuMtkHmsSEDFwWahKzZ",
            DATE_PATTERNS, "EEEE, d. MMMM yyyy|d. MMMM yyyy|dd.MM.yyyy|dd.MM.yy",
            TIME_PATTERNS, "HH:mm' Uhr 'z|HH:mm:ss z|HH:mm:ss|HH:mm"},
        {"it",
            MONTHS, "gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|"
                + "dicembre|",
            SHORT_MONTHS, "gen|feb|mar|apr|mag|giu|lug|ago|set|ott|nov|dic|",
            WEEKDAYS, "|domenica|luned\u00ec|marted\u00ec|mercoled\u00ec|gioved\u00ec|venerd\u00ec|sabato",
            SHORT_WEEKDAYS, "|dom|lun|mar|mer|gio|ven|sab",
            ERAS, "BC|dopo Cristo",
            DATE_PATTERNS, "EEEE d MMMM yyyy|d MMMM yyyy|d-MMM-yyyy|dd/MM/yy",
            TIME_PATTERNS, "H.mm.ss z|H.mm.ss z|H.mm.ss|H.mm"},
        {"ja",
            MONTHS, "1\u6708|2\u6708|3\u6708|4\u6708|5\u6708|6\u6708|7\u6708|8\u6708|9\u6708|10\u6708|11\u6708|"
                + "12\u6708|",
            SHORT_MONTHS, "1|2|3|4|5|6|7|8|9|10|11|12|",
            WEEKDAYS, "|\u65e5\u66dc\u65e5|\u6708\u66dc\u65e5|\u706b\u66dc\u65e5|\u6c34\u66dc\u65e5|\u6728\u66dc\u65e5|"
                + "\u91d1\u66dc\u65e5|\u571f\u66dc\u65e5",
            SHORT_WEEKDAYS, "|\u65e5|\u6708|\u706b|\u6c34|\u6728|\u91d1|\u571f",
            ERAS, "\u7d00\u5143\u524d|\u897f\u66a6",
            AMPM, "\u5348\u524d|\u5348\u5f8c",
            DATE_PATTERNS, "yyyy'\u5e74'M'\u6708'd'\u65e5'|yyyy/MM/dd|yyyy/MM/dd|yy/MM/dd",
            TIME_PATTERNS, "H'\u6642'mm'\u5206'ss'\u79d2' z|H:mm:ss z|H:mm:ss|H:mm"},
        {"ko",
            MONTHS, "1\uc6d4|2\uc6d4|3\uc6d4|4\uc6d4|5\uc6d4|6\uc6d4|7\uc6d4|8\uc6d4|9\uc6d4|10\uc6d4|11\uc6d4|"
                + "12\uc6d4|",
            SHORT_MONTHS, "1\uc6d4|2\uc6d4|3\uc6d4|4\uc6d4|5\uc6d4|6\uc6d4|7\uc6d4|8\uc6d4|9\uc6d4|10\uc6d4|11\uc6d4|"
                + "12\uc6d4|",
            WEEKDAYS, "|\uc77c\uc694\uc77c|\uc6d4\uc694\uc77c|\ud654\uc694\uc77c|\uc218\uc694\uc77c|\ubaa9\uc694\uc77c|"
                + "\uae08\uc694\uc77c|\ud1a0\uc694\uc77c",
            SHORT_WEEKDAYS, "|\uc77c|\uc6d4|\ud654|\uc218|\ubaa9|\uae08|\ud1a0",
            ERAS, "\uae30\uc6d0\uc804|\uc11c\uae30",
            AMPM, "\uc624\uc804|\uc624\ud6c4",
            DATE_PATTERNS, "yyyy'\ub144' M'\uc6d4' d'\uc77c' EEEE|yyyy'\ub144' M'\uc6d4' d'\uc77c' '('EE')'|"
                + "yyyy. M. d|yy. M. d",
            TIME_PATTERNS, "a h'\uc2dc' mm'\ubd84' ss'\ucd08' z|a h'\uc2dc' mm'\ubd84' ss'\ucd08'|a h:mm:ss|a h:mm"},
        {"zh",
            MONTHS, "\u4e00\u6708|\u4e8c\u6708|\u4e09\u6708|\u56db\u6708|\u4e94\u6708|\u516d\u6708|\u4e03\u6708|"
                + "\u516b\u6708|\u4e5d\u6708|\u5341\u6708|\u5341\u4e00\u6708|\u5341\u4e8c\u6708|",
            SHORT_MONTHS, "\u4e00\u6708|\u4e8c\u6708|\u4e09\u6708|\u56db\u6708|\u4e94\u6708|\u516d\u6708|\u4e03\u6708|"
                + "\u516b\u6708|\u4e5d\u6708|\u5341\u6708|\u5341\u4e00\u6708|\u5341\u4e8c\u6708|",
            WEEKDAYS, "|\u661f\u671f\u65e5|\u661f\u671f\u4e00|\u661f\u671f\u4e8c|\u661f\u671f\u4e09|\u661f\u671f\u56db|"
                + "\u661f\u671f\u4e94|\u661f\u671f\u516d",
            SHORT_WEEKDAYS, "|\u661f\u671f\u65e5|\u661f\u671f\u4e00|\u661f\u671f\u4e8c|\u661f\u671f\u4e09|"
                + "\u661f\u671f\u56db|\u661f\u671f\u4e94|\u661f\u671f\u516d",
            ERAS, "\u516c\u5143\u524d|\u516c\u5143",
            AMPM, "\u4e0a\u5348|\u4e0b\u5348",
            DATE_PATTERNS, "yyyy'\u5e74'M'\u6708'd'\u65e5' EEEE|yyyy'\u5e74'M'\u6708'd'\u65e5'|yyyy-M-d|yy-M-d",
            TIME_PATTERNS, "ahh'\u65f6'mm'\u5206'ss'\u79d2' z|ahh'\u65f6'mm'\u5206'ss'\u79d2'|H:mm:ss|ah:mm"},
        {"zh_CN",
            PATTERN_CHARS, "GanjkHmsSEDFwWxhKzZ"},
        {"zh_TW",
            ERAS, "\u897f\u5143\u524d|\u897f\u5143",
            DATE_PATTERNS, "yyyy'\u5e74'M'\u6708'd'\u65e5' EEEE|yyyy'\u5e74'M'\u6708'd'\u65e5'|yyyy/M/d|yyyy/M/d",
            TIME_PATTERNS, "ahh'\u6642'mm'\u5206'ss'\u79d2' z|ahh'\u6642'mm'\u5206'ss'\u79d2'|a hh:mm:ss|a h:mm"},
    };

    /**
     * One item of a locale: the country row, else the language row, else (for the names a
     * language has no row for) the generated tables, else English.
     */
    static String[] get(Locale locale, int item) {
        String language = locale.getLanguage();
        String value = find(language + "_" + locale.getCountry(), item);
        if (value == null) {
            value = find(language, item);
        }
        if (value == null && item <= AMPM && find(language, MONTHS) == null) {
            value = generated(language, locale.getCountry(), item);
        }
        if (value == null) {
            value = find("en", item);
        }
        return item == PATTERN_CHARS ? new String[] {value} : split(value);
    }

    /** The locale tables' field of each item up to AMPM; -1: not there. */
    private static final int[] TABLE_FIELDS = {LocaleTables.MONTHS, LocaleTables.SHORT_MONTHS, LocaleTables.WEEKDAYS,
        LocaleTables.SHORT_WEEKDAYS, -1, LocaleTables.AMPM};

    /** Names from the locale tables, in this class's shape (months with a 13th empty name, weekdays from 1). */
    private static String generated(String language, String country, int item) {
        int field = TABLE_FIELDS[item];
        if (field < 0) {
            return null;
        }
        String value = LocaleTables.get(language, country, field);
        if (value == null) {
            return null;
        }
        if (item == MONTHS || item == SHORT_MONTHS) {
            return value + "|";
        }
        return item == AMPM ? value : "|" + value;
    }

    private static String find(String key, int item) {
        for (int r = 0; r < ROWS.length; r++) {
            Object[] row = ROWS[r];
            if (!key.equals(row[0])) {
                continue;
            }
            for (int i = 1; i < row.length; i += 2) {
                if (((Integer) row[i]).intValue() == item) {
                    return (String) row[i + 1];
                }
            }
            return null;
        }
        return null;
    }

    private static String[] split(String joined) {
        int n = 1;
        for (int i = 0; i < joined.length(); i++) {
            if (joined.charAt(i) == '|') {
                n++;
            }
        }
        String[] parts = new String[n];
        int start = 0;
        for (int p = 0; p < n; p++) {
            int end = joined.indexOf('|', start);
            if (end < 0) {
                end = joined.length();
            }
            parts[p] = joined.substring(start, end);
            start = end + 1;
        }
        return parts;
    }
}
