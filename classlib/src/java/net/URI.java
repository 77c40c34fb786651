/*
 * A URI reference as RFC 2396 describes it, with the usual relaxations: an empty authority
 * before a path, characters beyond ASCII kept as they are (other than spaces and controls), and
 * IPv6 literals in brackets. The text is kept as given; its parts are found once by the parser
 * and answered raw (as written, with %XX escapes) or decoded (escapes as UTF-8). An authority
 * that is no server (user info, host, port) is kept as a registry name.
 */
package java.net;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.Serializable;

public final class URI implements Comparable<URI>, Serializable {
    private static final long serialVersionUID = -6052424284110960213L;

    private static final String UNRESERVED = "-_.!~*'()";
    private static final String URIC = UNRESERVED + ";/?:@&=+$,[]";
    private static final String PATH = UNRESERVED + ":@&=+$,;/";
    private static final String USER_INFO = UNRESERVED + ";:&=+$,";
    private static final String REG_NAME = UNRESERVED + "$,;:@&=+";
    private static final String SERVER = USER_INFO + "-.:@[]";
    private static final String AUTHORITY = REG_NAME + "[]";
    private static final char[] HEX = "0123456789ABCDEF".toCharArray();

    /** The serialized form: the text; the parts are found again when it is read. */
    private volatile String string;

    private transient String scheme;
    private transient String fragment;
    private transient String authority;
    private transient String userInfo;
    private transient String host;
    private transient int port = -1;
    private transient String path;
    private transient String query;
    private transient String schemeSpecificPart;
    private transient int hash;

    private URI() {
    }

    public URI(String str) throws URISyntaxException {
        string = str;
        new Parser(str).parse(false);
    }

    public URI(String scheme, String userInfo, String host, int port, String path, String query, String fragment)
            throws URISyntaxException {
        String text = build(scheme, null, null, userInfo, host, port, path, query, fragment);
        checkPath(text, scheme, path);
        string = text;
        new Parser(text).parse(true);
    }

    public URI(String scheme, String authority, String path, String query, String fragment) throws URISyntaxException {
        String text = build(scheme, null, authority, null, null, -1, path, query, fragment);
        checkPath(text, scheme, path);
        string = text;
        new Parser(text).parse(false);
    }

    public URI(String scheme, String host, String path, String fragment) throws URISyntaxException {
        this(scheme, null, host, -1, path, null, fragment);
    }

    public URI(String scheme, String ssp, String fragment) throws URISyntaxException {
        String text = build(scheme, ssp, null, null, null, -1, null, null, fragment);
        string = text;
        new Parser(text).parse(false);
    }

    public static URI create(String str) {
        try {
            return new URI(str);
        } catch (URISyntaxException e) {
            IllegalArgumentException wrapped = new IllegalArgumentException(e.getMessage());
            wrapped.initCause(e);
            throw wrapped;
        }
    }

    private static void checkPath(String text, String scheme, String path) throws URISyntaxException {
        if (scheme != null && path != null && path.length() > 0 && path.charAt(0) != '/') {
            throw new URISyntaxException(text, "Relative path in absolute URI");
        }
    }

    /** This URI with its authority parsed as user info, host and port, or the reason it is none. */
    public URI parseServerAuthority() throws URISyntaxException {
        if (host != null || authority == null) {
            return this;
        }
        URI copy = new URI();
        copy.string = string;
        copy.new Parser(string).parse(true);
        return copy;
    }

    // ---- parts ----

    public String getScheme() {
        return scheme;
    }

    public boolean isAbsolute() {
        return scheme != null;
    }

    public boolean isOpaque() {
        return path == null;
    }

    public String getRawSchemeSpecificPart() {
        return schemeSpecificPart;
    }

    public String getSchemeSpecificPart() {
        return decode(schemeSpecificPart);
    }

    public String getRawAuthority() {
        return authority;
    }

    public String getAuthority() {
        return decode(authority);
    }

    public String getRawUserInfo() {
        return userInfo;
    }

    public String getUserInfo() {
        return decode(userInfo);
    }

    public String getHost() {
        return host;
    }

    public int getPort() {
        return port;
    }

    public String getRawPath() {
        return path;
    }

    public String getPath() {
        return decode(path);
    }

    public String getRawQuery() {
        return query;
    }

