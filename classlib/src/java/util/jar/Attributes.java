/* The attributes of one manifest section: a map from Attributes.Name (compared without regard to
 * letter case) to String values, kept in the order of addition, which is the order written. */
package java.util.jar;

import java.util.Collection;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;

public class Attributes implements Map<Object, Object>, Cloneable {
    protected Map<Object, Object> map;

    public Attributes() {
        this(11);
    }

    public Attributes(int size) {
        map = new LinkedHashMap<Object, Object>(size);
    }

    public Attributes(Attributes attributes) {
        map = new LinkedHashMap<Object, Object>(attributes.map);
    }

    public Object get(Object name) {
        return map.get(name);
    }

    public String getValue(String name) {
        return (String) get(new Name(name));
    }

    public String getValue(Name name) {
        return (String) get(name);
    }

    /** Throws IllegalArgumentException for a name that is no valid attribute name. */
    public String putValue(String name, String value) {
        return (String) put(new Name(name), value);
    }

    /** Only Name keys and String values (or null) are taken: anything else is a ClassCastException. */
    public Object put(Object name, Object value) {
        return map.put((Name) name, (String) value);
    }

    /** Copies the mappings of another Attributes; any other map is a ClassCastException. */
    public void putAll(Map<?, ?> attributes) {
        if (!(attributes instanceof Attributes)) {
            throw new ClassCastException();
        }
        for (Map.Entry<?, ?> e : attributes.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    public Object remove(Object name) {
        return map.remove(name);
    }

    public boolean containsKey(Object name) {
        return map.containsKey(name);
    }

    public boolean containsValue(Object value) {
        return map.containsValue(value);
    }

    public int size() {
        return map.size();
    }

    public boolean isEmpty() {
        return map.isEmpty();
    }

    public void clear() {
        map.clear();
    }

    public Set<Object> keySet() {
        return map.keySet();
    }

    public Collection<Object> values() {
        return map.values();
    }

    public Set<Map.Entry<Object, Object>> entrySet() {
        return map.entrySet();
    }

    /** Equal to any map, Attributes or not, with the same mappings, as the Map contract asks. */
    public boolean equals(Object other) {
        return map.equals(other);
    }

    public int hashCode() {
        return map.hashCode();
    }

    public Object clone() {
        return new Attributes(this);
    }

    /** The section as manifest lines: "Name: value", lines cut at 72 bytes and continued. */
    void write(Manifest.Lines out) {
        for (Map.Entry<Object, Object> e : map.entrySet()) {
            out.line(e.getKey() + ": " + e.getValue());
        }
    }

    /**
     * The main section: its version ("Manifest-Version", else "Signature-Version") first; without
     * either nothing is written, as a manifest without a version is no manifest.
     */
    void writeMain(Manifest.Lines out) {
        Name versionName = Name.MANIFEST_VERSION;
        Object version = get(versionName);
        if (version == null) {
            versionName = Name.SIGNATURE_VERSION;
            version = get(versionName);
        }
        if (version == null) {
            return;
        }
        out.line(versionName + ": " + version);
        for (Map.Entry<Object, Object> e : map.entrySet()) {
            if (!versionName.equals(e.getKey())) {
                out.line(e.getKey() + ": " + e.getValue());
            }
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
        public static final Name SPECIFICATION_TITLE = new Name("Specification-Title");
        public static final Name SPECIFICATION_VERSION = new Name("Specification-Version");
        public static final Name SPECIFICATION_VENDOR = new Name("Specification-Vendor");

        private final String name;
        private final int hash;

        /** Names are 1 to 70 ASCII letters, digits, '-' and '_'; the hash ignores letter case in any locale. */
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
            int h = 0;
            for (int i = 0; i < name.length(); i++) {
                char c = name.charAt(i);
                h = 31 * h + (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            }
            this.hash = h;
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
