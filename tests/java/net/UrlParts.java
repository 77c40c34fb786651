import java.net.MalformedURLException;
import java.net.URL;

// The parts of a table of URLs, absolute and resolved against a context.
public class UrlParts {
    static final String[] ABSOLUTE = {
        "http://www.example.com/",
        "http://www.example.com",
        "http://user:pw@www.example.com:8080/a/b.html?q=1&r=2#frag",
        "HTTP://Example.COM:80/Index.html",
        "https://host/path/to/file.txt",
        "ftp://ftp.example.org/pub/file.tar.gz",
        "file:/tmp/x.txt",
        "file:///tmp/x.txt",
        "file://localhost/etc/hosts",
        "file:relative/path",
        "http://[::1]:8080/x",
        "http://[fe80::1]/",
        "http://host:/empty/port",
        "http://host?query",
        "http://host#frag",
        "http://host/a/../b/./c",
        "jar:file:/lib/a.jar!/META-INF/MANIFEST.MF",
        "jar:file:/lib/a.jar!/",
        "  http://trimmed/  ",
        "http://host/%20space?x=%41",
        "http://a/b/c/d;p?q",
        "http://host/path#",
        "http://host/path?",
        "http:/no/authority",
        "http:relative",
        "mailto:someone@example.com",
        "nosuch:thing",
        "no colon at all",
        "",
    };
    static final String BASE = "http://a/b/c/d;p?q";
    static final String[] RELATIVE = {
        "g", "./g", "g/", "/g", "//g", "?y", "g?y", "#s", "g#s", "g?y#s", ";x", "g;x", "", ".", "./", "..",
        "../", "../g", "../..", "../../", "../../g", "../../../g", "/./g", "/../g", "g.", ".g", "g..", "..g",
        "./../g", "./g/.", "g/./h", "g/../h", "http:g", "https://other/x", "file:/local",
    };

    public static void main(String[] args) {
        for (int i = 0; i < ABSOLUTE.length; i++) {
            show(null, ABSOLUTE[i]);
        }
        URL base = null;
        try {
            base = new URL(BASE);
        } catch (MalformedURLException e) {
            System.out.println(e);
            return;
        }
        for (int i = 0; i < RELATIVE.length; i++) {
            show(base, RELATIVE[i]);
        }
        show(null, "file:/a/b/c.txt");
        try {
            URL dir = new URL("file:/a/b/");
            show(dir, "c/d.txt");
            show(dir, "../up.txt");
            URL jar = new URL("jar:file:/lib/a.jar!/pkg/A.class");
            show(jar, "B.class");
            show(jar, "/top.txt");
            URL made = new URL("http", "host", 81, "/f?x#y");
            System.out.println("made " + parts(made));
            URL plain = new URL("http", "host", "/f");
            System.out.println("made " + parts(plain));
            System.out.println("equal " + new URL("http://Host/a").equals(new URL("http://host/a")));
            System.out.println("same file " + new URL("http://host/a#x").sameFile(new URL("http://host/a#y")));
        } catch (MalformedURLException e) {
            System.out.println(e);
        }
    }

    static void show(URL context, String text) {
        try {
            URL url = context == null ? new URL(text) : new URL(context, text);
            System.out.println("[" + text + "] " + parts(url));
        } catch (MalformedURLException e) {
            System.out.println("[" + text + "] MalformedURLException " + e.getMessage());
        }
    }

    static String parts(URL url) {
        return url.toExternalForm() + " | protocol=" + url.getProtocol() + " authority=" + url.getAuthority()
                + " userInfo=" + url.getUserInfo() + " host=" + url.getHost() + " port=" + url.getPort()
                + " default=" + url.getDefaultPort() + " file=" + url.getFile() + " path=" + url.getPath()
                + " query=" + url.getQuery() + " ref=" + url.getRef();
    }
}