    public String getQuery() {
        return decode(query);
    }

    public String getRawFragment() {
        return fragment;
    }

    public String getFragment() {
        return decode(fragment);
    }

    public String toString() {
        return string;
    }

    /** The text with every char beyond ASCII written as the %XX escapes of its UTF-8 bytes. */
    public String toASCIIString() {
        return encodeNonAscii(string);
    }

    public URL toURL() throws MalformedURLException {
        if (!isAbsolute()) {
            throw new IllegalArgumentException("URI is not absolute");
        }
        return new URL(toString());
    }

    // ---- normalizing, resolving, relativizing ----

    /** The path without "." segments and with "name/.." pairs taken away. */
    public URI normalize() {
        if (isOpaque() || path.length() == 0) {
            return this;
        }
        String normal = normalizePath(path);
        if (normal.equals(path)) {
            return this;
        }
        return make(scheme, authority, userInfo, host, port, normal, query, fragment);
    }

    static String normalizePath(String path) {
        boolean absolute = path.startsWith("/");
        String[] parts = path.split("/");
        String[] kept = new String[parts.length];
        int n = 0;
        boolean trailing = path.endsWith("/");
        for (int i = 0; i < parts.length; i++) {
            String part = parts[i];
            boolean last = i == parts.length - 1;
            if (part.length() == 0) {
                continue;
            }
            if (part.equals(".")) {
                if (last) {
                    trailing = true;
                }
                continue;
            }
            if (part.equals("..") && n > 0 && !kept[n - 1].equals("..")) {
                n--;
                if (last) {
                    trailing = true;
                }
                continue;
            }
            kept[n++] = part;
            if (last) {
                trailing = path.endsWith("/");
            }
        }
        StringBuilder out = new StringBuilder();
        if (absolute) {
            out.append('/');
        } else if (n > 0 && kept[0].indexOf(':') >= 0) {
            out.append("./");  // so that the first segment does not read as a scheme
        }
        for (int i = 0; i < n; i++) {
            if (i > 0) {
                out.append('/');
            }
            out.append(kept[i]);
        }
        if (trailing && n > 0) {
            out.append('/');
        }
        return out.toString();
    }

    public URI resolve(URI uri) {
        if (uri.isOpaque() || isOpaque() || uri.scheme != null) {
            return uri;
        }
        if (uri.fragment != null && uri.path.length() == 0 && uri.authority == null && uri.query == null) {
            if (fragment != null && uri.fragment.equals(fragment)) {
                return this;
            }
            return make(scheme, authority, userInfo, host, port, path, query, uri.fragment);
        }
        if (uri.authority != null) {
            return make(scheme, uri.authority, uri.userInfo, uri.host, uri.port, uri.path, uri.query, uri.fragment);
        }
        String resolved;
        if (uri.path.startsWith("/")) {
            resolved = uri.path;
        } else {
            String base = path.length() == 0 && authority != null ? "/" : path;
            int slash = base.lastIndexOf('/');
            String directory = slash >= 0 ? base.substring(0, slash + 1) : "";
            resolved = normalizePath(directory + uri.path);
            if (directory.length() > 0 && resolved.length() == 0) {
                resolved = directory.startsWith("/") ? "/" : "";
            }
        }
        return make(scheme, authority, userInfo, host, port, resolved, uri.query, uri.fragment);
    }

    public URI resolve(String str) {
        return resolve(create(str));
    }

    public URI relativize(URI uri) {
        if (uri.isOpaque() || isOpaque()) {
            return uri;
        }
        if (!equalIgnoringCase(scheme, uri.scheme) || !equalEscaped(authority, uri.authority)) {
            return uri;
        }
        String base = normalizePath(path);
        String child = normalizePath(uri.path);
        if (!base.equals(child)) {
            if (!base.endsWith("/")) {
                base = base + "/";
            }
            if (!child.startsWith(base)) {
                return uri;
            }
        }
        return make(null, null, null, null, -1, child.substring(base.length()), uri.query, uri.fragment);
    }

