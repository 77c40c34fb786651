/*
 * An IPv6 address: the sixteen bytes in network order in ipv6Address and the scope (interface
 * index, 0 for none) in scopeID; the natives read both by name. The serial form has the fields
 * "ipaddress", "scope_id", "scope_id_set", "scope_ifname_set" and "ifname" (the interface's
 * name, which gives the scope only where an interface of that name exists).
 */
package java.net;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;

public final class Inet6Address extends InetAddress {
    private static final long serialVersionUID = 6880410070516793377L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("ipaddress", byte[].class),
        new ObjectStreamField("scope_id", Integer.TYPE),
        new ObjectStreamField("scope_id_set", Boolean.TYPE),
        new ObjectStreamField("scope_ifname_set", Boolean.TYPE),
        new ObjectStreamField("ifname", String.class),
    };

    byte[] ipv6Address;
    int scopeID;
    // Whether a scope was given, so that an explicit scope 0 shows as "%0".
    private transient boolean scopeSet;
    // The interface a scope was given by, null when the scope is a number or absent.
    private transient NetworkInterface scopeInterface;

    Inet6Address(String hostName, byte[] ipv6Address, int scopeID) {
        this.hostName = hostName;
        this.ipv6Address = ipv6Address;
        this.scopeID = scopeID;
        this.scopeSet = scopeID != 0;
        this.family = IPV6;
    }

    public static Inet6Address getByAddress(String host, byte[] addr, int scopeId) throws UnknownHostException {
        if (addr == null || addr.length != 16) {
            throw new UnknownHostException("addr is of illegal length");
        }
        Inet6Address result = new Inet6Address(unbracket(host), (byte[]) addr.clone(), scopeId < 0 ? 0 : scopeId);
        result.scopeSet = scopeId >= 0;
        return result;
    }

    public static Inet6Address getByAddress(String host, byte[] addr, NetworkInterface nif)
            throws UnknownHostException {
        Inet6Address result = getByAddress(host, addr, 0);
        if (nif != null) {
            result.scopeID = nif.getIndex();
            result.scopeSet = true;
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
                scopeSet = true;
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
        scopeSet = true;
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
        return scopeSet ? text + "%" + scopeID : text;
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

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        fields.put("ipaddress", ipv6Address);
        fields.put("scope_id", scopeID);
        fields.put("scope_id_set", scopeSet);
        fields.put("scope_ifname_set", scopeInterface != null);
        fields.put("ifname", scopeInterface != null ? scopeInterface.getName() : null);
        out.writeFields();
    }

    /**
     * The address must have sixteen bytes and the family be IPv6; a scope given by interface name
     * holds only where an interface of that name exists, and is dropped otherwise.
     */
    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        Object address = fields.get("ipaddress", null);
        if (!(address instanceof byte[])) {
            throw new InvalidObjectException("invalid address: " + (address == null ? "null" : "not a byte array"));
        }
        if (((byte[]) address).length != 16) {
            throw new InvalidObjectException("invalid address length: " + ((byte[]) address).length);
        }
        if (family != IPV6) {
            throw new InvalidObjectException("invalid address family type");
        }
        ipv6Address = (byte[]) ((byte[]) address).clone();
        int scope = fields.get("scope_id", 0);
        scopeSet = fields.get("scope_id_set", false) && scope >= 0;
        scopeID = scopeSet ? scope : 0;
        scopeInterface = null;
        Object ifname = fields.get("ifname", null);
        if (ifname != null && !(ifname instanceof String)) {
            throw new InvalidObjectException("invalid interface name");
        }
        String name = (String) ifname;
        if (name != null && name.length() > 0) {
            NetworkInterface nif = null;
            try {
                nif = NetworkInterface.getByName(name);
            } catch (SocketException e) {
                nif = null;
            }
            scopeInterface = nif;
            scopeID = nif != null ? nif.getIndex() : 0;
            scopeSet = nif != null;
        }
    }
}
