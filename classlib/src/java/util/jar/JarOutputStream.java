/* Writes a JAR file: a ZIP stream whose first entry, when a manifest is given, is
 * "META-INF/MANIFEST.MF". The first entry's extra field carries the JAR magic header (id 0xCAFE,
 * no data) unless it has one already. */
package java.util.jar;

import java.io.IOException;
import java.io.OutputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

public class JarOutputStream extends ZipOutputStream {
    private static final int JAR_MAGIC = 0xCAFE;

    private boolean first = true;

    public JarOutputStream(OutputStream out) throws IOException {
        super(out);
    }

    public JarOutputStream(OutputStream out, Manifest manifest) throws IOException {
        super(out);
        if (manifest == null) {
            throw new NullPointerException("man");
        }
        putNextEntry(new ZipEntry(JarFile.MANIFEST_NAME));
        manifest.write(this);
        closeEntry();
    }

    public void putNextEntry(ZipEntry entry) throws IOException {
        if (first) {
            byte[] extra = entry.getExtra();
            if (!hasMagic(extra)) {
                int length = extra == null ? 0 : extra.length;
                byte[] marked = new byte[length + 4];
                marked[0] = (byte) JAR_MAGIC;
                marked[1] = (byte) (JAR_MAGIC >> 8);
                if (length > 0) {
                    System.arraycopy(extra, 0, marked, 4, length);
                }
                entry.setExtra(marked);
            }
            first = false;
        }
        super.putNextEntry(entry);
    }

    // Whether the extra field's headers (id and data size, little-endian, then data) hold the magic one.
    private static boolean hasMagic(byte[] extra) {
        if (extra == null) {
            return false;
        }
        int i = 0;
        while (i + 4 <= extra.length) {
            int id = (extra[i] & 0xFF) | (extra[i + 1] & 0xFF) << 8;
            if (id == JAR_MAGIC) {
                return true;
            }
            i += 4 + ((extra[i + 2] & 0xFF) | (extra[i + 3] & 0xFF) << 8);
        }
        return false;
    }
}
