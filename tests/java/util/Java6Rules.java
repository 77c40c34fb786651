// expected: vm
import java.io.*;
import java.util.*;

/*
 * java.util behaviour where the Java SE 6 API and newer runtimes part ways:
 * - Locale keeps the ISO 639 codes iw, ji and in for Hebrew, Yiddish and Indonesian, also
 *   when given he, yi or id (newer runtimes keep the new codes).
 * - Formatter takes an argument index of 0 ("%0$s") as an ordinary index (newer runtimes
 *   throw IllegalFormatArgumentIndexException).
 * - Properties.loadFromXML validates against the properties document type: an undeclared
 *   entity or attribute is an InvalidPropertiesFormatException (newer runtimes ignore them).
 */
public class Java6Rules {
    public static void main(String[] args) throws Exception {
        String[] codes = {"he", "iw", "yi", "ji", "id", "in", "HE"};
        for (String code : codes) {
            Locale l = new Locale(code, "il");
            System.out.println(code + " -> " + l.getLanguage() + " " + l + " " + l.getDisplayLanguage(Locale.ENGLISH)
                    + " " + l.getISO3Language());
        }
        System.out.println(Arrays.asList(Locale.getISOLanguages()).contains("iw") + " "
                + Arrays.asList(Locale.getISOLanguages()).contains("he"));
        System.out.println(String.format("%0$s %s %2$s", "a", "b"));
        String doctype = "<?xml version=\"1.0\"?><!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\">";
        String[] documents = {"<properties><entry key=\"a\">&bogus;</entry></properties>",
            "<properties><entry key=\"a\" other=\"b\">1</entry></properties>"};
        for (String document : documents) {
            try {
                new Properties().loadFromXML(new ByteArrayInputStream((doctype + document).getBytes("UTF-8")));
                System.out.println("accepted");
            } catch (InvalidPropertiesFormatException e) {
                System.out.println("InvalidPropertiesFormatException");
            }
        }
    }
}
