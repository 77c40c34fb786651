import java.io.IOException;
import java.io.InputStream;
import java.util.jar.JarEntry;
import java.util.jar.JarInputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;

// ZIP and JAR streams read entry by entry: two JARs stored inside a built JAR, one with sizes in
// its local headers, one with data descriptors after the data; names, methods, times, sizes and
// CRC-32s as the stream reports them once an entry is read, contents, manifests.
public class StreamRead {
    static String fixture(String name) {
        return System.getenv("QUIRN_TEST_BIN") + "/java_tests/jar-fixtures/" + name;
    }

    static void show(ZipEntry entry, String when) {
        System.out.println("  " + when + " " + entry.getName() + " method " + entry.getMethod() + " time "
                + entry.getTime() + " size " + entry.getSize() + " csize " + entry.getCompressedSize() + " crc "
                + Long.toHexString(entry.getCrc()) + (entry.isDirectory() ? " directory" : ""));
    }

    static void readEntries(ZipInputStream in) throws IOException {
        byte[] buffer = new byte[100];
        for (ZipEntry entry; (entry = in.getNextEntry()) != null;) {
            show(entry, "header");
            int total = 0;
            int first = -1;
            for (int got; (got = in.read(buffer, 0, buffer.length)) != -1;) {
                if (total == 0 && got > 0) {
                    first = buffer[0] & 0xFF;
                }
                total += got;
            }
            show(entry, "read " + total + " first " + first);
        }
    }

    public static void main(String[] args) throws IOException {
        ZipFile zip = new ZipFile(fixture("app.jar"));
        String[] names = {"stored.jar", "streamed.jar"};
        for (int i = 0; i < names.length; i++) {
            System.out.println(names[i] + " as a ZIP stream");
            ZipInputStream in = new ZipInputStream(zip.getInputStream(zip.getEntry(names[i])));
            readEntries(in);
            in.close();
            System.out.println(names[i] + " as a JAR stream");
            JarInputStream jar = new JarInputStream(zip.getInputStream(zip.getEntry(names[i])));
            System.out.println("  Main-Class " + jar.getManifest().getMainAttributes().getValue("Main-Class"));
            JarEntry entry = jar.getNextJarEntry();
            System.out.println("  first entry " + entry.getName());
            byte[] one = new byte[3];
            System.out.println("  read " + jar.read(one, 0, 3) + " " + new String(one));
            readEntries(jar);
            jar.close();
            try {
                jar.getNextEntry();
            } catch (IOException e) {
                System.out.println("  closed: " + e.getMessage());
            }
        }
        InputStream plain = zip.getInputStream(zip.getEntry("q/data.txt"));
        ZipInputStream notZip = new ZipInputStream(plain);
        System.out.println("not a ZIP: " + notZip.getNextEntry());
        zip.close();
    }
}
