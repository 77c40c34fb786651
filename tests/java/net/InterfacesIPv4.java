// Interfaces on the IPv4 stack (resolution through gethostbyname).
public class InterfacesIPv4 {
    public static void main(String[] args) throws Exception {
        System.setProperty("java.net.preferIPv4Stack", "true");
        Interfaces.main(args);
    }
}
