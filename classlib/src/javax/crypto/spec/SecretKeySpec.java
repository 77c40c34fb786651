/* A secret key given by its raw bytes; it is its own KeySpec. */
package javax.crypto.spec;

import java.security.spec.KeySpec;
import javax.crypto.SecretKey;

public class SecretKeySpec implements KeySpec, SecretKey {
    private static final long serialVersionUID = 6577238317307289933L;

    private final byte[] key;
    private final String algorithm;

    public SecretKeySpec(byte[] key, String algorithm) {
        if (key == null || algorithm == null) {
            throw new IllegalArgumentException("Missing argument");
        }
        if (key.length == 0) {
            throw new IllegalArgumentException("Empty key");
        }
        this.key = (byte[]) key.clone();
        this.algorithm = algorithm;
    }

    public SecretKeySpec(byte[] key, int offset, int len, String algorithm) {
        if (key == null || algorithm == null) {
            throw new IllegalArgumentException("Missing argument");
        }
        if (key.length == 0) {
            throw new IllegalArgumentException("Empty key");
        }
        if (key.length - offset < len) {
            throw new IllegalArgumentException("Invalid offset/length combination");
        }
        if (len < 0 || offset < 0) {
            throw new ArrayIndexOutOfBoundsException("len is negative");
        }
        this.key = new byte[len];
        System.arraycopy(key, offset, this.key, 0, len);
        this.algorithm = algorithm;
    }

    public String getAlgorithm() {
        return algorithm;
    }

    public String getFormat() {
        return "RAW";
    }

    public byte[] getEncoded() {
        return (byte[]) key.clone();
    }

    public int hashCode() {
        int h = 0;
        for (int i = 0; i < key.length; i++) {
            h = 31 * h + key[i];
        }
        String name = algorithm.equalsIgnoreCase("TripleDES") ? "desede" : algorithm.toLowerCase();
        return h ^ name.hashCode();
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof SecretKey)) {
            return false;
        }
        SecretKey other = (SecretKey) obj;
        String otherAlgorithm = other.getAlgorithm();
        boolean sameName = otherAlgorithm != null && (otherAlgorithm.equalsIgnoreCase(algorithm)
                || (isTripleDES(otherAlgorithm) && isTripleDES(algorithm)));
        return sameName && java.security.MessageDigest.isEqual(key, other.getEncoded());
    }

    private static boolean isTripleDES(String name) {
        return name.equalsIgnoreCase("DESede") || name.equalsIgnoreCase("TripleDES");
    }
}
