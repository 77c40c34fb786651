import java.io.InputStream;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;

// URLs as class loading uses them (file: and jar: forms, relative resolution, malformed texts),
// and a URLClassLoader running classes from a JAR and reading its resources.
public class UrlLoader {
    static String fixture(String name) {
        return System.getenv("QUIRN_TEST_BIN") + "/java_tests/jar-fixtures/" + name;
    }

    static void show(URL url) {
        System.out.println(url + " | " + url.getProtocol() + " | " + url.getHost() + " | " + url.getPort() + " | "
                + url.getAuthority() + " | " + url.getFile() + " | " + url.getPath() + " | " + url.getQuery() + " | "
                + url.getRef());
    }

    public static void main(String[] args) throws Exception {
        String[] texts = {"file:/tmp/app.jar", "file:///tmp/classes/", "file:/tmp/a/./b/../c.txt",
                "jar:file:/tmp/app.jar!/q/Greeter.class", "http://example.com:8080/x/y.html?k=v#top",
                "http://user@example.com/", "FILE:/upper", "https://example.com"};
        for (int i = 0; i < texts.length; i++) {
            show(new URL(texts[i]));
        }
        URL base = new URL("file:/tmp/classes/");
        show(new URL(base, "q/Greeter.class"));
        show(new URL(base, "../lib/x.jar"));
        show(new URL(base, "/etc/hosts"));
        show(new URL(new URL("jar:file:/tmp/app.jar!/q/Greeter.class"), "data.txt"));
        show(new URL(new URL("http://example.com/a/b"), "c?d"));
        show(new URL("file", "", "/tmp/made"));
        System.out.println(new URL("file:/a").equals(new URL("file:/a")) + " " + new URL("file:/a").equals(new URL("file:/b")));
        String[] bad = {"no-protocol", "nosuch:/x", "jar:file:/tmp/app.jar"};
        for (int i = 0; i < bad.length; i++) {
            try {
                new URL(bad[i]);
                System.out.println("parsed " + bad[i]);
            } catch (MalformedURLException e) {
                System.out.println("MalformedURLException for " + bad[i]);
            }
        }

        URLClassLoader loader = new URLClassLoader(new URL[] {new URL("file:" + fixture("app.jar"))});
        System.out.println(loader.getURLs().length + " URL");
        Class<?> greeter = loader.loadClass("q.Greeter");
        System.out.println(greeter.getName() + " loaded again " + (loader.loadClass("q.Greeter") == greeter));
        try {
            Class.forName("q.Greeter");
            System.out.println("q.Greeter is on the class path");
        } catch (ClassNotFoundException e) {
            System.out.println("q.Greeter is on no class path");
        }
        ((Runnable) greeter.newInstance()).run();
        System.out.println("String from the parent " + (loader.loadClass("java.lang.String") == String.class));
        InputStream in = loader.getResourceAsStream("q/data.txt");
        byte[] head = new byte[8];
        int got = in.read(head, 0, head.length);
        in.close();
        System.out.println("resource: " + new String(head, 0, got));
        URL found = loader.findResource("q/data.txt");
        System.out.println("resource URL " + found.getProtocol() + " " + found.getFile().endsWith("app.jar!/q/data.txt"));
        System.out.println("no resource " + loader.findResource("q/none.txt") + " " + loader.getResourceAsStream("q/none.txt"));
        try {
            loader.loadClass("q.Missing");
        } catch (ClassNotFoundException e) {
            System.out.println("missing: ClassNotFoundException " + e.getMessage());
        }
        URLClassLoader other = new URLClassLoader(new URL[] {new URL("file:" + fixture("app.jar"))});
        System.out.println("two loaders, two classes " + (other.loadClass("q.Greeter") != greeter));

        // A directory URL: classes and resources are files under it.
        URLClassLoader fromDirectory = new URLClassLoader(new URL[] {new URL("file:" + fixture("classes/"))});
        Class<?> direct = fromDirectory.loadClass("q.Greeter");
        System.out.println("from a directory " + direct.getName() + " " + (direct != greeter));
        ((Runnable) direct.newInstance()).run();
        InputStream text = fromDirectory.getResourceAsStream("q/data.txt");
        byte[] line = new byte[64];
        int length = text.read(line, 0, line.length);
        text.close();
        System.out.print("directory resource: " + new String(line, 0, length));
        URL file = fromDirectory.findResource("q/data.txt");
        System.out.println("directory URL " + file.getProtocol() + " " + file.getPath().endsWith("/classes/q/data.txt"));
        InputStream opened = file.openStream();
        System.out.println("openStream " + (char) opened.read() + " " + opened.available());
        opened.close();
        System.out.println("directory misses " + fromDirectory.findResource("q/none.txt") + " "
                + fromDirectory.getResourceAsStream("q/none.txt"));
        try {
            fromDirectory.loadClass("q.Missing");
        } catch (ClassNotFoundException e) {
            System.out.println("missing in a directory: ClassNotFoundException " + e.getMessage());
        }
    }
}
