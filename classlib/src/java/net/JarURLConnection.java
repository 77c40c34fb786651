/*
 * A connection to a JAR file or one of its entries: "jar:<url of the JAR>!/<entry>", the
 * entry's name %XX-decoded; no entry after "!/" names the JAR itself.
 */
package java.net;

import java.io.IOException;
import java.security.cert.Certificate;
import java.util.jar.Attributes;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.jar.Manifest;

public abstract class JarURLConnection extends URLConnection {
    protected URLConnection jarFileURLConnection;

    private final URL jarFileURL;
    private final String entryName;  // null for the JAR itself

    protected JarURLConnection(URL url) throws MalformedURLException {
        super(url);
        String file = url.getFile();
        int bang = file.indexOf("!/");
        if (bang < 0) {
            throw new MalformedURLException("no !/ in URL: " + file);
        }
        jarFileURL = new URL(file.substring(0, bang));
        String entry = file.substring(bang + 2);
        entryName = entry.length() == 0 ? null : URL.decodeEscapes(entry);
    }

    public URL getJarFileURL() {
        return jarFileURL;
    }

    public String getEntryName() {
        return entryName;
    }

    public abstract JarFile getJarFile() throws IOException;

    public Manifest getManifest() throws IOException {
        return getJarFile().getManifest();
    }

    /** The entry this connection names; null for the JAR itself. */
    public JarEntry getJarEntry() throws IOException {
        return entryName == null ? null : getJarFile().getJarEntry(entryName);
    }

    public Attributes getAttributes() throws IOException {
        JarEntry entry = getJarEntry();
        return entry == null ? null : entry.getAttributes();
    }

    public Attributes getMainAttributes() throws IOException {
        Manifest manifest = getManifest();
        return manifest == null ? null : manifest.getMainAttributes();
    }

    public Certificate[] getCertificates() throws IOException {
        JarEntry entry = getJarEntry();
        return entry == null ? null : entry.getCertificates();
    }
}
