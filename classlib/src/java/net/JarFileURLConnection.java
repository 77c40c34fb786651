/*
 * A jar: connection to a local JAR file (or class archive). Each connection opens the JAR
 * itself and closes it once the entry is read, unless getJarFile handed it out. The header
 * fields and the modification time are the JAR file's own (the time to the second, as a
 * header gives it).
 */
package java.net;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

final class JarFileURLConnection extends JarURLConnection {
    private JarFile jar;
    private JarEntry entry;  // null until asked for, or for the JAR itself
    private byte[] data;  // the entry's bytes once read
    private boolean handedOut;  // the caller holds the JarFile: only the caller closes it

    JarFileURLConnection(URL url) throws MalformedURLException {
        super(url);
    }

    /**
     * Reads the entry through the VM's own archive reader, which is fast and also reads the
     * class archives on a class path; only a name it does not find (a directory entry, a
     * missing one) is looked up in a JarFile.
     */
    public void connect() throws IOException {
        if (connected) {
            return;
        }
        String name = getEntryName();
        if (name == null) {
            jar = open();
            connected = true;
            return;
        }
        norq.util.JarFile archive = new norq.util.JarFile(localPath());
        boolean loaded;
        try {
            loaded = archive.ensureLoaded();
            data = loaded ? archive.getResource(name) : null;
        } finally {
            archive.close();
        }
        if (data == null) {
            try {
                findEntry();
            } catch (java.util.zip.ZipException e) {
                if (!loaded) {
                    throw e;
                }
                // A class archive, which only the VM's reader reads, without the entry.
                throw new FileNotFoundException("JAR entry " + name + " not found in " + localPath());
            }
        }
        connected = true;
    }

    private String localPath() throws IOException {
        String path = URL.localPath(getJarFileURL());
        if (path == null) {
            throw new IOException("not a local JAR: " + getJarFileURL());
        }
        return path;
    }

    private JarFile open() throws IOException {
        return new JarFile(localPath());
    }

    // Looks the entry up (the name as a directory too) in the connection's JarFile, or in one
    // opened for this and closed again.
    private synchronized void findEntry() throws IOException {
        JarFile opened = jar != null ? jar : open();
        String name = getEntryName();
        try {
            entry = opened.getJarEntry(name);
            if (entry == null && !name.endsWith("/")) {
                entry = opened.getJarEntry(name + "/");
            }
        } finally {
            if (opened != jar) {
                opened.close();
            }
        }
        if (entry == null) {
            throw new FileNotFoundException("JAR entry " + name + " not found in " + opened.getName());
        }
    }

    public synchronized JarFile getJarFile() throws IOException {
        connect();
        if (jar == null) {
            jar = open();
        }
        handedOut = true;
        return jar;
    }

    public JarEntry getJarEntry() throws IOException {
        connect();
        if (entry == null && getEntryName() != null) {
            findEntry();
        }
        return entry;
    }

    /** The entry's bytes, read at once: the JAR is not held open for a stream never closed. */
    public synchronized InputStream getInputStream() throws IOException {
        connect();
        if (getEntryName() == null) {
            throw new IOException("no entry name specified");
        }
        if (data == null) {
            JarFile opened = jar != null ? jar : open();
            InputStream entryIn = opened.getInputStream(entry);
            try {
                ByteArrayOutputStream bytes = new ByteArrayOutputStream(entry.getSize() > 0 ? (int) entry.getSize() : 64);
                byte[] buffer = new byte[4096];
                int n;
                while ((n = entryIn.read(buffer)) > 0) {
                    bytes.write(buffer, 0, n);
                }
                data = bytes.toByteArray();
            } finally {
                entryIn.close();
                if (opened != jar) {
                    opened.close();
                }
            }
        }
        return new ByteArrayInputStream(data);
    }

    private URLConnection fileConnection() {
        if (jarFileURLConnection == null) {
            try {
                jarFileURLConnection = getJarFileURL().openConnection();
            } catch (IOException e) {
                return null;
            }
        }
        return jarFileURLConnection;
    }

    /** Reading the JAR file. */
    public java.security.Permission getPermission() throws IOException {
        URLConnection file = fileConnection();
        return file != null ? file.getPermission() : super.getPermission();
    }

    public int getContentLength() {
        try {
            connect();
        } catch (IOException e) {
            return -1;
        }
        if (getEntryName() == null) {
            URLConnection file = fileConnection();
            return file == null ? -1 : file.getContentLength();
        }
        long size = data != null ? data.length : entry.getSize();
        return size > Integer.MAX_VALUE ? -1 : (int) size;
    }

    public String getContentType() {
        String name = getEntryName();
        if (name == null) {
            return "x-java/jar";
        }
        String type = guessContentTypeFromName(name);
        return type != null ? type : "content/unknown";
    }

    public long getLastModified() {
        URLConnection file = fileConnection();
        long modified = file == null ? 0 : file.getLastModified();
        return modified - modified % 1000;
    }

    public String getHeaderField(String name) {
        URLConnection file = fileConnection();
        return file == null ? null : file.getHeaderField(name);
    }
}
