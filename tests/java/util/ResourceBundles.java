// cwd: scratch
import java.io.*;
import java.net.*;
import java.util.*;

/* ResourceBundle: class and properties bundles through a class loader, candidate locales,
 * parents, the default-locale fallback, Control, caching and the missing-bundle and
 * missing-key errors. */
public class ResourceBundles {
    public static class Messages extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "Hello"}, {"farewell", "Bye"},
                {"colors", new String[] {"red", "green"}}};
        }
    }

    public static class Messages_fr extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "Bonjour"}};
        }
    }

    public static class Messages_fr_CA extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"farewell", "Salut"}};
        }
    }

    public static class Broken_de extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"key", null}};
        }
    }

    static void write(String name, String text) throws IOException {
        File file = new File(name);
        file.getParentFile().mkdirs();
        OutputStream out = new FileOutputStream(file);
        out.write(text.getBytes("ISO-8859-1"));
        out.close();
    }

    static String describe(ResourceBundle b) {
        List<String> keys = Collections.list(b.getKeys());
        Collections.sort(keys);
        return "[" + b.getLocale() + "] " + keys + " " + new TreeSet<String>(b.keySet());
    }

    public static void main(String[] args) throws Exception {
        write("props/Texts.properties", "key=base\nonly_base=b\n");
        write("props/Texts_de.properties", "key=de\nonly_de=d\n");
        write("props/Texts_de_AT.properties", "key=\\u00f6sterreich\n");
        write("props/Texts_en.properties", "key=english\n");
        ClassLoader loader = new URLClassLoader(new URL[] {new URL("file:" + new File(".").getAbsolutePath() + "/")});
        Locale.setDefault(Locale.US);

        String messages = "ResourceBundles$Messages";
        Locale[] locales = {Locale.FRANCE, Locale.CANADA_FRENCH, Locale.GERMANY, Locale.ROOT, Locale.US,
            new Locale("fr", "CA", "WIN")};
        for (Locale l : locales) {
            ResourceBundle b = ResourceBundle.getBundle(messages, l, loader);
            System.out.println(l + ": " + b.getString("greeting") + " " + b.getString("farewell") + " "
                    + Arrays.toString(b.getStringArray("colors")) + " " + describe(b) + " " + b.containsKey("farewell")
                    + " " + b.containsKey("nothing"));
        }
        Locale[] propertyLocales = {new Locale("de", "AT"), Locale.GERMANY, Locale.GERMAN, Locale.FRANCE, Locale.US,
            Locale.ROOT};
        for (Locale l : propertyLocales) {
            ResourceBundle b = ResourceBundle.getBundle("props.Texts", l, loader);
            System.out.println(l + ": " + b.getString("key") + " " + b.getString("only_base") + " " + describe(b)
                    + " " + b.getClass().getName());
        }
        ResourceBundle noFallback = ResourceBundle.getBundle("props.Texts", Locale.FRANCE, loader,
                ResourceBundle.Control.getNoFallbackControl(ResourceBundle.Control.FORMAT_DEFAULT));
        System.out.println("no fallback: " + noFallback.getString("key") + " " + noFallback.getLocale().equals(Locale.ROOT));
        try {
            ResourceBundle.getBundle(messages, Locale.FRANCE, loader,
                    ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_PROPERTIES));
        } catch (MissingResourceException e) {
            System.out.println(e.getMessage() + " | " + e.getClassName() + " | [" + e.getKey() + "]");
        }
        try {
            ResourceBundle.getBundle("no.Such", Locale.ITALY, loader);
        } catch (MissingResourceException e) {
            System.out.println(e.getMessage() + " | " + e.getClassName() + " | [" + e.getKey() + "]");
        }
        ResourceBundle b = ResourceBundle.getBundle(messages, Locale.FRANCE, loader);
        try {
            b.getString("nothing");
        } catch (MissingResourceException e) {
            System.out.println("missing key " + e.getKey());
        }
        try {
            b.getStringArray("greeting");
        } catch (ClassCastException e) {
            System.out.println("getStringArray of a String: ClassCastException");
        }
        try {
            b.getObject(null);
        } catch (NullPointerException e) {
            System.out.println("null key: NullPointerException");
        }
        try {
            ResourceBundle.getBundle("ResourceBundles$Broken", Locale.GERMAN, loader).getString("key");
        } catch (RuntimeException e) {
            System.out.println("null value: " + e.getClass().getName());
        }
        System.out.println("cached " + (ResourceBundle.getBundle(messages, Locale.FRANCE, loader) == b));
        ResourceBundle.clearCache(loader);
        System.out.println("after clearCache " + (ResourceBundle.getBundle(messages, Locale.FRANCE, loader) == b));

        ResourceBundle.Control control = ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_DEFAULT);
        for (Locale l : new Locale[] {new Locale("ja", "JP", "X"), Locale.US, Locale.ENGLISH, Locale.ROOT,
                new Locale("", "GB"), new Locale("", "", "X")}) {
            System.out.println("[" + l + "] " + control.getCandidateLocales("base", l) + " "
                    + control.toBundleName("base", l) + " " + control.getFallbackLocale("base", l));
        }
        System.out.println(control.toResourceName("a.b.Name_fr", "properties") + " " + control.getFormats("x") + " "
                + control.getTimeToLive("x", Locale.US) + " " + ResourceBundle.Control.TTL_DONT_CACHE);
        try {
            ResourceBundle.Control.getControl(Arrays.asList("java.class", "other"));
        } catch (IllegalArgumentException e) {
            System.out.println("getControl: IllegalArgumentException");
        }
        try {
            control.newBundle("x", Locale.US, "java.unknown", loader, false);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        PropertyResourceBundle fromReader = new PropertyResourceBundle(new StringReader("a=1\nb=\u00e9"));
        System.out.println(describe(fromReader) + " " + fromReader.getString("b") + " " + fromReader.handleGetObject("c"));
    }
}
