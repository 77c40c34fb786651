// UdpEcho on the IPv4 stack.
public class UdpEchoIPv4 {
    public static void main(String[] args) throws Exception {
        System.setProperty("java.net.preferIPv4Stack", "true");
        UdpEcho.main(args);
    }
}
