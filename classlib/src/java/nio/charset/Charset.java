/*
 * A named character encoding. The built-in ones (UTF-8, ISO-8859-1, US-ASCII, UTF-16 and
 * UTF-32 with their byte orders, the ISO-8859-x, windows-125x, KOI8 and EBCDIC tables) are
 * found by name or alias, case ignored; other names are asked of the providers that the
 * system class loader's "META-INF/services/java.nio.charset.spi.CharsetProvider" lists.
 */
package java.nio.charset;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.spi.CharsetProvider;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;
import java.util.Set;
import java.util.SortedMap;
import java.util.TreeMap;

import norq.io.CodecCharset;
import norq.io.TextCodec;

public abstract class Charset implements Comparable<Charset> {
    private static final String PROVIDERS = "META-INF/services/java.nio.charset.spi.CharsetProvider";

    private static List<CharsetProvider> providers;
    private static boolean lookingUp;  // a provider asking for a charset while being loaded gets none

    private final String name;
    private final String[] aliasList;
    private Set<String> aliases;

    protected Charset(String canonicalName, String[] aliases) {
        checkName(canonicalName);
        String[] list = aliases == null ? new String[0] : aliases;
        for (int i = 0; i < list.length; i++) {
            checkName(list[i]);
        }
        this.name = canonicalName;
        this.aliasList = list;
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
        if (canonical != null) {
            return CodecCharset.get(canonical);
        }
        synchronized (Charset.class) {
            if (lookingUp) {
                return null;
            }
            lookingUp = true;
            try {
                List<CharsetProvider> all = providers();
                for (int i = 0; i < all.size(); i++) {
                    Charset found = all.get(i).charsetForName(charsetName);
                    if (found != null) {
                        return found;
                    }
                }
                return null;
            } finally {
                lookingUp = false;
            }
        }
    }

    /** The providers named in the service file, loaded once; one that cannot load is left out. */
    private static List<CharsetProvider> providers() {
        if (providers != null) {
            return providers;
        }
        List<CharsetProvider> found = new ArrayList<CharsetProvider>();
        ClassLoader loader = ClassLoader.getSystemClassLoader();
        InputStream in = loader == null ? null : loader.getResourceAsStream(PROVIDERS);
        if (in != null) {
            try {
                BufferedReader lines = new BufferedReader(new InputStreamReader(in, "UTF-8"));
                try {
                    for (String line = lines.readLine(); line != null; line = lines.readLine()) {
                        int hash = line.indexOf('#');
                        String className = (hash >= 0 ? line.substring(0, hash) : line).trim();
                        if (className.length() == 0) {
                            continue;
                        }
                        try {
                            found.add((CharsetProvider) Class.forName(className, true, loader).newInstance());
                        } catch (Exception e) {
                            // a provider that cannot be made adds no charsets
                        }
                    }
                } finally {
                    lines.close();
                }
            } catch (IOException e) {
                // an unreadable service file lists nothing
            }
        }
        providers = found;
        return found;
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

    /** The charset of the "file.encoding" property, or UTF-8 when it names none. */
    public static Charset defaultCharset() {
        return CodecCharset.get(TextCodec.defaultName());
    }

    /** Every charset by canonical name, case ignored in the order; the built-in ones win. */
    public static SortedMap<String, Charset> availableCharsets() {
        TreeMap<String, Charset> map = new TreeMap<String, Charset>(new Comparator<String>() {
            public int compare(String a, String b) {
                return a.compareToIgnoreCase(b);
            }
        });
        synchronized (Charset.class) {
            List<CharsetProvider> all = providers();
            for (int i = 0; i < all.size(); i++) {
                for (Iterator<Charset> it = all.get(i).charsets(); it.hasNext();) {
                    Charset charset = it.next();
                    if (!map.containsKey(charset.name())) {
                        map.put(charset.name(), charset);
                    }
                }
            }
        }
        String[] names = TextCodec.canonicalNames();
        for (int i = 0; i < names.length; i++) {
            map.put(names[i], CodecCharset.get(names[i]));
        }
        return Collections.unmodifiableSortedMap(map);
    }

    public final String name() {
        return name;
    }

    public final Set<String> aliases() {
        if (aliases == null) {
            Set<String> set = new HashSet<String>();
            for (int i = 0; i < aliasList.length; i++) {
                set.add(aliasList[i]);
            }
            aliases = Collections.unmodifiableSet(set);
        }
        return aliases;
    }

    public String displayName() {
        return name;
    }

    /** The name shown in the locale: the canonical name in every locale. */
    public String displayName(java.util.Locale locale) {
        return name;
    }

    public final boolean isRegistered() {
        return !name.startsWith("X-") && !name.startsWith("x-");
    }

    public abstract boolean contains(Charset cs);

    public abstract CharsetDecoder newDecoder();

    public abstract CharsetEncoder newEncoder();

    public boolean canEncode() {
        return true;
    }

    /** The bytes decoded, malformed and unmappable input replaced. */
    public final CharBuffer decode(ByteBuffer bb) {
        try {
            return newDecoder().onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE).decode(bb);
        } catch (CharacterCodingException e) {
            throw new Error(e);
        }
    }

    /** The chars encoded, malformed and unmappable input replaced. */
    public final ByteBuffer encode(CharBuffer cb) {
        try {
            return newEncoder().onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE).encode(cb);
        } catch (CharacterCodingException e) {
            throw new Error(e);
        }
    }

    public final ByteBuffer encode(String str) {
        return encode(CharBuffer.wrap(str));
    }

    public final int compareTo(Charset that) {
        return name.compareToIgnoreCase(that.name);
    }

    public final int hashCode() {
        return name.hashCode();
    }

    public final boolean equals(Object o) {
        return o == this || (o instanceof Charset && name.equals(((Charset) o).name));
    }

    public final String toString() {
        return name;
    }
}
