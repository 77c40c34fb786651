/* The salt and iteration count of password-based encryption. */
package javax.crypto.spec;

import java.security.spec.AlgorithmParameterSpec;

public class PBEParameterSpec implements AlgorithmParameterSpec {
    private final byte[] salt;
    private final int iterationCount;

    public PBEParameterSpec(byte[] salt, int iterationCount) {
        this.salt = (byte[]) salt.clone();
        this.iterationCount = iterationCount;
    }

    public byte[] getSalt() {
        return (byte[]) salt.clone();
    }

    public int getIterationCount() {
        return iterationCount;
    }
}
