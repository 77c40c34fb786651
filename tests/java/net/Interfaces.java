import java.net.Inet4Address;
import java.net.InetAddress;
import java.net.InterfaceAddress;
import java.net.NetworkInterface;
import java.util.Enumeration;

// The loopback interface as the OS describes it, lookups by name, index and address, and
// resolution of localhost (each address once).
public class Interfaces {
    public static void main(String[] args) throws Exception {
        NetworkInterface lo = NetworkInterface.getByName("lo");
        System.out.println(lo + " index " + lo.getIndex());
        System.out.println("up " + lo.isUp() + " loopback " + lo.isLoopback() + " p2p " + lo.isPointToPoint()
                + " mtu " + lo.getMTU() + " hardware " + lo.getHardwareAddress());
        java.util.List addresses = lo.getInterfaceAddresses();
        for (int i = 0; i < addresses.size(); i++) {
            InterfaceAddress a = (InterfaceAddress) addresses.get(i);
            if (a.getAddress() instanceof Inet4Address) {
                System.out.println("ipv4 " + a + " broadcast " + a.getBroadcast() + " prefix " + a.getNetworkPrefixLength());
            }
        }
        boolean has127 = false;
        for (Enumeration e = lo.getInetAddresses(); e.hasMoreElements();) {
            has127 |= ((InetAddress) e.nextElement()).getHostAddress().equals("127.0.0.1");
        }
        System.out.println("lo has 127.0.0.1: " + has127);
        System.out.println("by index: " + NetworkInterface.getByIndex(lo.getIndex()));
        System.out.println("by address: " + NetworkInterface.getByInetAddress(InetAddress.getByName("127.0.0.1")));
        System.out.println("unknown: " + NetworkInterface.getByName("nosuch0"));
        System.out.println("too long: " + NetworkInterface.getByName("averyverylonginterfacename"));
        boolean listed = false;
        for (Enumeration e = NetworkInterface.getNetworkInterfaces(); e.hasMoreElements();) {
            listed |= e.nextElement().equals(lo);
        }
        System.out.println("listed: " + listed);

        System.out.println("localhost: " + InetAddress.getByName("localhost"));
        InetAddress[] all = InetAddress.getAllByName("localhost");
        System.out.println("all: " + all.length + " " + all[0]);
        System.out.println("127.0.0.1 named: " + InetAddress.getByName("127.0.0.1").getHostName());
        System.out.println("loopback? " + InetAddress.getByName("localhost").isLoopbackAddress());
    }
}
