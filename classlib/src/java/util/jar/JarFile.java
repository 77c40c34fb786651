/* A JAR file: a ZIP file whose "META-INF/MANIFEST.MF" entry, when present, is its manifest.
 * Signatures are not checked. */
package java.util.jar;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

public class JarFile extends ZipFile {
    public static final String MANIFEST_NAME = "META-INF/MANIFEST.MF";

    private Manifest manifest;
    private boolean manifestRead;

    public JarFile(String name) throws IOException {
        super(name);
    }

    public JarFile(String name, boolean verify) throws IOException {
        super(name);
    }

    public JarFile(File file) throws IOException {
        super(file);
    }

    public JarFile(File file, boolean verify) throws IOException {
        super(file);
    }

    public JarFile(File file, boolean verify, int mode) throws IOException {
        super(file, mode);
    }

    public Manifest getManifest() throws IOException {
        synchronized (this) {
            if (!manifestRead) {
                ZipEntry entry = getEntry(MANIFEST_NAME);
                if (entry != null) {
                    InputStream in = getInputStream(entry);
                    try {
                        manifest = new Manifest(in);
                    } finally {
                        in.close();
                    }
                }
                manifestRead = true;
            }
            return manifest;
        }
    }

    public JarEntry getJarEntry(String name) {
        return (JarEntry) getEntry(name);
    }

    /** A JarEntry that answers its manifest section (the manifest's own entry has none). */
    public ZipEntry getEntry(String name) {
        ZipEntry found = super.getEntry(name);
        if (found == null) {
            return null;
        }
        JarEntry entry = new JarEntry(found);
        if (!name.equals(MANIFEST_NAME)) {
            try {
                entry.manifest = getManifest();
            } catch (IOException e) {
                entry.manifest = null;
            }
        }
        return entry;
    }

    public Enumeration<JarEntry> entries() {
        final Enumeration<? extends ZipEntry> all = super.entries();
        return new Enumeration<JarEntry>() {
            public boolean hasMoreElements() {
                return all.hasMoreElements();
            }

            public JarEntry nextElement() {
                return (JarEntry) all.nextElement();
            }
        };
    }
}
