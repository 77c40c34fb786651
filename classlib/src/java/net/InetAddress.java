/*
 * An IP address, with the host name it was found under when it came from resolution. The
 * natives read and write hostName, address and family by name: family is 1 for IPv4 and 2 for
 * IPv6, and address holds the IPv4 number in host order (0 for IPv6 objects).
 */
package java.net;

import java.io.IOException;

public class InetAddress implements java.io.Serializable {
    private static final long serialVersionUID = 3286316764910316507L;

    static final int IPV4 = 1;
    static final int IPV6 = 2;

    String hostName;
    int address;
    int family;
    private transient String canonicalHostName;

    InetAddress() {
    }

    /** The default fields, written by a method as current JDKs write them: the bytes match theirs. */
    private void writeObject(java.io.ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
    }

    /* A plain InetAddress read from a stream is an IPv4 address. */
    private Object readResolve() throws java.io.ObjectStreamException {
        return new Inet4Address(hostName, address);
    }

    private static native boolean nativePreferIPv4Stack();

    private static native boolean nativePreferIPv6Addresses();

    private static native String nativeGetLocalHostImpl() throws UnknownHostException;

    private static native InetAddress[] nativeGetAllByNameImpl(String host) throws UnknownHostException;

    private static native String nativeGetByAddrImpl(byte[] address) throws UnknownHostException;

    private static native int nativeIsReachableByICMP(InetAddress destination, InetAddress source, int ttl,
            int timeout);

    static boolean preferIPv4Stack() {
        return nativePreferIPv4Stack();
    }

    static boolean preferIPv6Addresses() {
        return nativePreferIPv6Addresses();
    }

    public boolean isMulticastAddress() {
        return false;
    }

    public boolean isAnyLocalAddress() {
        return false;
    }

    public boolean isLoopbackAddress() {
        return false;
    }

    public boolean isLinkLocalAddress() {
        return false;
    }

    public boolean isSiteLocalAddress() {
        return false;
    }

    public boolean isMCGlobal() {
        return false;
    }

    public boolean isMCNodeLocal() {
        return false;
    }

    public boolean isMCLinkLocal() {
        return false;
    }

    public boolean isMCSiteLocal() {
        return false;
    }

    public boolean isMCOrgLocal() {
        return false;
    }

    public boolean isReachable(int timeout) throws IOException {
        return isReachable(null, 0, timeout);
    }

