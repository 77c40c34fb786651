/* An entry of a JAR file; its attributes are those of its manifest section. Signatures are not
 * checked, so every entry answers as unsigned: no certificates, no code signers. */
package java.util.jar;

import java.io.IOException;
import java.security.CodeSigner;
import java.security.cert.Certificate;
import java.util.zip.ZipEntry;

public class JarEntry extends ZipEntry {
    Manifest manifest;

    public JarEntry(String name) {
        super(name);
    }

    public JarEntry(ZipEntry entry) {
        super(entry);
    }

    public JarEntry(JarEntry entry) {
        super(entry);
        manifest = entry.manifest;
    }

    public Attributes getAttributes() throws IOException {
        return manifest == null ? null : manifest.getAttributes(getName());
    }

    public Certificate[] getCertificates() {
        return null;
    }

    public CodeSigner[] getCodeSigners() {
        return null;
    }
}
