/* The parameters of RC5: version, rounds, word size in bits and an optional IV of two words. */
package javax.crypto.spec;

import java.security.spec.AlgorithmParameterSpec;

public class RC5ParameterSpec implements AlgorithmParameterSpec {
    private final int version;
    private final int rounds;
    private final int wordSize;
    private final byte[] iv;

    public RC5ParameterSpec(int version, int rounds, int wordSize) {
        this.version = version;
        this.rounds = rounds;
        this.wordSize = wordSize;
        this.iv = null;
    }

    public RC5ParameterSpec(int version, int rounds, int wordSize, byte[] iv) {
        this(version, rounds, wordSize, iv, 0);
    }

    public RC5ParameterSpec(int version, int rounds, int wordSize, byte[] iv, int offset) {
        if (iv == null) {
            throw new IllegalArgumentException("IV missing");
        }
        int length = 2 * (wordSize / 8);
        if (offset < 0 || iv.length - offset < length) {
            throw new IllegalArgumentException("IV too short");
        }
        this.version = version;
        this.rounds = rounds;
        this.wordSize = wordSize;
        this.iv = new byte[length];
        System.arraycopy(iv, offset, this.iv, 0, length);
    }

    public int getVersion() {
        return version;
    }

    public int getRounds() {
        return rounds;
    }

    public int getWordSize() {
        return wordSize;
    }

    public byte[] getIV() {
        return iv == null ? null : (byte[]) iv.clone();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof RC5ParameterSpec)) {
            return false;
        }
        RC5ParameterSpec other = (RC5ParameterSpec) obj;
        return version == other.version && rounds == other.rounds && wordSize == other.wordSize
                && java.util.Arrays.equals(iv, other.iv);
    }

    public int hashCode() {
        return ((version * 31 + rounds) * 31 + wordSize) * 31 + java.util.Arrays.hashCode(iv);
    }
}
