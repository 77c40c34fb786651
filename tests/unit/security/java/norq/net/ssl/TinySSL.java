package norq.net.ssl;

/* Declares the one record MAC native bound to this class name. */
public class TinySSL {
    public static native byte[] nat_computeMAC(byte type, byte[] data, int offset, int length, byte[] secret,
            long sequence);
}
