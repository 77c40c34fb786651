/*
 * String properties with an optional table of defaults. The VM calls getProperty and save by
 * name; save writes the escaped "key=value" lines that Properties files use.
 */
package java.util;

import java.io.IOException;
import java.io.OutputStream;

public class Properties extends Hashtable<Object, Object> {
    protected Properties defaults;

    public Properties() {
    }

    public Properties(Properties defaults) {
        this.defaults = defaults;
    }

    public String getProperty(String key) {
        Object value = get(key);
        if (value instanceof String) {
            return (String) value;
        }
        return defaults == null ? null : defaults.getProperty(key);
    }

    public String getProperty(String key, String defaultValue) {
        String value = getProperty(key);
        return value == null ? defaultValue : value;
    }

    public synchronized Object setProperty(String key, String value) {
        return put(key, value);
    }

    public Enumeration<?> propertyNames() {
        Hashtable<Object, Object> all = new Hashtable<Object, Object>();
        collect(all, false);
        return all.keys();
    }

    public Set<String> stringPropertyNames() {
        Hashtable<Object, Object> all = new Hashtable<Object, Object>();
        collect(all, true);
        Set<String> names = new HashSet<String>();
        for (Enumeration<Object> e = all.keys(); e.hasMoreElements();) {
            names.add((String) e.nextElement());
        }
        return Collections.unmodifiableSet(names);
    }

    /** Puts the defaults' names first, then this table's over them. */
    private synchronized void collect(Hashtable<Object, Object> all, boolean stringsOnly) {
        if (defaults != null) {
            defaults.collect(all, stringsOnly);
        }
        for (Enumeration<Object> e = keys(); e.hasMoreElements();) {
            Object key = e.nextElement();
            Object value = get(key);
            if (!stringsOnly || (key instanceof String && value instanceof String)) {
                all.put(key, value);
            }
        }
    }

    /**
     * Reads "key=value" lines in ISO-8859-1: '#' and '!' start comments, a key ends at an
     * unescaped '=', ':' or blank, a line ending in an odd number of backslashes continues on
     * the next (its leading blanks skipped), and escapes include backslash-u and four hex digits.
     */
    public synchronized void load(java.io.InputStream in) throws IOException {
        StringBuilder line = new StringBuilder();
        boolean continued = false;
        boolean skipLf = false;
        for (;;) {
            int c = in.read();
            if (skipLf) {
                skipLf = false;
                if (c == '\n') {
                    continue;
                }
            }
            if (c == -1 || c == '\n' || c == '\r') {
                skipLf = c == '\r';
                int backslashes = 0;
                for (int i = line.length() - 1; i >= 0 && line.charAt(i) == '\\'; i--) {
                    backslashes++;
                }
                if (backslashes % 2 == 1 && c != -1) {
                    line.setLength(line.length() - 1);
                    continued = true;
                    continue;
                }
                parseLine(line.toString());
                line.setLength(0);
                continued = false;
                if (c == -1) {
                    return;
                }
                continue;
            }
            if ((line.length() == 0 || continued) && (c == ' ' || c == '\t' || c == '\f')) {
                continue;  // leading blanks of a line or of its continuation
            }
            continued = false;
            line.append((char) (c & 0xFF));
        }
    }

    private void parseLine(String line) {
        int length = line.length();
        if (length == 0 || line.charAt(0) == '#' || line.charAt(0) == '!') {
            return;
        }
        int i = 0;
        StringBuilder key = new StringBuilder();
        while (i < length) {
            char c = line.charAt(i);
            if (c == '=' || c == ':' || c == ' ' || c == '\t' || c == '\f') {
                break;
            }
            i = unescape(line, i, key);
        }
        while (i < length && (line.charAt(i) == ' ' || line.charAt(i) == '\t' || line.charAt(i) == '\f')) {
            i++;
        }
        if (i < length && (line.charAt(i) == '=' || line.charAt(i) == ':')) {
            i++;
            while (i < length && (line.charAt(i) == ' ' || line.charAt(i) == '\t' || line.charAt(i) == '\f')) {
                i++;
            }
        }
        StringBuilder value = new StringBuilder();
        while (i < length) {
            i = unescape(line, i, value);
        }
        put(key.toString(), value.toString());
    }

    /** Appends the character at i, or the escape starting there; returns the index after it. */
    private static int unescape(String line, int i, StringBuilder out) {
        char c = line.charAt(i++);
        if (c != '\\' || i >= line.length()) {
            out.append(c);
            return i;
        }
        c = line.charAt(i++);
        switch (c) {
        case 't':
            out.append('\t');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        case 'f':
            out.append('\f');
            break;
        case 'u': {
            int value = 0;
            for (int n = 0; n < 4; n++) {
                int digit = i < line.length() ? Character.digit(line.charAt(i), 16) : -1;
                if (digit < 0) {
                    throw new IllegalArgumentException("Malformed \\uxxxx encoding.");
                }
                value = value * 16 + digit;
                i++;
            }
            out.append((char) value);
            break;
        }
        default:
            out.append(c);
        }
        return i;
    }

    /** @deprecated write failures are not reported; the stream's errors are swallowed */
    public synchronized void save(OutputStream out, String comments) {
        try {
            store(out, comments);
        } catch (IOException ignored) {
            // save reports nothing by its contract
        }
    }

    public synchronized void store(OutputStream out, String comments) throws IOException {
        StringBuilder text = new StringBuilder();
        if (comments != null) {
            text.append('#').append(comments).append('\n');
        }
        for (Enumeration<Object> e = keys(); e.hasMoreElements();) {
            Object key = e.nextElement();
            Object value = get(key);
            if (key instanceof String && value instanceof String) {
                escape(text, (String) key, true);
                text.append('=');
                escape(text, (String) value, false);
                text.append('\n');
            }
        }
        String s = text.toString();
        byte[] bytes = new byte[s.length()];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) s.charAt(i);
        }
        out.write(bytes, 0, bytes.length);
        out.flush();
    }

    /** Escapes as Properties files need; chars outside ASCII become \\uXXXX, so the text is ASCII. */
    private static void escape(StringBuilder text, String s, boolean isKey) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
            case '\\':
                text.append("\\\\");
                break;
            case '\t':
                text.append("\\t");
                break;
            case '\n':
                text.append("\\n");
                break;
            case '\r':
                text.append("\\r");
                break;
            case '\f':
                text.append("\\f");
                break;
            case '=':
            case ':':
            case '#':
            case '!':
                text.append('\\').append(c);
                break;
            case ' ':
                if (isKey || i == 0) {
                    text.append('\\');
                }
                text.append(' ');
                break;
            default:
                if (c < 0x20 || c > 0x7E) {
                    text.append("\\u");
                    for (int shift = 12; shift >= 0; shift -= 4) {
                        text.append("0123456789ABCDEF".charAt((c >> shift) & 15));
                    }
                } else {
                    text.append(c);
                }
            }
        }
    }
}