    /** An ICMP echo from the interface's first IPv4 address (any address when netif is null). */
    public boolean isReachable(NetworkInterface netif, int ttl, int timeout) throws IOException {
        if (ttl < 0) {
            throw new IllegalArgumentException("ttl can't be negative");
        }
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout can't be negative");
        }
        InetAddress source = null;
        if (netif != null) {
            java.util.Enumeration addresses = netif.getInetAddresses();
            while (source == null && addresses.hasMoreElements()) {
                InetAddress candidate = (InetAddress) addresses.nextElement();
                if (candidate.family == IPV4) {
                    source = candidate;
                }
            }
        }
        return nativeIsReachableByICMP(this, source, ttl, timeout) != 0;
    }

    public String getHostName() {
        if (hostName == null) {
            hostName = nameOf(this);
        }
        return hostName;
    }

    public String getCanonicalHostName() {
        if (canonicalHostName == null) {
            canonicalHostName = nameOf(this);
        }
        return canonicalHostName;
    }

    // The name a reverse lookup gives, when that name resolves back to the address; else the
    // address text.
    private static String nameOf(InetAddress address) {
        try {
            String name = nativeGetByAddrImpl(address.getAddress());
            if (parseLiteral(name, false) != null) {
                return address.getHostAddress();  // a numeric text names nothing
            }
            InetAddress[] forward = lookup(name);
            for (int i = 0; i < forward.length; i++) {
                if (forward[i].equals(address)) {
                    return name;
                }
            }
        } catch (UnknownHostException e) {
            // no name: the text below
        } catch (SecurityException e) {
            // likewise
        } catch (RuntimeException e) {
            // a socket error from the numeric form
        }
        return address.getHostAddress();
    }

    public byte[] getAddress() {
        return null;
    }

    public String getHostAddress() {
        return null;
    }

    public int hashCode() {
        return 0;
    }

    public boolean equals(Object other) {
        return false;
    }

    public String toString() {
        return (hostName != null ? hostName : "") + "/" + getHostAddress();
    }

    public static InetAddress getByAddress(String host, byte[] addr) throws UnknownHostException {
        if (host != null && host.length() > 0 && host.charAt(0) == '[' && host.charAt(host.length() - 1) == ']') {
            host = host.substring(1, host.length() - 1);
        }
        if (addr != null) {
            if (addr.length == 4) {
                return new Inet4Address(host, bytesToInt(addr, 0));
            }
            if (addr.length == 16) {
                if (isIPv4Mapped(addr)) {
                    return new Inet4Address(host, bytesToInt(addr, 12));
                }
                return new Inet6Address(host, (byte[]) addr.clone(), 0);
            }
        }
        throw new UnknownHostException("addr is of illegal length");
    }

    public static InetAddress getByAddress(byte[] addr) throws UnknownHostException {
        return getByAddress(null, addr);
    }

    public static InetAddress getByName(String host) throws UnknownHostException {
        return getAllByName(host)[0];
    }

    /**
     * All addresses of a host, each once, in the resolver's order (IPv6 ones first when
     * java.net.preferIPv6Addresses is true). A literal address is taken as it is written; null or
     * the empty text names the loopback address.
     */
    public static InetAddress[] getAllByName(String host) throws UnknownHostException {
        if (host == null || host.length() == 0) {
            return new InetAddress[] {loopbackAddress()};
        }
        boolean bracketed = false;
        if (host.charAt(0) == '[') {
            if (host.length() > 2 && host.charAt(host.length() - 1) == ']') {
                host = host.substring(1, host.length() - 1);
                bracketed = true;
            } else {
                throw new UnknownHostException(host + ": invalid IPv6 address");
            }
        }
        if (Character.digit(host.charAt(0), 16) != -1 || host.charAt(0) == ':') {
            InetAddress literal = parseLiteral(host, bracketed);
            if (literal != null) {
                return new InetAddress[] {literal};
            }
        }
        if (bracketed || host.indexOf(':') >= 0) {
            throw new UnknownHostException(host + ": invalid IPv6 address");
        }
        return lookup(host);
    }

    // The literal form of a text (IPv4 dotted unless ipv6Only, IPv6 with an optional %scope);
    // null when the text is no literal.
    static InetAddress parseLiteral(String host, boolean ipv6Only) throws UnknownHostException {
        byte[] v4 = ipv6Only ? null : textToIPv4(host);
        if (v4 != null) {
            return new Inet4Address(null, bytesToInt(v4, 0));
        }
        String text = host;
        String scope = null;
        int percent = host.indexOf('%');
        if (percent >= 0) {
            text = host.substring(0, percent);
            scope = host.substring(percent + 1);
        }
        byte[] v6 = textToIPv6(text);
        if (v6 == null) {
            return null;
        }
        if (isIPv4Mapped(v6)) {
            return new Inet4Address(null, bytesToInt(v6, 12));
        }
        Inet6Address result = new Inet6Address(null, v6, 0);
        if (scope != null) {
            result.applyScope(scope);
        }
        return result;
    }

    // The resolver's addresses of a name, repeats dropped.
    private static InetAddress[] lookup(String host) throws UnknownHostException {
        InetAddress[] found = nativeGetAllByNameImpl(host);
        if (found == null || found.length == 0) {
            throw new UnknownHostException(host);
        }
        InetAddress[] unique = new InetAddress[found.length];
        int count = 0;
        for (int i = 0; i < found.length; i++) {
            InetAddress candidate = found[i];
            boolean seen = false;
            for (int j = 0; j < count && !seen; j++) {
                seen = unique[j].equals(candidate);
            }
            if (!seen) {
                candidate.hostName = host;
                unique[count++] = candidate;
            }
        }
        InetAddress[] result = new InetAddress[count];
        if (preferIPv6Addresses()) {
            int next = 0;
            for (int pass = 0; pass < 2; pass++) {
                for (int i = 0; i < count; i++) {
                    if ((unique[i].family == IPV6) == (pass == 0)) {
                        result[next++] = unique[i];
                    }
                }
            }
        } else {
            System.arraycopy(unique, 0, result, 0, count);
        }
        return result;
    }

    public static InetAddress getLocalHost() throws UnknownHostException {
        String local = nativeGetLocalHostImpl();
        if (local.equals("localhost")) {
            return loopbackAddress();
        }
        try {
            InetAddress found = getAllByName(local)[0];
            found.hostName = local;
            return found;
        } catch (UnknownHostException e) {
            throw new UnknownHostException(local + ": " + e.getMessage());
        }
    }

    // 127.0.0.1 named localhost (::1 when IPv6 addresses are preferred).
    static InetAddress loopbackAddress() {
        if (preferIPv6Addresses() && !preferIPv4Stack()) {
            byte[] bytes = new byte[16];
            bytes[15] = 1;
            return new Inet6Address("localhost", bytes, 0);
        }
        return new Inet4Address("localhost", 0x7F000001);
    }

    // ------------------------------------------------------------------------------------
    // Address texts and conversions

    static int bytesToInt(byte[] bytes, int start) {
        return ((bytes[start] & 0xFF) << 24) | ((bytes[start + 1] & 0xFF) << 16) | ((bytes[start + 2] & 0xFF) << 8)
                | (bytes[start + 3] & 0xFF);
    }

    static byte[] intToBytes(int value) {
        return new byte[] {(byte) (value >>> 24), (byte) (value >>> 16), (byte) (value >>> 8), (byte) value};
    }

    static boolean isIPv4Mapped(byte[] bytes) {
        for (int i = 0; i < 10; i++) {
            if (bytes[i] != 0) {
                return false;
            }
        }
        return (bytes[10] & 0xFF) == 0xFF && (bytes[11] & 0xFF) == 0xFF;
    }

    /**
     * The four bytes of an IPv4 text in the forms d.d.d.d, d.d.d (the last part 16 bits), d.d
     * (24 bits) and d (32 bits), decimal parts only; null when the text is none of them.
     */
    static byte[] textToIPv4(String text) {
        int length = text.length();
        if (length == 0 || length > 15) {
            return null;
        }
        long[] parts = new long[4];
        int count = 0;
        long value = -1;
        for (int i = 0; i <= length; i++) {
            char c = i < length ? text.charAt(i) : '.';
            if (c == '.') {
                if (value < 0 || count == 4 || i == length - 1) {
                    return null;
                }
                parts[count++] = value;
                value = -1;
            } else if (c >= '0' && c <= '9') {
                value = (value < 0 ? 0 : value * 10) + (c - '0');
                if (value > 0xFFFFFFFFL) {
                    return null;
                }
            } else {
                return null;
            }
        }
        long number;
        switch (count) {
        case 1:
            number = parts[0];
            break;
        case 2:
            if (parts[0] > 0xFF || parts[1] > 0xFFFFFF) {
                return null;
            }
            number = (parts[0] << 24) | parts[1];
            break;
        case 3:
            if (parts[0] > 0xFF || parts[1] > 0xFF || parts[2] > 0xFFFF) {
                return null;
            }
            number = (parts[0] << 24) | (parts[1] << 16) | parts[2];
            break;
        default:
            for (int i = 0; i < 4; i++) {
                if (parts[i] > 0xFF) {
                    return null;
                }
            }
            number = (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
            break;
        }
        return intToBytes((int) number);
    }

    /**
     * The sixteen bytes of an IPv6 text: eight groups of up to four hexadecimal digits split by
     * ':', one "::" standing for one or more zero groups, and optionally a dotted IPv4 address
     * as the last 32 bits; null when the text is not of that form. No scope.
     */
    static byte[] textToIPv6(String text) {
        int length = text.length();
        if (length < 2) {
            return null;
        }
        byte[] bytes = new byte[16];
        int next = 0;      // next byte to fill
        int gap = -1;      // byte index where "::" stands
        int i = 0;
        if (text.charAt(0) == ':') {
            if (text.charAt(1) != ':') {
                return null;
            }
            i = 1;
        }
        int groupStart = i;
        int value = 0;
        int digits = 0;
        while (i < length) {
            char c = text.charAt(i++);
            int digit = Character.digit(c, 16);
            if (digit != -1 && c < 0x80) {
                if (++digits > 4) {
                    return null;
                }
                value = (value << 4) | digit;
                continue;
            }
            if (c == ':') {
                if (digits == 0) {
                    if (gap != -1 || i - 1 != groupStart) {
                        return null;
                    }
                    gap = next;
                    groupStart = i;
                    continue;
                }
                if (i == length || next + 2 > 16) {
                    return null;
                }
                bytes[next++] = (byte) (value >> 8);
                bytes[next++] = (byte) value;
                value = 0;
                digits = 0;
                groupStart = i;
                continue;
            }
            if (c == '.' && next + 4 <= 16) {
                byte[] v4 = textToIPv4Strict(text.substring(groupStart));
                if (v4 == null) {
                    return null;
                }
                System.arraycopy(v4, 0, bytes, next, 4);
                next += 4;
                digits = 0;
                break;
            }
            return null;
        }
        if (digits > 0) {
            if (next + 2 > 16) {
                return null;
            }
            bytes[next++] = (byte) (value >> 8);
            bytes[next++] = (byte) value;
        }
        if (gap != -1) {
            if (next == 16) {
                return null;
            }
            int moved = next - gap;
            for (int k = 1; k <= moved; k++) {
                bytes[16 - k] = bytes[next - k];
                bytes[next - k] = 0;
            }
            next = 16;
        }
        return next == 16 ? bytes : null;
    }

    // Only the d.d.d.d form, as IPv6 texts embed it.
    private static byte[] textToIPv4Strict(String text) {
        int dots = 0;
        for (int i = 0; i < text.length(); i++) {
            if (text.charAt(i) == '.') {
                dots++;
            }
        }
        return dots == 3 ? textToIPv4(text) : null;
    }

    /** The eight groups in lowercase hexadecimal without leading zeros, split by ':'. */
    static String ipv6ToText(byte[] bytes) {
        StringBuilder text = new StringBuilder(39);
        for (int i = 0; i < 16; i += 2) {
            if (i > 0) {
                text.append(':');
            }
            text.append(Integer.toHexString(((bytes[i] & 0xFF) << 8) | (bytes[i + 1] & 0xFF)));
        }
        return text.toString();
    }

    static String ipv4ToText(int value) {
        return (value >>> 24) + "." + ((value >>> 16) & 0xFF) + "." + ((value >>> 8) & 0xFF) + "." + (value & 0xFF);
    }
}
