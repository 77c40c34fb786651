/* A ResourceBundle of String values read as Properties from a stream or reader. */
package java.util;

import java.io.IOException;
import java.io.InputStream;
import java.io.Reader;

public class PropertyResourceBundle extends ResourceBundle {
    private final HashMap<String, Object> lookup = new HashMap<String, Object>();

    /** Reads ISO-8859-1 text, as Properties.load(InputStream) does. */
    public PropertyResourceBundle(InputStream stream) throws IOException {
        Properties properties = new Properties();
        properties.load(stream);
        take(properties);
    }

    public PropertyResourceBundle(Reader reader) throws IOException {
        Properties properties = new Properties();
        properties.load(reader);
        take(properties);
    }

    private void take(Properties properties) {
        for (Map.Entry<Object, Object> e : properties.entrySet()) {
            lookup.put((String) e.getKey(), e.getValue());
        }
    }

    public Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return lookup.get(key);
    }

    public Enumeration<String> getKeys() {
        return keysWithParent(lookup.keySet(), parent);
    }

    protected Set<String> handleKeySet() {
        return lookup.keySet();
    }
}
