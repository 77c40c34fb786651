// IPv4 addresses in serialized form: the bytes, and what reads back (class, text, equality).
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.net.Inet4Address;
import java.net.InetAddress;

public class Inet4Serial {
    static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) {
            text.append(Character.forDigit((b >> 4) & 15, 16)).append(Character.forDigit(b & 15, 16));
        }
        return text.toString();
    }

    public static void main(String[] args) throws Exception {
        InetAddress[] addresses = {
            InetAddress.getByAddress(new byte[] {127, 0, 0, 1}),
            InetAddress.getByAddress("example.org", new byte[] {(byte) 192, (byte) 168, 1, 20}),
            InetAddress.getByAddress(new byte[] {(byte) 224, 0, 0, (byte) 251}),
        };
        for (InetAddress address : addresses) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            ObjectOutputStream out = new ObjectOutputStream(bytes);
            out.writeObject(address);
            out.writeObject(new InetAddress[] {address, address});
            out.close();
            System.out.println(address + ": " + hex(bytes.toByteArray()));
            ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
            Object back = in.readObject();
            InetAddress[] pair = (InetAddress[]) in.readObject();
            System.out.println("  " + (back instanceof Inet4Address) + " " + back + " equal " + back.equals(address)
                    + " multicast " + ((InetAddress) back).isMulticastAddress() + " shared " + (pair[0] == pair[1]));
        }
    }
}
