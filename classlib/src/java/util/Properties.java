/*
 * String properties with an optional table of defaults. The VM calls getProperty and save by
 * name; save writes the escaped "key=value" lines that Properties files use.
 */
package java.util;

import java.io.IOException;
import java.io.OutputStream;
import java.io.Reader;
import java.io.Writer;

public class Properties extends Hashtable<Object, Object> {
    private static final long serialVersionUID = 4112578634029874840L;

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

    /** Reads the lines of load(Reader) from bytes taken as ISO-8859-1. */
    public synchronized void load(java.io.InputStream in) throws IOException {
        load(new java.io.InputStreamReader(in, "ISO-8859-1"));
    }

    /**
     * Reads "key=value" lines: '#' and '!' start comments, a key ends at an unescaped '=', ':'
     * or blank, a line ending in an odd number of backslashes continues on the next (its
     * leading blanks skipped), and escapes include backslash-u and four hex digits.
     */
    public synchronized void load(Reader reader) throws IOException {
        char[] buffer = new char[1024];
        int at = 0;
        int end = 0;
        StringBuilder line = new StringBuilder();
        boolean continued = false;
        boolean skipLf = false;
        for (;;) {
            int c;
            if (at < end) {
                c = buffer[at++];
            } else {
                end = reader.read(buffer, 0, buffer.length);
                at = 0;
                if (end > 0) {
                    continue;
                }
                end = 0;
                c = -1;
            }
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
            line.append((char) c);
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

    /**
     * Writes as store(Writer) does in ISO-8859-1; chars of keys and values outside printable
     * ASCII, and chars of the comments outside ISO-8859-1, as \\uXXXX.
     */
    public synchronized void store(OutputStream out, String comments) throws IOException {
        Writer writer = new java.io.OutputStreamWriter(out, "ISO-8859-1");
        store(writer, comments, true);
    }

    /**
     * Writes the comments (each line behind '#'), a '#' line with the current date, then one
     * escaped "key=value" line per String entry; flushes, and leaves the writer open.
     */
    public synchronized void store(Writer writer, String comments) throws IOException {
        store(writer, comments, false);
    }

    private void store(Writer writer, String comments, boolean ascii) throws IOException {
        StringBuilder text = new StringBuilder();
        String separator = System.getProperty("line.separator", "\n");
        if (comments != null) {
            text.append('#');
            for (int i = 0; i < comments.length(); i++) {
                char c = comments.charAt(i);
                if (c == '\r' || c == '\n') {
                    text.append(separator);
                    if (c == '\r' && i + 1 < comments.length() && comments.charAt(i + 1) == '\n') {
                        i++;
                    }
                    if (i + 1 >= comments.length() || (comments.charAt(i + 1) != '#' && comments.charAt(i + 1) != '!')) {
                        text.append('#');
                    }
                } else if (c > 0xFF) {
                    appendUnicode(text, c);
                } else {
                    text.append(c);
                }
            }
            text.append(separator);
        }
        text.append('#').append(new Date().toString()).append(separator);
        for (Enumeration<Object> e = keys(); e.hasMoreElements();) {
            Object key = e.nextElement();
            Object value = get(key);
            if (key instanceof String && value instanceof String) {
                escape(text, (String) key, true, ascii);
                text.append('=');
                escape(text, (String) value, false, ascii);
                text.append(separator);
            }
        }
        writer.write(text.toString());
        writer.flush();
    }

    private static void appendUnicode(StringBuilder text, char c) {
        text.append("\\u");
        for (int shift = 12; shift >= 0; shift -= 4) {
            text.append("0123456789ABCDEF".charAt((c >> shift) & 15));
        }
    }

    /** Escapes as Properties files need; with ascii, chars outside printable ASCII become \\uXXXX. */
    private static void escape(StringBuilder text, String s, boolean isKey, boolean ascii) {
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
                if (ascii && (c < 0x20 || c > 0x7E)) {
                    appendUnicode(text, c);
                } else {
                    text.append(c);
                }
            }
        }
    }

    /** Each property, defaults included, as "key=value"; values over 40 chars cut to 37 and "...". */
    public void list(java.io.PrintStream out) {
        out.println("-- listing properties --");
        for (Map.Entry<Object, Object> e : listing().entrySet()) {
            out.println(e.getKey() + "=" + listValue(e.getValue()));
        }
    }

    public void list(java.io.PrintWriter out) {
        out.println("-- listing properties --");
        for (Map.Entry<Object, Object> e : listing().entrySet()) {
            out.println(e.getKey() + "=" + listValue(e.getValue()));
        }
    }

    private Hashtable<Object, Object> listing() {
        Hashtable<Object, Object> all = new Hashtable<Object, Object>();
        collect(all, false);
        return all;
    }

    private static String listValue(Object value) {
        String text = String.valueOf(value);
        return text.length() > 40 ? text.substring(0, 37) + "..." : text;
    }

    /** Reads the XML properties document; the stream is closed afterwards. */
    public synchronized void loadFromXML(java.io.InputStream in) throws IOException, InvalidPropertiesFormatException {
        if (in == null) {
            throw new NullPointerException();
        }
        try {
            PropertiesXml.load(this, in);
        } finally {
            in.close();
        }
    }

    public void storeToXML(OutputStream os, String comment) throws IOException {
        storeToXML(os, comment, "UTF-8");
    }

    /** Writes the XML properties document in the given encoding; the stream stays open. */
    public void storeToXML(OutputStream os, String comment, String encoding) throws IOException {
        if (os == null) {
            throw new NullPointerException();
        }
        PropertiesXml.store(this, os, comment, encoding);
    }
}
