/*
 * A named character encoding: the ones the class library converts (UTF-8, ISO-8859-1,
 * US-ASCII, UTF-16, UTF-16BE, UTF-16LE), found by name or alias, case ignored. Conversion
 * itself goes through String, the readers and the writers; there are no buffer coders.
 */
package java.nio.charset;

import java.util.Collections;
import java.util.Comparator;
import java.util.HashSet;
import java.util.Set;
import java.util.SortedMap;
import java.util.TreeMap;

import norq.io.TextCodec;

public abstract class Charset implements Comparable<Charset> {
    private static final String[] NAMES = {"UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "UTF-16BE", "UTF-16LE"};
    private static final String[][] ALIASES = {
        {"UTF8", "unicode-1-1-utf-8"},
        {"ISO8859_1", "ISO8859-1", "latin1", "ISO-LATIN-1", "8859_1", "ISO_8859-1", "l1"},
        {"ASCII", "US_ASCII", "ISO646-US"},
        {"UTF16", "UTF_16"},
        {"UTF_16BE", "UnicodeBigUnmarked"},
        {"UTF_16LE", "UnicodeLittleUnmarked"},
    };

    private final String name;
    private final Set<String> aliases;

    protected Charset(String canonicalName, String[] aliases) {
        checkName(canonicalName);
        this.name = canonicalName;
        Set<String> set = new HashSet<String>();
        if (aliases != null) {
            for (int i = 0; i < aliases.length; i++) {
                checkName(aliases[i]);
                set.add(aliases[i]);
            }
        }
        this.aliases = Collections.unmodifiableSet(set);
    }

    /** Letters, digits, '-', '+', ':', '_' and '.', starting with a letter or digit. */
    private static void checkName(String name) {
        boolean legal = name.length() > 0;
        for (int i = 0; legal && i < name.length(); i++) {
            char c = name.charAt(i);
            boolean alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            legal = alnum || (i > 0 && (c == '-' || c == '+' || c == ':' || c == '_' || c == '.'));
        }
        if (!legal) {
            throw new IllegalCharsetNameException(name);
        }
    }

    private static Charset lookup(String charsetName) {
        if (charsetName == null) {
            throw new IllegalArgumentException("Null charset name");
        }
        checkName(charsetName);
        String canonical = TextCodec.canonicalName(charsetName);
        for (int i = 0; i < NAMES.length; i++) {
            if (NAMES[i].equals(canonical)) {
                return new Known(NAMES[i], ALIASES[i]);
            }
        }
        return null;
    }

    public static boolean isSupported(String charsetName) {
        return lookup(charsetName) != null;
    }

    public static Charset forName(String charsetName) {
        Charset charset = lookup(charsetName);
        if (charset == null) {
            throw new UnsupportedCharsetException(charsetName);
        }
        return charset;
    }

    public static Charset defaultCharset() {
        return forName("UTF-8");
    }

    public static SortedMap<String, Charset> availableCharsets() {
        TreeMap<String, Charset> map = new TreeMap<String, Charset>(new Comparator<String>() {
            public int compare(String a, String b) {
                return a.compareToIgnoreCase(b);
            }
        });
        for (int i = 0; i < NAMES.length; i++) {
            map.put(NAMES[i], new Known(NAMES[i], ALIASES[i]));
        }
        return Collections.unmodifiableSortedMap(map);
    }

    public final String name() {
        return name;
    }

    public final Set<String> aliases() {
        return aliases;
    }

    public String displayName() {
        return name;
    }

    public final boolean isRegistered() {
        return !name.startsWith("X-") && !name.startsWith("x-");
    }

    public boolean canEncode() {
        return true;
    }

    public final int compareTo(Charset that) {
        return name.compareToIgnoreCase(that.name);
    }

    public final int hashCode() {
        return name.hashCode();
    }

    public final boolean equals(Object o) {
        return o instanceof Charset && name.equals(((Charset) o).name);
    }

    public final String toString() {
        return name;
    }

    private static final class Known extends Charset {
        Known(String name, String[] aliases) {
            super(name, aliases);
        }
    }
}
