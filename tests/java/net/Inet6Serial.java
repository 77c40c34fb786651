// Inet6Address in serialized form: the bytes of a table of addresses (scope given as 0, none,
// a number, from a literal), each read back; a stream whose interface name does not exist here
// loses its scope, and one with a 4-byte address is refused.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.net.Inet6Address;
import java.net.InetAddress;

public class Inet6Serial {
    static byte[] write(Object value) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(value);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] bytes) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(bytes)).readObject();
    }

    static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) {
            text.append(Character.forDigit((b >> 4) & 15, 16)).append(Character.forDigit(b & 15, 16));
        }
        return text.toString();
    }

    static byte[] unhex(String text) {
        byte[] bytes = new byte[text.length() / 2];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) Integer.parseInt(text.substring(2 * i, 2 * i + 2), 16);
        }
        return bytes;
    }

    static byte[] address(String text) {
        return unhex(text);
    }

    static String describe(InetAddress address) {
        Inet6Address six = (Inet6Address) address;
        return six + " scope " + six.getScopeId() + " interface " + six.getScopedInterface() + " loopback "
                + six.isLoopbackAddress() + " linklocal " + six.isLinkLocalAddress();
    }

    static void tryRead(String what, String stream) {
        try {
            System.out.println(what + ": " + describe((InetAddress) read(unhex(stream))));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        byte[] linkLocal = address("fe800000000000000000000000000001");
        byte[] global = address("20010db8000000000000000000000001");
        InetAddress[] table = {
            Inet6Address.getByAddress(null, linkLocal, 0),
            Inet6Address.getByAddress("host6", global, -1),
            Inet6Address.getByAddress("[mc.example]", address("ff020000000000000000000000000001"), 7),
            InetAddress.getByName("::1"),
            InetAddress.getByName("fe80::1%5"),
            InetAddress.getByAddress("named", global),
        };
        String scoped = null;
        for (InetAddress address : table) {
            byte[] bytes = write(address);
            System.out.println(describe(address));
            System.out.println("  " + hex(bytes));
            InetAddress back = (InetAddress) read(bytes);
            System.out.println("  read: " + describe(back) + " equal " + back.equals(address)
                    + " same bytes " + hex(write(back)).equals(hex(bytes)));
            if (address.getHostAddress().endsWith("%5")) {
                scoped = hex(bytes);
            }
        }

        // scope_id 5, scope_id_set, scope_ifname_set, then ifname: null becomes "nosuchif0"
        tryRead("unknown interface",
                scoped.replace("000000050100" + "70", "000000050101" + "7400096e6f737563686966" + "30"));
        // the sixteen address bytes after their length become four
        tryRead("short address", scoped.replace("00000010fe800000000000000000000000000001", "000000040a000001"));
        tryRead("long address", scoped.replace("00000010fe800000000000000000000000000001",
                "00000011fe80000000000000000000000000000100"));
    }
}
