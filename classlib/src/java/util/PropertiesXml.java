/*
 * The XML form of Properties (the properties document type): a small reader for
 * <properties>, an optional <comment> and <entry key="...">value</entry> elements, and the
 * writer of the same. The reader requires the DOCTYPE (its DTD is never fetched) and knows
 * the XML declaration,
 * comments, processing instructions, CDATA sections, the predefined entities and character
 * references; anything outside the document type is an InvalidPropertiesFormatException.
 */
package java.util;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.UnsupportedEncodingException;
import java.io.Writer;

final class PropertiesXml {
    private final String text;
    private int at;

    private PropertiesXml(String text) {
        this.text = text;
    }

    // ---- reading ----

    static void load(Properties properties, InputStream in) throws IOException {
        byte[] bytes = readAll(in);
        String decoded = decode(bytes);
        new PropertiesXml(decoded).parse(properties);
    }

    private static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] buffer = new byte[4096];
        int n;
        while ((n = in.read(buffer)) > 0) {
            bytes.write(buffer, 0, n);
        }
        return bytes.toByteArray();
    }

    /** The text in the encoding the byte order mark or the XML declaration names (UTF-8 without either). */
    private static String decode(byte[] bytes) throws IOException {
        if (bytes.length >= 2 && (bytes[0] & 0xff) == 0xfe && (bytes[1] & 0xff) == 0xff) {
            return new String(bytes, 2, bytes.length - 2, "UTF-16BE");
        }
        if (bytes.length >= 2 && (bytes[0] & 0xff) == 0xff && (bytes[1] & 0xff) == 0xfe) {
            return new String(bytes, 2, bytes.length - 2, "UTF-16LE");
        }
        int start = 0;
        if (bytes.length >= 3 && (bytes[0] & 0xff) == 0xef && (bytes[1] & 0xff) == 0xbb && (bytes[2] & 0xff) == 0xbf) {
            start = 3;
        }
        String encoding = "UTF-8";
        String head = new String(bytes, start, Math.min(bytes.length - start, 200), "ISO-8859-1");
        if (head.startsWith("<?xml")) {
            int end = head.indexOf("?>");
            int name = head.indexOf("encoding");
            if (name > 0 && (end < 0 || name < end)) {
                int quote = name + 8;
                while (quote < head.length() && (head.charAt(quote) == ' ' || head.charAt(quote) == '=')) {
                    quote++;
                }
                if (quote < head.length() && (head.charAt(quote) == '"' || head.charAt(quote) == '\'')) {
                    int close = head.indexOf(head.charAt(quote), quote + 1);
                    if (close > quote) {
                        encoding = head.substring(quote + 1, close);
                    }
                }
            }
        }
        try {
            return new String(bytes, start, bytes.length - start, encoding);
        } catch (UnsupportedEncodingException e) {
            throw new InvalidPropertiesFormatException(e);
        }
    }

    private InvalidPropertiesFormatException error(String message) {
        int line = 1;
        for (int i = 0; i < at && i < text.length(); i++) {
            if (text.charAt(i) == '\n') {
                line++;
            }
        }
        return new InvalidPropertiesFormatException(message + " (line " + line + ")");
    }

    private void parse(Properties properties) throws IOException {
        skipProlog();
        String root = startTag(null);
        if (!"properties".equals(root)) {
            throw error("the root element must be <properties>, not <" + root + ">");
        }
        if (!emptyTag) {
            boolean sawEntry = false;
            boolean sawComment = false;
            while (true) {
                skipMisc();
                if (text.startsWith("</", at)) {
                    endTag("properties");
                    break;
                }
                String[] attribute = new String[1];
                String name = startTag(attribute);
                if (name.equals("comment")) {
                    if (sawComment || sawEntry) {
                        throw error("<comment> must come first, and once");
                    }
                    sawComment = true;
                    if (!emptyTag) {
                        content();
                        endTag("comment");
                    }
                } else if (name.equals("entry")) {
                    sawEntry = true;
                    if (attribute[0] == null) {
                        throw error("<entry> needs a key attribute");
                    }
                    String value = "";
                    if (!emptyTag) {
                        value = content();
                        endTag("entry");
                    }
                    properties.put(attribute[0], value);
                } else {
                    throw error("unexpected element <" + name + ">");
                }
            }
        }
        skipMisc();
        if (at < text.length()) {
            throw error("content after the root element");
        }
    }

    private boolean emptyTag;

    private void skipBlanks() {
        while (at < text.length() && isBlank(text.charAt(at))) {
            at++;
        }
    }

    private static boolean isBlank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    /** Skips blanks, comments and processing instructions. */
    private void skipMisc() throws IOException {
        while (true) {
            skipBlanks();
            if (text.startsWith("<!--", at)) {
                int end = text.indexOf("-->", at + 4);
                if (end < 0) {
                    throw error("unterminated comment");
                }
                at = end + 3;
            } else if (text.startsWith("<?", at)) {
                int end = text.indexOf("?>", at + 2);
                if (end < 0) {
                    throw error("unterminated processing instruction");
                }
                at = end + 2;
            } else {
                return;
            }
        }
    }

    private void skipProlog() throws IOException {
        skipMisc();
        if (text.startsWith("<!DOCTYPE", at)) {
            int depth = 0;
            int i = at + 9;
            for (; i < text.length(); i++) {
                char c = text.charAt(i);
                if (c == '[') {
                    depth++;
                } else if (c == ']') {
                    depth--;
                } else if (c == '>' && depth <= 0) {
                    break;
                } else if (c == '"' || c == '\'') {
                    int close = text.indexOf(c, i + 1);
                    if (close < 0) {
                        break;
                    }
                    i = close;
                }
            }
            if (i >= text.length()) {
                throw error("unterminated DOCTYPE");
            }
            String doctype = text.substring(at + 9, i).trim();
            if (!doctype.startsWith("properties")) {
                throw error("the document type must be properties");
            }
            at = i + 1;
            skipMisc();
        } else {
            // the document type is checked, as a validating reader would
            throw error("no DOCTYPE: the document type must be properties");
        }
        if (at >= text.length()) {
            throw error("no root element");
        }
    }

    private String name() throws IOException {
        int start = at;
        while (at < text.length()) {
            char c = text.charAt(at);
            if (isBlank(c) || c == '>' || c == '/' || c == '=') {
                break;
            }
            at++;
        }
        if (at == start) {
            throw error("a name was expected");
        }
        return text.substring(start, at);
    }

    /** Reads a start tag; its key attribute (only one allowed, on entry) goes to key[0]. */
    private String startTag(String[] key) throws IOException {
        if (at >= text.length() || text.charAt(at) != '<') {
            throw error("an element was expected");
        }
        at++;
        String name = name();
        while (true) {
            skipBlanks();
            if (at >= text.length()) {
                throw error("unterminated tag <" + name + ">");
            }
            if (text.startsWith("/>", at)) {
                at += 2;
                emptyTag = true;
                return name;
            }
            if (text.charAt(at) == '>') {
                at++;
                emptyTag = false;
                return name;
            }
            String attribute = name();
            skipBlanks();
            if (at >= text.length() || text.charAt(at) != '=') {
                throw error("'=' expected after " + attribute);
            }
            at++;
            skipBlanks();
            if (at >= text.length() || (text.charAt(at) != '"' && text.charAt(at) != '\'')) {
                throw error("a quoted value expected for " + attribute);
            }
            char quote = text.charAt(at);
            int close = text.indexOf(quote, at + 1);
            if (close < 0) {
                throw error("unterminated attribute value");
            }
            String value = unescape(text.substring(at + 1, close));
            at = close + 1;
            if (key != null && name.equals("entry") && attribute.equals("key") && key[0] == null) {
                key[0] = value;
            } else {
                throw error("unexpected attribute " + attribute + " on <" + name + ">");
            }
        }
    }

    private void endTag(String name) throws IOException {
        if (!text.startsWith("</", at)) {
            throw error("</" + name + "> expected");
        }
        at += 2;
        String found = name();
        skipBlanks();
        if (!found.equals(name) || at >= text.length() || text.charAt(at) != '>') {
            throw error("</" + name + "> expected");
        }
        at++;
    }

    /** Character data up to the next tag: entities replaced, CDATA taken as it is, comments left out. */
    private String content() throws IOException {
        StringBuilder value = new StringBuilder();
        while (true) {
            if (at >= text.length()) {
                throw error("unterminated element");
            }
            if (text.startsWith("<![CDATA[", at)) {
                int end = text.indexOf("]]>", at + 9);
                if (end < 0) {
                    throw error("unterminated CDATA section");
                }
                value.append(text, at + 9, end);
                at = end + 3;
            } else if (text.startsWith("<!--", at)) {
                int end = text.indexOf("-->", at + 4);
                if (end < 0) {
                    throw error("unterminated comment");
                }
                at = end + 3;
            } else if (text.startsWith("<?", at)) {
                int end = text.indexOf("?>", at + 2);
                if (end < 0) {
                    throw error("unterminated processing instruction");
                }
                at = end + 2;
            } else if (text.startsWith("</", at)) {
                return value.toString();
            } else if (text.charAt(at) == '<') {
                throw error("elements are not allowed here");
            } else {
                int end = text.indexOf('<', at);
                if (end < 0) {
                    end = text.length();
                }
                value.append(unescape(text.substring(at, end)));
                at = end;
            }
        }
    }

    private String unescape(String raw) throws IOException {
        if (raw.indexOf('&') < 0 && raw.indexOf('\r') < 0) {
            return raw;
        }
        StringBuilder out = new StringBuilder(raw.length());
        for (int i = 0; i < raw.length(); i++) {
            char c = raw.charAt(i);
            if (c == '\r') {
                // line ends read as '\n'
                out.append('\n');
                if (i + 1 < raw.length() && raw.charAt(i + 1) == '\n') {
                    i++;
                }
                continue;
            }
            if (c != '&') {
                out.append(c);
                continue;
            }
            int semicolon = raw.indexOf(';', i);
            if (semicolon < 0) {
                throw error("unterminated entity reference");
            }
            String entity = raw.substring(i + 1, semicolon);
            if (entity.equals("lt")) {
                out.append('<');
            } else if (entity.equals("gt")) {
                out.append('>');
            } else if (entity.equals("amp")) {
                out.append('&');
            } else if (entity.equals("quot")) {
                out.append('"');
            } else if (entity.equals("apos")) {
                out.append('\'');
            } else if (entity.startsWith("#")) {
                int code;
                try {
                    code = entity.startsWith("#x") ? Integer.parseInt(entity.substring(2), 16)
                            : Integer.parseInt(entity.substring(1));
                } catch (NumberFormatException e) {
                    throw error("bad character reference &" + entity + ";");
                }
                if (!Character.isValidCodePoint(code) || code == 0) {
                    throw error("bad character reference &" + entity + ";");
                }
                out.append(Character.toChars(code));
            } else {
                throw error("unknown entity &" + entity + ";");
            }
            i = semicolon;
        }
        return out.toString();
    }

    // ---- writing ----

    static void store(Properties properties, OutputStream os, String comment, String encoding) throws IOException {
        if (encoding == null) {
            throw new NullPointerException();
        }
        Writer out = new OutputStreamWriter(os, encoding);
        String canonical = canonicalEncoding(encoding);
        StringBuilder text = new StringBuilder();
        text.append("<?xml version=\"1.0\" encoding=\"").append(canonical).append("\"?>\n");
        text.append("<!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\">\n");
        text.append("<properties>\n");
        if (comment != null) {
            text.append("<comment>");
            escape(text, comment, false, canonical);
            text.append("</comment>\n");
        }
        synchronized (properties) {
            for (Map.Entry<Object, Object> e : properties.entrySet()) {
                Object key = e.getKey();
                Object value = e.getValue();
                if (key instanceof String && value instanceof String) {
                    text.append("<entry key=\"");
                    escape(text, (String) key, true, canonical);
                    text.append("\">");
                    escape(text, (String) value, false, canonical);
                    text.append("</entry>\n");
                }
            }
        }
        text.append("</properties>\n");
        out.write(text.toString());
        out.flush();
    }

    private static String canonicalEncoding(String encoding) {
        String upper = Locale.upperAscii(encoding);
        if (upper.equals("UTF8")) {
            return "UTF-8";
        }
        if (upper.equals("ISO8859_1") || upper.equals("ISO-8859-1") || upper.equals("LATIN1")) {
            return "ISO-8859-1";
        }
        return encoding;
    }

    /** Escapes markup, and as character references what the encoding cannot hold. */
    private static void escape(StringBuilder out, String s, boolean attribute, String encoding) {
        int limit = encoding.equals("ISO-8859-1") ? 0xff : encoding.equals("US-ASCII") ? 0x7f : Integer.MAX_VALUE;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '<':
                    out.append("&lt;");
                    break;
                case '>':
                    out.append("&gt;");
                    break;
                case '&':
                    out.append("&amp;");
                    break;
                case '"':
                    if (attribute) {
                        out.append("&quot;");
                    } else {
                        out.append(c);
                    }
                    break;
                default:
                    if (c > limit) {
                        out.append("&#x").append(Integer.toHexString(c)).append(';');
                    } else {
                        out.append(c);
                    }
            }
        }
    }
}
