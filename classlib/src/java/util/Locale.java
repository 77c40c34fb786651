/*
 * A language, country and variant. Language codes are kept lower-case (with the older codes
 * iw, ji and in for Hebrew, Yiddish and Indonesian), countries upper-case, variants as given.
 * The default comes from "user.language", "user.country" and "user.variant" on first use;
 * the ISO tables (LocaleNames) are read only when a code list or a display name is asked for.
 * Display names exist in English only: every other display locale falls back to them.
 */
package java.util;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectStreamException;
import java.io.Serializable;
import norq.util.LocaleTables;

public final class Locale implements Cloneable, Serializable {
    static final long serialVersionUID = 9149081749638150636L;

    public static final Locale ENGLISH = new Locale("en", "", "");
    public static final Locale FRENCH = new Locale("fr", "", "");
    public static final Locale GERMAN = new Locale("de", "", "");
    public static final Locale ITALIAN = new Locale("it", "", "");
    public static final Locale JAPANESE = new Locale("ja", "", "");
    public static final Locale KOREAN = new Locale("ko", "", "");
    public static final Locale CHINESE = new Locale("zh", "", "");
    public static final Locale SIMPLIFIED_CHINESE = new Locale("zh", "CN", "");
    public static final Locale TRADITIONAL_CHINESE = new Locale("zh", "TW", "");
    public static final Locale FRANCE = new Locale("fr", "FR", "");
    public static final Locale GERMANY = new Locale("de", "DE", "");
    public static final Locale ITALY = new Locale("it", "IT", "");
    public static final Locale JAPAN = new Locale("ja", "JP", "");
    public static final Locale KOREA = new Locale("ko", "KR", "");
    public static final Locale CHINA = SIMPLIFIED_CHINESE;
    public static final Locale PRC = SIMPLIFIED_CHINESE;
    public static final Locale TAIWAN = TRADITIONAL_CHINESE;
    public static final Locale UK = new Locale("en", "GB", "");
    public static final Locale US = new Locale("en", "US", "");
    public static final Locale CANADA = new Locale("en", "CA", "");
    public static final Locale CANADA_FRENCH = new Locale("fr", "CA", "");
    public static final Locale ROOT = new Locale("", "", "");

    private static volatile Locale defaultLocale;

    // The serial fields: language, country, variant and hashcode (always -1 in a stream).
    private String language;
    private String country;
    private String variant;
    private int hashcode = -1;
    private transient int hash;

    public Locale(String language, String country, String variant) {
        if (language == null || country == null || variant == null) {
            throw new NullPointerException();
        }
        this.language = languageCode(language);
        this.country = upperAscii(country);
        this.variant = variant;
    }

    public Locale(String language, String country) {
        this(language, country, "");
    }

    public Locale(String language) {
        this(language, "", "");
    }

    /** Lower-case, with the codes Locale has always used for Hebrew, Yiddish and Indonesian. */
    private static String languageCode(String language) {
        String code = lowerAscii(language);
        if (code.equals("he")) {
            return "iw";
        }
        if (code.equals("yi")) {
            return "ji";
        }
        if (code.equals("id")) {
            return "in";
        }
        return code;
    }

