/*
 * Uniform resource locators, as far as class loading needs them: parsing and resolving
 * hierarchical URLs (file, http, https, ftp) and "jar:<url>!/<entry>" URLs, and reading the
 * entry a jar: URL of a local JAR names.
 */
package java.net;

import java.io.ByteArrayInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;

public final class URL implements java.io.Serializable {
    private static final String[] PROTOCOLS = {"file", "jar", "http", "https", "ftp"};

    private String protocol;
    private String host = "";
    private int port = -1;
    private String authority;
    private String file = "";
    private String ref;
    // The bytes of a resource URL the VM made; openStream answers them.
    private transient byte[] resourceBytes;

    public URL(String text) throws MalformedURLException {
        this(null, text);
    }

    public URL(String protocol, String host, String file) throws MalformedURLException {
        this(protocol, host, -1, file);
    }

    public URL(String protocol, String host, int port, String file) throws MalformedURLException {
        if (protocol == null || file == null) {
            throw new NullPointerException();
        }
        this.protocol = checkProtocol(protocol.toLowerCase());
        if (port < -1) {
            throw new MalformedURLException("Invalid port number :" + port);
        }
        this.host = host == null ? "" : host;
        this.port = port;
        authority = port == -1 ? this.host : this.host + ":" + port;
        int hash = file.indexOf('#');
        if (hash >= 0) {
            ref = file.substring(hash + 1);
            file = file.substring(0, hash);
        }
        this.file = file;
    }

    /**
     * A resource's URL, made by the VM with the bytes it read: a file: URL when location is the
     * path of the file holding them, else one of protocol "resource" naming the resource.
     */
    URL(String location, byte[] bytes) {
        protocol = location.startsWith("/") ? "file" : "resource";
        authority = "";
        file = location;
        resourceBytes = bytes;
    }

    public URL(URL context, String text) throws MalformedURLException {
        if (text == null) {
            throw new MalformedURLException("null");
        }
        String rest = text.trim();
        int hash = rest.indexOf('#');
        if (hash >= 0) {
            ref = rest.substring(hash + 1);
            rest = rest.substring(0, hash);
        }
        String scheme = scheme(rest);
        if (scheme != null) {
            protocol = checkProtocol(scheme.toLowerCase());
            rest = rest.substring(scheme.length() + 1);
            if (context != null && context.protocol.equals(protocol) && !rest.startsWith("/")
                    && !protocol.equals("jar")) {
                scheme = null;  // "file:a/b" against a file: context is relative to it
            } else {
                context = null;
            }
        } else if (context != null) {
            protocol = context.protocol;
        } else {
            throw new MalformedURLException("no protocol: " + text);
        }
        if (protocol.equals("jar")) {
            parseJar(context, rest);
        } else {
            parseHierarchical(context, rest);
        }
    }

