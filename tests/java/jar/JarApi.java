// cwd: scratch
import java.io.*;
import java.util.*;
import java.util.jar.*;
import java.util.zip.*;

/* Attributes as a map of names to strings, manifests with entry sections read, written and read
 * back byte for byte, and JARs written by JarOutputStream and read by JarFile and JarInputStream. */
public class JarApi {
    /** Attributes whose protected map a subclass may read. */
    static class Counted extends Attributes {
        int mapSize() {
            return map.size();
        }
    }

    static String bytes(byte[] data) {
        StringBuilder text = new StringBuilder();
        for (byte b : data) {
            int c = b & 0xFF;
            text.append(c == '\r' ? "\\r" : c == '\n' ? "\\n\n" : c < 32 || c > 126 ? String.format("<%02x>", c) : "" + (char) c);
        }
        return text.toString();
    }

    static byte[] written(Manifest m) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        m.write(out);
        return out.toByteArray();
    }

    static String attempt(Attributes a, String what) {
        try {
            if (what.equals("put String key")) {
                a.put("Main-Class", "x");
            } else if (what.equals("put Integer value")) {
                a.put(new Attributes.Name("N"), Integer.valueOf(1));
            } else if (what.equals("putAll HashMap")) {
                a.putAll(new HashMap<Object, Object>());
            } else if (what.equals("putValue bad name")) {
                a.putValue("a b", "x");
            } else if (what.equals("getValue long name")) {
                a.getValue("n23456789012345678901234567890123456789012345678901234567890123456789012");
            } else if (what.equals("Name empty")) {
                new Attributes.Name("");
            } else if (what.equals("Name null")) {
                new Attributes.Name(null);
            }
            return what + ": ok";
        } catch (RuntimeException e) {
            return what + ": " + e.getClass().getName();
        }
    }

    static void attributes() {
        Counted a = new Counted();
        a.putValue("Zeta", "z");
        a.put(Attributes.Name.MAIN_CLASS, "p.Main");
        a.putValue("alpha", "1");
        Object old = a.putValue("ALPHA", "2");
        System.out.println(a.keySet() + " " + a.values() + " " + a.entrySet() + " old " + old + " size " + a.size()
                + " " + a.mapSize());
        System.out.println(a.get(new Attributes.Name("main-class")) + " " + a.get("Main-Class") + " "
                + a.containsKey(new Attributes.Name("ZETA")) + " " + a.containsKey("Zeta") + " " + a.containsValue("z")
                + " " + a.getValue("zeta") + " " + a.getValue(Attributes.Name.SEALED) + " " + a.remove("Zeta"));
        String[] errors = {"put String key", "put Integer value", "putAll HashMap", "putValue bad name",
            "getValue long name", "Name empty", "Name null"};
        for (String what : errors) {
            System.out.println(attempt(a, what));
        }
        Attributes copy = (Attributes) a.clone();
        copy.putValue("Zeta", "changed");
        Map<Object, Object> plain = new HashMap<Object, Object>(a);
        System.out.println(a.getValue("Zeta") + " " + copy.getValue("Zeta") + " " + a.equals(copy) + " " + a.equals(plain)
                + " " + plain.equals(a) + " " + (a.hashCode() == plain.hashCode()) + " " + a.equals(new Attributes(a)));
        for (Map.Entry<Object, Object> e : a.entrySet()) {
            e.setValue(e.getValue() + "!");
        }
        a.keySet().remove(new Attributes.Name("main-CLASS"));
        Attributes more = new Attributes();
        more.putValue("Sealed", "true");
        more.putValue("alpha", "3");
        a.putAll(more);
        a.put(new Attributes.Name("Empty"), null);
        System.out.println(a.entrySet() + " " + a.isEmpty());
        a.clear();
        System.out.println(a.size() + " " + a.isEmpty() + " " + a.keySet());
        Attributes.Name[] names = {Attributes.Name.MANIFEST_VERSION, Attributes.Name.SIGNATURE_VERSION,
            Attributes.Name.CONTENT_TYPE, Attributes.Name.CLASS_PATH, Attributes.Name.MAIN_CLASS, Attributes.Name.SEALED,
            Attributes.Name.EXTENSION_LIST, Attributes.Name.EXTENSION_NAME, Attributes.Name.EXTENSION_INSTALLATION,
            Attributes.Name.IMPLEMENTATION_TITLE, Attributes.Name.IMPLEMENTATION_VERSION,
            Attributes.Name.IMPLEMENTATION_VENDOR, Attributes.Name.IMPLEMENTATION_VENDOR_ID,
            Attributes.Name.IMPLEMENTATION_URL, Attributes.Name.SPECIFICATION_TITLE,
            Attributes.Name.SPECIFICATION_VERSION, Attributes.Name.SPECIFICATION_VENDOR};
        System.out.println(Arrays.asList(names));
    }

    static void manifests() throws IOException {
        StringBuilder longValue = new StringBuilder();
        for (int i = 0; i < 30; i++) {
            longValue.append("\u00e9\u4e2d-");
        }
        // Sections in the order a host's hash map keeps them, so both write the same bytes.
        String text = "Manifest-Version: 1.0\nCreated-By: test\r\nLong: " + longValue + "\nClass-Path: a.jar\n b.jar\n\n"
                + "Name: META-INF/x\nK: 1\n\nName: dir/Long.class\r\nSealed: true\nK: 2\n\nName: z/y/\n\n";
        Manifest m = new Manifest(new ByteArrayInputStream(text.getBytes("UTF-8")));
        System.out.println(m.getMainAttributes().getValue("Class-Path") + " "
                + m.getMainAttributes().getValue("Long").equals(longValue.toString()) + " " + m.getEntries().size());
        byte[] first = written(m);
        System.out.print(bytes(first));
        Manifest again = new Manifest(new ByteArrayInputStream(first));
        System.out.println(Arrays.equals(first, written(again)) + " " + m.equals(again) + " "
                + (m.hashCode() == again.hashCode())
                + " " + (m.hashCode() == m.getMainAttributes().hashCode() + m.getEntries().hashCode()));
        Manifest clone = (Manifest) m.clone();
        clone.getMainAttributes().putValue("Created-By", "clone");
        clone.getAttributes("META-INF/x").putValue("K", "shared");
        clone.getEntries().remove("z/y/");
        System.out.println(m.getMainAttributes().getValue("Created-By") + " " + m.getAttributes("META-INF/x").getValue("K")
                + " " + m.getEntries().size() + " " + clone.getEntries().size() + " " + m.equals(clone));
        m.getEntries().remove("dir/Long.class");
        m.read(new ByteArrayInputStream("Extra: e\n\nName: META-INF/x\nK2: 3\n\nName: last\nK: 4\n\n".getBytes("UTF-8")));
        System.out.print(bytes(written(m)));
        Manifest versionless = new Manifest();
        versionless.getMainAttributes().putValue("Created-By", "x");
        versionless.getEntries().put("e", new Attributes());
        System.out.print(bytes(written(versionless)));
        versionless.getMainAttributes().putValue("Signature-Version", "1.0");
        System.out.print(bytes(written(versionless)));
        String[] bad = {"Manifest-Version: 1.0\n\nK: 1\n\n", "Manifest-Version 1.0\n", " lead: 1\n", "Bad Name: 1\n"};
        for (String b : bad) {
            try {
                new Manifest(new ByteArrayInputStream(b.getBytes("UTF-8")));
                System.out.println("read");
            } catch (IOException e) {
                System.out.println(e.getClass().getName());
            }
        }
        m.clear();
        System.out.println(m.getMainAttributes().size() + " " + m.getEntries().size() + " " + m.equals(new Manifest()));
    }

    static void list(String how, Enumeration<? extends ZipEntry> entries) throws IOException {
        StringBuilder text = new StringBuilder(how);
        while (entries.hasMoreElements()) {
            text.append(' ').append(entries.nextElement().getName());
        }
        System.out.println(text);
    }

    static void jars() throws IOException {
        Manifest m = new Manifest();
        m.getMainAttributes().put(Attributes.Name.MANIFEST_VERSION, "1.0");
        m.getMainAttributes().put(Attributes.Name.MAIN_CLASS, "p.Main");
        Attributes section = new Attributes();
        section.putValue("Sealed", "true");
        m.getEntries().put("p/Main.class", section);
        JarOutputStream out = new JarOutputStream(new FileOutputStream("t.jar"), m);
        out.putNextEntry(new ZipEntry("p/"));
        out.closeEntry();
        out.putNextEntry(new JarEntry("p/Main.class"));
        out.write("class bytes".getBytes("UTF-8"));
        out.closeEntry();
        ZipEntry stored = new ZipEntry("notes.txt");
        stored.setMethod(ZipEntry.STORED);
        stored.setSize(2);
        stored.setCompressedSize(2);
        CRC32 crc = new CRC32();
        crc.update("hi".getBytes("UTF-8"));
        stored.setCrc(crc.getValue());
        out.putNextEntry(stored);
        out.write("hi".getBytes("UTF-8"));
        out.close();

        JarFile file = new JarFile("t.jar");
        list("JarFile:", file.entries());
        JarEntry main = file.getJarEntry("p/Main.class");
        InputStream in = file.getInputStream(main);
        byte[] data = new byte[64];
        int n = in.read(data);
        in.close();
        System.out.println(new String(data, 0, n, "UTF-8") + " " + main.getAttributes().getValue("sealed") + " "
                + main.getCertificates() + " " + main.getCodeSigners() + " " + file.getManifest().getMainAttributes()
                .getValue(Attributes.Name.MAIN_CLASS) + " " + file.getManifest().equals(m) + " "
                + file.getJarEntry("notes.txt").getAttributes());
        file.close();

        JarInputStream stream = new JarInputStream(new FileInputStream("t.jar"));
        StringBuilder text = new StringBuilder("JarInputStream:");
        for (JarEntry e; (e = stream.getNextJarEntry()) != null;) {
            while (stream.read(data, 0, data.length) > 0) {
            }
            text.append(' ').append(e.getName()).append(e.getCertificates() == null ? "" : "+certs");
        }
        System.out.println(text + " " + stream.getManifest().equals(m));
        stream.close();
        ZipInputStream zip = new ZipInputStream(new FileInputStream("t.jar"));
        for (ZipEntry e; (e = zip.getNextEntry()) != null;) {
            System.out.println("  " + e.getName() + " method " + e.getMethod() + " extra "
                    + (e.getExtra() == null ? "none" : Arrays.toString(e.getExtra())));
        }
        zip.close();

        ByteArrayOutputStream bare = new ByteArrayOutputStream();
        out = new JarOutputStream(bare);
        ZipEntry first = new ZipEntry("first");
        first.setExtra(new byte[] {0x34, 0x12, 1, 0, 7});
        out.putNextEntry(first);
        out.closeEntry();
        ZipEntry marked = new ZipEntry("second");
        marked.setExtra(new byte[] {0x34, 0x12, 0, 0});
        out.putNextEntry(marked);
        out.close();
        stream = new JarInputStream(new ByteArrayInputStream(bare.toByteArray()));
        text = new StringBuilder("bare:");
        for (ZipEntry e; (e = stream.getNextEntry()) != null;) {
            text.append(' ').append(e.getName()).append(' ').append(Arrays.toString(e.getExtra()));
        }
        System.out.println(text + " " + stream.getManifest());
        try {
            new JarOutputStream(new ByteArrayOutputStream(), null);
        } catch (NullPointerException e) {
            System.out.println("null manifest: NullPointerException");
        }
    }

    public static void main(String[] args) throws IOException {
        attributes();
        manifests();
        jars();
    }
}