    /** A URI from parts already in URI form (nothing is quoted). */
    private static URI make(String scheme, String authority, String userInfo, String host, int port, String path,
            String query, String fragment) {
        URI u = new URI();
        u.scheme = scheme;
        u.authority = authority;
        u.userInfo = userInfo;
        u.host = host;
        u.port = port;
        u.path = path;
        u.query = query;
        u.fragment = fragment;
        StringBuilder ssp = new StringBuilder();
        if (authority != null) {
            ssp.append("//").append(authority);
        }
        ssp.append(path);
        if (query != null) {
            ssp.append('?').append(query);
        }
        u.schemeSpecificPart = ssp.toString();
        StringBuilder text = new StringBuilder();
        if (scheme != null) {
            text.append(scheme).append(':');
        }
        text.append(ssp);
        if (fragment != null) {
            text.append('#').append(fragment);
        }
        u.string = text.toString();
        return u;
    }

    // ---- comparing ----

    public boolean equals(Object ob) {
        if (ob == this) {
            return true;
        }
        if (!(ob instanceof URI)) {
            return false;
        }
        URI that = (URI) ob;
        if (isOpaque() != that.isOpaque() || !equalIgnoringCase(scheme, that.scheme)
                || !equalEscaped(fragment, that.fragment)) {
            return false;
        }
        if (isOpaque()) {
            return equalEscaped(schemeSpecificPart, that.schemeSpecificPart);
        }
        if (!equalEscaped(path, that.path) || !equalEscaped(query, that.query)) {
            return false;
        }
        if (host != null) {
            return equalEscaped(userInfo, that.userInfo) && equalIgnoringCase(host, that.host) && port == that.port;
        }
        return equalEscaped(authority, that.authority);
    }

    public int hashCode() {
        int h = hash;
        if (h == 0) {
            h = hashIgnoringCase(0, scheme);
            h = hashEscaped(h, fragment);
            if (isOpaque()) {
                h = hashEscaped(h, schemeSpecificPart);
            } else {
                h = hashEscaped(h, path);
                h = hashEscaped(h, query);
                if (host != null) {
                    h = hashEscaped(h, userInfo);
                    h = hashIgnoringCase(h, host);
                    h += 1949 * port;
                } else {
                    h = hashEscaped(h, authority);
                }
            }
            hash = h;
        }
        return h;
    }

    public int compareTo(URI that) {
        int c = compareIgnoringCase(scheme, that.scheme);
        if (c != 0) {
            return c;
        }
        if (isOpaque()) {
            if (!that.isOpaque()) {
                return 1;
            }
            c = compare(schemeSpecificPart, that.schemeSpecificPart);
            return c != 0 ? c : compare(fragment, that.fragment);
        }
        if (that.isOpaque()) {
            return -1;
        }
        if (host != null && that.host != null) {
            c = compare(userInfo, that.userInfo);
            if (c == 0) {
                c = compareIgnoringCase(host, that.host);
            }
            if (c == 0) {
                c = port - that.port;
            }
        } else {
            c = compare(authority, that.authority);
        }
        if (c == 0) {
            c = compare(path, that.path);
        }
        if (c == 0) {
            c = compare(query, that.query);
        }
        return c != 0 ? c : compare(fragment, that.fragment);
    }

    private static int compare(String a, String b) {
        if (a == b) {
            return 0;
        }
        if (a == null) {
            return -1;
        }
        return b == null ? 1 : a.compareTo(b);
    }

    private static int compareIgnoringCase(String a, String b) {
        if (a == b) {
            return 0;
        }
        if (a == null) {
            return -1;
        }
        return b == null ? 1 : a.compareToIgnoreCase(b);
    }

    private static boolean equalIgnoringCase(String a, String b) {
        return a == null ? b == null : b != null && a.equalsIgnoreCase(b);
    }

    /** Equal but for the case of the hex digits in escapes. */
    private static boolean equalEscaped(String a, String b) {
        if (a == null || b == null) {
            return a == b;
        }
        if (a.length() != b.length()) {
            return false;
        }
        for (int i = 0; i < a.length(); i++) {
            char x = a.charAt(i);
            char y = b.charAt(i);
            if (x != y) {
                return false;
            }
            if (x == '%' && i + 2 < a.length()) {
                if (Character.toUpperCase(a.charAt(i + 1)) != Character.toUpperCase(b.charAt(i + 1))
                        || Character.toUpperCase(a.charAt(i + 2)) != Character.toUpperCase(b.charAt(i + 2))) {
                    return false;
                }
                i += 2;
            }
        }
        return true;
    }

