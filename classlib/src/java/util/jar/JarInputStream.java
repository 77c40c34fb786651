/* Reads a JAR stream entry by entry; a manifest among the first two entries ("META-INF/" may
 * come first) is read as the stream's manifest and not handed out as an entry. */
package java.util.jar;

import java.io.IOException;
import java.io.InputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipInputStream;

public class JarInputStream extends ZipInputStream {
    private Manifest manifest;
    private JarEntry first;

    public JarInputStream(InputStream in) throws IOException {
        this(in, true);
    }

    public JarInputStream(InputStream in, boolean verify) throws IOException {
        super(in);
        JarEntry entry = (JarEntry) super.getNextEntry();
        if (entry != null && entry.getName().equalsIgnoreCase("META-INF/")) {
            entry = (JarEntry) super.getNextEntry();
        }
        if (entry != null && entry.getName().equalsIgnoreCase(JarFile.MANIFEST_NAME)) {
            manifest = new Manifest(this);
            closeEntry();
            entry = (JarEntry) super.getNextEntry();
        }
        first = entry;
    }

    public Manifest getManifest() {
        return manifest;
    }

    public ZipEntry getNextEntry() throws IOException {
        JarEntry entry;
        if (first != null) {
            entry = first;
            first = null;
        } else {
            entry = (JarEntry) super.getNextEntry();
        }
        if (entry != null) {
            entry.manifest = manifest;
        }
        return entry;
    }

    public JarEntry getNextJarEntry() throws IOException {
        return (JarEntry) getNextEntry();
    }

    protected ZipEntry createZipEntry(String name) {
        return new JarEntry(name);
    }
}
