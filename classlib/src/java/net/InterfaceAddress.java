/* One address of a network interface, with its broadcast address (IPv4) and prefix length. */
package java.net;

public class InterfaceAddress {
    private InetAddress address;
    private Inet4Address broadcast;
    private short maskLength;

    /** An IPv4 address; the prefix length is the count of leading one bits of the netmask. */
    InterfaceAddress(Inet4Address address, Inet4Address broadcast, Inet4Address netmask) {
        this.address = address;
        this.broadcast = broadcast;
        int mask = netmask == null ? 0 : netmask.address;
        short length = 0;
        while (length < 32 && (mask & (0x80000000 >>> length)) != 0) {
            length++;
        }
        maskLength = length;
    }

    InterfaceAddress(Inet6Address address, int prefixLength) {
        this.address = address;
        this.maskLength = (short) prefixLength;
    }

    public InetAddress getAddress() {
        return address;
    }

    public InetAddress getBroadcast() {
        return broadcast;
    }

    public short getNetworkPrefixLength() {
        return maskLength;
    }

    public boolean equals(Object other) {
        if (!(other instanceof InterfaceAddress)) {
            return false;
        }
        InterfaceAddress that = (InterfaceAddress) other;
        return maskLength == that.maskLength && same(address, that.address) && same(broadcast, that.broadcast);
    }

    private static boolean same(Object one, Object two) {
        return one == null ? two == null : one.equals(two);
    }

    public int hashCode() {
        return (address == null ? 0 : address.hashCode()) + (broadcast == null ? 0 : broadcast.hashCode())
                + maskLength;
    }

    public String toString() {
        return address + "/" + maskLength + " [" + broadcast + "]";
    }
}
