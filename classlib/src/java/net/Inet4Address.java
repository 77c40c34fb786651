/* An IPv4 address: the number in InetAddress.address, host order. */
package java.net;

public final class Inet4Address extends InetAddress {
    private static final long serialVersionUID = 3286316764910316507L;

    Inet4Address(String hostName, int address) {
        this.hostName = hostName;
        this.address = address;
        this.family = IPV4;
    }

    /* Written as a plain InetAddress, the form JDKs write and read for IPv4 addresses; its family
       field then carries AF_INET's number, as theirs does. */
    private Object writeReplace() throws java.io.ObjectStreamException {
        InetAddress plain = new InetAddress();
        plain.hostName = hostName;
        plain.address = address;
        plain.family = 2;
        return plain;
    }

    private int top() {
        return address >>> 24;
    }

    public boolean isMulticastAddress() {
        return (address & 0xF0000000) == 0xE0000000;
    }

    public boolean isAnyLocalAddress() {
        return address == 0;
    }

    public boolean isLoopbackAddress() {
        return top() == 127;
    }

    public boolean isLinkLocalAddress() {
        return (address >>> 16) == 0xA9FE;
    }

    public boolean isSiteLocalAddress() {
        return top() == 10 || (address >>> 20) == 0xAC1 || (address >>> 16) == 0xC0A8;
    }

    public boolean isMCGlobal() {
        return top() >= 224 && top() <= 238 && !((address >>> 8) == 0xE00000);
    }

    public boolean isMCNodeLocal() {
        return false;
    }

    public boolean isMCLinkLocal() {
        return (address >>> 8) == 0xE00000;
    }

    public boolean isMCSiteLocal() {
        return (address >>> 16) == 0xEFFF;
    }

    public boolean isMCOrgLocal() {
        int second = (address >>> 16) & 0xFF;
        return top() == 239 && second >= 192 && second <= 195;
    }

    public byte[] getAddress() {
        return intToBytes(address);
    }

    public String getHostAddress() {
        return ipv4ToText(address);
    }

    public int hashCode() {
        return address;
    }

    public boolean equals(Object other) {
        return other instanceof Inet4Address && ((Inet4Address) other).address == address;
    }
}
