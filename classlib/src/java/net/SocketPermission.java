/*
 * The right to reach a host over the network: "host[:ports]" with the actions connect,
 * listen, accept and resolve (each of the first three implies resolve). The host is a name,
 * an address literal ("[::1]" for IPv6), or a wildcard "*" or "*.domain"; ports are "N",
 * "N-", "-N" or "N-M". Hosts are compared by their text only: no name is resolved.
 */
package java.net;

import java.security.Permission;
import java.security.PermissionCollection;

public final class SocketPermission extends Permission implements java.io.Serializable {
    private static final long serialVersionUID = -7204263841984476862L;

    private static final int CONNECT = 0x1;
    private static final int LISTEN = 0x2;
    private static final int ACCEPT = 0x4;
    private static final int RESOLVE = 0x8;
    private static final String[] NAMES = {"connect", "listen", "accept", "resolve"};

    private transient int mask;
    private transient String host;     // lower case, without brackets or ports
    private transient boolean wildcard;
    private transient int lowPort;
    private transient int highPort;
    /** The canonical actions; the serialized state besides the name. */
    private String actions;

    /** IllegalArgumentException for malformed actions or port ranges. */
    public SocketPermission(String host, String action) {
        super(host == null ? null : host.trim());
        if (host == null) {
            throw new NullPointerException("host can't be null");
        }
        mask = parseActions(action);
        actions = canonical(mask);
        parseHost(getName());
    }

    private static int parseActions(String action) {
        if (action == null) {
            throw new NullPointerException("action can't be null");
        }
        int mask = 0;
        String[] words = action.split(",");
        for (int i = 0; i < words.length; i++) {
            String word = words[i].trim();
            int bit = 0;
            for (int n = 0; n < NAMES.length; n++) {
                if (word.equalsIgnoreCase(NAMES[n])) {
                    bit = 1 << n;
                }
            }
            if (bit == 0) {
                throw new IllegalArgumentException("invalid permission: " + action);
            }
            mask |= bit;
        }
        return mask | RESOLVE;
    }

    private static String canonical(int mask) {
        StringBuilder text = new StringBuilder();
        for (int n = 0; n < NAMES.length; n++) {
            if ((mask & (1 << n)) != 0) {
                text.append(text.length() > 0 ? "," : "").append(NAMES[n]);
            }
        }
        return text.toString();
    }

    private void parseHost(String name) {
        String ports = null;
        String hostPart = name;
        if (name.startsWith("[")) {
            int close = name.indexOf(']');
            if (close < 0) {
                throw new IllegalArgumentException("invalid host/port: " + name);
            }
            hostPart = name.substring(1, close);
            if (close + 1 < name.length()) {
                if (name.charAt(close + 1) != ':') {
                    throw new IllegalArgumentException("invalid host/port: " + name);
                }
                ports = name.substring(close + 2);
            }
        } else {
            int colon = name.indexOf(':');
            // A bare IPv6 address has several colons and no ports.
            if (colon >= 0 && colon == name.lastIndexOf(':')) {
                hostPart = name.substring(0, colon);
                ports = name.substring(colon + 1);
            }
        }
        host = hostPart.toLowerCase();
        wildcard = host.startsWith("*");
        if (host.lastIndexOf('*') > 0 || (wildcard && !(host.equals("*") || host.startsWith("*.")))) {
            throw new IllegalArgumentException("invalid host wildcard specification");
        }
        if (wildcard) {
            host = host.substring(1);  // "" or ".domain"
        }
        lowPort = 0;
        highPort = 65535;
        if (ports == null || ports.length() == 0 || ports.equals("*")) {
            return;
        }
        try {
            int dash = ports.indexOf('-');
            if (dash < 0) {
                lowPort = highPort = Integer.parseInt(ports);
            } else {
                String low = ports.substring(0, dash);
                String high = ports.substring(dash + 1);
                lowPort = low.length() == 0 ? 0 : Integer.parseInt(low);
                highPort = high.length() == 0 ? 65535 : Integer.parseInt(high);
            }
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("invalid port range: " + ports);
        }
        if (lowPort < 0 || highPort < lowPort) {
            throw new IllegalArgumentException("invalid port range: " + ports);
        }
    }

    private void ensureParsed() {
        if (mask == 0) {  // read back from a stream
            mask = parseActions(actions);
            parseHost(getName());
        }
    }

    public boolean implies(Permission permission) {
        if (!(permission instanceof SocketPermission)) {
            return false;
        }
        SocketPermission other = (SocketPermission) permission;
        ensureParsed();
        other.ensureParsed();
        if ((mask & other.mask) != other.mask) {
            return false;
        }
        if (other.lowPort < lowPort || other.highPort > highPort) {
            return false;
        }
        if (wildcard) {
            return other.wildcard ? other.host.endsWith(host) : (host.length() == 0 || other.host.endsWith(host));
        }
        return !other.wildcard && host.equals(other.host);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof SocketPermission)) {
            return false;
        }
        SocketPermission other = (SocketPermission) obj;
        ensureParsed();
        other.ensureParsed();
        return mask == other.mask && wildcard == other.wildcard && host.equals(other.host)
                && lowPort == other.lowPort && highPort == other.highPort;
    }

    public int hashCode() {
        ensureParsed();
        return host.hashCode();
    }

    public String getActions() {
        return actions;
    }

    public PermissionCollection newPermissionCollection() {
        return new SocketPermissionCollection();
    }

    /** The name and the canonical actions. */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        try {
            mask = parseActions(actions);
            actions = canonical(mask);
            parseHost(getName());
        } catch (RuntimeException e) {
            throw new java.io.InvalidObjectException("invalid socket permission: " + getName() + " " + actions);
        }
    }
}
