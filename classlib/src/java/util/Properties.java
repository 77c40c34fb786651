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
        return keys();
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
