import java.io.*;
import java.util.*;

/* Locale: constants, case rules, toString, ISO codes, English display names, the default. */
public class Locales {
    public static void main(String[] args) throws Exception {
        Locale[] constants = {Locale.ENGLISH, Locale.FRENCH, Locale.GERMAN, Locale.ITALIAN, Locale.JAPANESE,
            Locale.KOREAN, Locale.CHINESE, Locale.SIMPLIFIED_CHINESE, Locale.TRADITIONAL_CHINESE, Locale.FRANCE,
            Locale.GERMANY, Locale.ITALY, Locale.JAPAN, Locale.KOREA, Locale.CHINA, Locale.PRC, Locale.TAIWAN,
            Locale.UK, Locale.US, Locale.CANADA, Locale.CANADA_FRENCH, Locale.ROOT};
        for (Locale l : constants) {
            System.out.println("[" + l + "] " + l.getLanguage() + "/" + l.getCountry() + " " + l.getISO3Language() + "/"
                    + l.getISO3Country() + " [" + l.getDisplayName(Locale.US) + "] [" + l.getDisplayLanguage()
                    + "] [" + l.getDisplayCountry() + "]");
        }
        String[][] made = {{"EN", "us", ""}, {"de", "", "POSIX"}, {"", "GB", ""}, {"", "", "MAC"},
            {"fr", "", "MAC_x"}, {"en", "US", "WIN"}, {"xx", "YY", "zz"}, {"abc", "", ""}, {"", "", ""},
            {"es", "MX", ""}, {"pt", "BR", ""}, {"sv", "SE", ""}, {"el", "GR", ""}, {"ar", "EG", ""}};
        for (String[] m : made) {
            Locale l = new Locale(m[0], m[1], m[2]);
            System.out.println("[" + l + "] lang=" + l.getLanguage() + " country=" + l.getCountry() + " variant="
                    + l.getVariant() + " name=[" + l.getDisplayName(Locale.ENGLISH) + "] variantName=["
                    + l.getDisplayVariant() + "]");
            try {
                System.out.println("  iso3 " + l.getISO3Language() + "/" + l.getISO3Country());
            } catch (MissingResourceException e) {
                System.out.println("  " + e.getMessage() + " | " + e.getClassName() + " | " + e.getKey());
            }
        }
        System.out.println(new Locale("en").equals(Locale.ENGLISH) + " " + new Locale("EN", "us").equals(Locale.US)
                + " " + Locale.US.equals(Locale.ENGLISH) + " " + (Locale.US.hashCode() == new Locale("en", "US").hashCode())
                + " " + Locale.UK.clone().equals(Locale.UK) + " " + Locale.CHINA.equals(Locale.PRC));
        try {
            new Locale(null, "US");
        } catch (NullPointerException e) {
            System.out.println("null language: NullPointerException");
        }
        try {
            Locale.setDefault(null);
        } catch (NullPointerException e) {
            System.out.println("setDefault(null): " + e.getMessage());
        }
        List<String> languages = Arrays.asList(Locale.getISOLanguages());
        List<String> countries = Arrays.asList(Locale.getISOCountries());
        System.out.println(languages.contains("en") + " " + languages.contains("de") + " " + languages.contains("zu")
                + " " + languages.contains("EN") + " " + countries.contains("US") + " " + countries.contains("ZW")
                + " " + countries.contains("us") + " " + countries.size());
        Locale.getISOCountries()[0] = "changed";
        System.out.println(Locale.getISOCountries()[0]);
        System.out.println(Arrays.asList(Locale.getAvailableLocales()).contains(Locale.US));

        System.out.println("default " + Locale.getDefault() + " " + Locale.getDefault().getDisplayName());
        Locale.setDefault(Locale.GERMANY);
        System.out.println("default " + Locale.getDefault() + " " + String.valueOf(Locale.getDefault() == Locale.GERMANY));

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(Locale.CANADA_FRENCH);
        out.writeObject(new Locale("en", "US", "WIN"));
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        Locale a = (Locale) in.readObject();
        Locale b = (Locale) in.readObject();
        System.out.println("read back " + a + " " + a.equals(Locale.CANADA_FRENCH) + " " + b + " "
                + (a.hashCode() == Locale.CANADA_FRENCH.hashCode()));
    }
}
