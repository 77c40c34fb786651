/* A public key of an algorithm no installed KeyFactory decodes: its name and X.509 encoding. */
package norq.security.x509;

import java.security.PublicKey;
import java.util.Arrays;

final class EncodedPublicKey implements PublicKey {
    private static final long serialVersionUID = 1L;

    private final String algorithm;
    private final byte[] encoded;

    EncodedPublicKey(String algorithm, byte[] encoded) {
        this.algorithm = algorithm;
        this.encoded = encoded.clone();
    }

    public String getAlgorithm() {
        return algorithm;
    }

    public String getFormat() {
        return "X.509";
    }

    public byte[] getEncoded() {
        return encoded.clone();
    }

    public boolean equals(Object o) {
        return o instanceof PublicKey && "X.509".equals(((PublicKey) o).getFormat())
                && Arrays.equals(encoded, ((PublicKey) o).getEncoded());
    }

    public int hashCode() {
        return Arrays.hashCode(encoded);
    }

    public String toString() {
        return algorithm + " public key, X.509 encoded, " + encoded.length + " bytes";
    }
}
