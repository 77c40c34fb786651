/*
 * A JAR manifest: the main attributes and one attribute section per named entry. Read from
 * "Name: value" lines in UTF-8 (CR LF, LF or CR ends a line; a line starting with a blank
 * continues the one before, byte for byte, so a character may be split across lines; a blank
 * line ends a section). Written with CR LF and lines of at most 72 bytes.
 */
package java.util.jar;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.LinkedHashMap;
import java.util.Map;

public class Manifest implements Cloneable {
    private final Attributes main = new Attributes();
    private final Map<String, Attributes> entries = new LinkedHashMap<String, Attributes>();

    public Manifest() {
    }

    public Manifest(InputStream in) throws IOException {
        read(in);
    }

    /** A copy with its own main attributes; the entry sections are shared with the original. */
    public Manifest(Manifest other) {
        main.putAll(other.main);
        entries.putAll(other.entries);
    }

    public Attributes getMainAttributes() {
        return main;
    }

    /** The entry sections by entry name, in the order read or added; changes are written. */
    public Map<String, Attributes> getEntries() {
        return entries;
    }

    public Attributes getAttributes(String name) {
        return getEntries().get(name);
    }

    public void clear() {
        main.clear();
        entries.clear();
    }

    /** Merges what the stream holds into this manifest: new attributes replace old ones of that name. */
    public void read(InputStream in) throws IOException {
        byte[] data = readAll(in);
        Attributes section = main;
        String name = null;
        ByteArrayOutputStream value = null;
        int position = 0;
        while (position < data.length) {
            int end = position;
            while (end < data.length && data[end] != '\n' && data[end] != '\r') {
                end++;
            }
            int start = position;
            position = end;
            if (position < data.length) {
                position += data[position] == '\r' && position + 1 < data.length && data[position + 1] == '\n' ? 2 : 1;
            }
            if (end > start && data[start] == ' ') {
                if (value == null) {
                    throw new IOException("invalid header field");
                }
                value.write(data, start + 1, end - start - 1);
                continue;
            }
            if (name != null) {
                section = store(section, name, utf8(value.toByteArray()));
                name = null;
                value = null;
            }
            if (end == start) {
                section = null;
                continue;
            }
            int colon = -1;
            for (int i = start; i + 1 < end; i++) {
                if (data[i] == ':' && data[i + 1] == ' ') {
                    colon = i;
                    break;
                }
            }
            if (colon <= start) {
                throw new IOException("invalid header field");
            }
            name = utf8(data, start, colon - start);
            value = new ByteArrayOutputStream(end - colon);
            value.write(data, colon + 2, end - colon - 2);
        }
        if (name != null) {
            store(section, name, utf8(value.toByteArray()));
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
                entries.put(value, named);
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

    private static String utf8(byte[] data) throws IOException {
        return utf8(data, 0, data.length);
    }

    private static String utf8(byte[] data, int offset, int length) throws IOException {
        return norq.util.UTF.nativeDecodeString(data, offset, length);
    }

    /**
     * The main section (nothing of it without a "Manifest-Version" or "Signature-Version"), a
     * blank line, then each entry section: "Name: " line, attributes, blank line.
     */
    public void write(OutputStream out) throws IOException {
        Lines lines = new Lines();
        main.writeMain(lines);
        lines.blank();
        for (Map.Entry<String, Attributes> e : entries.entrySet()) {
            lines.line("Name: " + e.getKey());
            e.getValue().write(lines);
            lines.blank();
        }
        lines.writeTo(out);
    }

    /** Manifest text being written: UTF-8 lines ended by CR LF, cut into 72-byte pieces. */
    static final class Lines {
        private final ByteArrayOutputStream bytes = new ByteArrayOutputStream();

        void line(String text) {
            byte[] b;
            try {
                b = text.getBytes("UTF-8");
            } catch (java.io.UnsupportedEncodingException e) {
                throw new InternalError("UTF-8");
            }
            int start = 0;
            int limit = 72;
            while (b.length - start > limit) {
                bytes.write(b, start, limit);
                bytes.write('\r');
                bytes.write('\n');
                bytes.write(' ');
                start += limit;
                limit = 71;
            }
            bytes.write(b, start, b.length - start);
            blank();
        }

        void blank() {
            bytes.write('\r');
            bytes.write('\n');
        }

        void writeTo(OutputStream out) throws IOException {
            bytes.writeTo(out);
        }
    }

    public boolean equals(Object other) {
        if (!(other instanceof Manifest)) {
            return false;
        }
        Manifest that = (Manifest) other;
        return main.equals(that.main) && entries.equals(that.entries);
    }

    public int hashCode() {
        return main.hashCode() + entries.hashCode();
    }

    public Object clone() {
        return new Manifest(this);
    }
}
