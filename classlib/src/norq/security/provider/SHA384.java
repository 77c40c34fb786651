/* SHA-384 (FIPS 180-2): SHA-512 with its own initial values, cut to 48 bytes. */
package norq.security.provider;

public final class SHA384 extends SHA512 {
    private static final long[] H384 = {
        0xcbbb9d5dc1059ed8L, 0x629a292a367cd507L, 0x9159015a3070dd17L,
        0x152fecd8f70e5939L, 0x67332667ffc00b31L, 0x8eb44a8768581511L,
        0xdb0c2e0d64f98fa7L, 0x47b5481dbefa4fa4L
    };

    public SHA384() {
        super(H384, 48);
    }
}
