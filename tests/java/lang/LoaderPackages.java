import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.net.URL;
import java.nio.ByteBuffer;
import java.util.Enumeration;
import java.util.Vector;

// ClassLoader: packages a loader defines and finds through its parents, Package's attributes
// and version comparison, class-path resources as URLs (one and all), a loader's own
// resources after its parent's, classes from a byte buffer and findSystemClass.
public class LoaderPackages {
    static class Loader extends ClassLoader {
        Loader(ClassLoader parent) {
            super(parent);
        }

        Package define(String name, String specVersion) {
            return definePackage(name, "Spec " + name, specVersion, "Spec Vendor", "Impl " + name, "2.0",
                    "Impl Vendor", null);
        }

        Package definePlain(String name) {
            return definePackage(name, null, null, null, null, null, null, null);
        }

        Package find(String name) {
            return getPackage(name);
        }

        Package[] all() {
            return getPackages();
        }

        Class<?> fromBuffer(String name, ByteBuffer bytes) {
            return defineClass(name, bytes, null);
        }

        Class<?> system(String name) throws ClassNotFoundException {
            return findSystemClass(name);
        }

        protected URL findResource(String name) {
            return name.equals("only/mine.txt") ? res("mine") : null;
        }

        protected Enumeration<URL> findResources(String name) {
            Vector<URL> urls = new Vector<URL>();
            if (name.equals("LoaderPackages.class")) {
                urls.add(res("extra"));
            }
            return urls.elements();
        }

        static URL res(String what) {
            try {
                return new URL("file:/nowhere/" + what);
            } catch (java.net.MalformedURLException e) {
                throw new IllegalStateException(e);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        packages();
        versions();
        resources();
        classes();
    }

    static void packages() {
        Loader parent = new Loader(null);
        Loader child = new Loader(parent);
        Package p = parent.define("demo.parent", "1.2");
        Package c = child.define("demo.child", "3");
        System.out.println(p + " | " + p.getSpecificationTitle() + " | " + p.getSpecificationVendor() + " | "
                + p.getImplementationTitle() + " | " + p.getImplementationVersion() + " | "
                + p.getImplementationVendor() + " | sealed " + p.isSealed());
        System.out.println("child sees parent's " + (child.find("demo.parent") == p) + ", parent sees child's "
                + parent.find("demo.child") + ", own " + (child.find("demo.child") == c));
        System.out.println("system package through a loader " + child.find("java.lang").getName());
        boolean parentListed = false;
        boolean childListed = false;
        for (Package each : child.all()) {
            parentListed |= each == p;
            childListed |= each == c;
        }
        System.out.println("listed " + parentListed + " " + childListed);
        try {
            child.define("demo.child", "9");
        } catch (IllegalArgumentException e) {
            System.out.println("defined twice: IllegalArgumentException");
        }
        Package plain = new Loader(null).definePlain("demo.plain");
        System.out.println(plain + " annotations " + plain.getAnnotations().length + " " + plain.getDeclaredAnnotations().length
                + " " + plain.isAnnotationPresent(Deprecated.class));
    }

    static void versions() {
        Loader loader = new Loader(null);
        String[][] table = {{"1.2", "1.1"}, {"1.2", "1.2"}, {"1.2", "1.2.0"}, {"1.2", "1.10"}, {"1.10", "1.9"},
            {"2", "1.99.99"}, {"1.2.1", "1.2"}, {"1.2", "x"}, {"1.2", ""}, {"1.2", "-1"}, {"1.a", "1"}, {null, "1"}};
        int n = 0;
        for (String[] row : table) {
            Package p = loader.define("demo.v" + n++, row[0]);
            try {
                System.out.println(row[0] + " compatible with " + row[1] + ": " + p.isCompatibleWith(row[1]));
            } catch (NumberFormatException e) {
                System.out.println(row[0] + " compatible with " + row[1] + ": NumberFormatException");
            }
        }
    }

    static void resources() throws Exception {
        URL own = ClassLoader.getSystemResource("LoaderPackages.class");
        System.out.println("system resource " + own.getProtocol() + " " + own.getPath().endsWith("/LoaderPackages.class"));
        System.out.println("reads " + Integer.toHexString(read(own.openStream())[0] & 0xFF));
        System.out.println("missing " + ClassLoader.getSystemResource("no/such/resource"));
        System.out.println("all " + count(ClassLoader.getSystemResources("LoaderPackages.class")) + " missing "
                + count(ClassLoader.getSystemResources("no/such/resource")));
        Loader loader = new Loader(null);
        System.out.println("without a parent " + (loader.getResource("LoaderPackages.class") != null) + ", its own "
                + loader.getResource("only/mine.txt") + ", none " + loader.getResource("no/such/resource"));
        Enumeration<URL> e = new Loader(ClassLoader.getSystemClassLoader()).getResources("LoaderPackages.class");
        StringBuilder found = new StringBuilder();
        while (e.hasMoreElements()) {
            URL url = e.nextElement();
            found.append(url.getProtocol().equals("file") && url.getPath().startsWith("/nowhere") ? " extra" : " path");
        }
        System.out.println("the parent's first, then its own:" + found);
        e = loader.getResources("LoaderPackages.class");
        found.setLength(0);
        while (e.hasMoreElements()) {
            found.append(e.nextElement().getPath().startsWith("/nowhere") ? " extra" : " path");
        }
        System.out.println("without a parent only its own:" + found);
    }

    static void classes() throws Exception {
        byte[] bytes = read(LoaderPackages.class.getResourceAsStream("LoaderPackages$Loader.class"));
        ByteBuffer buffer = ByteBuffer.allocate(bytes.length + 10);
        buffer.position(5);
        buffer.put(bytes);
        buffer.position(5);
        buffer.limit(5 + bytes.length);
        Loader loader = new Loader(ClassLoader.getSystemClassLoader());
        Class<?> c = loader.fromBuffer("LoaderPackages$Loader", buffer);
        System.out.println(c.getName() + " from a buffer, its loader " + (c.getClassLoader() == loader)
                + ", buffer consumed " + (buffer.remaining() == 0) + ", a new class " + (c != Loader.class));
        System.out.println("system class " + loader.system("java.lang.String") + " " + loader.system("LoaderPackages"));
        try {
            loader.system("no.such.Class");
        } catch (ClassNotFoundException e) {
            System.out.println("ClassNotFoundException from findSystemClass");
        }
    }

    static int count(Enumeration<URL> e) {
        int n = 0;
        for (; e.hasMoreElements(); e.nextElement()) {
            n++;
        }
        return n;
    }

    static byte[] read(InputStream in) throws Exception {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] chunk = new byte[4096];
        for (int n; (n = in.read(chunk)) > 0;) {
            out.write(chunk, 0, n);
        }
        in.close();
        return out.toByteArray();
    }
}
