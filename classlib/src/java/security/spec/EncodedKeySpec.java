/* A key in an encoded form; the bytes are copied in and out so that callers cannot change them. */
package java.security.spec;

public abstract class EncodedKeySpec implements KeySpec {
    private final byte[] encodedKey;

    public EncodedKeySpec(byte[] encodedKey) {
        this.encodedKey = (byte[]) encodedKey.clone();
    }

    public byte[] getEncoded() {
        return (byte[]) encodedKey.clone();
    }

    public abstract String getFormat();
}
