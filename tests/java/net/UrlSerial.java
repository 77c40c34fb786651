// URLs in serialized form: the bytes of a table of URLs, read back with every part, and a
// stream naming an unknown protocol refused.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.net.URL;

public class UrlSerial {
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

    static byte[] replace(byte[] bytes, String from, String to) {
        return unhex(hex(bytes).replace(hex(from.getBytes()), hex(to.getBytes())));
    }

    public static void main(String[] args) throws Exception {
        String[] texts = {
            "http://example.com/",
            "https://user:secret@example.org:8443/a/b?q=1&r=2#frag",
            "file:/tmp/some%20file.txt",
            "jar:file:/lib/x.jar!/META-INF/MANIFEST.MF",
            "ftp://[::1]:21/pub",
            "mailto:someone@example.net",
        };
        for (String text : texts) {
            URL url = new URL(text);
            byte[] bytes = write(url);
            System.out.println(text);
            System.out.println("  " + hex(bytes));
            URL back = (URL) read(bytes);
            System.out.println("  equal " + back.equals(url) + " protocol " + back.getProtocol() + " user "
                    + back.getUserInfo() + " host " + back.getHost() + " port " + back.getPort() + " authority "
                    + back.getAuthority() + " path " + back.getPath() + " query " + back.getQuery() + " ref "
                    + back.getRef() + " external " + back.toExternalForm());
        }
        URL made = new URL("http", "example.com", 8080, "/p#r");
        System.out.println("from parts: " + hex(write(made)));

        byte[] good = write(new URL("http://example.com/"));
        try {
            read(replace(good, "http", "zzzz"));
            System.out.println("unknown protocol read");
        } catch (IOException e) {
            System.out.println("unknown protocol: " + e.getClass().getName() + ": " + e.getMessage());
        }
    }
}