    // Case mapping of codes is plain ASCII, whatever the default locale.
    static String lowerAscii(String text) {
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c >= 'A' && c <= 'Z') {
                char[] chars = text.toCharArray();
                for (int k = i; k < chars.length; k++) {
                    if (chars[k] >= 'A' && chars[k] <= 'Z') {
                        chars[k] += 'a' - 'A';
                    }
                }
                return new String(chars);
            }
        }
        return text;
    }

    static String upperAscii(String text) {
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c >= 'a' && c <= 'z') {
                char[] chars = text.toCharArray();
                for (int k = i; k < chars.length; k++) {
                    if (chars[k] >= 'a' && chars[k] <= 'z') {
                        chars[k] -= 'a' - 'A';
                    }
                }
                return new String(chars);
            }
        }
        return text;
    }

    public static Locale getDefault() {
        Locale locale = defaultLocale;
        if (locale == null) {
            synchronized (Locale.class) {
                if (defaultLocale == null) {
                    defaultLocale = new Locale(property("user.language", "en"), property("user.country", ""),
                            property("user.variant", ""));
                }
                locale = defaultLocale;
            }
        }
        return locale;
    }

    private static String property(String name, String fallback) {
        String value = System.getProperty(name);
        return value == null ? fallback : value;
    }

    public static synchronized void setDefault(Locale newLocale) {
        if (newLocale == null) {
            throw new NullPointerException("Can't set default locale to NULL");
        }
        defaultLocale = newLocale;
    }

    /** The root locale and every locale of the generated locale tables. */
    public static Locale[] getAvailableLocales() {
        String[] keys = LocaleTables.locales();
        Locale[] locales = new Locale[keys.length + 1];
        locales[0] = ROOT;
        for (int i = 0; i < keys.length; i++) {
            String key = keys[i];
            locales[i + 1] = key.length() > 2 ? new Locale(key.substring(0, 2), key.substring(3)) : new Locale(key);
        }
        return locales;
    }

    private static String[] isoLanguages;
    private static String[] isoCountries;

    /** Every ISO 3166 two-letter country code; a new array each call. */
    public static String[] getISOCountries() {
        synchronized (Locale.class) {
            if (isoCountries == null) {
                isoCountries = firstColumn(LocaleNames.countries());
            }
        }
        return isoCountries.clone();
    }

    /** Every ISO 639 two-letter language code; a new array each call. */
    public static String[] getISOLanguages() {
        synchronized (Locale.class) {
            if (isoLanguages == null) {
                isoLanguages = firstColumn(LocaleNames.languages());
            }
        }
        return isoLanguages.clone();
    }

    private static String[] firstColumn(String table) {
        int count = 0;
        for (int i = 0; i < table.length(); i++) {
            if (table.charAt(i) == '\n') {
                count++;
            }
        }
        String[] codes = new String[count];
        int line = 0;
        for (int k = 0; k < count; k++) {
            codes[k] = table.substring(line, table.indexOf(' ', line));
            line = table.indexOf('\n', line) + 1;
        }
        return codes;
    }

    /**
     * The line of a table whose first column is code, or null. Lines are "xx xxx name" for
     * languages and "XX XXX nnn name" for countries.
     */
    private static String row(String table, String code) {
        if (code.length() == 0) {
            return null;
        }
        String key = code + " ";
        int at = table.startsWith(key) ? 0 : table.indexOf("\n" + key);
        if (at < 0) {
            return null;
        }
        if (at > 0) {
            at++;
        }
        return table.substring(at, table.indexOf('\n', at));
    }

    public String getLanguage() {
        return language;
    }

    public String getCountry() {
        return country;
    }

    public String getVariant() {
        return variant;
    }

    /** "language_COUNTRY_variant", with empty parts left out from the end; "" without language and country. */
    public final String toString() {
        boolean hasLanguage = language.length() != 0;
        boolean hasCountry = country.length() != 0;
        boolean hasVariant = variant.length() != 0;
        if (!hasLanguage && !hasCountry) {
            return "";
        }
        StringBuilder text = new StringBuilder(language);
        if (hasCountry || hasVariant) {
            text.append('_').append(country);
        }
        if (hasVariant) {
            text.append('_').append(variant);
        }
        return text.toString();
    }

    public String getISO3Language() {
        if (language.length() == 0 || language.length() == 3) {
            return language;
        }
        String row = row(LocaleNames.languages(), language);
        if (row == null) {
            throw new MissingResourceException("Couldn't find 3-letter language code for " + language,
                    "FormatData_" + toString(), "ShortLanguage");
        }
        return row.substring(3, 6);
    }

    public String getISO3Country() {
        if (country.length() == 0) {
            return "";
        }
        String row = row(LocaleNames.countries(), country);
        if (row == null) {
            throw new MissingResourceException("Couldn't find 3-letter country code for " + country,
                    "FormatData_" + toString(), "ShortCountry");
        }
        return row.substring(3, 6);
    }

    public final String getDisplayLanguage() {
        return getDisplayLanguage(getDefault());
    }

    /** The English name; the code itself when it is not an ISO 639 code. */
    public String getDisplayLanguage(Locale inLocale) {
        if (inLocale == null) {
            throw new NullPointerException();
        }
        String row = row(LocaleNames.languages(), language);
        return row == null ? language : row.substring(7);
    }

    public final String getDisplayCountry() {
        return getDisplayCountry(getDefault());
    }

    /** The English name; the code itself when it is not an ISO 3166 code. */
    public String getDisplayCountry(Locale inLocale) {
        if (inLocale == null) {
            throw new NullPointerException();
        }
        String row = row(LocaleNames.countries(), country);
        return row == null ? country : row.substring(11);
    }

    public final String getDisplayVariant() {
        return getDisplayVariant(getDefault());
    }

    /** The variant's parts ('_' or '-' separated) joined by ','. */
    public String getDisplayVariant(Locale inLocale) {
        if (inLocale == null) {
            throw new NullPointerException();
        }
        if (variant.length() == 0) {
            return "";
        }
        StringBuilder text = new StringBuilder();
        int start = 0;
        for (int i = 0; i <= variant.length(); i++) {
            if (i == variant.length() || variant.charAt(i) == '_' || variant.charAt(i) == '-') {
                if (i > start) {
                    if (text.length() > 0) {
                        text.append(',');
                    }
                    text.append(variant, start, i);
                }
                start = i + 1;
            }
        }
        return text.toString();
    }

    public final String getDisplayName() {
        return getDisplayName(getDefault());
    }

    /** "language (country,variant)", starting with whichever part is present; "" for none. */
    public String getDisplayName(Locale inLocale) {
        String[] parts = {getDisplayLanguage(inLocale), getDisplayCountry(inLocale), getDisplayVariant(inLocale)};
        StringBuilder text = new StringBuilder();
        int qualifiers = 0;
        for (int k = 0; k < parts.length; k++) {
            if (parts[k].length() == 0) {
                continue;
            }
            if (text.length() == 0) {
                text.append(parts[k]);
            } else {
                text.append(qualifiers++ == 0 ? " (" : ",").append(parts[k]);
            }
        }
        if (qualifiers > 0) {
            text.append(')');
        }
        return text.toString();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    public int hashCode() {
        int h = hash;
        if (h == 0) {
            h = (language.hashCode() * 31 + country.hashCode()) * 31 + variant.hashCode();
            hash = h;
        }
        return h;
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof Locale)) {
            return false;
        }
        Locale other = (Locale) obj;
        return language.equals(other.language) && country.equals(other.country) && variant.equals(other.variant);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (language == null) {
            language = "";
        }
        if (country == null) {
            country = "";
        }
        if (variant == null) {
            variant = "";
        }
    }

    /** A Locale read from a stream is made again, so its codes follow the constructor's rules. */
    private Object readResolve() throws ObjectStreamException {
        return new Locale(language, country, variant);
    }
}
