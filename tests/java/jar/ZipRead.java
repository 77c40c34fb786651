import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.jar.Attributes;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.jar.Manifest;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

// ZipFile and JarFile over a built JAR: entry names, sizes, CRC-32s and contents, the manifest's
// main and entry attributes, and the failures of missing entries, closed and missing files.
public class ZipRead {
    static String fixture(String name) {
        return System.getenv("QUIRN_TEST_BIN") + "/java_tests/jar-fixtures/" + name;
    }

    static byte[] readAll(InputStream in) throws IOException {
        byte[] buffer = new byte[64];
        int length = 0;
        for (int got; (got = in.read(buffer, length, buffer.length - length)) > 0;) {
            length += got;
            if (length == buffer.length) {
                byte[] larger = new byte[length * 2];
                System.arraycopy(buffer, 0, larger, 0, length);
                buffer = larger;
            }
        }
        in.close();
        byte[] data = new byte[length];
        System.arraycopy(buffer, 0, data, 0, length);
        return data;
    }

    static String[] sortedNames(Enumeration<? extends ZipEntry> entries) {
        String[] names = new String[0];
        while (entries.hasMoreElements()) {
            String name = entries.nextElement().getName();
            String[] more = new String[names.length + 1];
            int i = names.length;
            while (i > 0 && names[i - 1].compareTo(name) > 0) {
                more[i] = names[i - 1];
                i--;
            }
            more[i] = name;
            System.arraycopy(names, 0, more, 0, i);
            names = more;
        }
        return names;
    }

    static void describe(ZipFile zip) throws IOException {
        System.out.println(zip.size() + " entries");
        String[] names = sortedNames(zip.entries());
        for (int i = 0; i < names.length; i++) {
            ZipEntry entry = zip.getEntry(names[i]);
            byte[] data = readAll(zip.getInputStream(entry));
            CRC32 crc = new CRC32();
            crc.update(data, 0, data.length);
            System.out.println(entry.getName() + " size " + entry.getSize() + " crc " + Long.toHexString(entry.getCrc())
                    + " read " + data.length + " crc " + Long.toHexString(crc.getValue())
                    + (entry.isDirectory() ? " directory" : ""));
            if (names[i].endsWith(".class")) {
                System.out.println("  magic " + Integer.toHexString(((data[0] & 0xFF) << 24) | ((data[1] & 0xFF) << 16)
                        | ((data[2] & 0xFF) << 8) | (data[3] & 0xFF)));
            } else if (names[i].endsWith(".txt") && data.length > 0) {
                System.out.println("  " + new String(data, 0, 49));
            }
        }
        System.out.println("missing: " + zip.getEntry("q/none.txt") + " " + zip.getEntry("q/") + " "
                + zip.getEntry("x/../q/data.txt") + " " + zip.getEntry("/q/data.txt") + " " + zip.getEntry("Q/DATA.TXT"));
    }

    public static void main(String[] args) throws IOException {
        ZipFile zip = new ZipFile(fixture("app.jar"));
        describe(zip);
        zip.close();
        try {
            zip.getEntry("q/data.txt");
        } catch (IllegalStateException e) {
            System.out.println("closed: " + e.getMessage());
        }

        JarFile jar = new JarFile(fixture("app.jar"));
        Manifest manifest = jar.getManifest();
        Attributes main = manifest.getMainAttributes();
        System.out.println("Manifest-Version " + main.getValue(Attributes.Name.MANIFEST_VERSION));
        System.out.println("Main-Class " + main.getValue("main-class"));
        System.out.println("X-Note " + main.getValue("X-Note"));
        System.out.println("X-Kind " + manifest.getAttributes("q/data.txt").getValue("X-Kind"));
        System.out.println("no section " + manifest.getAttributes("q/Helper.class"));
        JarEntry data = jar.getJarEntry("q/data.txt");
        System.out.println(data.getName() + " attributes " + data.getAttributes().getValue("x-kind"));
        JarEntry helper = (JarEntry) jar.getEntry("q/Helper.class");
        System.out.println(helper.getName() + " attributes " + helper.getAttributes() + " size " + helper.getSize());
        int count = 0;
        for (Enumeration<JarEntry> all = jar.entries(); all.hasMoreElements(); count++) {
            all.nextElement();
        }
        System.out.println(count + " jar entries");
        jar.close();

        try {
            new ZipFile(fixture("none.jar"));
            System.out.println("opened a missing file");
        } catch (IOException e) {
            System.out.println("missing file: IOException");
        }
        try {
            new ZipEntry("x").setMethod(3);
        } catch (IllegalArgumentException e) {
            System.out.println("method 3: " + e.getMessage());
        }
    }
}
