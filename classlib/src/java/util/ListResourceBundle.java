/* A ResourceBundle whose objects a subclass lists as {key, object} pairs in getContents. */
package java.util;

public abstract class ListResourceBundle extends ResourceBundle {
    private volatile HashMap<String, Object> table;

    public ListResourceBundle() {
    }

    protected abstract Object[][] getContents();

    public final Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return table().get(key);
    }

    public Enumeration<String> getKeys() {
        return keysWithParent(table().keySet(), parent);
    }

    protected Set<String> handleKeySet() {
        return table().keySet();
    }

    private HashMap<String, Object> table() {
        HashMap<String, Object> contents = table;
        if (contents == null) {
            synchronized (this) {
                if (table == null) {
                    Object[][] pairs = getContents();
                    HashMap<String, Object> made = new HashMap<String, Object>(pairs.length * 2);
                    for (int i = 0; i < pairs.length; i++) {
                        String key = (String) pairs[i][0];
                        Object value = pairs[i][1];
                        if (key == null || value == null) {
                            throw new NullPointerException();
                        }
                        made.put(key, value);
                    }
                    table = made;
                }
                contents = table;
            }
        }
        return contents;
    }
}
