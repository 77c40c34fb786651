// UdpCloseWhileReceiving on the IPv4 stack.
public class UdpCloseWhileReceivingIPv4 {
    public static void main(String[] args) throws Exception {
        System.setProperty("java.net.preferIPv4Stack", "true");
        UdpCloseWhileReceiving.main(args);
    }
}
