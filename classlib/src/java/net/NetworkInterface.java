/* A network interface of this machine: its name, index, addresses and state. */
package java.net;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;

public final class NetworkInterface {
    private final NativeNetworkInterfaceImpl impl;

    private NetworkInterface(NativeNetworkInterfaceImpl impl) {
        this.impl = impl;
    }

    public String getName() {
        return impl.name;
    }

    public String getDisplayName() {
        return impl.displayName;
    }

    public int getIndex() {
        return impl.getIndex();
    }

    public Enumeration<InetAddress> getInetAddresses() {
        ArrayList<InetAddress> list = new ArrayList<InetAddress>();
        for (int i = 0; i < impl.addresses.length; i++) {
            list.add(impl.addresses[i]);
        }
        return Collections.enumeration(list);
    }

    public List<InterfaceAddress> getInterfaceAddresses() {
        ArrayList<InterfaceAddress> list = new ArrayList<InterfaceAddress>();
        for (int i = 0; i < impl.interfaceAddresses.length; i++) {
            list.add(impl.interfaceAddresses[i]);
        }
        return list;
    }

    public Enumeration<NetworkInterface> getSubInterfaces() {
        return Collections.enumeration(new ArrayList<NetworkInterface>());
    }

    public NetworkInterface getParent() {
        return null;
    }

    public boolean isVirtual() {
        return false;
    }

    public boolean isUp() throws SocketException {
        return impl.isUp();
    }

    public boolean isLoopback() throws SocketException {
        return impl.isLoopback();
    }

    public boolean isPointToPoint() throws SocketException {
        return impl.isPointToPoint();
    }

    public boolean supportsMulticast() throws SocketException {
        return impl.supportsMulticast();
    }

    public byte[] getHardwareAddress() throws SocketException {
        return impl.getHardwareAddress();
    }

    public int getMTU() throws SocketException {
        return impl.getMTU();
    }

    public static NetworkInterface getByName(String name) throws SocketException {
        if (name == null) {
            throw new NullPointerException();
        }
        NativeNetworkInterfaceImpl found = LinuxNetworkInterfaceImpl.byName(name);
        return found == null ? null : new NetworkInterface(found);
    }

    public static NetworkInterface getByIndex(int index) throws SocketException {
        if (index < 0) {
            throw new IllegalArgumentException("Interface index can't be negative");
        }
        NativeNetworkInterfaceImpl found = LinuxNetworkInterfaceImpl.byIndex(index);
        return found == null ? null : new NetworkInterface(found);
    }

    /** The interface that has the address, null when none has. */
    public static NetworkInterface getByInetAddress(InetAddress address) throws SocketException {
        if (address == null) {
            throw new NullPointerException();
        }
        NativeNetworkInterfaceImpl[] all = LinuxNetworkInterfaceImpl.all();
        for (int i = 0; i < all.length; i++) {
            for (int j = 0; j < all[i].addresses.length; j++) {
                if (all[i].addresses[j].equals(address)) {
                    return new NetworkInterface(all[i]);
                }
            }
        }
        return null;
    }

    /** Every interface that has an address; null when there is none. */
    public static Enumeration<NetworkInterface> getNetworkInterfaces() throws SocketException {
        NativeNetworkInterfaceImpl[] all = LinuxNetworkInterfaceImpl.all();
        if (all.length == 0) {
            return null;
        }
        ArrayList<NetworkInterface> list = new ArrayList<NetworkInterface>();
        for (int i = 0; i < all.length; i++) {
            list.add(new NetworkInterface(all[i]));
        }
        return Collections.enumeration(list);
    }

    public boolean equals(Object other) {
        if (!(other instanceof NetworkInterface)) {
            return false;
        }
        NetworkInterface that = (NetworkInterface) other;
        return impl.name.equals(that.impl.name) && impl.index == that.impl.index;
    }

    public int hashCode() {
        return impl.name.hashCode();
    }

    public String toString() {
        return "name:" + impl.name + " (" + impl.displayName + ")";
    }
}
