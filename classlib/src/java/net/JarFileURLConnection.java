/*
 * A jar: connection to a local JAR file. Each connection opens the JAR itself and closes it
 * once the entry is read, unless getJarFile handed it out. The header fields and the
 * modification time are the JAR file's own (the time to the second, as a header gives it).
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
    private JarEntry entry;
    private byte[] data;  // the entry's bytes once read
    private boolean handedOut;  // the caller holds the JarFile: only the caller closes it

    JarFileURLConnection(URL url) throws MalformedURLException {
        super(url);
    }

    public void connect() throws IOException {
        if (connected) {
            return;
        }
        JarFile opened = open();
        String name = getEntryName();
        if (name != null) {
            entry = opened.getJarEntry(name);
            if (entry == null && !name.endsWith("/")) {
                entry = opened.getJarEntry(name + "/");
            }
            if (entry == null) {
                opened.close();
                throw new FileNotFoundException("JAR entry " + name + " not found in " + opened.getName());
            }
        }
        jar = opened;
        connected = true;
    }

    private JarFile open() throws IOException {
        String path = URL.localPath(getJarFileURL());
        if (path == null) {
            throw new IOException("not a local JAR: " + getJarFileURL());
        }
        return new JarFile(path);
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
        return entry;
    }

    /**
     * The entry's bytes, read at once so that the JAR need not stay open for a stream the
     * caller may never close.
     */
    public synchronized InputStream getInputStream() throws IOException {
        connect();
        if (entry == null) {
            throw new IOException("no entry name specified");
        }
        if (data == null) {
            if (jar == null) {
                jar = open();
            }
            InputStream entryIn = jar.getInputStream(entry);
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
                if (!handedOut) {
                    jar.close();
                    jar = null;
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

    public int getContentLength() {
        try {
            connect();
        } catch (IOException e) {
            return -1;
        }
        if (entry == null) {
            URLConnection file = fileConnection();
            return file == null ? -1 : file.getContentLength();
        }
        long size = entry.getSize();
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
