import java.net.Inet4Address;
import java.net.Inet6Address;
import java.net.InetAddress;
import java.net.UnknownHostException;

// Literal address texts: parsing, the printed forms, the address bytes and the predicates.
public class AddressText {
    static final String[] TEXTS = {
        "1.2.3.4", "0.0.0.0", "255.255.255.255", "127.0.0.1", "10.1.2.3", "172.16.0.1", "172.32.0.1",
        "192.168.1.1", "169.254.3.4", "224.0.0.1", "224.0.1.1", "239.255.0.1", "239.192.1.1", "238.1.1.1",
        "1.2.3", "1.2", "16909060", "1.2.65535", "1.16777215",
        "::1", "::", "[::1]", "1:2:3:4:5:6:7:8", "1::8", "1::", "::8", "1:2:3:4:5:6::8", "::2:3:4:5:6:7:8",
        "fe80::1", "FEC0::1:2", "ff02::1", "ff0e::1", "ff05::2", "ff08::3", "ff01::4", "::ffff:10.0.0.1",
        "::10.0.0.1", "1:2:3:4:5:6:1.2.3.4", "abcd:ef01:2345:6789:abcd:ef01:2345:6789", "0:0:0:0:0:0:0:0",
        "::ffff:7f00:1", "fe80::1%1",
    };

    // Texts that look like literals but are none: refused without a lookup, or valid after all.
    static final String[] ODD = {
        "1::2::3", "[1.2.3.4]", "1:2:3:4:5:6:7:8:9", "12345::1", "::ffff:1.2.3", "1:2:3:4:5:6:7::",
        "::1:2:3:4:5:6:7", ":1::2", "1::2:", "[::1", "::g", "1:2:3:4:5:6:7:1.2.3.4", "::256.1.1.1",
        "[::ffff:1.2.3.4]",
    };

    public static void main(String[] args) throws Exception {
        for (int i = 0; i < ODD.length; i++) {
            try {
                System.out.println(ODD[i] + " -> " + InetAddress.getByName(ODD[i]));
            } catch (UnknownHostException e) {
                System.out.println(ODD[i] + " -> UnknownHostException");
            }
        }
        for (int i = 0; i < TEXTS.length; i++) {
            InetAddress a = InetAddress.getByName(TEXTS[i]);
            StringBuilder line = new StringBuilder(TEXTS[i]).append(" -> ").append(a);
            line.append(a instanceof Inet4Address ? " v4" : " v6");
            byte[] bytes = a.getAddress();
            line.append(" [");
            for (int j = 0; j < bytes.length; j++) {
                line.append(j == 0 ? "" : ",").append(bytes[j] & 0xFF);
            }
            line.append("] ");
            line.append(flag(a.isAnyLocalAddress(), "any")).append(flag(a.isLoopbackAddress(), "loop"));
            line.append(flag(a.isLinkLocalAddress(), "link")).append(flag(a.isSiteLocalAddress(), "site"));
            line.append(flag(a.isMulticastAddress(), "mc")).append(flag(a.isMCGlobal(), "g"));
            line.append(flag(a.isMCLinkLocal(), "l")).append(flag(a.isMCSiteLocal(), "s"));
            line.append(flag(a.isMCOrgLocal(), "o")).append(flag(a.isMCNodeLocal(), "n"));
            if (a instanceof Inet6Address) {
                Inet6Address six = (Inet6Address) a;
                line.append(" scope=").append(six.getScopeId()).append(flag(six.isIPv4CompatibleAddress(), " compat"));
            }
            line.append(" hash=").append(a.hashCode());
            line.append(" eq=").append(a.equals(InetAddress.getByAddress(bytes)));
            System.out.println(line);
        }
        byte[][] raw = {{1, 2, 3, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, (byte) 255, (byte) 255, 9, 8, 7, 6},
            {(byte) 0xfe, (byte) 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {1, 2, 3}, null};
        for (int i = 0; i < raw.length; i++) {
            try {
                System.out.println(InetAddress.getByAddress("named", raw[i]));
            } catch (UnknownHostException e) {
                System.out.println("UnknownHostException " + e.getMessage());
            }
        }
        System.out.println(Inet6Address.getByAddress("x", raw[2], 3));
        System.out.println(InetAddress.getByName(null));
        System.out.println(InetAddress.getByName(""));
        System.out.println(InetAddress.getAllByName("127.0.0.1").length);
    }

    static String flag(boolean set, String name) {
        return set ? name + " " : "";
    }
}