    private static int hashIgnoringCase(int h, String s) {
        if (s == null) {
            return h;
        }
        for (int i = 0; i < s.length(); i++) {
            h = 31 * h + Character.toLowerCase(s.charAt(i));
        }
        return h;
    }

    private static int hashEscaped(int h, String s) {
        if (s == null) {
            return h;
        }
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            h = 31 * h + c;
            if (c == '%' && i + 2 < s.length()) {
                h = 31 * h + Character.toUpperCase(s.charAt(i + 1));
                h = 31 * h + Character.toUpperCase(s.charAt(i + 2));
                i += 2;
            }
        }
        return h;
    }

    // ---- quoting and decoding ----

    private static boolean asciiAlnum(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }

    private static boolean hexDigit(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    /** A char beyond ASCII that may stand as it is: not a space and not a control. */
    private static boolean other(char c) {
        return c >= 0x80 && !Character.isSpaceChar(c) && !Character.isISOControl(c);
    }

    private static void escapeUtf8(StringBuilder out, String chars) {
        byte[] bytes;
        try {
            bytes = chars.getBytes("UTF-8");
        } catch (java.io.UnsupportedEncodingException e) {
            throw new InternalError("UTF-8");
        }
        for (int i = 0; i < bytes.length; i++) {
            out.append('%').append(HEX[(bytes[i] >> 4) & 0xF]).append(HEX[bytes[i] & 0xF]);
        }
    }

    /** A component with every char not legal in it escaped. */
    private static String quote(String s, String punct) {
        StringBuilder out = null;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            boolean keep = c < 0x80 ? asciiAlnum(c) || c == '%' || punct.indexOf(c) >= 0 : other(c);
            if (keep) {
                if (out != null) {
                    out.append(c);
                }
                continue;
            }
            if (out == null) {
                out = new StringBuilder(s.substring(0, i));
            }
            int end = i + 1;
            if (Character.isHighSurrogate(c) && end < s.length() && Character.isLowSurrogate(s.charAt(end))) {
                end++;
            }
            escapeUtf8(out, s.substring(i, end));
            i = end - 1;
        }
        return out == null ? s : out.toString();
    }

    private static String encodeNonAscii(String s) {
        StringBuilder out = null;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x80) {
                if (out != null) {
                    out.append(c);
                }
                continue;
            }
            if (out == null) {
                out = new StringBuilder(s.substring(0, i));
            }
            int end = i + 1;
            if (Character.isHighSurrogate(c) && end < s.length() && Character.isLowSurrogate(s.charAt(end))) {
                end++;
            }
            escapeUtf8(out, s.substring(i, end));
            i = end - 1;
        }
        return out == null ? s : out.toString();
    }

    /** Escapes decoded: each run of %XX bytes as UTF-8 (malformed bytes as U+FFFD). */
    private static String decode(String s) {
        if (s == null || s.indexOf('%') < 0) {
            return s;
        }
        StringBuilder out = new StringBuilder(s.length());
        byte[] bytes = new byte[s.length()];
        int i = 0;
        while (i < s.length()) {
            char c = s.charAt(i);
            if (c != '%') {
                out.append(c);
                i++;
                continue;
            }
            int n = 0;
            while (i + 2 < s.length() && s.charAt(i) == '%' && hexDigit(s.charAt(i + 1)) && hexDigit(s.charAt(i + 2))) {
                bytes[n++] = (byte) Integer.parseInt(s.substring(i + 1, i + 3), 16);
                i += 3;
            }
            if (n == 0) {
                out.append(c);
                i++;
                continue;
            }
            try {
                out.append(new String(bytes, 0, n, "UTF-8"));
            } catch (java.io.UnsupportedEncodingException e) {
                throw new InternalError("UTF-8");
            }
        }
        return out.toString();
    }

    /** The text of a URI from its unquoted parts. */
    private static String build(String scheme, String opaque, String authority, String userInfo, String host, int port,
            String path, String query, String fragment) {
        StringBuilder out = new StringBuilder();
        if (scheme != null) {
            out.append(scheme).append(':');
        }
        if (opaque != null) {
            out.append(quote(opaque, URIC));
        } else {
            if (host != null) {
                out.append("//");
                if (userInfo != null) {
                    out.append(quote(userInfo, USER_INFO)).append('@');
                }
                boolean brackets = host.indexOf(':') >= 0 && !host.startsWith("[") && !host.endsWith("]");
                out.append(brackets ? "[" + host + "]" : host);
                if (port != -1) {
                    out.append(':').append(port);
                }
            } else if (authority != null) {
                out.append("//").append(quote(authority, AUTHORITY));
            }
            if (path != null) {
                out.append(quote(path, PATH));
            }
            if (query != null) {
                out.append('?').append(quote(query, URIC));
            }
        }
        if (fragment != null) {
            out.append('#').append(quote(fragment, URIC));
        }
        return out.toString();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        port = -1;
        try {
            new Parser(string).parse(false);
        } catch (URISyntaxException e) {
            InvalidObjectException wrapped = new InvalidObjectException("Invalid URI");
            wrapped.initCause(e);
            throw wrapped;
        }
    }

    // ---- parsing ----

    /** Finds the parts of the text and stores them in this URI, or says where the text breaks the rules. */
    private final class Parser {
        private final String input;

        Parser(String input) {
            this.input = input;
        }

        private URISyntaxException failure(String reason, int at) {
            return new URISyntaxException(input, reason, at);
        }

        private char at(int i) {
            return input.charAt(i);
        }

        /** The first index in [start, end) holding one of the chars, else end. */
        private int scanTo(int start, int end, String stops) {
            for (int i = start; i < end; i++) {
                if (stops.indexOf(at(i)) >= 0) {
                    return i;
                }
            }
            return end;
        }

        /** Whether every char of [start, end) is legal for the punctuation given (escapes checked). */
        private boolean legal(int start, int end, String punct) {
            for (int i = start; i < end; i++) {
                char c = at(i);
                if (c == '%') {
                    if (i + 2 >= end || !hexDigit(at(i + 1)) || !hexDigit(at(i + 2))) {
                        return false;
                    }
                    i += 2;
                } else if (!(c < 0x80 ? asciiAlnum(c) || punct.indexOf(c) >= 0 : other(c))) {
                    return false;
                }
            }
            return true;
        }

        private void check(int start, int end, String punct, String what) throws URISyntaxException {
            for (int i = start; i < end; i++) {
                char c = at(i);
                if (c == '%') {
                    if (i + 2 >= end || !hexDigit(at(i + 1)) || !hexDigit(at(i + 2))) {
                        throw failure("Malformed escape pair", i);
                    }
                    i += 2;
                } else if (!(c < 0x80 ? asciiAlnum(c) || punct.indexOf(c) >= 0 : other(c))) {
                    throw failure("Illegal character in " + what, i);
                }
            }
        }

        void parse(boolean requireServer) throws URISyntaxException {
            int n = input.length();
            int colon = scanTo(0, n, "/?#:");
            int p;
            if (colon < n && at(colon) == ':') {
                if (colon == 0) {
                    throw failure("Expected scheme name", 0);
                }
                char first = at(0);
                if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) {
                    throw failure("Illegal character in scheme name", 0);
                }
                for (int i = 1; i < colon; i++) {
                    char c = at(i);
                    if (!asciiAlnum(c) && c != '+' && c != '-' && c != '.') {
                        throw failure("Illegal character in scheme name", i);
                    }
                }
                scheme = input.substring(0, colon);
                p = colon + 1;
                if (p == n) {
                    throw failure("Expected scheme-specific part", p);
                }
                if (at(p) == '/') {
                    int end = hierarchical(p, n, requireServer);
                    schemeSpecificPart = input.substring(p, end);
                    p = end;
                } else {
                    int end = scanTo(p, n, "#");
                    check(p, end, URIC, "opaque part");
                    schemeSpecificPart = input.substring(p, end);
                    p = end;
                }
            } else {
                p = hierarchical(0, n, requireServer);
                schemeSpecificPart = input.substring(0, p);
            }
            if (p < n) {
                check(p + 1, n, URIC, "fragment");
                fragment = input.substring(p + 1);
            }
        }

        private int hierarchical(int p, int n, boolean requireServer) throws URISyntaxException {
            if (input.startsWith("//", p)) {
                p += 2;
                int end = scanTo(p, n, "/?#");
                if (end > p) {
                    authority(p, end, requireServer);
                } else if (end >= n) {
                    throw failure("Expected authority", p);
                }
                p = end;
            }
            int end = scanTo(p, n, "?#");
            check(p, end, PATH, "path");
            path = input.substring(p, end);
            p = end;
            if (p < n && at(p) == '?') {
                p++;
                end = scanTo(p, n, "#");
                check(p, end, URIC, "query");
                query = input.substring(p, end);
                p = end;
            }
            return p;
        }

        private void authority(int p, int end, boolean requireServer) throws URISyntaxException {
            boolean serverChars = legal(p, end, SERVER);
            boolean registryChars = legal(p, end, REG_NAME);
            if (registryChars && !serverChars) {
                authority = input.substring(p, end);
                return;
            }
            URISyntaxException failed = null;
            if (serverChars) {
                try {
                    server(p, end);
                    authority = input.substring(p, end);
                    return;
                } catch (URISyntaxException e) {
                    userInfo = null;
                    host = null;
                    port = -1;
                    if (requireServer) {
                        throw e;
                    }
                    failed = e;
                }
            }
            if (registryChars) {
                authority = input.substring(p, end);
            } else if (failed != null) {
                throw failed;
            } else {
                throw failure("Illegal character in authority", p);
            }
        }

        private void server(int p, int n) throws URISyntaxException {
            int atSign = scanTo(p, n, "@");
            if (atSign < n) {
                check(p, atSign, USER_INFO, "user info");
                userInfo = input.substring(p, atSign);
                p = atSign + 1;
            }
            int end;
            if (p < n && at(p) == '[') {
                int close = scanTo(p, n, "]");
                if (close >= n) {
                    throw failure("Expected closing bracket for IPv6 address", n);
                }
                for (int i = p + 1; i < close; i++) {
                    char c = at(i);
                    if (!hexDigit(c) && c != ':' && c != '.') {
                        throw failure("Malformed IPv6 address", i);
                    }
                }
                end = close + 1;
            } else {
                end = ipv4(p, n);
                if (end < 0) {
                    end = hostname(p, n);
                }
            }
            host = input.substring(p, end);
            p = end;
            if (p < n && at(p) == ':') {
                p++;
                int digits = p;
                while (digits < n && at(digits) >= '0' && at(digits) <= '9') {
                    digits++;
                }
                if (digits > p) {
                    try {
                        port = Integer.parseInt(input.substring(p, digits));
                    } catch (NumberFormatException e) {
                        throw failure("Malformed port number", p);
                    }
                }
                p = digits;
            }
            if (p < n) {
                throw failure("Illegal character in port number", p);
            }
        }

        /** The end of an IPv4 address at p (four numbers up to 255), or -1. */
        private int ipv4(int p, int n) {
            for (int part = 0; part < 4; part++) {
                if (part > 0) {
                    if (p >= n || at(p) != '.') {
                        return -1;
                    }
                    p++;
                }
                int start = p;
                while (p < n && p - start < 3 && at(p) >= '0' && at(p) <= '9') {
                    p++;
                }
                if (p == start || Integer.parseInt(input.substring(start, p)) > 255) {
                    return -1;
                }
            }
            return p == n || at(p) == ':' ? p : -1;
        }

        /** Labels of letters, digits and inner '-' between dots; the last of several starts with a letter. */
        private int hostname(int p, int n) throws URISyntaxException {
            int start = p;
            int lastLabel = -1;
            while (p < n && asciiAlnum(at(p))) {
                lastLabel = p;
                int q = p + 1;
                while (q < n && (asciiAlnum(at(q)) || at(q) == '-')) {
                    q++;
                }
                if (at(q - 1) == '-') {
                    throw failure("Illegal character in hostname", q - 1);
                }
                p = q;
                if (p < n && at(p) == '.') {
                    p++;
                } else {
                    break;
                }
            }
            if (p < n && at(p) != ':') {
                throw failure("Illegal character in hostname", p);
            }
            if (lastLabel < 0) {
                throw failure("Expected hostname", start);
            }
            char first = at(lastLabel);
            if (lastLabel > start && !((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) {
                throw failure("Illegal character in hostname", lastLabel);
            }
            return p;
        }
    }
}
