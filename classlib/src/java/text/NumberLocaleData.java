/*
 * Number patterns and separators of the locales Locale names as constants. A locale not listed
 * takes its separators from the generated locale tables, and the rest from its language's row,
 * else the English one.
 */
package java.text;

import java.util.Locale;
import norq.util.LocaleTables;

final class NumberLocaleData {
    private NumberLocaleData() {
    }

    /** Locale, number pattern, currency pattern, percent pattern, grouping and decimal separator. */
    private static final String[][] ROWS = {
        {"", "#,##0.###", "\u00a4 #,##0.00", "#,##0%", ",."},
        {"en", "#,##0.###", "\u00a4#,##0.00", "#,##0%", ",."},
        {"en_US", "#,##0.###", "\u00a4#,##0.00;(\u00a4#,##0.00)", "#,##0%", ",."},
        {"en_GB", "#,##0.###", "\u00a4#,##0.00", "#,##0%", ",."},
        {"en_CA", "#,##0.###", "\u00a4#,##0.00", "#,##0%", ",."},
        {"fr", "#,##0.###", "#,##0.00 \u00a4", "#,##0 %", "\u00a0,"},
        {"fr_FR", "#,##0.###", "#,##0.00 \u00a4", "#,##0 %", "\u00a0,"},
        {"fr_CA", "#,##0.###", "#,##0.00 \u00a4;(#,##0.00\u00a4)", "#,##0 %", "\u00a0,"},
        {"de", "#,##0.###", "\u00a4 #,##0.00", "#,##0%", ".,"},
        {"de_DE", "#,##0.###", "#,##0.00 \u00a4", "#,##0%", ".,"},
        {"it", "#,##0.###", "\u00a4 #,##0.00", "#,##0%", ".,"},
        {"it_IT", "#,##0.###", "\u00a4 #,##0.00", "#,##0%", ".,"},
        {"ja", "#,##0.###", "\u00a4 #,##0.00", "#,##0%", ",."},
        {"ja_JP", "#,##0.###", "\u00a4#,##0", "#,##0%", ",."},
        {"ko", "#,##0.###", "\u00a4 #,##0.00", "#,##0%", ",."},
        {"ko_KR", "#,##0.###", "\u00a4#,##0", "#,##0%", ",."},
        {"zh", "#,##0.###", "\u00a4 #,##0.00", "#,##0%", ",."},
        {"zh_CN", "#,##0.###", "\u00a4#,##0.00", "#,##0%", ",."},
        {"zh_TW", "#,##0.###", "\u00a4#,##0.00", "#,##0%", ",."},
    };

    private static String[] row(Locale locale) {
        String language = locale.getLanguage();
        String country = locale.getCountry();
        String full = country.length() == 0 ? language : language + "_" + country;
        String[] languageRow = null;
        String[] english = null;
        for (int i = 0; i < ROWS.length; i++) {
            String key = ROWS[i][0];
            if (key.equals(full)) {
                return ROWS[i];
            }
            if (key.equals(language)) {
                languageRow = ROWS[i];
            }
            if (key.equals("en")) {
                english = ROWS[i];
            }
        }
        return languageRow != null ? languageRow : english;
    }

    /** The number, currency and percent patterns of a locale. */
    static String[] patterns(Locale locale) {
        String[] row = row(locale);
        return new String[] {row[1], row[2], row[3]};
    }

    static char groupingSeparator(Locale locale) {
        return separators(locale).charAt(0);
    }

    static char decimalSeparator(Locale locale) {
        return separators(locale).charAt(1);
    }

    /** The row of exactly this locale, else the generated tables, else the language's or English row. */
    private static String separators(Locale locale) {
        String language = locale.getLanguage();
        String country = locale.getCountry();
        String full = country.length() == 0 ? language : language + "_" + country;
        for (int i = 0; i < ROWS.length; i++) {
            if (ROWS[i][0].equals(full)) {
                return ROWS[i][4];
            }
        }
        String generated = LocaleTables.get(language, country, LocaleTables.SEPARATORS);
        return generated != null ? generated : row(locale)[4];
    }
}
