/*
 * Uniform resource locators: parsing into protocol, authority (user information, host, port),
 * path, query and reference, resolving against a context URL, "jar:<url>!/<entry>" URLs, and
 * connections to local files and to the entries a jar: URL of a local JAR names.
 */
package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;

public final class URL implements java.io.Serializable {
    private static final long serialVersionUID = -7627629688361524110L;
    // The serialized form. Its hashCode caches the hash; this class never caches it, so -1.
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("authority", String.class),
        new ObjectStreamField("file", String.class),
        new ObjectStreamField("hashCode", int.class),
        new ObjectStreamField("host", String.class),
        new ObjectStreamField("port", int.class),
        new ObjectStreamField("protocol", String.class),
        new ObjectStreamField("ref", String.class),
    };
    private static final String[] PROTOCOLS = {"file", "jar", "http", "https", "ftp", "mailto"};

    private String protocol;
    private String host = "";
    private int port = -1;
    private String authority;
    private String userInfo;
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
        if (host != null && host.indexOf(':') >= 0 && !host.startsWith("[")) {
            host = "[" + host + "]";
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

    /**
     * Parses text, relative to context when text names no protocol or the context's own with
     * a hierarchical path. Whitespace around the text and a leading "url:" are ignored.
     */
    public URL(URL context, String text) throws MalformedURLException {
        if (text == null) {
            throw new MalformedURLException("null");
        }
        String trimmed = text.trim();
        int start = 0;
        int limit = trimmed.length();
        if (trimmed.regionMatches(true, 0, "url:", 0, 4)) {
            start = 4;
        }
        String newProtocol = null;
        if (start < limit && trimmed.charAt(start) != '#') {
            for (int i = start; i < limit; i++) {
                char c = trimmed.charAt(i);
                if (c == '/') {
                    break;
                }
                if (c == ':') {
                    String candidate = trimmed.substring(start, i).toLowerCase();
                    if (isValidProtocol(candidate)) {
                        newProtocol = candidate;
                        start = i + 1;
                    }
                    break;
                }
            }
        }
        boolean relative = false;
        String path = null;
        String query = null;
        if (context != null && (newProtocol == null || newProtocol.equals(context.protocol))) {
            if (context.getPath().startsWith("/")) {
                newProtocol = null;  // "http:g" against an http: context is relative
            }
            if (newProtocol == null) {
                relative = true;
                protocol = context.protocol;
                authority = context.authority;
                userInfo = context.userInfo;
                host = context.host;
                port = context.port;
                file = context.file;
                path = context.getPath();
            }
        }
        if (!relative) {
            protocol = newProtocol;
        }
        if (protocol == null) {
            throw new MalformedURLException("no protocol: " + text);
        }
        checkProtocol(protocol);
        int hash = trimmed.indexOf('#', start);
        if (hash >= 0) {
            ref = trimmed.substring(hash + 1, limit);
            limit = hash;
        }
        if (relative && start == limit) {
            query = context.getQuery();
            if (ref == null) {
                ref = context.ref;
            }
        }
        if (protocol.equals("jar")) {
            parseJar(relative ? context : null, trimmed.substring(start, limit));
            return;
        }
        try {
            parseHierarchical(trimmed, start, limit, path, query);
        } catch (RuntimeException e) {
            MalformedURLException failure = new MalformedURLException(e.getMessage());
            failure.initCause(e);
            throw failure;
        }
    }

    private static boolean isValidProtocol(String name) {
        if (name.length() < 1 || !Character.isLetter(name.charAt(0))) {
            return false;
        }
        for (int i = 1; i < name.length(); i++) {
            char c = name.charAt(i);
            if (!Character.isLetterOrDigit(c) && c != '.' && c != '+' && c != '-') {
                return false;
            }
        }
        return true;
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
            if (rest.length() == 0) {
                rest = base;
            } else if (rest.startsWith("/")) {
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
        authority = null;
        host = "";
        port = -1;
        // Only a resolved entry path has its "." and ".." segments folded.
        file = context == null ? rest : rest.substring(0, bang + 2) + normalize(rest.substring(bang + 2));
    }

    // trimmed[start, limit) after the protocol and without the reference; path and query are the
    // context's when relative.
    private void parseHierarchical(String trimmed, int start, int limit, String path, String query) {
        boolean relativePath = false;
        boolean queryOnly = false;
        if (start < limit) {
            int queryStart = trimmed.indexOf('?');
            queryOnly = queryStart == start;
            if (queryStart != -1 && queryStart < limit) {
                query = trimmed.substring(queryStart + 1, limit);
                limit = queryStart;
                trimmed = trimmed.substring(0, queryStart);
            }
        }
        boolean unc = start <= limit - 4 && trimmed.startsWith("////", start);
        if (!unc && start <= limit - 2 && trimmed.startsWith("//", start)) {
            start += 2;
            int end = trimmed.indexOf('/', start);
            if (end < 0 || end > limit) {
                end = trimmed.indexOf('?', start);
                if (end < 0 || end > limit) {
                    end = limit;
                }
            }
            authority = trimmed.substring(start, end);
            host = authority;
            int at = authority.indexOf('@');
            if (at != -1) {
                if (at != authority.lastIndexOf('@')) {
                    userInfo = null;
                    host = null;
                } else {
                    userInfo = authority.substring(0, at);
                    host = authority.substring(at + 1);
                }
            } else {
                userInfo = null;
            }
            port = -1;
            if (host != null) {
                if (host.length() > 0 && host.charAt(0) == '[') {
                    int close = host.indexOf(']');
                    if (close <= 2) {
                        throw new IllegalArgumentException("Invalid authority field: " + authority);
                    }
                    String whole = host;
                    host = whole.substring(0, close + 1);
                    if (InetAddress.textToIPv6(stripScope(host.substring(1, close))) == null) {
                        throw new IllegalArgumentException("Invalid host: " + host);
                    }
                    if (whole.length() > close + 1) {
                        if (whole.charAt(close + 1) != ':') {
                            throw new IllegalArgumentException("Invalid authority field: " + authority);
                        }
                        if (whole.length() > close + 2) {
                            port = Integer.parseInt(whole.substring(close + 2));
                        }
                    }
                } else {
                    int colon = host.indexOf(':');
                    if (colon >= 0) {
                        if (host.length() > colon + 1) {
                            port = Integer.parseInt(host.substring(colon + 1));
                        }
                        host = host.substring(0, colon);
                    }
                }
            } else {
                host = "";
            }
            if (port < -1) {
                throw new IllegalArgumentException("Invalid port number :" + port);
            }
            start = end;
            if (authority.length() > 0) {
                path = "";
            }
        }
        if (host == null) {
            host = "";
        }
        if (start < limit) {
            if (trimmed.charAt(start) == '/') {
                path = trimmed.substring(start, limit);
            } else if (path != null && path.length() > 0) {
                relativePath = true;
                int slash = path.lastIndexOf('/');
                String separator = slash == -1 && authority != null ? "/" : "";
                path = path.substring(0, slash + 1) + separator + trimmed.substring(start, limit);
            } else {
                path = (authority != null ? "/" : "") + trimmed.substring(start, limit);
            }
        } else if (queryOnly && path != null) {
            int slash = path.lastIndexOf('/');
            path = path.substring(0, slash < 0 ? 0 : slash) + "/";
        }
        if (path == null) {
            path = "";
        }
        if (relativePath) {
            path = foldDots(path);
        }
        file = query == null ? path : path + "?" + query;
    }

    private static String stripScope(String text) {
        int percent = text.indexOf('%');
        return percent < 0 ? text : text.substring(0, percent);
    }

    // The "." and ".." segments of a resolved relative path: "/./" dropped, "/seg/../" folded
    // (a leading "/../" stays), a trailing "/.." folded, a leading "./" and a trailing "." dropped.
    private static String foldDots(String path) {
        int i;
        while ((i = path.indexOf("/./")) >= 0) {
            path = path.substring(0, i) + path.substring(i + 2);
        }
        i = 0;
        while ((i = path.indexOf("/../", i)) >= 0) {
            int previous = i > 0 ? path.lastIndexOf('/', i - 1) : -1;
            if (previous >= 0 && path.indexOf("/../", previous) != 0) {
                path = path.substring(0, previous) + path.substring(i + 3);
                i = 0;
            } else {
                i = i + 3;
            }
        }
        while (path.endsWith("/..")) {
            i = path.indexOf("/..");
            int previous = i > 0 ? path.lastIndexOf('/', i - 1) : -1;
            if (previous < 0) {
                break;
            }
            path = path.substring(0, previous + 1);
        }
        if (path.startsWith("./") && path.length() > 2) {
            path = path.substring(2);
        }
        if (path.endsWith("/.")) {
            path = path.substring(0, path.length() - 1);
        }
        return path;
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

    public String getUserInfo() {
        return userInfo;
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

    private synchronized void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        fields.put("authority", authority);
        fields.put("file", file);
        fields.put("hashCode", -1);
        fields.put("host", host);
        fields.put("port", port);
        fields.put("protocol", protocol);
        fields.put("ref", ref);
        out.writeFields();
    }

    /* The user information is the authority's part before its last '@'. */
    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        String name = (String) fields.get("protocol", null);
        try {
            protocol = checkProtocol(name);
        } catch (MalformedURLException e) {
            throw new IOException(e.getMessage());
        }
        host = (String) fields.get("host", null);
        if (host == null) {
            host = "";
        }
        port = fields.get("port", -1);
        if (port < -1) {
            throw new java.io.InvalidObjectException("Invalid port number :" + port);
        }
        file = (String) fields.get("file", null);
        if (file == null) {
            file = "";
        }
        ref = (String) fields.get("ref", null);
        authority = (String) fields.get("authority", null);
        if (authority == null && host.length() > 0) {
            authority = port == -1 ? host : host + ":" + port;
        }
        int at = authority == null ? -1 : authority.lastIndexOf('@');
        userInfo = at < 0 ? null : authority.substring(0, at);
    }

    /** The local path of a file: URL, %XX escapes decoded; null for other URLs. */
    static String localPath(URL url) {
        if (!url.protocol.equals("file") || (url.host.length() > 0 && !url.host.equals("localhost"))) {
            return null;
        }
        return decodeEscapes(url.getPath());
    }

    /**
     * The text with its %XX escapes decoded as UTF-8; text that holds other non-ASCII chars or
     * whose escapes are no UTF-8 is taken as already decoded and returned as it is.
     */
    static String decodeEscapes(String text) {
        if (text.indexOf('%') < 0) {
            return text;
        }
        byte[] bytes = new byte[text.length()];
        int count = 0;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            int high = i + 2 < text.length() ? Character.digit(text.charAt(i + 1), 16) : -1;
            int low = i + 2 < text.length() ? Character.digit(text.charAt(i + 2), 16) : -1;
            if (c == '%' && high >= 0 && low >= 0) {
                bytes[count++] = (byte) (high * 16 + low);
                i += 2;
            } else if (c < 0x80) {
                bytes[count++] = (byte) c;
            } else {
                return text;
            }
        }
        try {
            return norq.util.UTF.nativeDecodeString(bytes, 0, count);
        } catch (java.io.UTFDataFormatException e) {
            return text;
        }
    }

    /**
     * A connection to what this URL names: a local file or directory (file:), an entry of a
     * local JAR (jar:) or a resource of the embedded archives. Network protocols are not
     * supported: they fail here with an IOException.
     */
    public URLConnection openConnection() throws IOException {
        if (resourceBytes != null && protocol.equals("resource")) {
            return new ResourceURLConnection(this, resourceBytes);
        }
        if (protocol.equals("file")) {
            return new FileURLConnection(this, localPath(this), resourceBytes);
        }
        if (protocol.equals("jar")) {
            return new JarFileURLConnection(this);
        }
        throw new IOException("protocol not supported: " + protocol + " (only file: and jar: URLs can be opened)");
    }

    public final InputStream openStream() throws IOException {
        return openConnection().getInputStream();
    }

    public final Object getContent() throws IOException {
        return openConnection().getContent();
    }

    public final Object getContent(Class[] classes) throws IOException {
        return openConnection().getContent(classes);
    }
}
