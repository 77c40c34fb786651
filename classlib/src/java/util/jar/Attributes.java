/* The attributes of one manifest section: names compare without regard to letter case, values
 * are strings; the order of addition is kept for writing. */
package java.util.jar;

import java.util.Enumeration;
import java.util.Hashtable;

public class Attributes implements Cloneable {
    private Hashtable<Name, String> map = new Hashtable<Name, String>();
    private Name[] order = new Name[8];
    private int count;

    public Attributes() {
    }

    public Attributes(int size) {
    }

    public Attributes(Attributes attributes) {
        for (int i = 0; i < attributes.count; i++) {
            put(attributes.order[i], attributes.map.get(attributes.order[i]));
        }
    }

    public Object get(Object name) {
        return name instanceof Name ? map.get((Name) name) : null;
    }

    public String getValue(String name) {
        return map.get(new Name(name));
    }

    public String getValue(Name name) {
        return map.get(name);
    }

    public String putValue(String name, String value) {
        return put(new Name(name), value);
    }

    public Object put(Object name, Object value) {
        return put((Name) name, (String) value);
    }

    private String put(Name name, String value) {
        if (name == null || value == null) {
            throw new NullPointerException();
        }
        String old = map.put(name, value);
        if (old == null) {
            if (count == order.length) {
                Name[] larger = new Name[count * 2];
                System.arraycopy(order, 0, larger, 0, count);
                order = larger;
            }
            order[count++] = name;
        }
        return old;
    }

    public Object remove(Object name) {
        if (!(name instanceof Name)) {
            return null;
        }
        String old = map.remove((Name) name);
        if (old != null) {
            for (int i = 0; i < count; i++) {
                if (order[i].equals(name)) {
                    System.arraycopy(order, i + 1, order, i, count - i - 1);
                    order[--count] = null;
                    break;
                }
            }
        }
        return old;
    }

    public boolean containsKey(Object name) {
        return name instanceof Name && map.containsKey((Name) name);
    }

    public boolean containsValue(Object value) {
        return map.contains(value);
    }

    public int size() {
        return count;
    }

    public boolean isEmpty() {
        return count == 0;
    }

    public void clear() {
        map.clear();
        order = new Name[8];
        count = 0;
    }

    /** The names in the order they were added. */
    public Enumeration<Object> keys() {
        return new Enumeration<Object>() {
            private int next;

            public boolean hasMoreElements() {
                return next < count;
            }

            public Object nextElement() {
                if (next >= count) {
                    throw new java.util.NoSuchElementException();
                }
                return order[next++];
            }
        };
    }

    public boolean equals(Object other) {
        if (!(other instanceof Attributes)) {
            return false;
        }
        Attributes that = (Attributes) other;
        if (that.count != count) {
            return false;
        }
        for (int i = 0; i < count; i++) {
            if (!map.get(order[i]).equals(that.map.get(order[i]))) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int h = 0;
        for (int i = 0; i < count; i++) {
            h += order[i].hashCode() ^ map.get(order[i]).hashCode();
        }
        return h;
    }

    public Object clone() {
        return new Attributes(this);
    }

    /** The section as manifest lines: "Name: value", lines cut at 72 bytes and continued. */
    void write(StringBuilder out) {
        for (int i = 0; i < count; i++) {
            Manifest.writeLine(out, order[i] + ": " + map.get(order[i]));
        }
    }

    public static class Name {
        public static final Name MANIFEST_VERSION = new Name("Manifest-Version");
        public static final Name SIGNATURE_VERSION = new Name("Signature-Version");
        public static final Name CONTENT_TYPE = new Name("Content-Type");
        public static final Name CLASS_PATH = new Name("Class-Path");
        public static final Name MAIN_CLASS = new Name("Main-Class");
        public static final Name SEALED = new Name("Sealed");
        public static final Name EXTENSION_LIST = new Name("Extension-List");
        public static final Name EXTENSION_NAME = new Name("Extension-Name");
        public static final Name EXTENSION_INSTALLATION = new Name("Extension-Installation");
        public static final Name IMPLEMENTATION_TITLE = new Name("Implementation-Title");
        public static final Name IMPLEMENTATION_VERSION = new Name("Implementation-Version");
        public static final Name IMPLEMENTATION_VENDOR = new Name("Implementation-Vendor");
        public static final Name IMPLEMENTATION_VENDOR_ID = new Name("Implementation-Vendor-Id");
        public static final Name IMPLEMENTATION_URL = new Name("Implementation-URL");

        private final String name;
        private final int hash;

        /** Names are 1 to 70 letters, digits, '-' and '_'. */
        public Name(String name) {
            if (name == null) {
                throw new NullPointerException("name");
            }
            if (name.length() == 0 || name.length() > 70) {
                throw new IllegalArgumentException(name);
            }
            for (int i = 0; i < name.length(); i++) {
                char c = name.charAt(i);
                boolean valid = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                        || c == '-' || c == '_';
                if (!valid) {
                    throw new IllegalArgumentException(name);
                }
            }
            this.name = name;
            this.hash = name.toLowerCase().hashCode();
        }

        public boolean equals(Object other) {
            return other instanceof Name && ((Name) other).name.equalsIgnoreCase(name);
        }

        public int hashCode() {
            return hash;
        }

        public String toString() {
            return name;
        }
    }
}
