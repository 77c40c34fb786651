/*
 * One network interface as the OS names it, with the natives that ask the OS about it by name
 * (the index argument is not used by them). The addresses are taken when the object is made.
 */
package java.net;

class NativeNetworkInterfaceImpl {
    final String name;
    final String displayName;
    final int index;
    final InetAddress[] addresses;
    final InterfaceAddress[] interfaceAddresses;

    NativeNetworkInterfaceImpl(String name, String displayName, int index, InetAddress[] addresses,
            InterfaceAddress[] interfaceAddresses) {
        this.name = name;
        this.displayName = displayName;
        this.index = index;
        this.addresses = addresses;
        this.interfaceAddresses = interfaceAddresses;
    }

    /** Every interface; null where the OS gives no list (then callers find them by index). */
    static native NativeNetworkInterfaceImpl[] getAllInterfaceImpls();

    native boolean nativeIsUp(String name, int index) throws SocketException;

    native boolean nativeIsLoopback(String name, int index) throws SocketException;

    native boolean nativeIsPointToPoint(String name, int index) throws SocketException;

    native boolean nativeSupportsMulticast(String name, int index) throws SocketException;

    native int nativeGetMTU(String name, int index) throws SocketException;

    native byte[] nativeGetHardwareAddress(String name, int index) throws SocketException;

    /** The name of the interface with that index, null when there is none. */
    static native String nativeIndexToName(int index);

    /** The interface's IPv4 address with its broadcast address and netmask; null when it has none. */
    static native InterfaceAddress nativeGetInterfaceAddress(String name);

    int getIndex() {
        return index;
    }

    boolean isUp() throws SocketException {
        return nativeIsUp(name, index);
    }

    boolean isLoopback() throws SocketException {
        return nativeIsLoopback(name, index);
    }

    boolean isPointToPoint() throws SocketException {
        return nativeIsPointToPoint(name, index);
    }

    boolean supportsMulticast() throws SocketException {
        return nativeSupportsMulticast(name, index);
    }

    int getMTU() throws SocketException {
        return nativeGetMTU(name, index);
    }

    byte[] getHardwareAddress() throws SocketException {
        return nativeGetHardwareAddress(name, index);
    }
}
