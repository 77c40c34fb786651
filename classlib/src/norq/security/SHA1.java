/* SHA-1 message digest; the hashing context lives in native memory (handle: its address). */
package norq.security;

import java.security.MessageDigest;

public final class SHA1 extends MessageDigest implements Cloneable {
    private static final int DIGEST_LENGTH = 20;

    private int handle;

    public SHA1(String algorithm) {
        super(algorithm);
        handle = SHA_create();
        SHA_init(handle);
    }

    public SHA1() {
        this("SHA-1");
    }

    protected int engineGetDigestLength() {
        return DIGEST_LENGTH;
    }

    protected void engineUpdate(byte input) {
        SHA_update(handle, new byte[] {input}, 0, 1);
    }

    protected void engineUpdate(byte[] input, int offset, int len) {
        SHA_update(handle, input, offset, len);
    }

    protected byte[] engineDigest() {
        byte[] digest = new byte[DIGEST_LENGTH];
        SHA_final(handle, digest);
        SHA_init(handle);
        return digest;
    }

    protected void engineReset() {
        SHA_init(handle);
    }

    public Object clone() throws CloneNotSupportedException {
        SHA1 copy = (SHA1) super.clone();
        copy.handle = SHA_clone(handle);
        return copy;
    }

    protected void finalize() throws Throwable {
        int old = handle;
        handle = 0;
        SHA_delete(old);
    }

    public static native int SHA_create();

    public static native void SHA_delete(int handle);

    public static native int SHA_clone(int handle);

    public static native void SHA_init(int handle);

    public static native void SHA_update(int handle, byte[] bytes, int offset, int length);

    public static native void SHA_final(int handle, byte[] digest);
}
