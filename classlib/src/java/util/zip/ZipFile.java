/*
 * A ZIP file read through the VM's own JAR reader (norq.util.JarFile): its central directory
 * is indexed once, entries are read whole. The index keeps no times, comments or compressed
 * sizes and no directory entries, so those read as unknown; an entry's size and CRC-32 are
 * taken from its data the first time the entry is handed out.
 */
package java.util.zip;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.Hashtable;
import java.util.NoSuchElementException;

public class ZipFile {
    public static final int OPEN_READ = 0x1;
    public static final int OPEN_DELETE = 0x4;

    private final String name;
    private norq.util.JarFile reader;
    /** Entry names: resources first, then classes, each in the archive's order. */
    private String[] names;
    private final Hashtable<String, ZipEntry> known = new Hashtable<String, ZipEntry>();
    /** The names as listed: the reader itself would also take "a/../b" or "\\" forms. */
    private final Hashtable<String, String> listed = new Hashtable<String, String>();

    public ZipFile(String name) throws IOException {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        try {
            reader = new norq.util.JarFile(name);
        } catch (FileNotFoundException e) {
            throw new ZipException("error in opening zip file");
        }
        if (!reader.ensureLoaded()) {
            reader.close();
            reader = null;
            throw new ZipException("error in opening zip file");
        }
        String[] resources = reader.getResourceNames();
        String[] classes = reader.getClassNames();
        int resourceCount = resources == null ? 0 : resources.length;
        int classCount = classes == null ? 0 : classes.length;
        names = new String[resourceCount + classCount];
        for (int i = 0; i < resourceCount; i++) {
            names[i] = resources[i];
        }
        for (int i = 0; i < classCount; i++) {
            names[resourceCount + i] = classes[i] + ".class";
        }
        for (int i = 0; i < names.length; i++) {
            listed.put(names[i], names[i]);
        }
    }

    public ZipFile(File file) throws ZipException, IOException {
        this(file.getPath());
    }

    public ZipFile(File file, int mode) throws IOException {
        this(file.getPath());
        if ((mode & OPEN_READ) == 0 || (mode & ~(OPEN_READ | OPEN_DELETE)) != 0) {
            close();
            throw new IllegalArgumentException("Illegal mode: 0x" + Integer.toHexString(mode));
        }
    }

    private void ensureOpen() {
        if (reader == null) {
            throw new IllegalStateException("zip file closed");
        }
    }

    public String getName() {
        return name;
    }

    public int size() {
        ensureOpen();
        return names.length;
    }

    public ZipEntry getEntry(String entryName) {
        if (entryName == null) {
            throw new NullPointerException("name");
        }
        ensureOpen();
        synchronized (this) {
            ZipEntry entry = known.get(entryName);
            if (entry != null) {
                return (ZipEntry) entry.clone();
            }
            byte[] data = read(entryName);
            if (data == null) {
                return null;
            }
            entry = new ZipEntry(entryName);
            entry.size = data.length;
            CRC32 crc = new CRC32();
            crc.update(data, 0, data.length);
            entry.crc = crc.getValue();
            known.put(entryName, entry);
            return (ZipEntry) entry.clone();
        }
    }

    byte[] read(String entryName) {
        ensureOpen();
        return listed.containsKey(entryName) ? reader.getResource(entryName) : null;
    }

    public InputStream getInputStream(ZipEntry entry) throws IOException {
        if (entry == null) {
            throw new NullPointerException("entry");
        }
        ensureOpen();
        byte[] data = read(entry.getName());
        return data == null ? null : new ByteArrayInputStream(data);
    }

    public Enumeration<? extends ZipEntry> entries() {
        ensureOpen();
        return new Enumeration<ZipEntry>() {
            private int next;

            public boolean hasMoreElements() {
                ensureOpen();
                return next < names.length;
            }

            public ZipEntry nextElement() {
                ensureOpen();
                if (next >= names.length) {
                    throw new NoSuchElementException();
                }
                return getEntry(names[next++]);
            }
        };
    }

    public void close() throws IOException {
        synchronized (this) {
            if (reader != null) {
                reader.close();
                reader = null;
            }
        }
    }

    protected void finalize() throws IOException {
        close();
    }
}
