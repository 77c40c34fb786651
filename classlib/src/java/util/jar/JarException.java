/* Thrown for a fault in a JAR file or its manifest. */
package java.util.jar;

import java.util.zip.ZipException;

public class JarException extends ZipException {
    public JarException() {
    }

    public JarException(String message) {
        super(message);
    }
}
