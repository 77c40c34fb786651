/*
 * A JAR manifest: the main attributes and one attribute section per named entry. Read from
 * "Name: value" lines (CR LF, LF or CR ends a line; a line starting with a blank continues the
 * one before; a blank line ends a section).
 */
package java.util.jar;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.Enumeration;
import java.util.Hashtable;

public class Manifest implements Cloneable {
    private Attributes main = new Attributes();
    private Hashtable<String, Attributes> entries = new Hashtable<String, Attributes>();
    private String[] entryOrder = new String[4];
    private int entryCount;

    public Manifest() {
    }

    public Manifest(InputStream in) throws IOException {
        read(in);
    }

    public Manifest(Manifest other) {
        main = new Attributes(other.main);
        for (int i = 0; i < other.entryCount; i++) {
            addEntry(other.entryOrder[i], new Attributes(other.entries.get(other.entryOrder[i])));
        }
    }

    public Attributes getMainAttributes() {
        return main;
    }

    public Attributes getAttributes(String name) {
        return entries.get(name);
    }

    /** The names of the entry sections, in the order read. */
    public Enumeration<String> entryNames() {
        return new Enumeration<String>() {
            private int next;

            public boolean hasMoreElements() {
                return next < entryCount;
            }

            public String nextElement() {
                if (next >= entryCount) {
                    throw new java.util.NoSuchElementException();
                }
                return entryOrder[next++];
            }
        };
    }

    public void clear() {
        main.clear();
        entries.clear();
        entryOrder = new String[4];
        entryCount = 0;
    }

    private void addEntry(String name, Attributes attributes) {
        if (entries.put(name, attributes) == null) {
            if (entryCount == entryOrder.length) {
                String[] larger = new String[entryCount * 2];
                System.arraycopy(entryOrder, 0, larger, 0, entryCount);
                entryOrder = larger;
            }
            entryOrder[entryCount++] = name;
        }
    }

    public void read(InputStream in) throws IOException {
        byte[] data = readAll(in);
        Attributes section = main;
        String name = null;
        StringBuilder value = null;
        int position = 0;
        while (position < data.length) {
            int end = position;
            while (end < data.length && data[end] != '\n' && data[end] != '\r') {
                end++;
            }
            String line = utf8(data, position, end - position);
            position = end;
            if (position < data.length) {
                position += data[position] == '\r' && position + 1 < data.length && data[position + 1] == '\n' ? 2 : 1;
            }
            if (line.length() > 0 && line.charAt(0) == ' ') {
                if (value == null) {
                    throw new IOException("invalid header field");
                }
                value.append(line.substring(1));
                continue;
            }
            if (name != null) {
                section = store(section, name, value.toString());
                name = null;
                value = null;
            }
            if (line.length() == 0) {
                section = null;
                continue;
            }
            int colon = line.indexOf(": ");
            if (colon <= 0) {
                throw new IOException("invalid header field");
            }
            name = line.substring(0, colon);
            value = new StringBuilder(line.substring(colon + 2));
        }
        if (name != null) {
            store(section, name, value.toString());
        }
    }

    // Stores one attribute; a section after the main one starts with its "Name" attribute.
    private Attributes store(Attributes section, String name, String value) throws IOException {
        if (section == null) {
            if (!name.equalsIgnoreCase("Name")) {
                throw new IOException("invalid manifest format");
            }
            Attributes named = entries.get(value);
            if (named == null) {
                named = new Attributes();
                addEntry(value, named);
            }
            return named;
        }
        try {
            section.putValue(name, value);
        } catch (IllegalArgumentException e) {
            throw new IOException("invalid header field name: " + name);
        }
        return section;
    }

    private static byte[] readAll(InputStream in) throws IOException {
        byte[] buffer = new byte[512];
        int length = 0;
        for (;;) {
            if (length == buffer.length) {
                byte[] larger = new byte[length * 2];
                System.arraycopy(buffer, 0, larger, 0, length);
                buffer = larger;
            }
            int count = in.read(buffer, length, buffer.length - length);
            if (count < 0) {
                break;
            }
            length += count;
        }
        byte[] data = new byte[length];
        System.arraycopy(buffer, 0, data, 0, length);
        return data;
    }

    private static String utf8(byte[] data, int offset, int length) throws IOException {
        return norq.util.UTF.nativeDecodeString(data, offset, length);
    }

    public void write(OutputStream out) throws IOException {
        StringBuilder text = new StringBuilder();
        String version = main.getValue(Attributes.Name.MANIFEST_VERSION);
        if (version != null) {
            writeLine(text, Attributes.Name.MANIFEST_VERSION + ": " + version);
        }
        Attributes rest = new Attributes(main);
        rest.remove(Attributes.Name.MANIFEST_VERSION);
        rest.write(text);
        text.append("\r\n");
        for (int i = 0; i < entryCount; i++) {
            writeLine(text, "Name: " + entryOrder[i]);
            entries.get(entryOrder[i]).write(text);
            text.append("\r\n");
        }
        byte[] bytes = norq.util.UTF.encodeString(text.toString());
        out.write(bytes, 0, bytes.length);
    }

    // One header line, cut into 72-byte pieces with continuation lines.
    static void writeLine(StringBuilder out, String line) {
        int start = 0;
        int limit = 72;
        while (line.length() - start > limit) {
            out.append(line.substring(start, start + limit)).append("\r\n ");
            start += limit;
            limit = 71;
        }
        out.append(line.substring(start)).append("\r\n");
    }

    public boolean equals(Object other) {
        if (!(other instanceof Manifest)) {
            return false;
        }
        Manifest that = (Manifest) other;
        if (!main.equals(that.main) || entryCount != that.entryCount) {
            return false;
        }
        for (int i = 0; i < entryCount; i++) {
            if (!entries.get(entryOrder[i]).equals(that.entries.get(entryOrder[i]))) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        return main.hashCode() + entryCount;
    }

    public Object clone() {
        return new Manifest(this);
    }
}
