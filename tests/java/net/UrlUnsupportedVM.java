// expected: vm
import java.io.IOException;
import java.net.URL;

// What this VM cannot open: network URLs fail at openConnection with an IOException that names
// the protocol, and the built-in classes, held as pre-parsed images, have no class file to
// read as a resource; a resource of the embedded archive opens as a connection.
public class UrlUnsupportedVM {
    public static void main(String[] args) throws Exception {
        String[] urls = {"http://localhost/x.txt", "https://localhost/", "ftp://localhost/x", "mailto:a@localhost"};
        for (int i = 0; i < urls.length; i++) {
            URL url = new URL(urls[i]);
            try {
                url.openConnection();
                System.out.println(urls[i] + " opened");
            } catch (IOException e) {
                System.out.println(e);
            }
            try {
                url.openStream();
                System.out.println(urls[i] + " read");
            } catch (IOException e) {
                System.out.println("openStream " + e.getClass().getName());
            }
        }
        System.out.println(Object.class.getResource("/java/lang/Object.class"));
        System.out.println(Object.class.getResourceAsStream("/java/lang/Object.class"));
        System.out.println(ClassLoader.getSystemResource("java/lang/String.class"));
        System.out.println(ClassLoader.getSystemResourceAsStream("java/lang/String.class"));
        URL builtIn = ClassLoader.getSystemResource("norq/security/java.security");
        java.net.URLConnection connection = builtIn.openConnection();
        java.io.InputStream in = connection.getInputStream();
        int count = 0;
        while (in.read() >= 0) {
            count++;
        }
        System.out.println(builtIn + " length " + (connection.getContentLength() == count) + " "
                + (count > 0) + " type " + connection.getContentType());
        System.out.println("own class file " + (UrlUnsupportedVM.class.getResource("UrlUnsupportedVM.class") != null));
    }
}
