/*
 * Linux's interfaces: found by index (the OS names indices 1 and up), each with its IPv4
 * address from the interface ioctls and its IPv6 addresses from /proc/net/if_inet6.
 */
package java.net;

import java.io.BufferedReader;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.util.ArrayList;

class LinuxNetworkInterfaceImpl extends NativeNetworkInterfaceImpl {
    // Interface indices looked at when the OS gives no list.
    private static final int MAX_INDEX = 256;

    LinuxNetworkInterfaceImpl(String name, int index, InetAddress[] addresses, InterfaceAddress[] interfaceAddresses) {
        super(name, name, index, addresses, interfaceAddresses);
    }

    static native InterfaceAddress nativeGetInterfaceAddress(String name);

    /** Every interface that has an address, in index order. */
    static NativeNetworkInterfaceImpl[] all() {
        NativeNetworkInterfaceImpl[] listed = getAllInterfaceImpls();
        if (listed != null) {
            return listed;
        }
        ArrayList ipv6 = readIPv6Table();
        ArrayList found = new ArrayList();
        for (int index = 1; index <= MAX_INDEX; index++) {
            String name = nativeIndexToName(index);
            if (name != null) {
                NativeNetworkInterfaceImpl impl = make(name, index, ipv6);
                if (impl.addresses.length > 0) {
                    found.add(impl);
                }
            }
        }
        return (NativeNetworkInterfaceImpl[]) found.toArray(new NativeNetworkInterfaceImpl[found.size()]);
    }

    /** The interface of that name, null when the OS has none. */
    static NativeNetworkInterfaceImpl byName(String name) {
        for (int index = 1; index <= MAX_INDEX; index++) {
            if (name.equals(nativeIndexToName(index))) {
                return make(name, index, readIPv6Table());
            }
        }
        return null;
    }

    /** The interface with that index, null when the OS has none. */
    static NativeNetworkInterfaceImpl byIndex(int index) {
        String name = index > 0 ? nativeIndexToName(index) : null;
        return name == null ? null : make(name, index, readIPv6Table());
    }

    // IPv6 addresses first, then the IPv4 one, as the OS lists them.
    private static NativeNetworkInterfaceImpl make(String name, int index, ArrayList ipv6) {
        ArrayList addresses = new ArrayList();
        ArrayList interfaceAddresses = new ArrayList();
        for (int i = 0; i < ipv6.size(); i++) {
            Object[] row = (Object[]) ipv6.get(i);
            if (name.equals(row[0])) {
                Inet6Address address = (Inet6Address) row[1];
                addresses.add(address);
                interfaceAddresses.add(new InterfaceAddress(address, ((Integer) row[2]).intValue()));
            }
        }
        InterfaceAddress ipv4 = nativeGetInterfaceAddress(name);
        if (ipv4 != null) {
            addresses.add(ipv4.getAddress());
            interfaceAddresses.add(ipv4);
        }
        return new LinuxNetworkInterfaceImpl(name, index,
                (InetAddress[]) addresses.toArray(new InetAddress[addresses.size()]),
                (InterfaceAddress[]) interfaceAddresses.toArray(new InterfaceAddress[interfaceAddresses.size()]));
    }

    // Rows {name, Inet6Address, prefix length} of /proc/net/if_inet6: the address in 32 hex
    // digits, the index, the prefix length, scope and flags in hex, then the name. Empty when
    // the file cannot be read.
    private static ArrayList readIPv6Table() {
        ArrayList rows = new ArrayList();
        BufferedReader reader = null;
        try {
            reader = new BufferedReader(new InputStreamReader(new FileInputStream("/proc/net/if_inet6")));
            String line;
            while ((line = reader.readLine()) != null) {
                String[] fields = split(line);
                if (fields.length < 6 || fields[0].length() != 32) {
                    continue;
                }
                byte[] bytes = new byte[16];
                for (int i = 0; i < 16; i++) {
                    bytes[i] = (byte) Integer.parseInt(fields[0].substring(2 * i, 2 * i + 2), 16);
                }
                int index = Integer.parseInt(fields[1], 16);
                boolean linkScoped = (bytes[0] & 0xFF) == 0xFE && (bytes[1] & 0xC0) == 0x80;
                Inet6Address address = new Inet6Address(null, bytes, linkScoped ? index : 0);
                rows.add(new Object[] {fields[5], address, new Integer(Integer.parseInt(fields[2], 16))});
            }
        } catch (IOException e) {
            // no IPv6 addresses known
        } catch (NumberFormatException e) {
            // a row of another form: keep what was read
        } finally {
            if (reader != null) {
                try {
                    reader.close();
                } catch (IOException e) {
                    // nothing to do
                }
            }
        }
        return rows;
    }

    private static String[] split(String line) {
        ArrayList parts = new ArrayList();
        int i = 0;
        int length = line.length();
        while (i < length) {
            while (i < length && line.charAt(i) == ' ') {
                i++;
            }
            int start = i;
            while (i < length && line.charAt(i) != ' ') {
                i++;
            }
            if (i > start) {
                parts.add(line.substring(start, i));
            }
        }
        return (String[]) parts.toArray(new String[parts.size()]);
    }
}
