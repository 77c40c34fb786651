package norq.net.ssl;

/* Declares the record MAC natives bound to this class name. */
public class SSLSessionImpl {
    public static native byte[] nat_computeSHAMAC(byte type, byte[] data, int offset, int length, byte[] secret,
            long sequence);

    public static native byte[] nat_computeMAC(byte type, byte[] data, int offset, int length, byte[] secret,
            long sequence);

    public static native byte[] nat_computeTLSHMAC(byte type, byte[] data, int offset, int length, byte[] secret,
            long sequence, int minor);
}