    // The scheme before the first ':', when that text is one; else null.
    private static String scheme(String text) {
        int colon = text.indexOf(':');
        if (colon <= 0) {
            return null;
        }
        for (int i = 0; i < colon; i++) {
            char c = text.charAt(i);
            boolean letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) {
                return null;
            }
        }
        return text.substring(0, colon);
    }

    private static String checkProtocol(String name) throws MalformedURLException {
        for (int i = 0; i < PROTOCOLS.length; i++) {
            if (PROTOCOLS[i].equals(name)) {
                return PROTOCOLS[i];
            }
        }
        throw new MalformedURLException("unknown protocol: " + name);
    }

    private void parseJar(URL context, String rest) throws MalformedURLException {
        if (context != null) {
            String base = context.file;
            int bang = base.indexOf("!/");
            if (bang < 0) {
                throw new MalformedURLException("no !/ in URL");
            }
            if (rest.startsWith("/")) {
                rest = base.substring(0, bang + 1) + rest;
            } else {
                rest = base.substring(0, base.lastIndexOf('/') + 1) + rest;
            }
        }
        int bang = rest.indexOf("!/");
        if (bang < 0) {
            throw new MalformedURLException("no !/ in URL");
        }
        new URL(rest.substring(0, bang));  // the archive's own URL must parse
        // Only a resolved entry path has its "." and ".." segments folded.
        file = context == null ? rest : rest.substring(0, bang + 2) + normalize(rest.substring(bang + 2));
    }

    private void parseHierarchical(URL context, String rest) throws MalformedURLException {
        if (rest.startsWith("//")) {
            int end = rest.indexOf('/', 2);
            int query = rest.indexOf('?', 2);
            if (end < 0 || (query >= 0 && query < end)) {
                end = query;
            }
            if (end < 0) {
                end = rest.length();
            }
            authority = rest.substring(2, end);
            file = rest.substring(end);
            String hostPort = authority.substring(authority.indexOf('@') + 1);
            int colon = hostPort.lastIndexOf(':');
            if (colon >= 0 && hostPort.indexOf(']') < colon) {
                host = hostPort.substring(0, colon);
                String number = hostPort.substring(colon + 1);
                if (number.length() > 0) {
                    try {
                        port = Integer.parseInt(number);
                    } catch (NumberFormatException e) {
                        throw new MalformedURLException("For input string: \"" + number + "\"");
                    }
                }
            } else {
                host = hostPort;
            }
            return;
        }
        String path;
        if (context != null) {
            authority = context.authority;
            host = context.host;
            port = context.port;
            if (rest.startsWith("/")) {
                path = rest;
            } else {
                String base = context.getPath();
                if (rest.length() == 0) {
                    path = context.file;
                } else if (rest.startsWith("?")) {
                    path = base + rest;
                } else {
                    path = base.substring(0, base.lastIndexOf('/') + 1) + rest;
                }
            }
        } else {
            file = rest;  // an absolute URL text is kept as written
            return;
        }
        int query = path.indexOf('?');
        file = query < 0 ? normalize(path) : normalize(path.substring(0, query)) + path.substring(query);
    }

    // Drops "." segments and folds ".." segments into the segment before them.
    private static String normalize(String path) {
        if (path.indexOf("./") < 0 && !path.endsWith("/.") && !path.endsWith("/..")) {
            return path;
        }
        String[] parts = new String[path.length() + 1];
        int count = 0;
        int start = 0;
        for (;;) {
            int slash = path.indexOf('/', start);
            String part = slash < 0 ? path.substring(start) : path.substring(start, slash);
            boolean last = slash < 0;
            if (part.equals(".")) {
                if (last) {
                    parts[count++] = "";
                }
            } else if (part.equals("..") && count > 1 && !parts[count - 1].equals("..")) {
                count--;
                if (last) {
                    parts[count++] = "";
                }
            } else {
                parts[count++] = part;
            }
            if (last) {
                break;
            }
            start = slash + 1;
        }
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < count; i++) {
            if (i > 0) {
                out.append('/');
            }
            out.append(parts[i]);
        }
        return out.toString();
    }

    public String getProtocol() {
        return protocol;
    }

    public String getHost() {
        return host;
    }

    public int getPort() {
        return port;
    }

    public int getDefaultPort() {
        if (protocol.equals("http")) {
            return 80;
        }
        if (protocol.equals("https")) {
            return 443;
        }
        return protocol.equals("ftp") ? 21 : -1;
    }

    public String getAuthority() {
        return authority;
    }

    public String getFile() {
        return file;
    }

    public String getPath() {
        int query = file.indexOf('?');
        return query < 0 ? file : file.substring(0, query);
    }

    public String getQuery() {
        int query = file.indexOf('?');
        return query < 0 ? null : file.substring(query + 1);
    }

    public String getRef() {
        return ref;
    }

    public String toExternalForm() {
        StringBuilder text = new StringBuilder(protocol).append(':');
        if (authority != null && authority.length() > 0) {
            text.append("//").append(authority);
        }
        text.append(file);
        if (ref != null) {
            text.append('#').append(ref);
        }
        return text.toString();
    }

    public String toString() {
        return toExternalForm();
    }

    public boolean equals(Object other) {
        if (!(other instanceof URL)) {
            return false;
        }
        URL that = (URL) other;
        return protocol.equals(that.protocol) && host.equalsIgnoreCase(that.host) && port == that.port
                && file.equals(that.file) && (ref == null ? that.ref == null : ref.equals(that.ref));
    }

    public int hashCode() {
        return protocol.hashCode() ^ host.toLowerCase().hashCode() ^ file.hashCode() ^ port;
    }

    public boolean sameFile(URL other) {
        return other != null && protocol.equals(other.protocol) && host.equalsIgnoreCase(other.host)
                && port == other.port && file.equals(other.file);
    }

    /** The local path of a file: URL, %XX escapes decoded; null for other URLs. */
    static String localPath(URL url) {
        if (!url.protocol.equals("file") || (url.host.length() > 0 && !url.host.equals("localhost"))) {
            return null;
        }
        String path = url.getPath();
        if (path.indexOf('%') < 0) {
            return path;
        }
        byte[] bytes = new byte[path.length()];
        int count = 0;
        for (int i = 0; i < path.length(); i++) {
            char c = path.charAt(i);
            int high = i + 2 < path.length() ? Character.digit(path.charAt(i + 1), 16) : -1;
            int low = i + 2 < path.length() ? Character.digit(path.charAt(i + 2), 16) : -1;
            if (c == '%' && high >= 0 && low >= 0) {
                bytes[count++] = (byte) (high * 16 + low);
                i += 2;
            } else if (c < 0x80) {
                bytes[count++] = (byte) c;
            } else {
                return path;  // already decoded text
            }
        }
        try {
            return norq.util.UTF.nativeDecodeString(bytes, 0, count);
        } catch (java.io.UTFDataFormatException e) {
            return path;
        }
    }

    /** The bytes of a local file (file: URLs) or of the entry a jar: URL of a local JAR names. */
    public InputStream openStream() throws IOException {
        if (resourceBytes != null) {
            return new ByteArrayInputStream(resourceBytes);
        }
        if (protocol.equals("file")) {
            String local = localPath(this);
            if (local == null) {
                throw new IOException("not a local file: " + this);
            }
            return new java.io.FileInputStream(local);
        }
        if (!protocol.equals("jar")) {
            throw new IOException("no stream for " + protocol + ": URLs: " + this);
        }
        int bang = file.indexOf("!/");
        URL archive = new URL(file.substring(0, bang));
        String path = localPath(archive);
        if (path == null) {
            throw new IOException("not a local JAR: " + archive);
        }
        String entry = file.substring(bang + 2);
        byte[] data = null;
        norq.util.JarFile jar = new norq.util.JarFile(path);
        try {
            data = jar.ensureLoaded() && entry.length() > 0 ? jar.getResource(entry) : null;
        } finally {
            jar.close();
        }
        if (data == null) {
            throw new FileNotFoundException("JAR entry " + entry + " not found in " + path);
        }
        return new ByteArrayInputStream(data);
    }
}
