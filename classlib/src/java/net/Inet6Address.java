/*
 * An IPv6 address: the sixteen bytes in network order in ipv6Address and the scope (interface
 * index, 0 for none) in scopeID; the natives read both by name.
 */
package java.net;

public final class Inet6Address extends InetAddress {
    private static final long serialVersionUID = 6880410070516793377L;

    byte[] ipv6Address;
    int scopeID;
    // The interface a scope was given by, null when the scope is a number or absent.
    private transient NetworkInterface scopeInterface;

    Inet6Address(String hostName, byte[] ipv6Address, int scopeID) {
        this.hostName = hostName;
        this.ipv6Address = ipv6Address;
        this.scopeID = scopeID;
        this.family = IPV6;
    }

    public static Inet6Address getByAddress(String host, byte[] addr, int scopeId) throws UnknownHostException {
        if (addr == null || addr.length != 16) {
            throw new UnknownHostException("addr is of illegal length");
        }
        return new Inet6Address(unbracket(host), (byte[]) addr.clone(), scopeId < 0 ? 0 : scopeId);
    }

    public static Inet6Address getByAddress(String host, byte[] addr, NetworkInterface nif)
            throws UnknownHostException {
        Inet6Address result = getByAddress(host, addr, 0);
        if (nif != null) {
            result.scopeID = nif.getIndex();
            result.scopeInterface = nif;
        }
        return result;
    }

    private static String unbracket(String host) {
        if (host != null && host.length() > 1 && host.charAt(0) == '[' && host.charAt(host.length() - 1) == ']') {
            return host.substring(1, host.length() - 1);
        }
        return host;
    }

    // The scope of a literal's "%" suffix: an interface index or an interface name.
    void applyScope(String scope) throws UnknownHostException {
        boolean number = scope.length() > 0;
        for (int i = 0; i < scope.length() && number; i++) {
            number = scope.charAt(i) >= '0' && scope.charAt(i) <= '9';
        }
        if (number) {
            try {
                scopeID = Integer.parseInt(scope);
                return;
            } catch (NumberFormatException e) {
                throw new UnknownHostException("invalid scope id: " + scope);
            }
        }
        NetworkInterface nif = null;
        try {
            nif = NetworkInterface.getByName(scope);
        } catch (SocketException e) {
            nif = null;
        }
        if (nif == null) {
            throw new UnknownHostException("no such interface " + scope);
        }
        scopeID = nif.getIndex();
        scopeInterface = nif;
    }

    public int getScopeId() {
        return scopeID;
    }

    public NetworkInterface getScopedInterface() {
        return scopeInterface;
    }

    private int byteAt(int index) {
        return ipv6Address[index] & 0xFF;
    }

    public boolean isMulticastAddress() {
        return byteAt(0) == 0xFF;
    }

    public boolean isAnyLocalAddress() {
        for (int i = 0; i < 16; i++) {
            if (ipv6Address[i] != 0) {
                return false;
            }
        }
        return true;
    }

    public boolean isLoopbackAddress() {
        for (int i = 0; i < 15; i++) {
            if (ipv6Address[i] != 0) {
                return false;
            }
        }
        return ipv6Address[15] == 1;
    }

    public boolean isLinkLocalAddress() {
        return byteAt(0) == 0xFE && (byteAt(1) & 0xC0) == 0x80;
    }

    public boolean isSiteLocalAddress() {
        return byteAt(0) == 0xFE && (byteAt(1) & 0xC0) == 0xC0;
    }

    private boolean multicastScope(int scope) {
        return byteAt(0) == 0xFF && (byteAt(1) & 0x0F) == scope;
    }

    public boolean isMCGlobal() {
        return multicastScope(0x0E);
    }

    public boolean isMCNodeLocal() {
        return multicastScope(0x01);
    }

    public boolean isMCLinkLocal() {
        return multicastScope(0x02);
    }

    public boolean isMCSiteLocal() {
        return multicastScope(0x05);
    }

    public boolean isMCOrgLocal() {
        return multicastScope(0x08);
    }

    /** True when the first twelve bytes are zero: the last four hold an IPv4 address. */
    public boolean isIPv4CompatibleAddress() {
        for (int i = 0; i < 12; i++) {
            if (ipv6Address[i] != 0) {
                return false;
            }
        }
        return true;
    }

    public byte[] getAddress() {
        return (byte[]) ipv6Address.clone();
    }

    public String getHostAddress() {
        String text = ipv6ToText(ipv6Address);
        if (scopeInterface != null) {
            return text + "%" + scopeInterface.getName();
        }
        return scopeID != 0 ? text + "%" + scopeID : text;
    }

    /** The sum of the four 32-bit words, each built from its bytes as signed values. */
    public int hashCode() {
        int hash = 0;
        for (int i = 0; i < 16; i += 4) {
            int word = 0;
            for (int j = 0; j < 4; j++) {
                word = (word << 8) + ipv6Address[i + j];
            }
            hash += word;
        }
        return hash;
    }

    public boolean equals(Object other) {
        if (!(other instanceof Inet6Address)) {
            return false;
        }
        byte[] those = ((Inet6Address) other).ipv6Address;
        for (int i = 0; i < 16; i++) {
            if (those[i] != ipv6Address[i]) {
                return false;
            }
        }
        return true;
    }
}
